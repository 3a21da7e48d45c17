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

// The connection cap: near it, connections idle between requests are closed to make
// room and the new client is served; at the cap with none idle, a new one gets 503.
TEST(HttpServerCapTest, IdleConnectionsMakeRoomAndBusyOnesAreKept) {
  MemoryStorage storage;
  const SalasConfig salas = TestSalas();
  storage.Sembrar(salas.salas, salas.tableros);
  FakeVerifier verifier;
  Router router(storage, verifier);
  HttpLimits limits;
  limits.maxConnections = 10;
  auto server = std::make_unique<HttpServer>(router, 2, 2, limits);
  const unsigned short port = server->Listen("127.0.0.1", 0);
  asio::io_context io;
  auto connect = [&] {
    tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), port});
    return s;
  };
  auto wait_for = [&](int n) {
    WaitUntil([&] { return server->Connections() == n; });
    return server->Connections();
  };

  // Ten connections that have sent nothing yet are busy (a request may be on its way).
  std::vector<tcp::socket> busy;
  for (int k = 0; k < 10; ++k) busy.push_back(connect());
  ASSERT_EQ(wait_for(10), 10);
  {
    tcp::socket late = connect();
    beast::flat_buffer b;
    Response res;
    boost::system::error_code ec;
    http::read(late, b, res, ec);
    EXPECT_EQ(res.result_int(), 503);
  }
  EXPECT_EQ(server->Refused(), 1);
  busy.clear();
  ASSERT_EQ(wait_for(0), 0);

  // Ten keep-alive connections idle after one request each: a new client is served.
  std::vector<tcp::socket> idle;
  for (int k = 0; k < 10; ++k) {
    idle.push_back(connect());
    http::write(idle.back(), Get("/ListaSalas"));
    beast::flat_buffer b;
    Response res;
    http::read(idle.back(), b, res);
    ASSERT_EQ(res.result_int(), 200);
  }
  tcp::socket fresh = connect();
  beast::flat_buffer b;
  http::write(fresh, Get("/VerJuego/10"));
  Response res;
  http::read(fresh, b, res);
  EXPECT_EQ(res.result_int(), 200);
  EXPECT_GE(server->Shed(), 1);
  EXPECT_EQ(server->Refused(), 1);
  EXPECT_LE(server->Connections(), 10);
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

}  // namespace
}  // namespace puntos::server::testing
