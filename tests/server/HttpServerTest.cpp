// The server over real TCP on an ephemeral loopback port: keep-alive, the body and
// header limits, 401 without a token, unparsable requests, and a clean stop.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ServerTestKit.h"
#include "server/HttpServer.h"
#include "server/MemoryStorage.h"

namespace puntos::server::testing {
namespace {

using asio::ip::tcp;

enum class Kind { kMemory, kSqlite, kPostgres };

// Over every store: the sessions' answers must not depend on which one is behind them.
class HttpServerTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    if (GetParam() == Kind::kMemory) {
      storage_ = std::make_unique<MemoryStorage>();
    } else {
      PUNTOS_SKIP_WITHOUT(db_);
      storage_ = db_.Open();
    }
    router_ = std::make_unique<Router>(*storage_, verifier_);
    const SalasConfig salas = TestSalas();
    storage_->Sembrar(salas.salas, salas.tableros);
    HttpLimits limits;
    limits.read = std::chrono::seconds(2);
    limits.firstRequest = std::chrono::seconds(2);
    server_ = std::make_unique<HttpServer>(*router_, 2, 4, limits);
    port_ = server_->Listen("127.0.0.1", 0);
  }
  void TearDown() override { server_.reset(); }

  tcp::socket Connect() {
    tcp::socket s(client_);
    s.connect({asio::ip::make_address("127.0.0.1"), port_});
    return s;
  }
  static Response Exchange(tcp::socket& s, const Request& req, beast::flat_buffer& buffer) {
    http::write(s, req);
    Response res;
    http::read(s, buffer, res);
    return res;
  }
  static Response SendRaw(tcp::socket& s, const std::string& raw) {
    asio::write(s, asio::buffer(raw));
    beast::flat_buffer buffer;
    Response res;
    http::read(s, buffer, res);
    return res;
  }
  // Whether the server closed the connection (the next read sees end of stream).
  static bool Closed(tcp::socket& s) {
    char c;
    boost::system::error_code ec;
    s.read_some(asio::buffer(&c, 1), ec);
    return ec == asio::error::eof || ec == asio::error::connection_reset;
  }

  asio::io_context client_;
  TestDatabase db_{GetParam() == Kind::kPostgres ? Store::kPostgres : Store::kSqlite};
  std::unique_ptr<Storage> storage_;
  FakeVerifier verifier_;
  std::unique_ptr<Router> router_;
  std::unique_ptr<HttpServer> server_;
  unsigned short port_ = 0;
};

TEST_P(HttpServerTest, KeepsTheConnectionAliveAcrossRequests) {
  tcp::socket s = Connect();
  beast::flat_buffer buffer;
  Request move = Post("/Jugada", R"({"idTablero":10,"x":0,"y":2,"raya":"ARRIBA","skinId":"6"})");
  move.set(http::field::host, "127.0.0.1");
  EXPECT_EQ(Exchange(s, move, buffer).result_int(), 200);
  const Response seen = Exchange(s, Get("/VerJuego/10"), buffer);
  ASSERT_EQ(seen.result_int(), 200);
  EXPECT_EQ(Json(seen)["totalJugadas"], "1");
  EXPECT_TRUE(seen.keep_alive());
  EXPECT_EQ(Exchange(s, Get("/ListaSalas"), buffer).result_int(), 200);

  Request last = Get("/ListaSalas");
  last.keep_alive(false);
  EXPECT_FALSE(Exchange(s, last, buffer).keep_alive());
  EXPECT_TRUE(Closed(s));
}

TEST_P(HttpServerTest, RefusesLargeBodiesAndHeadersAndClosesTheConnection) {
  {
    tcp::socket s = Connect();
    const std::string body(16 * 1024 + 1, 'x');
    const Response res = SendRaw(s, "POST /Jugada HTTP/1.1\r\nHost: a\r\nAuthorization: tok-ana\r\nContent-Length: " +
                                        std::to_string(body.size()) + "\r\n\r\n" + body);
    EXPECT_EQ(res.result_int(), 413);
    EXPECT_TRUE(Closed(s));
  }
  {
    tcp::socket s = Connect();  // exactly at the limit is read and judged as JSON
    const std::string body(16 * 1024, ' ');
    const Response res = SendRaw(s, "POST /Jugada HTTP/1.1\r\nHost: a\r\nAuthorization: tok-ana\r\nContent-Length: " +
                                        std::to_string(body.size()) + "\r\n\r\n" + body);
    EXPECT_EQ(res.result_int(), 400);
  }
  {
    tcp::socket s = Connect();
    const Response res =
        SendRaw(s, "GET /ListaSalas HTTP/1.1\r\nHost: a\r\nX-Pad: " + std::string(9000, 'p') + "\r\n\r\n");
    EXPECT_EQ(res.result_int(), 431);
    EXPECT_TRUE(Closed(s));
  }
}

TEST_P(HttpServerTest, AnswersWithoutATokenWith401AndGarbageWith400) {
  tcp::socket s = Connect();
  const Response res = SendRaw(s, "GET /VerJuego/10 HTTP/1.1\r\nHost: a\r\n\r\n");
  EXPECT_EQ(res.result_int(), 401);
  EXPECT_EQ(Json(res)["error"].get<std::string>().empty(), false);
  beast::flat_buffer buffer;
  EXPECT_EQ(Exchange(s, Get("/VerJuego/10"), buffer).result_int(), 200);  // still open after a 401

  tcp::socket g = Connect();
  EXPECT_EQ(SendRaw(g, "NOT HTTP AT ALL\r\n\r\n").result_int(), 400);
  EXPECT_TRUE(Closed(g));
}

TEST_P(HttpServerTest, ClosesAnIdleConnectionAfterTheReadTimeout) {
  tcp::socket s = Connect();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Closed(s));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST_P(HttpServerTest, StopRefusesNewConnectionsAndEndsOnceConnectionsHaveEnded) {
  tcp::socket open = Connect();
  beast::flat_buffer buffer;
  ASSERT_EQ(Exchange(open, Get("/ListaSalas"), buffer).result_int(), 200);
  server_->Stop();
  const Response last = Exchange(open, Get("/ListaSalas"), buffer);  // answered, then closed
  EXPECT_EQ(last.result_int(), 200);
  EXPECT_FALSE(last.keep_alive());
  EXPECT_TRUE(Closed(open));
  server_->Join();  // returns once no connection is left and the listener is closed
  tcp::socket s(client_);
  boost::system::error_code ec;
  s.connect({asio::ip::make_address("127.0.0.1"), port_}, ec);
  EXPECT_TRUE(ec) << "connected after Stop";
}

INSTANTIATE_TEST_SUITE_P(Stores, HttpServerTest, ::testing::Values(Kind::kMemory, Kind::kSqlite, Kind::kPostgres),
                         [](const auto& info) {
                           return info.param == Kind::kMemory   ? "Memory"
                                  : info.param == Kind::kSqlite ? "Sqlite"
                                                                : "Postgres";
                         });

// A small server over the memory store for the connection limits.
class HttpServerLimitsTest : public ::testing::Test {
 protected:
  void Start(HttpLimits limits, int threads = 2) {
    const SalasConfig salas = TestSalas();
    storage_.Sembrar(salas.salas, salas.tableros);
    server_ = std::make_unique<HttpServer>(router_, threads, 2, limits);
    port_ = server_->Listen("127.0.0.1", 0);
  }
  void TearDown() override { server_.reset(); }
  tcp::socket Connect(const char* from = nullptr) {
    tcp::socket s(io_);
    if (from) {
      s.open(tcp::v4());
      s.bind({asio::ip::make_address(from), 0});
    }
    s.connect({asio::ip::make_address("127.0.0.1"), port_});
    return s;
  }
  // The server's count of open connections once it has settled at n (or what it is).
  int WaitFor(int n) {
    WaitUntil([&] { return server_->Connections() == n; });
    return server_->Connections();
  }
  static int Status(tcp::socket& s, const Request& req) {
    boost::system::error_code ec;
    http::write(s, req, ec);
    beast::flat_buffer b;
    Response res;
    if (!ec) http::read(s, b, res, ec);
    return ec ? 0 : res.result_int();
  }
  // The answer the server sends unasked (a refusal); empty when it just closes.
  static Response Unasked(tcp::socket& s) {
    beast::flat_buffer b;
    Response res;
    boost::system::error_code ec;
    http::read(s, b, res, ec);
    return res;
  }
  static bool Closed(tcp::socket& s) {
    char c;
    boost::system::error_code ec;
    s.read_some(asio::buffer(&c, 1), ec);
    return ec == asio::error::eof || ec == asio::error::connection_reset;
  }

  MemoryStorage storage_;
  FakeVerifier verifier_;
  Router router_{storage_, verifier_};
  std::unique_ptr<HttpServer> server_;
  unsigned short port_ = 0;
  asio::io_context io_;
};

// Near the cap, connections whose first request has not arrived are closed, oldest
// first, before any keep-alive connection idle between requests; only when no such
// connection is left do idle keep-alive ones make room.
TEST_F(HttpServerLimitsTest, SlowFirstRequestsMakeRoomBeforeIdleKeepAliveConnections) {
  HttpLimits limits;
  limits.maxConnections = 10;
  Start(limits);
  std::vector<tcp::socket> players;
  for (int k = 0; k < 4; ++k) {
    players.push_back(Connect());
    ASSERT_EQ(Status(players.back(), Get("/ListaSalas")), 200);
  }
  std::vector<tcp::socket> slow;  // a header begun and never finished
  for (int k = 0; k < 8; ++k) {
    slow.push_back(Connect());
    asio::write(slow.back(), asio::buffer(std::string("GET /ListaSalas HTTP/1.1\r\nHost: x\r\n")));
    // Up to 90 % of the cap nothing is closed; from there on each new one makes room.
    if (k < 5) ASSERT_EQ(WaitFor(5 + k), 5 + k);
    else std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (int k = 0; k < 3; ++k) {
    tcp::socket fresh = Connect();
    EXPECT_EQ(Status(fresh, Get("/VerJuego/10")), 200) << "new client " << k;
  }
  for (std::size_t k = 0; k < players.size(); ++k) EXPECT_EQ(Status(players[k], Get("/ListaSalas")), 200) << k;
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(Closed(slow[k])) << "the oldest slow connections go first";
  EXPECT_EQ(server_->ShedIdle(), 0);
  EXPECT_GE(server_->Shed(), 3);

  // Without slow connections, idle keep-alive ones make room for a new client.
  slow.clear();
  ASSERT_EQ(WaitFor(4), 4);
  std::vector<tcp::socket> idle;
  for (int k = 0; k < 6; ++k) {
    idle.push_back(Connect());
    ASSERT_EQ(Status(idle.back(), Get("/ListaSalas")), 200);
  }
  tcp::socket fresh = Connect();
  EXPECT_EQ(Status(fresh, Get("/VerJuego/10")), 200);
  EXPECT_GE(server_->ShedIdle(), 1);
  EXPECT_LE(server_->Connections(), 10);
}

// The first request must arrive whole within its time-out, however it trickles in; a
// keep-alive connection between requests has the longer idle time-out.
TEST_F(HttpServerLimitsTest, AFirstRequestHasItsOwnTimeOut) {
  HttpLimits limits;
  limits.firstRequest = std::chrono::milliseconds(800);
  limits.read = std::chrono::seconds(3);
  Start(limits);
  tcp::socket silent = Connect();
  tcp::socket trickle = Connect();
  tcp::socket player = Connect();
  ASSERT_EQ(Status(player, Get("/ListaSalas")), 200);
  const auto start = std::chrono::steady_clock::now();
  const std::string header = "GET /ListaSalas HTTP/1.1\r\nHost: x\r\nAuthorization: tok-ana\r\nX-Pad: aaaaaaaa";
  boost::system::error_code ec;
  for (char c : header) {  // one byte every 50 ms: never a pause of 800 ms
    asio::write(trickle, asio::buffer(&c, 1), ec);
    if (ec) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ec || Closed(trickle)) << "a trickled first request outlived its time-out";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  EXPECT_TRUE(Closed(silent));
  EXPECT_EQ(Status(player, Get("/ListaSalas")), 200) << "the keep-alive connection was closed early";
}

// One address may hold maxPerAddress connections; one more gets 429 and is closed,
// while other addresses are served, and a seat freed is taken again.
TEST_F(HttpServerLimitsTest, CapsTheConnectionsOfOneAddress) {
  HttpLimits limits;
  limits.maxPerAddress = 3;
  Start(limits);
  std::vector<tcp::socket> mine;
  for (int k = 0; k < 3; ++k) {
    mine.push_back(Connect("127.0.0.1"));
    ASSERT_EQ(Status(mine.back(), Get("/ListaSalas")), 200);
  }
  tcp::socket extra = Connect("127.0.0.1");
  const Response refused = Unasked(extra);
  EXPECT_EQ(refused.result_int(), 429);
  EXPECT_EQ(refused[http::field::retry_after], "1");
  EXPECT_NE(refused.body().find("too many connections"), std::string::npos);
  EXPECT_EQ(server_->RefusedPerAddress(), 1);
  tcp::socket other = Connect("127.0.0.2");
  EXPECT_EQ(Status(other, Get("/ListaSalas")), 200);
  mine.pop_back();
  WaitFor(3);
  tcp::socket again = Connect("127.0.0.1");
  EXPECT_EQ(Status(again, Get("/ListaSalas")), 200);
}

// A token that is not cached is looked up off the connection's thread: with one
// connection thread, a player whose token is cached is answered while another
// connection's look-up hangs, and that one is answered when the look-up returns.
TEST(HttpServerLookUpTest, ASlowTokenLookUpDoesNotHoldUpOtherConnections) {
  MemoryStorage storage;
  const SalasConfig salas = TestSalas();
  storage.Sembrar(salas.salas, salas.tableros);
  GatedVerifier identity;
  AsyncVerifier verifier(identity, AsyncVerifier::Options{});
  Router router(storage, verifier);
  router.AllowOrigins({"https://juego.example"});
  auto server = std::make_unique<HttpServer>(router, 1, 2, HttpLimits{}, &verifier);
  const unsigned short port = server->Listen("127.0.0.1", 0);
  ASSERT_EQ(verifier.Verify("tok-ana").uid, "ana");  // cached from now on

  identity.Close();
  asio::io_context io;
  tcp::socket slow(io), fast(io);
  slow.connect({asio::ip::make_address("127.0.0.1"), port});
  fast.connect({asio::ip::make_address("127.0.0.1"), port});
  http::write(slow, Get("/VerJuego/10", "tok-bea"));
  identity.WaitForCalls(2);
  beast::flat_buffer fb;
  for (int k = 0; k < 20; ++k) {
    http::write(fast, Get("/VerJuego/10", "tok-ana"));
    Response res;
    http::read(fast, fb, res);
    EXPECT_EQ(res.result_int(), 200);
  }
  identity.Open();
  beast::flat_buffer sb;
  Response res;
  http::read(slow, sb, res);
  EXPECT_EQ(res.result_int(), 200) << res.body();
  Request fromPage = Get("/VerJuego/10", "tok-ana");
  fromPage.set(http::field::origin, "https://juego.example");
  http::write(fast, fromPage);
  Response cors;
  http::read(fast, fb, cors);
  EXPECT_EQ(cors[http::field::access_control_allow_origin], "https://juego.example");
  server->Stop();
  server->Halt();
  server->Join();
  verifier.Stop();
}

// Writes beyond an address's rate get 429 on a connection that stays open; reads and
// other addresses go on.
TEST_F(HttpServerLimitsTest, WritesBeyondTheAddresssRateGet429) {
  HttpLimits limits;
  limits.writesPerAddress = 0.5;  // one at once, then one every 2 s
  Start(limits);
  tcp::socket mine = Connect("127.0.0.1");
  auto move = [](int x, const char* token) {
    return Post("/Jugada", R"({"idTablero":10,"x":)" + std::to_string(x) + R"(,"y":0,"raya":"ARRIBA","skinId":"6"})",
                token);
  };
  EXPECT_EQ(Status(mine, move(0, "tok-ana")), 200);
  EXPECT_EQ(Status(mine, move(1, "tok-bea")), 429) << "the rate is the address's, whoever is signed in";
  EXPECT_EQ(Status(mine, Get("/VerJuego/10")), 200) << "the connection stays open and reads go on";
  tcp::socket other = Connect("127.0.0.2");
  EXPECT_EQ(Status(other, move(1, "tok-bea")), 200);
}

}  // namespace
}  // namespace puntos::server::testing
