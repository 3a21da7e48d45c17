// The server's settings: flags over environment variables, the required API key, and
// the rooms file's checks.

#include <gtest/gtest.h>

#include <map>

#include "server/DescriptorPlan.h"
#include "server/SalasConfig.h"
#include "server/ServerOptions.h"

namespace puntos::server {
namespace {

// Checks how settings become options, how file descriptors are shared out, and which rooms files
// are accepted. Command lines reach ServerOptions::Parse through this helper, which puts a program
// name before the arguments and answers environment look-ups from a map, with nullptr for a name
// that is not in it. The process's real environment therefore plays no part in these cases. The
// result holds either the options or an error text, so a test checks which one it has before
// reading it.
std::variant<ServerOptions, std::string> Parse(std::vector<const char*> args, std::map<std::string, std::string> env) {
  args.insert(args.begin(), "puntos-server");
  return ServerOptions::Parse(
      static_cast<int>(args.size()), args.data(),
      [&](const char* n) -> const char* {
        auto it = env.find(n);
        return it == env.end() ? nullptr : it->second.c_str();
      },
      "salas.json");
}

TEST(ServerOptionsTest, FlagsWinOverTheEnvironmentWhichWinsOverDefaults) {
  // Port and API key are given both ways and the flag's value must win; the address and identity
  // base come from the environment alone. The flags also cover both spellings, a separate value
  // and one joined by "=".
  const auto r =
      Parse({"--port", "9000", "--db=/tmp/x.db", "--api-key", "k1"}, {{"PUNTOS_SERVER_PORT", "7000"},
                                                                      {"PUNTOS_SERVER_ADDRESS", "0.0.0.0"},
                                                                      {"PUNTOS_IDENTITY_API_KEY", "k0"},
                                                                      {"PUNTOS_IDENTITY_BASE", "http://id:1"}});
  // The streamed std::get runs only when the assertion fails, which is when the variant holds the
  // error text; on success it would throw.
  ASSERT_TRUE(std::holds_alternative<ServerOptions>(r)) << std::get<std::string>(r);
  // Refers into r, and is read again further down for defaults that the first command line left
  // alone.
  const ServerOptions& o = std::get<ServerOptions>(r);
  EXPECT_EQ(o.port, 9000);
  EXPECT_EQ(o.address, "0.0.0.0");
  EXPECT_EQ(o.database, "/tmp/x.db");
  EXPECT_EQ(o.apiKey, "k1");
  EXPECT_EQ(o.identityBase, "http://id:1");
  EXPECT_EQ(o.salas, "salas.json");
  EXPECT_TRUE(o.corsOrigins.empty());
  const auto cors = Parse({"--api-key", "k", "--cors-origins", "https://juego.example, http://127.0.0.1:5173", "--db",
                           "postgresql://ana@db:5432/puntos", "--db-pool", "8", "--db-read",
                           "postgresql://ana@db1,db2/puntos?target_session_attrs=prefer-standby"},
                          {});
  ASSERT_TRUE(std::holds_alternative<ServerOptions>(cors)) << std::get<std::string>(cors);
  // The list is split at the comma and the space after it is dropped.
  EXPECT_EQ(std::get<ServerOptions>(cors).corsOrigins,
            (std::vector<std::string>{"https://juego.example", "http://127.0.0.1:5173"}));
  EXPECT_EQ(std::get<ServerOptions>(cors).database, "postgresql://ana@db:5432/puntos");
  EXPECT_EQ(std::get<ServerOptions>(cors).dbPool, 8);
  // A comma in this value separates hosts inside one URI, so it must come through unsplit.
  EXPECT_EQ(std::get<ServerOptions>(cors).databaseRead,
            "postgresql://ana@db1,db2/puntos?target_session_attrs=prefer-standby");
  EXPECT_EQ(o.maxConnectionsPerIp, 64);
  const auto perIp = Parse({"--api-key", "k", "--max-connections-per-ip", "0"}, {});
  ASSERT_TRUE(std::holds_alternative<ServerOptions>(perIp));
  // Zero is a valid setting here, while -1 is refused in RefusesBadInputAndAMissingKey.
  EXPECT_EQ(std::get<ServerOptions>(perIp).maxConnectionsPerIp, 0);
  EXPECT_EQ(o.adminPort, -1) << "no admin port unless asked";
  const auto ops = Parse({"--api-key", "k", "--admin-port", "0", "--log-format", "json"}, {});
  ASSERT_TRUE(std::holds_alternative<ServerOptions>(ops));
  // Port 0 is a real request for an admin port, distinct from the -1 that means none.
  EXPECT_EQ(std::get<ServerOptions>(ops).adminPort, 0);
  EXPECT_TRUE(std::get<ServerOptions>(ops).logJson);
}

// The descriptors kept for the store and the look-ups: the whole need when there are
// plenty, and at most half the limit when there are few, with the threads and the
// look-ups at once cut to what that half holds.
TEST(DescriptorPlanTest, TheReserveScalesWithTheLimit) {
  const DescriptorPlan plenty = DescriptorPlan::For(20000, 15, 64, 16, 32, 0);
  EXPECT_EQ(plenty.workers, 64);
  EXPECT_EQ(plenty.lookups, 32);
  // 3 * 79 + 16 + 64 + 64 = 381 descriptors, which leaves 19619 of the 20000 for connections.
  EXPECT_EQ(plenty.reserve, 3 * (15 + 64) + 16 + 2 * 32 + 64);
  EXPECT_EQ(plenty.maxConnections, 20000 - plenty.reserve);
  // A last argument of 500 caps the connections below the 19619 that 0 lets the plan work out.
  EXPECT_EQ(DescriptorPlan::For(20000, 15, 64, 16, 32, 500).maxConnections, 500);
  // The full need of 381 exceeds half of 256 and of 512, so those two must be cut; it fits in the
  // 512 that is half of 1024.
  for (const long limit : {256L, 512L, 1024L}) {
    const DescriptorPlan few = DescriptorPlan::For(limit, 15, 64, 16, 32, 0);
    EXPECT_LE(few.reserve, limit / 2) << limit;
    EXPECT_GE(few.maxConnections, limit / 2) << limit;
    // Reserve and connections together use up the limit exactly, so no descriptor is lost or
    // counted twice.
    EXPECT_EQ(few.maxConnections + few.reserve, limit) << limit;
    EXPECT_GE(few.workers, 1);
    EXPECT_GE(few.lookups, 1);
  }
}

TEST(ServerOptionsTest, RefusesBadInputAndAMissingKey) {
  // Rows between the first and the last carry a key, so their refusal must come from the other
  // option. The last row ends before the flag's value.
  const std::vector<std::vector<const char*>> bad = {
      {},                                                              // no key anywhere
      {"--api-key", "k", "--port", "70000"},                           //
      {"--api-key", "k", "--port", "8o"},                              //
      {"--api-key", "k", "--threads", "0"},                            //
      {"--api-key", "k", "--cors-origins", "https://juego.example/"},  // a path is no origin
      {"--api-key", "k", "--cors-origins", "juego.example"},           // nor is a bare host
      {"--api-key", "k", "--db-pool", "0"},                            //
      {"--api-key", "k", "--max-connections-per-ip", "-1"},            //
      {"--api-key", "k", "--log-format", "xml"},                       //
      {"--api-key", "k", "--admin-port", "65536"},                     //
      {"--api-key", "k", "--bogus", "1"},                              //
      {"--api-key", "k", "--db-read", "postgresql://db/p"},            // reads elsewhere, writes in SQLite
      {"--api-key"},                                                   //
  };
  for (const auto& args : bad) {
    // The guard matters for the first row, since back() on an empty vector is undefined.
    EXPECT_TRUE(std::holds_alternative<std::string>(Parse(args, {}))) << (args.empty() ? "" : args.back());
  }
  // No key is given, yet this must yield options and not the missing-key error.
  const auto help = Parse({"--help"}, {});
  ASSERT_TRUE(std::holds_alternative<ServerOptions>(help));
  EXPECT_TRUE(std::get<ServerOptions>(help).help);
  EXPECT_NE(ServerOptions::Usage().find("PUNTOS_IDENTITY_API_KEY"), std::string::npos);
}

TEST(SalasConfigTest, RefusesFaultyRoomFiles) {
  const char* room = R"({"id": 1, "nombre_codigo": "a", "regla_max_tablero": 8, "regla_max_tiempo_jugada": 1,
                         "regla_min_puntos": 0, "regla_min_tiempo_activo": 0, "max_tableros": 5})";
  const std::string ok =
      std::string(R"({"salas": [)") + room + R"(], "tableros": [{"id": 10, "sala_id": 1, "x": 8, "y": 8}]})";
  const SalasConfig c = SalasConfig::Parse(ok);
  ASSERT_EQ(c.salas.size(), 1u);
  EXPECT_EQ(c.salas[0].max_tableros, 5);
  // The JSON names no player, so the last field reads as empty. The 8 x 8 board also shows that a
  // size equal to regla_max_tablero is allowed, while 9 x 9 is refused below.
  EXPECT_EQ(c.tableros.at(0), (TableroOnline{10, 1, 8, 8, ""}));

  const std::vector<std::string> bad = {
      "not json",
      R"({"salas": {}})",
      std::string(R"({"salas": [)") + room + "," + room + "]}",  // id twice
      R"({"salas": [{"id": 1}]})",
      std::string(R"({"salas": [)") + room + R"(], "tableros": [{"id": 10, "sala_id": 2, "x": 8, "y": 8}]})",
      std::string(R"({"salas": [)") + room + R"(], "tableros": [{"id": 10, "sala_id": 1, "x": 9, "y": 9}]})",
      std::string(R"({"salas": [)") + room + R"(], "tableros": [{"id": 10, "sala_id": 1, "x": "8", "y": 8}]})",
  };
  // The type counts: an nlohmann::json exception does not derive from std::runtime_error, so one
  // that escaped would fail this check.
  for (const std::string& text : bad) EXPECT_THROW(SalasConfig::Parse(text), std::runtime_error) << text;
  EXPECT_NO_THROW(SalasConfig::Leer(PUNTOS_SOURCE_DIR "/server/salas.json"));
}

}  // namespace
}  // namespace puntos::server
