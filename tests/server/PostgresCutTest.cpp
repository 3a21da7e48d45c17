// The server over PostgreSQL when the connection goes: through a loopback proxy that
// refuses connections (no primary) or cuts one right after passing its COMMIT on (the
// move applied, its answer lost), the router answers 503 with Retry-After, and a move
// whose commit outcome was unknown is settled by its request id: answered 200 once,
// applied once, and a resend under its key gets the same answer.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ServerTestKit.h"
#include "server/PostgresStorage.h"
#include "server/Router.h"

namespace puntos::server::testing {
namespace {

using nlohmann::json;
using stream = asio::local::stream_protocol;

// TCP on loopback to the PostgreSQL server's Unix socket, one thread per direction.
class Proxy {
 public:
  explicit Proxy(std::string socket)
      : socket_(std::move(socket)), acceptor_(ioc_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { Accept(); });
  }
  ~Proxy() {
    stop_ = true;
    boost::system::error_code ec;
    asio::ip::tcp::socket poke(ioc_);
    poke.connect(acceptor_.local_endpoint(), ec);
    thread_.join();
    for (auto& p : pumps_) p.join();
  }
  unsigned short port() const { return acceptor_.local_endpoint().port(); }

  std::atomic<bool> refuse{false};       // new connections are closed at once
  std::atomic<bool> cutAtCommit{false};  // the next COMMIT is passed on, then the connection cut
  std::atomic<int> cuts{0};

  void CutAll() {
    std::lock_guard lock(mutex_);
    for (auto& p : pairs_) p->Close();
  }

 private:
  struct Pair {
    explicit Pair(asio::io_context& ioc) : client(ioc), server(ioc) {}
    asio::ip::tcp::socket client;
    stream::socket server;
    std::atomic<bool> mute{false};  // the server's answers are dropped
    void Close() {
      boost::system::error_code ec;
      client.shutdown(asio::socket_base::shutdown_both, ec);
      server.shutdown(asio::socket_base::shutdown_both, ec);
    }
  };

  void Accept() {
    while (!stop_) {
      auto pair = std::make_shared<Pair>(ioc_);
      boost::system::error_code ec;
      acceptor_.accept(pair->client, ec);
      if (ec || stop_) return;
      if (refuse) continue;  // closed as it goes
      pair->server.connect(stream::endpoint(socket_), ec);
      if (ec) continue;
      {
        std::lock_guard lock(mutex_);
        pairs_.push_back(pair);
      }
      pumps_.emplace_back([this, pair] { Pump(*pair); });
      pumps_.emplace_back([pair] {
        std::vector<char> buf(1 << 16);
        boost::system::error_code e;
        for (;;) {
          const std::size_t n = pair->server.read_some(asio::buffer(buf), e);
          if (e) break;
          if (pair->mute) continue;
          if (asio::write(pair->client, asio::buffer(buf.data(), n), e) != n || e) break;
        }
        pair->Close();
      });
    }
  }

  void Pump(Pair& pair) {
    std::vector<char> buf(1 << 16);
    boost::system::error_code e;
    for (;;) {
      const std::size_t n = pair.server.is_open() ? pair.client.read_some(asio::buffer(buf), e) : 0;
      if (e || n == 0) break;
      const bool cut =
          std::string_view(buf.data(), n).find("COMMIT") != std::string_view::npos && cutAtCommit.exchange(false);
      if (cut) pair.mute = true;
      if (asio::write(pair.server, asio::buffer(buf.data(), n), e) != n || e) break;
      if (cut) {
        // The server commits; its answer never reaches the client.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ++cuts;
        break;
      }
    }
    pair.Close();
  }

  std::string socket_;
  asio::io_context ioc_;
  asio::ip::tcp::acceptor acceptor_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<std::thread> pumps_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Pair>> pairs_;
};

class PostgresCutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pg_.available()) GTEST_SKIP() << "no PostgreSQL test server (run under tests/server/run-with-postgres)";
    proxy_ = std::make_unique<Proxy>(pg_.socket());
    storage_ =
        std::make_unique<PostgresStorage>("host=127.0.0.1 port=" + std::to_string(proxy_->port()) +
                                              " user=postgres dbname=postgres options=-csearch_path=" + pg_.schema(),
                                          2);
    const SalasConfig salas = TestSalas();
    storage_->Sembrar(salas.salas, salas.tableros);
    router_ = std::make_unique<Router>(*storage_, verifier_);
  }

  Response Move(int x, const char* key) {
    Request req =
        Post("/Jugada", R"({"idTablero":10,"x":)" + std::to_string(x) + R"(,"y":0,"raya":"LADO","skinId":"6"})",
             x % 2 ? "tok-bea" : "tok-ana");
    if (key) req.set("Idempotency-Key", key);
    return router_->HandleRequest(req);
  }
  int Total() {
    return std::stoi(Json(router_->HandleRequest(Get("/VerJuego/10")))["totalJugadas"].get<std::string>());
  }

  TempPg pg_;
  FakeVerifier verifier_;
  std::unique_ptr<Proxy> proxy_;
  std::unique_ptr<PostgresStorage> storage_;
  std::unique_ptr<Router> router_;
};

TEST_F(PostgresCutTest, NoServerIsAnswered503WithRetryAfterAndTheNextRequestsGoThrough) {
  ASSERT_EQ(Move(0, nullptr).result_int(), 200);
  proxy_->refuse = true;
  proxy_->CutAll();  // the pooled connections go, as with a dying primary
  for (const Request& req :
       {Get("/VerJuego/10"),
        Post("/Jugada", R"({"idTablero":10,"x":1,"y":0,"raya":"LADO","skinId":"6"})", "tok-bea")}) {
    const Response res = router_->HandleRequest(req);
    EXPECT_EQ(res.result_int(), 503) << req.target() << " " << res.body();
    EXPECT_EQ(res[http::field::retry_after], "1");
  }
  proxy_->refuse = false;
  EXPECT_EQ(Move(1, nullptr).result_int(), 200);
  EXPECT_EQ(Total(), 2);
}

TEST_F(PostgresCutTest, AMoveWhoseCommitAnswerWasLostIsSettledByItsRequestIdAndAppliedOnce) {
  struct Case {
    const char* key;  // nullptr: the server's own request id
  };
  int x = 0;
  for (const Case c : {Case{nullptr}, Case{"clave-cortada"}}) {
    proxy_->cutAtCommit = true;
    const Response res = Move(x, c.key);
    EXPECT_EQ(proxy_->cuts.load(), x + 1);
    ASSERT_EQ(res.result_int(), 200) << res.body();
    EXPECT_EQ(Total(), x + 1);
    if (c.key) {
      const Response again = Move(x, c.key);
      EXPECT_EQ(again.result_int(), 200);
      EXPECT_EQ(again.body(), res.body());
      EXPECT_EQ(Total(), x + 1);
    }
    ++x;
  }
}

TEST(PostgresReadUriTest, ReadsGoToTheReadUriButAWritersOwnVerJuegoReadsThePrimary) {
  TempPg pg;
  if (!pg.available()) GTEST_SKIP() << "no PostgreSQL test server (run under tests/server/run-with-postgres)";
  // The read URI goes through the proxy, which then refuses: only reads that use it fail.
  Proxy lectura(pg.socket());
  PostgresStorage storage(pg.uri(), 2,
                          "host=127.0.0.1 port=" + std::to_string(lectura.port()) +
                              " user=postgres dbname=postgres options=-csearch_path=" + pg.schema());
  const SalasConfig salas = TestSalas();
  storage.Sembrar(salas.salas, salas.tableros);
  FakeVerifier verifier;
  Router router(storage, verifier);
  ASSERT_EQ(router.HandleRequest(Get("/VerJuego/10", "tok-bea")).result_int(), 200);
  lectura.refuse = true;
  lectura.CutAll();
  const Response move =
      router.HandleRequest(Post("/Jugada", R"({"idTablero":10,"x":0,"y":0,"raya":"LADO","skinId":"6"})"));
  ASSERT_EQ(move.result_int(), 200) << move.body();
  const Response own = router.HandleRequest(Get("/VerJuego/10", "tok-ana"));
  ASSERT_EQ(own.result_int(), 200);
  EXPECT_EQ(Json(own)["tablero"], Json(move)["tablero"]);
  for (const char* target : {"/VerJuego/10", "/ListaSalas", "/ListaTablerosPorSala/1"}) {
    EXPECT_EQ(router.HandleRequest(Get(target, "tok-bea")).result_int(), 503) << target;
  }
}

}  // namespace
}  // namespace puntos::server::testing
