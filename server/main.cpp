// puntos-server: the Puntos game server. Reads its settings (ServerOptions), seeds the
// rooms file into the store (a SQLite file, or PostgreSQL when --db is a URI), and serves HTTP until SIGINT or SIGTERM;
// then it stops accepting, gives running requests a moment, and closes the store cleanly.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "server/AdminServer.h"
#include "server/Asio.h"
#include "server/AsyncVerifier.h"
#include "server/AvisosPostgres.h"
#include "server/CanalEventos.h"
#include "server/DescriptorPlan.h"
#include "server/Difusor.h"
#include "server/HttpServer.h"
#include "server/IdentityVerifier.h"
#include "server/LogFormat.h"
#include "server/LogLimiter.h"
#include "server/Metrics.h"
#include "server/PostgresStorage.h"
#include "server/Router.h"
#include "server/SalasConfig.h"
#include "server/ServerOptions.h"
#include "server/SqliteStorage.h"
#include "server/Utc.h"

using namespace puntos::server;

namespace {

// Raises the soft limit of open descriptors to the hard one; answers the limit now.
long RaiseDescriptorLimit() {
  rlimit r{};
  if (getrlimit(RLIMIT_NOFILE, &r) != 0) return 1024;
  if (r.rlim_cur < r.rlim_max) {
    rlimit raised = r;
    raised.rlim_cur = r.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) r = raised;
  }
  return r.rlim_cur == RLIM_INFINITY ? 1'000'000L : static_cast<long>(std::min<rlim_t>(r.rlim_cur, 1'000'000));
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = ServerOptions::Parse(
      argc, argv, [](const char* n) { return std::getenv(n); }, PUNTOS_DEFAULT_SALAS);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "puntos-server: " << *error << "\n";
    return 2;
  }
  const ServerOptions opt = std::get<ServerOptions>(parsed);
  if (opt.help) {
    std::cout << ServerOptions::Usage();
    return 0;
  }
  try {
    const SalasConfig salas = SalasConfig::Leer(opt.salas);
    std::unique_ptr<Storage> store;
    if (PostgresStorage::EsUri(opt.database)) {
      store = std::make_unique<PostgresStorage>(opt.database, static_cast<std::size_t>(opt.dbPool), opt.databaseRead);
    } else {
      store = std::make_unique<SqliteStorage>(opt.database);
    }
    Storage& storage = *store;
    storage.Sembrar(salas.salas, salas.tableros);

    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const long descriptors = RaiseDescriptorLimit();
    // PostgreSQL: a pool of --db-pool connections for writes, and one as large for reads.
    const DescriptorPlan plan = DescriptorPlan::For(descriptors, cores, opt.threads > 0 ? opt.threads : 64,
                                                    2 * opt.dbPool, opt.identityLookups, opt.maxConnections);

    IdentityVerifier identity(opt.identityBase, opt.apiKey);
    AsyncVerifier::Options lookups;
    lookups.ttl = std::chrono::seconds(opt.tokenTtl);
    lookups.refusedTtl = std::min(lookups.ttl, std::chrono::seconds(10));
    lookups.lookups = static_cast<std::size_t>(plan.lookups);
    AsyncVerifier verifier(identity, lookups);
    const bool json = opt.logJson;
    auto say = [json](const std::string& line, bool error = false) {
      std::cerr << FormatLog(line, json, error) << std::endl;
    };
    LogLimiter log([say](const std::string& line) { say(line, true); });
    Router router(storage, verifier, Router::AhoraUtc, [&log](const std::string& line) { log(line); });
    router.AllowOrigins(opt.corsOrigins);
    router.LimitWrites(opt.writeRate, 2.0 * opt.writeRate);
    router.LimitBoards(opt.boardsPerAccount, salas.tablerosPorJugador);
    // The push channel: moves reach the subscribers of every instance on one PostgreSQL
    // database through its notifications, and those of this one only on SQLite.
    Difusor difusor;
    std::unique_ptr<AvisosPostgres> avisos;
    if (PostgresStorage::EsUri(opt.database)) {
      avisos = std::make_unique<AvisosPostgres>(opt.database, difusor, [&log](const std::string& line) { log(line); });
      router.SetAvisar([&avisos](std::int64_t tablero, int version) { avisos->Notificar(tablero, version); });
    } else {
      router.SetAvisar([&difusor](std::int64_t tablero, int version) { difusor.Publicar(tablero, version); });
    }
    CanalEventos canal(storage, difusor, router, {}, [&log](const std::string& line) { log(line); });

    HttpLimits limits;
    limits.maxConnections = plan.maxConnections;
    limits.maxPerAddress = opt.maxConnectionsPerIp;
    limits.writesPerAddress = opt.writeRatePerIp;
    Metrics metrics;  // before the server, whose sessions count into it
    HttpServer server(router, cores, plan.workers, limits, &verifier);
    server.SetLog([&log](const std::string& line) { log(line); });
    server.SetMetrics(&metrics);
    server.SetCanal(&canal);
    const unsigned short port = server.Listen(opt.address, opt.port);
    say("puntos-server: at most " + std::to_string(limits.maxConnections) + " connections (" +
        std::to_string(descriptors) + " descriptors, " + std::to_string(plan.reserve) +
        " kept for the store and the identity look-ups; " + std::to_string(plan.workers) + " write threads, " +
        std::to_string(plan.lookups) + " look-ups at once), " + std::to_string(limits.maxPerAddress) +
        " from one address");

    // The operator's port: health, readiness (the store and the identity service
    // answer) and the counters.
    metrics.Gauge("puntos_open_connections", "Client connections open now.",
                  [&server] { return static_cast<double>(server.Connections()); });
    metrics.Counter("puntos_storage_errors_total", "Requests the store failed (unreachable or another failure).",
                    [&router] { return static_cast<double>(router.StorageErrors()); });
    metrics.Counter("puntos_connections_shed_total", "Connections closed to make room.",
                    [&server] { return static_cast<double>(server.Shed()); });
    metrics.Counter("puntos_connections_refused_total", "Connections refused at the cap or the address's cap.",
                    [&server] { return static_cast<double>(server.Refused() + server.RefusedPerAddress()); });
    std::unique_ptr<AdminServer> admin;
    if (opt.adminPort >= 0) {
      admin = std::make_unique<AdminServer>(metrics, [&]() -> std::string {
        try {
          storage.Salas();
        } catch (const std::exception& e) {
          return std::string("the store: ") + e.what();
        }
        if (identity.Verify("puntos-readyz-probe").outcome == Verification::Outcome::kUnavailable)
          return "the identity service cannot be reached";
        return {};
      });
      const unsigned short adminPort = admin->Listen(static_cast<unsigned short>(opt.adminPort));
      say("puntos-server: admin on http://127.0.0.1:" + std::to_string(adminPort) + " (/healthz, /readyz, /metrics)");
    }

    // Signals are awaited on the main thread: stop accepting, give running requests a
    // moment to be answered, then end every connection.
    asio::io_context control;
    asio::steady_timer limpieza(control);  // the freeing of unused boards, below
    asio::signal_set signals(control, SIGINT, SIGTERM);
    signals.async_wait([&](const boost::system::error_code& ec, int) {
      if (ec) return;
      say("puntos-server: stopping");
      limpieza.cancel();
      server.Stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      server.Halt();
    });
    // Boards players created that have had no game for a day are freed, looked for at
    // start and every ten minutes on this thread; a store that fails is tried next time.
    std::function<void()> liberar = [&] {
      try {
        const int libres = storage.LiberarTableros(Utc(std::chrono::system_clock::now() - std::chrono::hours(24)));
        if (libres > 0) log("puntos-server: freed " + std::to_string(libres) + " boards without a game for 24 h");
      } catch (const std::exception& e) {
        log(std::string("puntos-server: cannot free unused boards: ") + e.what());
      }
      limpieza.expires_after(std::chrono::minutes(10));
      limpieza.async_wait([&](const boost::system::error_code& ec) {
        if (!ec) liberar();
      });
    };
    liberar();
    std::cout << "puntos-server: listening on http://" << opt.address << ":" << port << std::endl;
    control.run();
    server.Join();
    verifier.Stop();  // before the server's executors go
    say("puntos-server: stopped");
  } catch (const std::exception& e) {
    std::cerr << FormatLog(std::string("puntos-server: ") + e.what(), opt.logJson, true) << "\n";
    return 1;
  }
  return 0;
}
