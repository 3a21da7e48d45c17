// puntos-server: the Puntos game server. Reads its settings (ServerOptions), seeds the
// rooms file into the SQLite store, and serves HTTP until SIGINT or SIGTERM; then it
// stops accepting, gives running requests a moment, and closes the store cleanly.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <thread>
#include <vector>

#include "server/Asio.h"
#include "server/CachingVerifier.h"
#include "server/HttpServer.h"
#include "server/IdentityVerifier.h"
#include "server/Router.h"
#include "server/SalasConfig.h"
#include "server/ServerOptions.h"
#include "server/SqliteStorage.h"

using namespace puntos::server;

int main(int argc, char** argv) {
  auto parsed = ServerOptions::Parse(argc, argv, [](const char* n) { return std::getenv(n); },
                                     PUNTOS_DEFAULT_SALAS);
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
    SqliteStorage storage(opt.database);
    storage.Sembrar(salas.salas, salas.tableros);

    IdentityVerifier identity(opt.identityBase, opt.apiKey);
    CachingVerifier verifier(identity, std::chrono::seconds(60), 100'000);
    Router router(storage, verifier, Router::AhoraUtc, [](const std::string& line) { std::cerr << line << "\n"; });

    const int threads =
        opt.threads > 0 ? opt.threads : std::max(4, 2 * static_cast<int>(std::thread::hardware_concurrency()));
    asio::io_context ioc(threads);
    HttpServer server(ioc, router);
    const unsigned short port = server.Listen(opt.address, opt.port);

    asio::steady_timer grace(ioc);
    asio::signal_set signals(ioc, SIGINT, SIGTERM);
    signals.async_wait([&](const boost::system::error_code& ec, int) {
      if (ec) return;
      std::cerr << "puntos-server: stopping\n";
      server.Stop();
      grace.expires_after(std::chrono::milliseconds(500));
      grace.async_wait([&](const boost::system::error_code&) { ioc.stop(); });
    });

    std::cout << "puntos-server: listening on http://" << opt.address << ":" << port << std::endl;
    std::vector<std::thread> pool;
    for (int k = 1; k < threads; ++k) pool.emplace_back([&] { ioc.run(); });
    ioc.run();
    for (std::thread& t : pool) t.join();
    std::cerr << "puntos-server: stopped\n";
  } catch (const std::exception& e) {
    std::cerr << "puntos-server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
