// A real puntos-server process under abuse from loopback: many slow clients that never
// finish a request, spread over several addresses, beside real keep-alive players and
// new clients.

#include <gtest/gtest.h>

#include <chrono>

#include "ServerProcess.h"
#include "ServerTestKit.h"
#include "tools/server_load/SlowAttack.h"

namespace puntos::server::testing {
namespace {

class AbuseTest : public ::testing::Test {
 protected:
  std::unique_ptr<ServerProcess> Start(std::vector<std::string> more) {
    std::vector<std::string> args{
        "--db",           db_.setting(), "--salas", PUNTOS_SOURCE_DIR "/server/salas.json", "--identity-base",
        identity_.base(), "--api-key",   "k"};
    args.insert(args.end(), more.begin(), more.end());
    return std::make_unique<ServerProcess>(args);
  }
  TestDatabase db_{Store::kSqlite};
  IdentityFake identity_;
};

// Twice as many slow clients as the server has seats: new clients are still served and
// no player who keeps a connection open loses it. The deadline here is generous, since
// sanitizer builds on a loaded machine answer slowly; the 2 s goal is the load
// driver's figure, not this test's.
TEST_F(AbuseTest, SlowClientsLeaveRoomForNewClientsAndPlayers) {
  auto server = Start({"--max-connections", "300"});
  load::SlowAttackSettings s;
  s.port = server->port();
  s.slow = 600;
  s.addresses = 12;  // 50 each, under the address cap of 64
  s.players = 10;
  s.seconds = 9;
  s.deadline = std::chrono::seconds(4);
  s.token = "tok-ana";
  const load::SlowAttackResult r = load::RunSlowAttack(s);
  EXPECT_GT(r.slowOpened, 600);
  ASSERT_GT(r.fresh, 40);
  EXPECT_GE(static_cast<double>(r.freshOk), 0.99 * static_cast<double>(r.fresh))
      << r.freshOk << " of " << r.fresh << " new clients served in time";
  EXPECT_EQ(r.playersClosed, 0);
  EXPECT_GT(r.playerRequests, 20);
}

// Slow clients from one address take its 64 seats at most; the others stay free.
TEST_F(AbuseTest, OneAddressCannotTakeEverySeat) {
  auto server = Start({"--max-connections", "300"});
  load::SlowAttackSettings s;
  s.port = server->port();
  s.slow = 400;
  s.addresses = 1;
  s.players = 5;
  s.seconds = 7;
  s.deadline = std::chrono::seconds(4);
  s.token = "tok-ana";
  const load::SlowAttackResult r = load::RunSlowAttack(s);
  ASSERT_GT(r.fresh, 40);
  EXPECT_EQ(r.freshOk, r.fresh);
  EXPECT_EQ(r.playersClosed, 0);
}

// One account writing as fast as it can is held to its rate (20 a second, 40 at once)
// with 429 and Retry-After, while another account's writes go through.
TEST_F(AbuseTest, AnAccountFloodingWritesIsHeldToItsRate) {
  auto server = Start({});
  Client flood(server->port());
  const std::string move = R"({"idTablero":10,"x":0,"y":0,"raya":"ARRIBA","skinId":"6"})";
  int tooMany = 0, withRetryAfter = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int k = 0; k < 100; ++k) {
    const Response res = flood.Send(http::verb::post, "/Jugada", "tok-ana", move);
    if (res.result_int() == 429) {
      ++tooMany;
      withRetryAfter += res[http::field::retry_after] == "1";
    }
  }
  // 40 at once, and 20 a second for however long the loop ran (slow under sanitizers).
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double allowed = 40 + 20 * seconds;
  EXPECT_GE(tooMany, static_cast<int>(100 - allowed) - 2) << "in " << seconds << " s";
  EXPECT_LE(tooMany, 60);
  EXPECT_EQ(withRetryAfter, tooMany);
  Client other(server->port());
  EXPECT_EQ(
      other.Send(http::verb::post, "/Jugada", "tok-bea", R"({"idTablero":10,"x":1,"y":0,"raya":"ARRIBA","skinId":"6"})")
          .result_int(),
      200);
}

}  // namespace
}  // namespace puntos::server::testing
