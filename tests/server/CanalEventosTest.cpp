// The push channel over real TCP: the stream of a board's versions with pings, the
// one-event answer the game's clients use, the refusals, and, on PostgreSQL, a move
// told by one instance reaching the subscribers of another.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ServerTestKit.h"
#include "server/AvisosPostgres.h"
#include "server/CanalEventos.h"
#include "server/Difusor.h"
#include "server/HttpServer.h"
#include "server/MemoryStorage.h"

namespace puntos::server::testing {
namespace {

using asio::ip::tcp;

class CanalEventosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const SalasConfig salas = TestSalas();
    storage_.Sembrar(salas.salas, salas.tableros);
    router_.AllowOrigins({"http://juego.example"});
    router_.SetAvisar([this](std::int64_t t, int v) { difusor_.Publicar(t, v); });
    server_.SetCanal(&canal_);
    port_ = server_.Listen("127.0.0.1", 0);
  }
  void TearDown() override {
    server_.Halt();
    server_.Join();
  }

  tcp::socket Connect() {
    tcp::socket s(client_);
    s.connect({asio::ip::make_address("127.0.0.1"), port_});
    timeval tv{5, 0};  // a read that hangs fails the test instead
    setsockopt(s.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    return s;
  }
  static void Send(tcp::socket& s, const std::string& target, const std::string& token = "tok-ana",
                   const std::string& extra = "") {
    const std::string raw = "GET " + target + " HTTP/1.1\r\nHost: x\r\n" +
                            (token.empty() ? "" : "Authorization: " + token + "\r\n") + extra + "\r\n";
    asio::write(s, asio::buffer(raw));
  }
  // Reads until `marca` has arrived; what was read, up to and including it.
  std::string ReadUntil(tcp::socket& s, std::string_view marca) {
    for (;;) {
      if (const std::size_t at = pending_.find(marca); at != std::string::npos) {
        std::string out = pending_.substr(0, at + marca.size());
        pending_.erase(0, at + marca.size());
        return out;
      }
      char buf[4096];
      boost::system::error_code ec;
      const std::size_t n = s.read_some(asio::buffer(buf), ec);
      if (ec) return "<" + ec.message() + "> " + pending_;
      pending_.append(buf, n);
    }
  }
  // Opens a stream on board 10 and reads its header and first event.
  void Abrir(tcp::socket& s, const std::string& token) {
    pending_.clear();
    Send(s, "/Eventos/10", token);
    ReadUntil(s, "\r\n\r\n");
    ReadUntil(s, "\n\n");
    pending_.clear();
  }
  Response Read(tcp::socket& s) {
    beast::flat_buffer buffer;
    buffer.commit(asio::buffer_copy(buffer.prepare(pending_.size()), asio::buffer(pending_)));
    pending_.clear();
    Response res;
    http::read(s, buffer, res);
    return res;
  }
  void Move(const std::string& who, int x, int y, const char* raya, int status = 200) {
    const Response r =
        router_.HandleRequest(Post("/Jugada",
                                   "{\"idTablero\":10,\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
                                       ",\"raya\":\"" + raya + "\",\"skinId\":\"1\"}",
                                   "tok-" + who));
    ASSERT_EQ(r.result_int(), status) << r.body();
  }

  MemoryStorage storage_;
  FakeVerifier verifier_;
  Router router_{storage_, verifier_};
  Difusor difusor_;
  std::vector<std::string> log_;
  std::mutex logMutex_;
  CanalEventos canal_{storage_, difusor_, router_, CanalLimites{2, std::chrono::milliseconds(300)},
                      [this](const std::string& l) {
                        std::lock_guard lock(logMutex_);
                        log_.push_back(l);
                      }};
  HttpServer server_{router_, 2, 2};
  asio::io_context client_;
  unsigned short port_ = 0;
  std::string pending_;
};

TEST_F(CanalEventosTest, TheStreamTellsEveryVersionOfTheGameAndPingsWhenQuiet) {
  tcp::socket s = Connect();
  Send(s, "/Eventos/10", "tok-ana", "Origin: http://juego.example\r\n");
  const std::string cabecera = ReadUntil(s, "\r\n\r\n");
  EXPECT_NE(cabecera.find("200 OK"), std::string::npos) << cabecera;
  EXPECT_NE(cabecera.find("text/event-stream"), std::string::npos) << cabecera;
  EXPECT_NE(cabecera.find("Access-Control-Allow-Origin: http://juego.example"), std::string::npos) << cabecera;
  // The state at once, then one event a move, each with its version.
  std::string primero = ReadUntil(s, "\n\n");
  EXPECT_EQ(primero.substr(0, 20), "id: 0\nevent: juego\nd") << primero;
  Move("ana", 0, 0, "LADO");
  std::string segundo = ReadUntil(s, "\n\n");
  EXPECT_EQ(segundo.substr(0, 6), "id: 1\n") << segundo;
  EXPECT_NE(segundo.find(R"("version":"1")"), std::string::npos) << segundo;
  EXPECT_NE(segundo.find(R"("idJugador1":"ana")"), std::string::npos) << segundo;
  Move("bea", 0, 1, "LADO");
  EXPECT_EQ(ReadUntil(s, "\n\n").substr(0, 6), "id: 2\n");
  // Nothing for longer than the interval: a comment line keeps proxies from closing it.
  EXPECT_EQ(ReadUntil(s, "\n\n"), ": ping\n\n");
}

TEST_F(CanalEventosTest, TheOneEventAnswerWaitsForTheNextVersionAndKeepsTheConnection) {
  Move("ana", 0, 0, "LADO");
  tcp::socket s = Connect();
  // A client that missed versions gets the state at once.
  Send(s, "/Eventos/10?una=1&desde=0");
  Response r = Read(s);
  EXPECT_EQ(r.result_int(), 200);
  EXPECT_EQ(r.body().substr(0, 6), "id: 1\n") << r.body();
  // Up to date, it waits for the next move.
  std::thread mover([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Move("bea", 0, 1, "LADO");
  });
  Send(s, "/Eventos/10?una=1&desde=1");
  r = Read(s);
  mover.join();
  EXPECT_EQ(r.body().substr(0, 6), "id: 2\n") << r.body();
  EXPECT_NE(r.body().find(R"("turno":"1")"), std::string::npos) << r.body();
  // Nothing new within the interval: the ping alone, and the connection stays.
  Send(s, "/Eventos/10?una=1", "tok-ana", "Last-Event-ID: 2\r\n");
  r = Read(s);
  EXPECT_EQ(r.result_int(), 200);
  EXPECT_EQ(r.body(), ": ping\n\n");
}

TEST_F(CanalEventosTest, ChannelsWithoutARightAreRefused) {
  Move("ana", 0, 0, "LADO");
  Move("bea", 0, 1, "LADO");  // both seats taken
  struct Caso {
    const char* target;
    const char* token;
    int status;
  };
  const Caso casos[] = {
      {"/Eventos/10", "", 401},          {"/Eventos/10", "tok-", 401},     {"/Eventos/10", "down", 503},
      {"/Eventos/10", "tok-carla", 403}, {"/Eventos/999", "tok-ana", 404}, {"/Eventos/10?x=1", "tok-ana", 400},
      {"/Eventos/1x", "tok-ana", 400},
  };
  for (const Caso& c : casos) {
    tcp::socket s = Connect();
    Send(s, c.target, c.token);
    EXPECT_EQ(Read(s).result_int(), c.status) << c.target << " " << c.token;
  }
  // The account's share of channels: two open, the third refused.
  tcp::socket a = Connect(), b = Connect(), c = Connect();
  Abrir(a, "tok-ana");
  Abrir(b, "tok-ana");
  Send(c, "/Eventos/10");
  EXPECT_EQ(Read(c).result_int(), 429);
  EXPECT_EQ(difusor_.Suscritos(), 2u);
}

TEST_F(CanalEventosTest, AnythingTheClientSendsOnTheStreamClosesItAndIsLoggedAtMostOnceASecond) {
  std::vector<tcp::socket> sockets;
  for (int k = 0; k < 2; ++k) {
    sockets.push_back(Connect());
    Abrir(sockets.back(), k == 0 ? "tok-ana" : "tok-bea");
  }
  for (tcp::socket& s : sockets) asio::write(s, asio::buffer(std::string("hola\n")));
  for (tcp::socket& s : sockets) {
    char c;
    boost::system::error_code ec;
    while (!ec) s.read_some(asio::buffer(&c, 1), ec);
    EXPECT_TRUE(ec == asio::error::eof || ec == asio::error::connection_reset) << ec.message();
  }
  EXPECT_TRUE(WaitUntil([&] { return difusor_.Suscritos() == 0; }));
  std::lock_guard lock(logMutex_);
  EXPECT_EQ(log_.size(), 1u);
}

// Two instances on one database: a move told by one reaches the other's subscribers.
TEST(AvisosPostgresTest, AMoveToldOnOneInstanceReachesTheSubscribersOfAnother) {
  TestDatabase db(Store::kPostgres);
  PUNTOS_SKIP_WITHOUT(db);
  const std::string uri = db.setting();
  Difusor a, b;
  AvisosPostgres avisosA(uri, a), avisosB(uri, b);
  ASSERT_TRUE(WaitUntil([&] { return avisosA.Escuchando() && avisosB.Escuchando(); }));
  std::atomic<int> visto{-1};
  b.Suscribir(10, [&](int v) { visto = v; });
  avisosA.Notificar(10, 7);
  EXPECT_TRUE(WaitUntil([&] { return visto.load() == 7; }));
}

}  // namespace
}  // namespace puntos::server::testing
