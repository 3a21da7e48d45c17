// Two puntos-server processes on one PostgreSQL database, as instances behind a load
// balancer: the same move sent to both at once is applied once, two players, each on
// their own instance, play a whole game, and instances started together on an empty
// database all come up.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "ServerTestKit.h"

namespace puntos::server::testing {
namespace {

using nlohmann::json;

class PostgresInstancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PUNTOS_SKIP_WITHOUT(db_);
    const std::vector<std::string> args{"--db",
                                        db_.setting(),
                                        "--salas",
                                        PUNTOS_SOURCE_DIR "/server/salas.json",
                                        "--identity-base",
                                        identity_.base(),
                                        "--api-key",
                                        "k",
                                        "--db-pool",
                                        "4"};
    a_ = std::make_unique<ServerProcess>(args);
    b_ = std::make_unique<ServerProcess>(args);
  }

  static std::string Move(int board, int x, int y, const char* raya) {
    return "{\"idTablero\":" + std::to_string(board) + ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
           ",\"raya\":\"" + raya + "\",\"skinId\":\"6\"}";
  }

  TestDatabase db_{Store::kPostgres};
  IdentityFake identity_;
  std::unique_ptr<ServerProcess> a_, b_;
};

TEST_F(PostgresInstancesTest, TheSameMoveRacedThroughBothInstancesIsAppliedOnce) {
  // Board 10 (8 x 8): Lado lines never close a box alone, so the turn alternates.
  constexpr int kRounds = 14;
  for (int round = 0; round < kRounds; ++round) {
    const std::string token = round % 2 ? "tok-bea" : "tok-ana";
    const std::string body = Move(10, round % 7, round / 7, "LADO");
    int statuses[2] = {0, 0};
    std::thread ta(
        [&] { statuses[0] = Client(a_->port()).Send(http::verb::post, "/Jugada", token, body).result_int(); });
    std::thread tb(
        [&] { statuses[1] = Client(b_->port()).Send(http::verb::post, "/Jugada", token, body).result_int(); });
    ta.join();
    tb.join();
    EXPECT_EQ((statuses[0] == 200) + (statuses[1] == 200), 1) << "round " << round;
    EXPECT_EQ((statuses[0] == 409) + (statuses[1] == 409), 1) << "round " << round;
  }
  for (unsigned short port : {a_->port(), b_->port()}) {
    const json j = json::parse(Client(port).Send(http::verb::get, "/VerJuego/10", "tok-ana").body());
    EXPECT_EQ(j["totalJugadas"], std::to_string(kRounds));
    EXPECT_EQ(j["idJugador1"], "ana");
    EXPECT_EQ(j["idJugador2"], "bea");
  }
}

TEST_F(PostgresInstancesTest, TwoPlayersOnDifferentInstancesPlayAWholeGame) {
  // Ana makes a 3 x 3 board on instance A and plays there, bea plays through B; each
  // sends the next undrawn line when the server says it is their turn.
  Client ana(a_->port()), bea(b_->port());
  const Response made = ana.Send(http::verb::post, "/CrearTablero", "tok-ana", R"({"sala_id":1,"x":3,"y":3})");
  ASSERT_EQ(made.result_int(), 200) << made.body();
  const int board = std::stoi(json::parse(made.body())["id"].get<std::string>());
  const std::string ver = "/VerJuego/" + std::to_string(board);
  std::vector<std::pair<std::pair<int, int>, const char*>> lines;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (i < 2) lines.push_back({{i, j}, "LADO"});
      if (j < 2) lines.push_back({{i, j}, "ARRIBA"});
    }
  std::string turn = "ana";
  std::string last;
  for (const auto& [xy, raya] : lines) {
    Client& who = turn == "bea" ? bea : ana;
    const Response res = who.Send(http::verb::post, "/Jugada", "tok-" + turn, Move(board, xy.first, xy.second, raya));
    ASSERT_EQ(res.result_int(), 200) << res.body();
    const json j = json::parse(res.body());
    last = j["resultado"];
    // The first move seats ana; until bea moves, the seat in turn is empty.
    turn = j["jugadorIdTurno"].get<std::string>().empty() ? "bea" : j["jugadorIdTurno"].get<std::string>();
    // The other instance sees every move as soon as it is answered.
    Client& other = &who == &ana ? bea : ana;
    const json seen = json::parse(other.Send(http::verb::get, ver, "tok-" + turn).body());
    EXPECT_EQ(seen["tablero"], j["tablero"]);
  }
  EXPECT_EQ(last, "fin");
  const json a = json::parse(ana.Send(http::verb::get, ver, "tok-ana").body());
  const json b = json::parse(bea.Send(http::verb::get, ver, "tok-bea").body());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a["estado"], "terminado");
  EXPECT_EQ(a["totalJugadas"], "12");
  EXPECT_EQ(std::stoi(a["puntosJugador1"].get<std::string>()) + std::stoi(a["puntosJugador2"].get<std::string>()), 4);
  EXPECT_EQ(a["idJugador2"], "bea");
}

TEST(PostgresSchemaTest, InstancesStartedTogetherOnAnEmptyDatabaseAllComeUp) {
  // Each round a fresh schema; six servers start at the same moment and race to create it.
  for (int round = 0; round < 3; ++round) {
    TestDatabase db(Store::kPostgres);
    PUNTOS_SKIP_WITHOUT(db);
    IdentityFake identity;
    const std::vector<std::string> args{"--db",
                                        db.setting(),
                                        "--salas",
                                        PUNTOS_SOURCE_DIR "/server/salas.json",
                                        "--identity-base",
                                        identity.base(),
                                        "--api-key",
                                        "k",
                                        "--db-pool",
                                        "2"};
    constexpr int kInstancias = 6;
    std::vector<std::unique_ptr<ServerProcess>> servers(kInstancias);
    std::vector<std::string> errors(kInstancias);
    std::vector<std::thread> starts;
    for (int k = 0; k < kInstancias; ++k) {
      starts.emplace_back([&, k] {
        try {
          servers[k] = std::make_unique<ServerProcess>(args);
        } catch (const std::exception& e) {
          errors[k] = e.what();
        }
      });
    }
    for (std::thread& t : starts) t.join();
    for (int k = 0; k < kInstancias; ++k) {
      ASSERT_TRUE(servers[k]) << "round " << round << ", instance " << k << ": " << errors[k];
      const Response res = Client(servers[k]->port()).Send(http::verb::get, "/VerJuego/10", "tok-ana");
      EXPECT_EQ(res.result_int(), 200) << res.body();
    }
  }
}

}  // namespace
}  // namespace puntos::server::testing
