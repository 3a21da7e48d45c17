// The router without sockets, over both stores: the endpoints, the rules of a game,
// and every refused request answered with its 4xx and nothing changed.

#include <gtest/gtest.h>

#include <memory>

#include "ServerTestKit.h"
#include "server/MemoryStorage.h"
#include "server/Reglas.h"
#include "server/Router.h"
#include "server/SqliteStorage.h"

namespace puntos::server::testing {
namespace {

using nlohmann::json;

// Drives Router::HandleRequest directly with requests built in memory and checks the status,
// headers and JSON of each answer. The parameterised fixture seeds one store per test, puts a
// router with a settable clock over it, and gives the tests helpers to post a move, read a board
// and capture the visible state. Time moves only when a test assigns the clock string, so turn
// limits, queue silence and code expiry are checked to the second. CORS, write rates and board
// shares run on a memory store of their own, the time-out rule is called directly, and a store
// that throws from each method stands in for a lost database.
enum class RouterKind { kMemory, kSqlite, kPostgres };

class RouterTest : public ::testing::TestWithParam<RouterKind> {
 protected:
  // Builds the store first, then seeds it, then the router, because the router works on the store
  // it is given. The skip check sits in the else branch, so the memory runs do not depend on a
  // database being available.
  void SetUp() override {
    if (GetParam() == RouterKind::kMemory) {
      storage_ = std::make_unique<MemoryStorage>();
    } else {
      PUNTOS_SKIP_WITHOUT(db_);
      storage_ = db_.Open();
    }
    const SalasConfig salas = TestSalas();
    storage_->Sembrar(salas.salas, salas.tableros);
    // The lambda reads ahora_ on each call instead of copying its value, so a test that assigns
    // ahora_ moves the time for the router that already exists.
    router_ = std::make_unique<Router>(*storage_, verifier_, [this] { return ahora_; });
  }

  Response Do(const Request& req) { return router_->HandleRequest(req); }

  // Posts one move and returns the parsed answer. The status check is an EXPECT, so a mismatch is
  // recorded and the test goes on. Refusals are parsed too, which lets a caller pass 409 and read
  // the "error" text. The skin and the line name are pasted in unescaped, so they must hold no
  // quotes or backslashes.
  json Move(const std::string& token, int board, int x, int y, const char* raya, const char* skin, int status = 200) {
    const std::string body = "{\"idTablero\":" + std::to_string(board) + ",\"x\":" + std::to_string(x) +
                             ",\"y\":" + std::to_string(y) + ",\"raya\":\"" + raya + "\",\"skinId\":\"" + skin + "\"}";
    const Response res = Do(Post("/Jugada", body, token));
    EXPECT_EQ(res.result_int(), status) << body << " -> " << res.body();
    return Json(res);
  }

  // Reads a board under the default token of Get, which is independent of who moved last. The
  // board must exist, since any status other than 200 fails the test.
  json Ver(int board) {
    const Response res = Do(Get("/VerJuego/" + std::to_string(board)));
    EXPECT_EQ(res.result_int(), 200) << res.body();
    return Json(res);
  }

  // Everything a client can see.
  std::string Snapshot() {
    // Joins the raw bodies, so two snapshots are equal only if every byte is. VerJuego includes
    // the seconds left for the move, which means that snapshots can be compared only while ahora_
    // stays the same.
    std::string s;
    for (const char* t : {"/VerJuego/10", "/VerJuego/20", "/VerJuego/21", "/ListaTablerosPorSala/1",
                          "/ListaTablerosPorSala/2", "/ListaSalas"}) {
      s += Do(Get(t)).body() + "\n";
    }
    return s;
  }

  // For kMemory this expression also yields Store::kSqlite, but SetUp never opens that database.
  // The member order matters as well: members are destroyed in reverse, so the router goes before
  // the store, and the store before its database.
  TestDatabase db_{GetParam() == RouterKind::kPostgres ? Store::kPostgres : Store::kSqlite};
  FakeVerifier verifier_;
  std::string ahora_ = "2030-01-02T03:04:05Z";  // the router's clock, set by the tests
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Router> router_;
};

// The ASSERT leaves only this helper, not the test that called it, and it needs the void return
// type. It keeps the loop from walking something that is not an object.
void ExpectAllStrings(const json& object) {
  ASSERT_TRUE(object.is_object()) << object;
  for (const auto& [name, value] : object.items()) EXPECT_TRUE(value.is_string()) << name << " in " << object;
}

TEST_P(RouterTest, ListsRoomsAndBoardsAsBareArraysOfStrings) {
  const Response salas = Do(Get("/ListaSalas"));
  ASSERT_EQ(salas.result_int(), 200);
  EXPECT_EQ(salas[http::field::content_type], "application/json");
  const json s = Json(salas);
  ASSERT_TRUE(s.is_array());
  // The size is asserted before s[0] is read, because indexing a const json array past its end is
  // undefined behaviour rather than an exception.
  ASSERT_EQ(s.size(), 2u);
  for (const json& sala : s) ExpectAllStrings(sala);
  // Compares the whole object, so an extra field fails as surely as a missing or changed one.
  // Numbers are expected as text, such as "60" and not 60.
  EXPECT_EQ(s[0], (json{{"id", "1"},
                        {"nombre_codigo", "uno"},
                        {"regla_max_tablero", "8"},
                        {"regla_max_tiempo_jugada", "60"},
                        {"regla_min_puntos", "5"},
                        {"regla_min_tiempo_activo", "7"}}));

  const json t = Json(Do(Get("/ListaTablerosPorSala/1")));
  ASSERT_TRUE(t.is_array());
  ASSERT_EQ(t.size(), 3u);
  for (const json& b : t) ExpectAllStrings(b);
  EXPECT_EQ(t[0],
            (json{{"id", "10"}, {"Tamanio", "8x8"}, {"totalJugadas", "0"}, {"estado", "libre"}, {"idJugador", ""}}));
  // A known room without boards answers an empty array. An unknown room is a different case and
  // gets 404, as the table of refused requests checks.
  EXPECT_EQ(Json(Do(Get("/ListaTablerosPorSala/2"))), json::array());
}

TEST_P(RouterTest, DefaultBoardIsThereAndItsFirstMoveStartsTheGame) {
  // Nobody has moved yet, and the board must still be shown in full: 8 x 8 gives 64 entries of
  // "no,no,no|", with a move count of 0.
  const json empty = Ver(10);
  ExpectAllStrings(empty);
  EXPECT_EQ(empty["Tamanio"], "8x8");
  EXPECT_EQ(empty["totalJugadas"], "0");
  std::string blank;
  for (int k = 0; k < 64; ++k) blank += "no,no,no|";
  EXPECT_EQ(empty["tablero"], blank);

  // The client's own example: the Lado line of (3, 4) on board 10 with skin 6.
  const Response res = Do(Post("/Jugada", R"({"idTablero":10,"x":3,"y":4,"raya":"LADO","skinId":"6"})"));
  ASSERT_EQ(res.result_int(), 200) << res.body();
  const json move = Json(res);
  ExpectAllStrings(move);
  std::string expected = blank;
  // Every blank entry is 9 characters long, so entry 3 * 8 + 4 = 28 starts at offset 252. The new
  // entry has 8 characters because "6" replaces "no", so the offsets of later entries shift by
  // one. This arithmetic works only while everything before the entry is blank.
  expected.replace(static_cast<std::size_t>(3 * 8 + 4) * 9, 9, "6,no,no|");  // entry i * y + j
  EXPECT_EQ(move["tablero"], expected);
  EXPECT_EQ(move["resultado"], "ok");

  const json after = Ver(10);
  ExpectAllStrings(after);
  EXPECT_EQ(after["tablero"], expected);
  EXPECT_EQ(after["totalJugadas"], "1");
  EXPECT_EQ(after["idJugador1"], "ana");
  // The second seat stays empty until another account moves, although the game already counts as
  // "jugando".
  EXPECT_EQ(after["idJugador2"], "");
  EXPECT_EQ(after["ultimaActividad"], "2030-01-02T03:04:05Z");
  EXPECT_EQ(after["estado"], "jugando");
}

// VerJuego's answers may be kept between reads: each is the one a router that keeps
// nothing gives at that moment, through moves, the clock's seconds, and a board freed
// and another made under its id.
TEST_P(RouterTest, VerJuegoAnswersAreThoseOfTheMomentThroughMovesTimeAndFreedBoards) {
  // Asks twice on purpose: the first request may store an answer and the second may be served from
  // it. Each is compared with a new Router over the same store, verifier and clock, which has had
  // no chance to keep anything.
  auto same = [&](const std::string& path, const char* when) {
    for (int k = 0; k < 2; ++k) {
      const Response kept = Do(Get(path));
      const Response made = Router(*storage_, verifier_, [this] { return ahora_; }).HandleRequest(Get(path));
      EXPECT_EQ(kept.result_int(), made.result_int()) << when;
      EXPECT_EQ(kept.body(), made.body()) << when;
    }
  };
  const Response creado = Do(Post("/CrearTablero", R"({"sala_id":1,"x":3,"y":3})"));
  ASSERT_EQ(creado.result_int(), 200) << creado.body();
  const std::string board = Json(creado)["id"];
  const std::string path = "/VerJuego/" + board;
  same(path, "new board");
  Move("tok-ana", std::stoi(board), 0, 0, "LADO", "6");
  // The clock has not moved since the board was made, so a kept answer cannot be judged stale by
  // the time alone; the move itself has to make it stale.
  same(path, "after a move in the same second");
  Move("tok-bea", std::stoi(board), 1, 0, "LADO", "7");
  same(path, "after the second seat's move");
  ahora_ = "2030-01-02T03:04:35Z";  // 30 of the room's 60 s gone
  same(path, "30 s later");
  // The last move was at 03:04:05 and it is now 03:04:35, so 60 - 30 = 30 seconds are left. No
  // write took place in between, so the answer has to change with the clock alone.
  EXPECT_EQ(Ver(std::stoi(board))["segundosRestantes"], "30");
  // The limit lies far in the future, so age does not protect the created board. The count of 1
  // shows that the seeded boards of the room are not freed along with it, and the 404 that follows
  // shows that no kept answer outlives the board.
  ASSERT_EQ(storage_->LiberarTableros("2099-01-01T00:00:00Z"), 1);
  EXPECT_EQ(Do(Get(path)).result_int(), 404);
  const Response otro = Do(Post("/CrearTablero", R"({"sala_id":1,"x":4,"y":4})"));
  ASSERT_EQ(otro.result_int(), 200) << otro.body();
  // The id comes from the answer, so the check holds whether or not the store reuses the freed
  // one. If it does, a kept 3 x 3 answer would differ from the new 4 x 4 board.
  same("/VerJuego/" + std::string(Json(otro)["id"]), "a board made after one was freed");
}

// Box (i, j) is bounded by the LADO lines of (i, j) and (i, j + 1) and the ARRIBA lines of (i, j)
// and (i + 1, j). Bea's ARRIBA at (1, 0) in step 4 therefore closes box (0, 0) after LADO (0, 0),
// LADO (0, 1) and ARRIBA (0, 0), and she moves again in step 5. The last line closes box (1, 1)
// for ana and ends the game 1 to 3.
TEST_P(RouterTest, WholeGameSeatsTwoPlayersKeepsTurnsScoresAndEnds) {
  struct Step {
    const char* who;
    int x, y;
    const char* raya;
    const char* resultado;  // "ok": turn passes, "caja": closed a box, keeps the turn
    const char* turno;      // jugadorIdTurno afterwards
  };
  // 3 x 3 dots, four boxes; ana draws with skin 1, bea with skin 2.
  const Step steps[] = {
      {"ana", 0, 0, "LADO", "ok", ""},        {"bea", 0, 1, "LADO", "ok", "ana"}, {"ana", 0, 0, "ARRIBA", "ok", "bea"},
      {"bea", 1, 0, "ARRIBA", "caja", "bea"}, {"bea", 1, 0, "LADO", "ok", "ana"}, {"ana", 1, 1, "LADO", "ok", "bea"},
      {"bea", 2, 0, "ARRIBA", "caja", "bea"}, {"bea", 0, 2, "LADO", "ok", "ana"}, {"ana", 0, 1, "ARRIBA", "ok", "bea"},
      {"bea", 1, 1, "ARRIBA", "caja", "bea"}, {"bea", 1, 2, "LADO", "ok", "ana"}, {"ana", 2, 1, "ARRIBA", "fin", ""},
  };
  int version = 0;
  for (const Step& s : steps) {
    // Copied to a std::string so that the comparison with "ana" compares text; on two const char
    // pointers it would compare addresses.
    const std::string who = s.who;
    const json r = Move("tok-" + who, 20, s.x, s.y, s.raya, who == "ana" ? "1" : "2");
    EXPECT_EQ(r["resultado"], s.resultado) << who << " " << s.x << "," << s.y << " " << s.raya;
    EXPECT_EQ(r["jugadorIdTurno"], s.turno) << who << " " << s.x << "," << s.y << " " << s.raya;
    // The answer carries the whole state too, the same as VerJuego's.
    ExpectAllStrings(r);
    const json ver = Ver(20);
    // Each accepted move raises the version by exactly one, starting from 1, whether or not it
    // closes a box.
    EXPECT_EQ(r["version"], std::to_string(++version));
    for (const char* m : {"tablero", "cajas", "turno", "puntosJugador1", "puntosJugador2", "estado", "version",
                          "skinJugador1", "skinJugador2", "nombreJugador1", "nombreJugador2"}) {
      EXPECT_EQ(r[m], ver[m]) << m << " after move " << version;
    }
    // In a move's answer "resultado" tells what the move did, such as "caja", so the result of the
    // game travels there as "resultadoJuego". VerJuego has only the latter and calls it
    // "resultado", which is why the loop above leaves this field out.
    EXPECT_EQ(r["resultadoJuego"], ver["resultado"]);
  }
  const json end = Ver(20);
  // Seats: each player's display name and the skin of their first move; each box's
  // owner seat in the board string's cell order; room 2 sets no time for a move.
  EXPECT_EQ(end["nombreJugador1"], "Ana");
  EXPECT_EQ(end["nombreJugador2"], "Bea");
  EXPECT_EQ(end["skinJugador1"], "1");
  EXPECT_EQ(end["skinJugador2"], "2");
  // One digit per cell at index i * 3 + j, 0 for no owner. Boxes (0, 0), (0, 1) and (1, 0) are
  // bea's, so indexes 0, 1 and 3 hold 2; box (1, 1) is ana's, so index 4 holds 1. The last row and
  // column of dots own no box and stay 0.
  EXPECT_EQ(end["cajas"], "220210000");
  EXPECT_EQ(end["segundosRestantes"], "");
  EXPECT_EQ(end["idJugador1"], "ana");
  EXPECT_EQ(end["idJugador2"], "bea");
  EXPECT_EQ(end["puntosJugador1"], "1");
  EXPECT_EQ(end["puntosJugador2"], "3");
  EXPECT_EQ(end["totalJugadas"], "12");
  EXPECT_EQ(end["estado"], "terminado");
  EXPECT_EQ(end["resultado"], "jugador2");
  // Each entry is the skin of the LADO line, the skin of the ARRIBA line and the skin of the box
  // owner. Entry 4, for (1, 1), reads "1,2,1": ana drew its LADO, bea its ARRIBA, and ana closed
  // the box.
  EXPECT_EQ(end["tablero"], "1,1,2|2,1,2|2,no,no|2,2,2|1,2,1|2,no,no|no,2,no|no,1,no|no,no,no|");

  // A move on a board whose game has ended starts the next game there.
  const json next = Move("tok-carla", 20, 0, 0, "LADO", "7");
  EXPECT_EQ(Ver(20)["idJugador1"], "carla");
  EXPECT_EQ(Ver(20)["totalJugadas"], "1");
  // The next game gets its own id, so a client can tell it from the finished one on the same
  // board.
  EXPECT_NE(Ver(20)["idJuego"], end["idJuego"]);
  EXPECT_EQ(next["tablero"], "7,no,no|no,no,no|no,no,no|no,no,no|no,no,no|no,no,no|no,no,no|no,no,no|no,no,no|");
}

// Board 21 has 2 x 2 dots, so four lines and a single box. A player who holds a seat but moves out
// of turn gets 409, while someone without a seat in a full game gets 403. The line refused to ana
// is afterwards drawn by bea, which shows that the refusal left it free.
TEST_P(RouterTest, ThirdPlayerAndWrongTurnAreRefused) {
  Move("tok-ana", 21, 0, 0, "LADO", "1");
  Move("tok-ana", 21, 0, 1, "LADO", "1", 409);  // ana again: seat 2's turn
  Move("tok-bea", 21, 0, 1, "LADO", "2");
  Move("tok-carla", 21, 0, 0, "ARRIBA", "3", 403);
  Move("tok-bea", 21, 0, 0, "ARRIBA", "2", 409);
  const json last = Move("tok-ana", 21, 0, 0, "ARRIBA", "1");
  EXPECT_EQ(last["resultado"], "ok");
  // The fourth line closes the only box, so one move scores, ends the game and wins it 1 to 0. The
  // answer is "fin" and not "caja".
  const json end = Move("tok-bea", 21, 1, 0, "ARRIBA", "2");
  EXPECT_EQ(end["resultado"], "fin");
  EXPECT_EQ(Ver(21)["resultado"], "jugador2");
  EXPECT_EQ(Ver(21)["tablero"], "1,1,2|2,no,no|no,2,no|no,no,no|");
}

// Room 1 gives the seat in turn 60 s. Two players who leave a game do not keep its
// board: once the time is up, the next move or CrearJuego ends the game (the seat in
// turn loses) and the board takes a new one.
TEST_P(RouterTest, AGameWhoseSeatInTurnLetsTheTimePassEndsAndTheBoardTakesANewOne) {
  Move("tok-ana", 10, 0, 0, "LADO", "1");
  EXPECT_EQ(Ver(10)["segundosRestantes"], "");  // seat 2 is free: nobody's clock runs
  Move("tok-bea", 10, 0, 1, "LADO", "2");       // ana's turn, last move at 03:04:05
  EXPECT_EQ(Ver(10)["segundosRestantes"], "60");
  ahora_ = "2030-01-02T03:05:04Z";  // 59 s later: the game still runs
  EXPECT_EQ(Ver(10)["segundosRestantes"], "1");
  // At 59 s the game is still alive and its seats are taken, so carla is refused. Her refused
  // attempt must not restart ana's clock: the time still runs out 60 s after bea's move.
  Move("tok-carla", 10, 0, 2, "LADO", "3", 403);
  ahora_ = "2030-01-02T03:05:05Z";  // 60 s: ana's time is up
  // Before anyone writes, both players already read the end: won by bea, who stayed.
  const json abandoned = Ver(10);
  // Reading alone shows the finished state, without waiting for a write to end the game. The limit
  // is inclusive: exactly 60 s after the last move the time is already up.
  EXPECT_EQ(abandoned["estado"], "terminado");
  EXPECT_EQ(abandoned["resultado"], "jugador2");
  EXPECT_EQ(abandoned["jugadorIdTurno"], "");
  EXPECT_EQ(abandoned["segundosRestantes"], "");
  // One request does both steps: it ends the abandoned game and seats carla as the first player of
  // a new one. The first 26 characters are two blank entries of 9 and her entry of 8, and the old
  // lines at (0, 0) and (0, 1) are gone from them.
  const json moved = Move("tok-carla", 10, 0, 2, "LADO", "3");
  EXPECT_EQ(moved["tablero"].get<std::string>().substr(0, 26), "no,no,no|no,no,no|3,no,no|");  // only carla's line
  const json next = Ver(10);
  EXPECT_EQ(next["idJugador1"], "carla");
  EXPECT_EQ(next["idJugador2"], "");
  EXPECT_EQ(next["totalJugadas"], "1");
  EXPECT_EQ(next["ultimaActividad"], "2030-01-02T03:05:05Z");

  // A game waiting for its second player blocks nobody and never times out; one whose
  // second seat is in turn does, and then CrearJuego may start the next game.
  ahora_ = "2030-01-02T04:00:00Z";
  Move("tok-dora", 10, 1, 0, "LADO", "4");
  // Carla has waited almost 55 minutes, far beyond the 60 s limit, and dora still joins her game.
  // The limit starts to count only when both seats are taken.
  EXPECT_EQ(Ver(10)["idJugador2"], "dora");
  // Dora has just moved, so the game is running and CrearJuego is refused. The same request
  // succeeds 60 s later, when carla has let her turn pass.
  EXPECT_EQ(Do(Post("/CrearJuego", R"({"idTablero":10})")).result_int(), 409);
  ahora_ = "2030-01-02T04:01:00Z";
  const Response made = Do(Post("/CrearJuego", R"({"idTablero":10})"));
  EXPECT_EQ(made.result_int(), 200) << made.body();
  EXPECT_EQ(Ver(10)["totalJugadas"], "0");
  EXPECT_EQ(Ver(10)["estado"], "jugando");
}

TEST(RouterCorsTest, AllowedOriginsGetPreflightsAndTheHeaderOthersGetNeither) {
  MemoryStorage storage;
  const SalasConfig salas = TestSalas();
  storage.Sembrar(salas.salas, salas.tableros);
  FakeVerifier verifier;
  Router router(storage, verifier);
  router.AllowOrigins({"https://juego.example", "http://127.0.0.1:5173"});
  struct Case {
    http::verb verb;
    const char* origin;  // "" for none
    const char* token;
    int status;
    bool cors;  // whether the answer carries Access-Control-Allow-Origin
  };
  const Case cases[] = {
      {http::verb::options, "https://juego.example", "", 204, true},
      {http::verb::options, "http://127.0.0.1:5173", "", 204, true},
      {http::verb::options, "https://otro.example", "", 403, false},
      {http::verb::options, "https://juego.example.otro.example", "", 403, false},
      {http::verb::get, "https://juego.example", "tok-ana", 200, true},
      {http::verb::get, "https://juego.example", "", 401, true},  // the page can read the error
      {http::verb::get, "https://otro.example", "tok-ana", 200, false},
      {http::verb::get, "", "tok-ana", 200, false},
  };
  for (const Case& c : cases) {
    Request req = Make(c.verb, "/VerJuego/10", {}, c.token);
    if (*c.origin) req.set(http::field::origin, c.origin);
    if (c.verb == http::verb::options) req.set(http::field::access_control_request_method, "POST");
    const Response res = router.HandleRequest(req);
    EXPECT_EQ(res.result_int(), c.status) << c.origin;
    EXPECT_EQ(res.count(http::field::access_control_allow_origin) > 0, c.cors) << c.origin;
    if (c.cors) {
      EXPECT_EQ(res[http::field::access_control_allow_origin], c.origin);
      // The answer names the one origin that asked, so it differs between origins. Without Vary, a
      // cache could hand one site an answer that names another, and the browser would reject it.
      EXPECT_EQ(res[http::field::vary], "Origin");
    }
    if (c.status == 204) {
      // The browser sends the real request only if the preflight allows its headers and method.
      // Leaving out Authorization would block signed-in calls, and leaving out Idempotency-Key
      // would block moves that can be resent.
      EXPECT_NE(std::string(res[http::field::access_control_allow_headers]).find("Authorization"), std::string::npos);
      EXPECT_NE(std::string(res[http::field::access_control_allow_headers]).find("Idempotency-Key"), std::string::npos);
      EXPECT_NE(std::string(res[http::field::access_control_allow_methods]).find("POST"), std::string::npos);
    }
  }
}

// Writes beyond an account's rate get 429 with Retry-After and change nothing; reads
// and other accounts go on.
TEST(RouterRateTest, WritesBeyondTheAccountsRateGet429) {
  MemoryStorage storage;
  const SalasConfig salas = TestSalas();
  storage.Sembrar(salas.salas, salas.tableros);
  FakeVerifier verifier;
  Router router(storage, verifier);
  // Ana's moves 0 and 2 use up her burst of two, while bea's move 1 counts against bea. A token
  // comes back after 1 / 0.5 = 2 s, which is the Retry-After expected below. This router has no
  // test clock, so the calls have to follow each other quickly.
  router.LimitWrites(0.5, 2);  // two at once, then one every 2 s
  auto move = [&](int x, const char* token) {
    // Only ARRIBA lines are drawn, with y = 0 and a different x each time, so no box closes and
    // the turn alternates between the two players.
    return router.HandleRequest(Post(
        "/Jugada", R"({"idTablero":10,"x":)" + std::to_string(x) + R"(,"y":0,"raya":"ARRIBA","skinId":"6"})", token));
  };
  EXPECT_EQ(move(0, "tok-ana").result_int(), 200);
  EXPECT_EQ(move(1, "tok-bea").result_int(), 200);
  EXPECT_EQ(move(2, "tok-ana").result_int(), 200);
  const Response refused = move(3, "tok-ana");
  // It is bea's turn by now, so the game rules would answer ana with 409. Getting 429 shows that
  // the rate is checked before the move is judged.
  EXPECT_EQ(refused.result_int(), 429);
  EXPECT_EQ(refused[http::field::retry_after], "2");
  EXPECT_NE(refused.body().find("too many writes"), std::string::npos);
  EXPECT_EQ(router.HandleRequest(Get("/VerJuego/10")).result_int(), 200);
  const nlohmann::json game = nlohmann::json::parse(router.HandleRequest(Get("/VerJuego/10")).body());
  EXPECT_EQ(game["totalJugadas"], "3") << "the refused move changed nothing";
  EXPECT_EQ(move(3, "tok-bea").result_int(), 200) << "another account has its own rate";
  // The body "{}" would be a 400 for a signed-in player; 401 shows that the token is checked
  // before the body.
  EXPECT_EQ(router.HandleRequest(Post("/Jugada", "{}", "no-es-un-token")).result_int(), 401)
      << "refused tokens are not counted against anyone";
}

// An account may create its share of a room's boards, the server's or the room's own;
// beyond it 429 with Retry-After, and others still create theirs.
TEST(RouterBoardsTest, AnAccountCreatesItsShareOfARoomsBoards) {
  // Room 5 sets its own share of one board, and room 6 sets none, so the value given to
  // LimitBoards applies there. Both rooms take 50 boards, so a refusal here can come only from the
  // share and not from a full room.
  const SalasConfig salas = SalasConfig::Parse(R"({"salas": [
      {"id": 5, "nombre_codigo": "propia", "regla_max_tablero": 8, "regla_max_tiempo_jugada": 0,
       "regla_min_puntos": 0, "regla_min_tiempo_activo": 0, "max_tableros": 50, "max_tableros_por_jugador": 1},
      {"id": 6, "nombre_codigo": "comun", "regla_max_tablero": 8, "regla_max_tiempo_jugada": 0,
       "regla_min_puntos": 0, "regla_min_tiempo_activo": 0, "max_tableros": 50}]})");
  MemoryStorage storage;
  storage.Sembrar(salas.salas, salas.tableros);
  FakeVerifier verifier;
  Router router(storage, verifier);
  router.LimitBoards(2, salas.tablerosPorJugador);
  auto crear = [&](int sala, const char* token) {
    return router.HandleRequest(
        Post("/CrearTablero", R"({"sala_id":)" + std::to_string(sala) + R"(,"x":4,"y":4})", token));
  };
  struct Case {
    int sala;
    const char* token;
    int status;
  };
  // The order matters, because each accepted case adds a board that later cases count against.
  // Ana's share is kept apart for each room: being refused in room 5 does not stop her in room 6.
  const Case cases[] = {
      {5, "tok-ana", 200}, {5, "tok-ana", 429},                       // the room's own share: one
      {6, "tok-ana", 200}, {6, "tok-ana", 200}, {6, "tok-ana", 429},  // the server's: two
      {5, "tok-bea", 200}, {6, "tok-bea", 200},                       // everyone has their own
  };
  int k = 0;
  for (const Case& c : cases) {
    const Response res = crear(c.sala, c.token);
    EXPECT_EQ(res.result_int(), c.status) << "case " << k << ": " << res.body();
    if (c.status == 429) {
      EXPECT_EQ(res[http::field::retry_after], std::to_string(Router::kBoardRetryAfterSeconds));
      EXPECT_NE(res.body().find("boards of this room"), std::string::npos);
    }
    ++k;
  }
  // Ana's two boards and bea's one; the refused request left none behind.
  EXPECT_EQ(storage.TablerosDeSala(6).size(), 3u);
}

// Calls the rule without a store or router. An empty result means that the game goes on; otherwise
// the same game comes back finished, won by the other seat. A time that cannot be read, or one
// before the last move, must never end a game.
TEST(ReglasTest, TheSeatInTurnLosesWhenItsTimeIsUp) {
  TableroEstado e{TableroOnline{10, 1, 3, 3, ""},
                  Reglas::NuevoJuego(TableroOnline{10, 1, 3, 3, ""}, "2030-01-02T03:00:00Z"), 60};
  e.juego->idJugador1 = "ana";
  e.juego->idJugador2 = "bea";
  struct Case {
    int turno;
    int plazo;
    const char* seat2;
    const char* ahora;
    const char* resultado;  // "" when the game goes on
  };
  const Case cases[] = {
      {1, 60, "bea", "2030-01-02T03:00:59Z", ""},
      {1, 60, "bea", "2030-01-02T03:01:00Z", "jugador2"},
      {2, 60, "bea", "2030-01-02T03:01:00Z", "jugador1"},
      {2, 60, "", "2030-01-02T09:00:00Z", ""},     // seat 2 still free: waiting for a player
      {1, 0, "bea", "2030-01-02T09:00:00Z", ""},   // the room sets no limit
      {1, 60, "bea", "2030-01-02T02:00:00Z", ""},  // a clock behind the last move
      {1, 60, "bea", "not a time", ""},
  };
  for (const Case& c : cases) {
    // Each case sets the turn, seat 2 and the limit again, so cases do not depend on the ones
    // before them. The last activity stays at 03:00:00 throughout, which makes 03:00:59 one second
    // short and 03:01:00 just late enough.
    e.juego->turno = c.turno;
    e.juego->idJugador2 = c.seat2;
    e.plazoJugada = c.plazo;
    const std::optional<Juego> fin = Reglas::Abandonado(e, c.ahora);
    EXPECT_EQ(fin ? fin->resultado : "", c.resultado) << c.turno << " " << c.ahora;
    if (fin) {
      EXPECT_EQ(fin->estado, kTerminado);
      EXPECT_EQ(fin->ultimaActividad, c.ahora);
      EXPECT_EQ(fin->id, e.juego->id);
    }
  }
}

// Room 2 has space for a single board, so the first one takes it from 0 used to 1 used and 0
// available, and the next request gets 409 although its size is allowed.
TEST_P(RouterTest, CreatesBoardsWithinTheRoomsLimitsAndOneRunningGamePerBoard) {
  const Response made = Do(Post("/CrearTablero", R"({"sala_id":2,"x":13,"y":13})"));
  ASSERT_EQ(made.result_int(), 200) << made.body();
  const json m = Json(made);
  ExpectAllStrings(m);
  EXPECT_EQ(m["Resultado"], "ok");
  EXPECT_EQ(m["tablerosUsados"], "1");
  EXPECT_EQ(m["tablerosDisponibles"], "0");
  const std::string id = m["id"];
  const json listed = Json(Do(Get("/ListaTablerosPorSala/2")));
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["id"], id);
  EXPECT_EQ(listed[0]["Tamanio"], "13x13");
  EXPECT_EQ(listed[0]["idJugador"], "ana");
  EXPECT_EQ(Do(Post("/CrearTablero", R"({"sala_id":2,"x":4,"y":4})")).result_int(), 409);  // room full

  // Ids are text in the answers but must be numbers in the requests, so the id is joined in
  // without quotes. In quotes it would be refused with 400.
  const Response game = Do(Post("/CrearJuego", "{\"idTablero\":" + id + "}"));
  ASSERT_EQ(game.result_int(), 200) << game.body();
  const json g = Json(game);
  ExpectAllStrings(g);
  EXPECT_EQ(g["resultado"], "ok");
  EXPECT_EQ(g["juegosActivos"], "1");
  EXPECT_EQ(g["juegosDisponibles"], "0");
  // A game made by CrearJuego counts as running from the start, before anyone has taken a seat or
  // moved, so the board takes no second one.
  EXPECT_EQ(Do(Post("/CrearJuego", "{\"idTablero\":" + id + "}")).result_int(), 409);
  EXPECT_EQ(Ver(std::stoi(id))["estado"], "jugando");
  EXPECT_EQ(Ver(std::stoi(id))["idJuego"], g["id"]);
}

TEST_P(RouterTest, RefusedRequestsGetTheir4xxAndChangeNothing) {
  // These two moves prepare the cases below: with ana in turn and both seats taken, bea is out of
  // turn and carla is a third player. Other cases use ana's token by default, so that neither the
  // turn nor the seat is what gets them refused.
  Move("tok-ana", 10, 0, 0, "LADO", "6");
  Move("tok-bea", 10, 0, 1, "LADO", "6");  // now ana's turn, bea seated
  const std::string before = Snapshot();

  struct Case {
    const char* name;
    Request req;
    int status;
  };
  auto jugada = [](std::string body, std::string token = "tok-ana") { return Post("/Jugada", std::move(body), token); };
  // Blanks after a JSON object are still valid JSON, so the body they are added to would be
  // accepted if it were shorter. Only its size can cause the 413.
  const std::string big(17 * 1024, ' ');
  // Each entry breaks one thing. On the 8 x 8 board a LADO line at x = 7 would need a column 8,
  // and an ARRIBA line at y = 7 a row 8. The overlong id has 19 digits and would still fit a
  // signed 64-bit integer, yet it is refused, so the limit is on the length of the text.
  const Case cases[] = {
      {"malformed JSON", jugada("{\"idTablero\":10,"), 400},
      {"not an object", jugada("[10,1,1]"), 400},
      {"missing x", jugada(R"({"idTablero":10,"y":1,"raya":"LADO","skinId":"6"})"), 400},
      {"x as text", jugada(R"({"idTablero":10,"x":"1","y":1,"raya":"LADO","skinId":"6"})"), 400},
      {"x fractional", jugada(R"({"idTablero":10,"x":1.5,"y":1,"raya":"LADO","skinId":"6"})"), 400},
      {"x huge", jugada(R"({"idTablero":10,"x":100000000000000000000,"y":1,"raya":"LADO","skinId":"6"})"), 400},
      {"idTablero as text", jugada(R"({"idTablero":"10","x":1,"y":1,"raya":"LADO","skinId":"6"})"), 400},
      {"negative idTablero", jugada(R"({"idTablero":-10,"x":1,"y":1,"raya":"LADO","skinId":"6"})"), 400},
      {"raya lower case", jugada(R"({"idTablero":10,"x":1,"y":1,"raya":"lado","skinId":"6"})"), 400},
      {"raya as number", jugada(R"({"idTablero":10,"x":1,"y":1,"raya":1,"skinId":"6"})"), 400},
      {"skin as number", jugada(R"({"idTablero":10,"x":1,"y":1,"raya":"LADO","skinId":6})"), 400},
      {"skin with separator", jugada(R"({"idTablero":10,"x":1,"y":1,"raya":"LADO","skinId":"6|7"})"), 400},
      {"skin no", jugada(R"({"idTablero":10,"x":1,"y":1,"raya":"LADO","skinId":"no"})"), 400},
      {"skin empty", jugada(R"({"idTablero":10,"x":1,"y":1,"raya":"LADO","skinId":""})"), 400},
      {"Lado of last column", jugada(R"({"idTablero":10,"x":7,"y":1,"raya":"LADO","skinId":"6"})"), 400},
      {"Arriba of last row", jugada(R"({"idTablero":10,"x":1,"y":7,"raya":"ARRIBA","skinId":"6"})"), 400},
      {"x past the board", jugada(R"({"idTablero":10,"x":8,"y":1,"raya":"ARRIBA","skinId":"6"})"), 400},
      {"negative y", jugada(R"({"idTablero":10,"x":1,"y":-1,"raya":"LADO","skinId":"6"})"), 400},
      {"drawn line", jugada(R"({"idTablero":10,"x":0,"y":0,"raya":"LADO","skinId":"6"})"), 409},
      {"wrong turn", jugada(R"({"idTablero":10,"x":2,"y":2,"raya":"LADO","skinId":"6"})", "tok-bea"), 409},
      {"third player", jugada(R"({"idTablero":10,"x":2,"y":2,"raya":"LADO","skinId":"6"})", "tok-carla"), 403},
      {"unknown board", jugada(R"({"idTablero":999,"x":0,"y":0,"raya":"LADO","skinId":"6"})"), 404},
      {"body over 16 KiB", jugada(R"({"idTablero":10,"x":2,"y":2,"raya":"LADO","skinId":"6"})" + big), 413},
      {"no token", jugada(R"({"idTablero":10,"x":2,"y":2,"raya":"LADO","skinId":"6"})", ""), 401},
      {"refused token", jugada(R"({"idTablero":10,"x":2,"y":2,"raya":"LADO","skinId":"6"})", "forged"), 401},
      {"token with a space", jugada(R"({"idTablero":10,"x":2,"y":2,"raya":"LADO","skinId":"6"})", "tok-a b"), 401},
      {"identity service down", jugada(R"({"idTablero":10,"x":2,"y":2,"raya":"LADO","skinId":"6"})", "down"), 503},
      {"GET of a move", Get("/Jugada"), 405},
      {"POST of a list", Post("/ListaSalas", "{}"), 405},
      {"unknown path", Get("/Nada"), 404},
      {"id with letters", Get("/VerJuego/1a"), 400},
      {"empty id", Get("/VerJuego/"), 400},
      {"negative id", Get("/VerJuego/-10"), 400},
      {"encoded id", Get("/VerJuego/1%30"), 400},
      {"id with a query", Get("/VerJuego/10?x=1"), 400},
      {"id too long", Get("/VerJuego/1234567890123456789"), 400},
      {"unknown board to show", Get("/VerJuego/999"), 404},
      {"unknown room", Get("/ListaTablerosPorSala/9"), 404},
      {"room id with a sign", Get("/ListaTablerosPorSala/+1"), 400},
      {"board too large", Post("/CrearTablero", R"({"sala_id":1,"x":9,"y":9})"), 400},
      {"board too small", Post("/CrearTablero", R"({"sala_id":1,"x":1,"y":4})"), 400},
      {"board in unknown room", Post("/CrearTablero", R"({"sala_id":99,"x":4,"y":4})"), 404},
      {"board without y", Post("/CrearTablero", R"({"sala_id":1,"x":4})"), 400},
      {"game on a running board", Post("/CrearJuego", R"({"idTablero":10})"), 409},
      {"game on unknown board", Post("/CrearJuego", R"({"idTablero":999})"), 404},
      {"game id as text", Post("/CrearJuego", R"({"idTablero":"20"})"), 400},
  };
  for (const Case& c : cases) {
    const Response res = Do(c.req);
    EXPECT_EQ(res.result_int(), c.status) << c.name << ": " << res.body();
    EXPECT_EQ(res[http::field::content_type], "application/json") << c.name;
    // With exceptions switched off, parse returns a discarded value for invalid JSON. That value
    // is not an object, so the assertion below reports the case by name instead of the test ending
    // in an exception.
    const json body = json::parse(res.body(), nullptr, false);
    ASSERT_TRUE(body.is_object() && body.contains("error") && body["error"].is_string())
        << c.name << ": " << res.body();
    // Taken after every case and not once at the end, so a refused request that changed something
    // is named by its own failure.
    EXPECT_EQ(Snapshot(), before) << c.name;
  }
}

TEST_P(RouterTest, UserIdsWithQuotesAndBackslashesComeBackEscaped) {
  // The id is q"u\o{ once the escapes are read. Pasted raw into an answer, its quote would end the
  // JSON string early. It also has to come back from the store unchanged, or its owner would not
  // be recognised as seat 1 at the second move.
  const std::string uid = "q\"u\\o{";
  Move("tok-" + uid, 21, 0, 0, "LADO", "1");
  const json seen = Ver(21);  // parses: the answer is valid JSON
  EXPECT_EQ(seen["idJugador1"], uid);
  Move("tok-bea", 21, 0, 1, "LADO", "2");
  EXPECT_EQ(Move("tok-bea", 21, 0, 0, "ARRIBA", "2", 409)["error"], "it is not your turn");
  const json next = Move("tok-" + uid, 21, 0, 0, "ARRIBA", "1");
  EXPECT_EQ(next["jugadorIdTurno"], "bea");
}

TEST_P(RouterTest, AnswersKeepTheRequestsVersionAndKeepAlive) {
  Request req = Get("/ListaSalas");
  // In HTTP/1.1 a connection stays open unless a side says otherwise, so the false case has to be
  // asked for and the last check needs no setting. Beast writes version 1.1 as 11.
  req.keep_alive(false);
  const Response res = Do(req);
  EXPECT_FALSE(res.keep_alive());
  EXPECT_EQ(res.version(), 11u);
  EXPECT_TRUE(Do(Get("/ListaSalas")).keep_alive());
}

TEST_P(RouterTest, AResendUnderTheSameIdempotencyKeyGetsTheFirstAnswerAndChangesNothing) {
  struct Case {
    const char* target;
    const char* body;
    int again;  // the status of the same request sent once more without a key
  };
  const Case cases[] = {
      {"/Jugada", R"({"idTablero":20,"x":0,"y":0,"raya":"LADO","skinId":"6"})", 409},  // the line is drawn
      {"/CrearTablero", R"({"sala_id":1,"x":3,"y":3})", 409},                          // the room is full
      {"/CrearJuego", R"({"idTablero":21})", 409},                                     // a game runs
  };
  // A 200 for the resend means little by itself, so the same body is sent again at the end without
  // a key. It gets 409, which shows that the earlier 200 was the kept answer and not the request
  // carried out twice.
  for (const Case& c : cases) {
    Request req = Post(c.target, c.body);
    req.set("Idempotency-Key", std::string("clave-") + c.target);
    const Response first = Do(req);
    ASSERT_EQ(first.result_int(), 200) << c.target << " " << first.body();
    const std::string before = Snapshot();
    const Response resent = Do(req);
    EXPECT_EQ(resent.result_int(), 200) << c.target;
    EXPECT_EQ(resent.body(), first.body()) << c.target;
    EXPECT_EQ(Snapshot(), before) << c.target;

    // The same key with another body is refused; another user's key of the same text is theirs.
    Request other = Post(c.target, std::string(c.body).replace(std::string(c.body).find(':'), 1, ": "));
    other.set("Idempotency-Key", std::string("clave-") + c.target);
    // The body differs only by a space after the first colon, so it means the same as JSON. The
    // 422 shows that the key is tied to the exact text of the body.
    EXPECT_EQ(Do(other).result_int(), 422) << c.target;
    EXPECT_EQ(Snapshot(), before) << c.target;

    EXPECT_EQ(Do(Post(c.target, c.body)).result_int(), c.again) << c.target;
  }
  // Bea's move under ana's key is bea's own request, and a refusal is kept as the first answer too.
  Request bea = Post("/Jugada", R"({"idTablero":20,"x":0,"y":1,"raya":"ARRIBA","skinId":"7"})", "tok-bea");
  bea.set("Idempotency-Key", "clave-/Jugada");
  ASSERT_EQ(Do(bea).result_int(), 200);
  Request late = Post("/Jugada", R"({"idTablero":20,"x":1,"y":1,"raya":"LADO","skinId":"6"})", "tok-bea");
  late.set("Idempotency-Key", "bea-2");
  // This refusal is now stored under "bea-2". When ana's next move gives bea the turn, the same
  // request would be valid, but it must still get the first answer. A client that wants to try
  // again has to use a new key.
  EXPECT_EQ(Do(late).result_int(), 409);  // not bea's turn
  Move("tok-ana", 20, 1, 0, "LADO", "6");
  EXPECT_EQ(Do(late).result_int(), 409);  // bea's turn now, but the key's answer stands
  // Ana's two moves and bea's one; neither sending of the refused move was applied.
  EXPECT_EQ(Ver(20)["totalJugadas"], "3");

  // Empty, with a space, and with bytes outside ASCII. It is bea's turn here, so ana's move would
  // otherwise get 409; the 400 shows that the key is checked before the game.
  for (const char* bad : {"", "dos palabras", "acentuada-\xc3\xa9"}) {
    Request req = Post("/Jugada", R"({"idTablero":20,"x":2,"y":1,"raya":"ARRIBA","skinId":"6"})");
    req.set("Idempotency-Key", bad);
    EXPECT_EQ(Do(req).result_int(), 400) << bad;
  }
}

// A store whose database cannot be reached at all.
class SinBaseDeDatos final : public Storage {
 public:
  // Marked noreturn so that overrides with a return type can consist of this call alone, without a
  // return statement. NoDisponible is the exception that the router is expected to turn into a 503
  // and not into a general error.
  [[noreturn]] static void Caida() { throw NoDisponible("postgresql: cannot connect: no primary"); }
  void Sembrar(const std::vector<Sala>&, const std::vector<TableroOnline>&) override { Caida(); }
  std::vector<Sala> Salas() override { Caida(); }
  std::optional<Sala> SalaPorId(std::int64_t) override { Caida(); }
  std::vector<TableroEstado> TablerosDeSala(std::int64_t) override { Caida(); }
  std::optional<TableroEstado> Tablero(std::int64_t) override { Caida(); }
  CreacionTablero CrearTablero(const TableroOnline&, int, int) override { Caida(); }
  Decision ActualizarJuego(std::int64_t, const Decidir&) override { Caida(); }
  int LiberarTableros(const std::string&) override { Caida(); }
  ConteoJuegos ContarJuegos(std::int64_t) override { Caida(); }
  std::optional<Respuesta> ActualizarJuego(std::int64_t, const Decidir&, const Registro&, bool,
                                           const ResponderJuego&) override {
    Caida();
  }
  Respuesta CrearTablero(const TableroOnline&, int, int, const Registro&, const ResponderTablero&) override { Caida(); }
  Emparejamiento Esperar(const PeticionEspera&) override { Caida(); }
};

TEST(RouterUnavailableTest, WhileTheDatabaseCannotBeReachedEveryEndpointAnswers503WithRetryAfter) {
  SinBaseDeDatos storage;
  FakeVerifier verifier;
  std::vector<std::string> logged;
  Router router(storage, verifier, Router::AhoraUtc, [&](const std::string& l) { logged.push_back(l); });
  // All of these are well formed and signed in, so none is turned away before it needs the store.
  // A request refused earlier with a 4xx would prove nothing about the outage.
  const Request requests[] = {
      Get("/ListaSalas"),
      Get("/ListaTablerosPorSala/1"),
      Get("/VerJuego/10"),
      Post("/Jugada", R"({"idTablero":10,"x":0,"y":0,"raya":"LADO","skinId":"6"})"),
      Post("/CrearTablero", R"({"sala_id":1,"x":3,"y":3})"),
      Post("/CrearJuego", R"({"idTablero":10})"),
      Post("/PartidaRapida", R"({"tamanio":5,"skinId":"3"})"),
      Get("/Espera"),
      Post("/Revancha", R"({"idTablero":10})"),
  };
  for (const Request& req : requests) {
    const Response res = router.HandleRequest(req);
    EXPECT_EQ(res.result_int(), 503) << req.target();
    EXPECT_EQ(res[http::field::retry_after], "1") << req.target();
    EXPECT_TRUE(Json(res).contains("error"));
  }
  // Asks for at least one logged line and not one per request, so the log may hold back repeated
  // messages.
  EXPECT_FALSE(logged.empty());
}

// Finding a rival: the quick-match queue, invite codes and the rematch.
Request Delete(std::string target, std::string token = "tok-ana") {
  // A DELETE without a body. On /Espera it takes the caller out of the wait, so the token alone
  // decides whose place is given up.
  return Make(http::verb::delete_, std::move(target), {}, std::move(token));
}

// The skin is pasted in unescaped, which is enough for the plain skins used here. The case with a
// quote in the skin writes its body out by hand.
std::string Rapida(int tamanio, const char* skin) {
  return "{\"tamanio\":" + std::to_string(tamanio) + ",\"skinId\":\"" + skin + "\"}";
}

TEST_P(RouterTest, QuickMatchPairsTwoPlayersOfOneSizeOnANewBoardWithBothSeatsTaken) {
  auto pedir = [&](const char* token, int tamanio, const char* skin) {
    const Response res = Do(Post("/PartidaRapida", Rapida(tamanio, skin), token));
    EXPECT_EQ(res.result_int(), 200) << res.body();
    return Json(res);
  };
  EXPECT_EQ(pedir("tok-ana", 5, "1"), (json{{"resultado", "esperando"}}));
  EXPECT_EQ(pedir("tok-ana", 5, "1"), (json{{"resultado", "esperando"}}));  // asking again keeps the place
  EXPECT_EQ(pedir("tok-bea", 6, "2"), (json{{"resultado", "esperando"}}));  // another size
  // Cid asks for size 5 and is paired with ana, not with bea, who waits for size 6. Only the
  // second request of a pair gets "emparejado" at once.
  const json pareja = pedir("tok-cid", 5, "3");
  ExpectAllStrings(pareja);
  ASSERT_EQ(pareja["resultado"], "emparejado");
  const std::string tablero = pareja["idTablero"];

  // The one who waited learns it at the next poll, and so does a resend of the other's.
  EXPECT_EQ(Json(Do(Get("/Espera", "tok-ana"))), pareja);
  // Cid's repeated request returns the match already made. Without that, a client resending after
  // a lost answer would join the queue again and wait for a second rival.
  EXPECT_EQ(pedir("tok-cid", 5, "3"), pareja);
  EXPECT_EQ(Json(Do(Get("/Espera", "tok-bea"))), (json{{"resultado", "esperando"}}));

  const json juego = Ver(std::stoi(tablero));
  EXPECT_EQ(juego["Tamanio"], "5x5");
  EXPECT_EQ(juego["estado"], "jugando");
  EXPECT_EQ(juego["idJugador1"], "ana");
  EXPECT_EQ(juego["nombreJugador1"], "Ana");
  EXPECT_EQ(juego["skinJugador1"], "1");
  EXPECT_EQ(juego["idJugador2"], "cid");
  EXPECT_EQ(juego["skinJugador2"], "3");
  // Ana waited first, so she has seat 1 and the first move. Both seats are taken from the start,
  // so her 60 s count from the pairing and not from a first move.
  EXPECT_EQ(juego["jugadorIdTurno"], "ana");
  EXPECT_EQ(juego["segundosRestantes"], "60");
  // Nobody else takes a seat of it; its players move in turn.
  Move("tok-bea", std::stoi(tablero), 0, 0, "LADO", "2", 403);
  Move("tok-cid", std::stoi(tablero), 0, 0, "LADO", "3", 409);
  Move("tok-ana", std::stoi(tablero), 0, 0, "LADO", "1");
}

TEST_P(RouterTest, AQuickMatchIsLeftByCancellingOrBySilence) {
  ASSERT_EQ(Do(Post("/PartidaRapida", Rapida(4, "1"))).result_int(), 200);
  EXPECT_EQ(Json(Do(Delete("/Espera"))), (json{{"resultado", "cancelado"}}));
  EXPECT_EQ(Do(Get("/Espera")).result_int(), 404);
  EXPECT_EQ(Json(Do(Post("/PartidaRapida", Rapida(4, "2"), "tok-bea")))["resultado"], "esperando");

  // bea stops asking: after 20 s without a word nobody is paired with her.
  ahora_ = "2030-01-02T03:04:26Z";
  // Bea last spoke at 03:04:05, 21 s ago, so ana is left waiting and is not paired with someone
  // who may be gone.
  EXPECT_EQ(Json(Do(Post("/PartidaRapida", Rapida(4, "1"))))["resultado"], "esperando");
  // ana keeps asking; once bea comes back, the two are paired.
  EXPECT_EQ(Json(Do(Get("/Espera")))["resultado"], "esperando");
  // Polling does more than read: bea's own request makes her present again, and the match with
  // ana, who has just asked, is made in that same answer.
  const Response vuelta = Do(Get("/Espera", "tok-bea"));
  EXPECT_EQ(Json(vuelta)["resultado"], "emparejado") << vuelta.body();
  // Cancelling after the match was made answers the match.
  EXPECT_EQ(Json(Do(Delete("/Espera")))["resultado"], "emparejado");
}

TEST_P(RouterTest, AnInviteCodeSeatsTheFriendWhoTypesIt) {
  const Response hecha = Do(Post("/Invitar", Rapida(4, "1")));
  ASSERT_EQ(hecha.result_int(), 200) << hecha.body();
  const json invitacion = Json(hecha);
  ExpectAllStrings(invitacion);
  EXPECT_EQ(invitacion["resultado"], "esperando");
  EXPECT_EQ(invitacion["caduca"], "600");
  const std::string codigo = invitacion["codigo"];
  ASSERT_EQ(codigo.size(), 6u);
  // The alphabet leaves out I, L, O, 0 and 1, which are easily mistaken for one another when a
  // code is read aloud or typed.
  EXPECT_EQ(codigo.find_first_not_of("ABCDEFGHJKMNPQRSTUVWXYZ23456789"), std::string::npos) << codigo;

  ahora_ = "2030-01-02T03:04:15Z";
  const json espera = Json(Do(Get("/Espera")));
  EXPECT_EQ(espera["codigo"], codigo);
  // Ten seconds after the code was made, 600 - 10 = 590 are left. Polling returns the same code
  // and does not extend its life.
  EXPECT_EQ(espera["caduca"], "590");
  EXPECT_EQ(Do(Post("/Unirse", "{\"codigo\":\"" + codigo + "\",\"skinId\":\"1\"}")).result_int(), 409);  // one's own

  // Typed in lower case with a dash, as a friend may.
  std::string tecleado = codigo.substr(0, 3) + "-" + codigo.substr(3);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& c : tecleado) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const Response unida = Do(Post("/Unirse", "{\"codigo\":\"" + tecleado + "\",\"skinId\":\"2\"}", "tok-bea"));
  ASSERT_EQ(unida.result_int(), 200) << unida.body();
  const json pareja = Json(unida);
  ASSERT_EQ(pareja["resultado"], "emparejado");
  EXPECT_EQ(Json(Do(Get("/Espera"))), pareja);
  const json juego = Ver(std::stoi(pareja["idTablero"].get<std::string>()));
  EXPECT_EQ(juego["Tamanio"], "4x4");
  EXPECT_EQ(juego["idJugador1"], "ana");
  EXPECT_EQ(juego["idJugador2"], "bea");
  EXPECT_EQ(juego["skinJugador2"], "2");
  // A code is used up by the first friend. A third player who types it gets 409, not a seat and
  // not the 404 of a code that never existed.
  EXPECT_EQ(Do(Post("/Unirse", "{\"codigo\":\"" + codigo + "\",\"skinId\":\"3\"}", "tok-cid")).result_int(), 409);
}

TEST_P(RouterTest, WrongOrExpiredInviteCodesAreAnsweredClearly) {
  const std::string codigo = Json(Do(Post("/Invitar", Rapida(4, "1"))))["codigo"];
  auto unirse = [&](const std::string& c) {
    return Do(Post("/Unirse", "{\"codigo\":\"" + c + "\",\"skinId\":\"2\"}", "tok-bea"));
  };
  // Changes the first character to another letter of the alphabet, so the code is well formed but
  // surely not the one just issued. That separates 404, an unknown code, from 400, a text that
  // cannot be a code because of its length or its characters.
  const std::string otro = codigo[0] == 'A' ? "B" + codigo.substr(1) : "A" + codigo.substr(1);
  struct Caso {
    std::string codigo;
    int status;
  } casos[] = {{otro, 404}, {"O0I1L5", 400}, {"ABC", 400}, {"ABCDEFG", 400}, {"", 400}};
  for (const Caso& c : casos) {
    const Response res = unirse(c.codigo);
    EXPECT_EQ(res.result_int(), c.status) << c.codigo << ": " << res.body();
    EXPECT_TRUE(Json(res).contains("error")) << c.codigo;
  }
  // The inviter stops asking: the code is dead.
  ahora_ = "2030-01-02T03:04:30Z";
  // Ana has been silent for 25 s, more than the 20 s allowed, so the code is refused with 410
  // although its ten minutes have barely begun.
  EXPECT_EQ(unirse(codigo).result_int(), 410);
  EXPECT_EQ(Do(Get("/Espera")).result_int(), 404);

  // A code lasts ten minutes, however often its player asks.
  const std::string nuevo = Json(Do(Post("/Invitar", Rapida(4, "1"))))["codigo"];
  for (const char* hora : {"03:09:30", "03:14:29"}) {
    ahora_ = std::string("2030-01-02T") + hora + "Z";
    EXPECT_EQ(Json(Do(Get("/Espera")))["codigo"], nuevo);
  }
  ahora_ = "2030-01-02T03:14:30Z";
  // The code was made at 03:04:30. It still stood at 03:14:29, after 599 s, and is gone at 600 s,
  // although ana asked only a second before. Here the age alone ends it, not silence.
  EXPECT_EQ(unirse(nuevo).result_int(), 410);
}

TEST_P(RouterTest, TheRivalSearchNeedsASignedInPlayerAndSaneRequests) {
  // Covers both a missing token and one the verifier refuses, on every endpoint of the search.
  // Most of these bodies are valid, so the token is what is wrong with them.
  const Request sinToken[] = {Post("/PartidaRapida", Rapida(5, "1"), ""),
                              Post("/Invitar", Rapida(5, "1"), "bad"),
                              Get("/Espera", ""),
                              Delete("/Espera", ""),
                              Post("/Unirse", R"({"codigo":"ABCDEF","skinId":"1"})", ""),
                              Post("/Revancha", R"({"idTablero":10})", "")};
  for (const Request& req : sinToken) EXPECT_EQ(Do(req).result_int(), 401) << req.target();
  struct Caso {
    Request req;
    int status;
  } casos[] = {
      {Post("/PartidaRapida", Rapida(2, "1")), 400},
      {Post("/PartidaRapida", Rapida(14, "1")), 400},  // no room has boards that large
      {Post("/PartidaRapida", R"({"tamanio":"5","skinId":"1"})"), 400},
      {Post("/Invitar", Rapida(5, "no")), 400},
      {Post("/Invitar", R"({"tamanio":5,"skinId":"a'b"})"), 400},
      {Post("/Unirse", R"({"codigo":5,"skinId":"1"})"), 400},
      {Get("/PartidaRapida"), 405},
      {Post("/Espera", "{}"), 405},
      {Post("/Revancha", R"({"idTablero":10,"acepta":"si"})"), 400},
  };
  const std::string antes = Snapshot();
  for (const Caso& c : casos) {
    const Response res = Do(c.req);
    EXPECT_EQ(res.result_int(), c.status) << c.req.target() << " " << c.req.body() << ": " << res.body();
  }
  // Ana sent all the refused requests, so a 404 here shows that none of them left her in the
  // queue.
  EXPECT_EQ(Do(Get("/Espera")).result_int(), 404);
  EXPECT_EQ(Snapshot(), antes);
}

TEST_P(RouterTest, PairingsGoToTheNextRoomWithSpaceThen503) {
  // Room 1 has one board free, room 2 (up to 13 dots) one: two 5 x 5 matches, not three.
  std::vector<std::string> tableros;
  for (const auto& [uno, dos] : {std::pair{"tok-a1", "tok-b1"}, {"tok-a2", "tok-b2"}}) {
    Do(Post("/PartidaRapida", Rapida(5, "1"), uno));
    const json p = Json(Do(Post("/PartidaRapida", Rapida(5, "2"), dos)));
    // Asserted inside the loop because the board id read next exists only in the answer to a
    // match.
    ASSERT_EQ(p["resultado"], "emparejado") << p;
    tableros.push_back(p["idTablero"]);
  }
  EXPECT_NE(tableros[0], tableros[1]);
  Do(Post("/PartidaRapida", Rapida(5, "1"), "tok-a3"));
  const Response lleno = Do(Post("/PartidaRapida", Rapida(5, "2"), "tok-b3"));
  // Both players are waiting and fit each other, but no room that allows 5 x 5 has a free place.
  // The 503 with Retry-After tells the client to ask again and not to give up the wait.
  EXPECT_EQ(lleno.result_int(), 503) << lleno.body();
  EXPECT_EQ(lleno[http::field::retry_after], "1");
  // Both keep waiting while no board is free; nothing is lost.
  EXPECT_EQ(Do(Get("/Espera", "tok-b3")).result_int(), 503);
  EXPECT_EQ(Do(Get("/Espera", "tok-a3")).result_int(), 503);
  EXPECT_EQ(Json(Do(Delete("/Espera", "tok-b3")))["resultado"], "cancelado");
  // Once b3 has left, a3 has no rival, so the answer goes back from 503 to "esperando". The lack
  // of boards is reported only to players for whom a match could be made.
  EXPECT_EQ(Json(Do(Get("/Espera", "tok-a3")))["resultado"], "esperando");
}

TEST_P(RouterTest, ARematchIsAskedThenAcceptedOrDeclinedByTheRival) {
  // The default body has no "acepta" field and serves both to ask and to accept. Which of the two
  // it means depends on whether the rival has already asked.
  auto revancha = [&](const char* token, const char* cuerpo = R"({"idTablero":20})") {
    return Do(Post("/Revancha", cuerpo, token));
  };
  Move("tok-ana", 20, 0, 0, "LADO", "1");
  Move("tok-bea", 20, 0, 1, "LADO", "2");
  EXPECT_EQ(revancha("tok-ana").result_int(), 409);  // the game runs
  ahora_ = "2030-01-02T03:05:05Z";                   // ana let her time pass: bea won
  // The first ask after the time ran out comes from someone who never had a seat, and it gets 403.
  // Declining when nobody has asked gets 409, so neither can leave an offer behind.
  EXPECT_EQ(revancha("tok-cid").result_int(), 403);
  EXPECT_EQ(revancha("tok-bea", R"({"idTablero":20,"acepta":false})").result_int(), 409);  // nothing to decline
  const json fin = Ver(20);

  const Response pedida = revancha("tok-bea");
  ASSERT_EQ(pedida.result_int(), 200) << pedida.body();
  EXPECT_EQ(Json(pedida)["resultado"], "pedida");
  json ofrecida = Ver(20);
  EXPECT_EQ(ofrecida["estado"], "terminado");
  EXPECT_EQ(ofrecida["resultado"], "jugador2");
  // The field holds the seat of the player who asks, here bea in seat 2, so that each client can
  // tell its own request from its rival's.
  EXPECT_EQ(ofrecida["revancha"], "2");
  EXPECT_EQ(ofrecida["version"], "3");                          // news for the push channel: the moves' 2, plus one
  EXPECT_EQ(Json(revancha("tok-bea"))["resultado"], "pedida");  // asking again changes nothing
  // Equal as a whole, version included: a repeated ask is not news and must not raise the version.
  EXPECT_EQ(Ver(20), ofrecida);

  // Declined: the asker reads it, and cannot ask again.
  EXPECT_EQ(Json(revancha("tok-ana", R"({"idTablero":20,"acepta":false})"))["resultado"], "rechazada");
  EXPECT_EQ(Ver(20)["revancha"], "no");
  EXPECT_EQ(Ver(20)["version"], "4");
  // A refusal is final for this game. Without this rule the asker could go on repeating an offer
  // that was already declined.
  EXPECT_EQ(revancha("tok-bea").result_int(), 409);
  EXPECT_EQ(fin["revancha"], "");

  // Another game, asked and accepted: the board's next game, the same players, seats swapped.
  ahora_ = "2030-01-02T04:00:00Z";
  // A plain move on the finished board starts a game with new players, so a declined rematch does
  // not block the board.
  Move("tok-dan", 20, 0, 0, "LADO", "4");
  Move("tok-eva", 20, 0, 1, "LADO", "5");
  ahora_ = "2030-01-02T04:01:00Z";
  // Dan lost by letting his 60 s pass, and he may ask as well as the winner could in the first
  // game.
  EXPECT_EQ(Json(revancha("tok-dan"))["resultado"], "pedida");
  const std::string viejo = Ver(20)["idJuego"];
  const Response aceptada = revancha("tok-eva");
  ASSERT_EQ(aceptada.result_int(), 200) << aceptada.body();
  EXPECT_EQ(Json(aceptada)["resultado"], "aceptada");
  const json nuevo = Ver(20);
  EXPECT_EQ(nuevo["estado"], "jugando");
  EXPECT_EQ(nuevo["totalJugadas"], "0");
  // Eva moves from seat 2 to seat 1 and brings her skin 5 along, so she starts this time. Dan, who
  // began the last game, is refused when he tries to move first.
  EXPECT_EQ(nuevo["idJugador1"], "eva");
  EXPECT_EQ(nuevo["skinJugador1"], "5");
  EXPECT_EQ(nuevo["idJugador2"], "dan");
  EXPECT_EQ(nuevo["jugadorIdTurno"], "eva");
  EXPECT_EQ(nuevo["revancha"], "");
  EXPECT_NE(nuevo["idJuego"], viejo);
  Move("tok-dan", 20, 0, 0, "LADO", "4", 409);
  Move("tok-eva", 20, 0, 0, "LADO", "5");
}

// Runs every TEST_P above once per store. The function turns the parameter into the end of the
// test name, which must be unique and may hold only letters, digits and underscores; without it
// the runs would be numbered.
INSTANTIATE_TEST_SUITE_P(Stores, RouterTest,
                         ::testing::Values(RouterKind::kMemory, RouterKind::kSqlite, RouterKind::kPostgres),
                         [](const auto& info) {
                           return info.param == RouterKind::kMemory   ? "Memory"
                                  : info.param == RouterKind::kSqlite ? "Sqlite"
                                                                      : "Postgres";
                         });

}  // namespace
}  // namespace puntos::server::testing
