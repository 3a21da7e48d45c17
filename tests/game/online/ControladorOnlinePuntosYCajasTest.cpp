// The game server's client against a fake HTTP transport: each operation's
// request (method, address, body byte for byte, headers), ids percent-encoded
// as one path segment and body values that cannot add members, the records
// read from 200 answers (lists wrapped), and every other answer dropped
// without a message.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapper.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/net/FakeHttpTransport.h"

namespace puntos::testing {
namespace {

using C = ControladorOnlinePuntosYCajas;

// Records every answer handed to it, as "<operation>" plus the records.
class ReceptorGrabado : public ComponentOf<ReceptorGrabado>, public IJuegoOnlinePuntosYCajas {
 public:
  // The comma operator keeps both steps in one statement: the operation's name is noted first,
  // then the records are copied for the test to read.
  void ListaSalasResponse(const std::vector<SalaJson>& s) override { llamadas.push_back("ListaSalas"), salas = s; }
  void ListaTablerosSalaResponse(const std::vector<TableroSalaJson>& t) override {
    llamadas.push_back("ListaTableros"), tableros = t;
  }
  void CrearTableroResponse(const CrearTableroResponseJson& r) override {
    llamadas.push_back("CrearTablero"), crearTablero = r;
  }
  void CrearJuegoResponse(const CrearJuegoResponseJson& r) override {
    llamadas.push_back("CrearJuego"), crearJuego = r;
  }
  // Throws only after noting the call, so a test can tell a handler that failed from one that was
  // never reached.
  void VerJuegoResponse(const VerTableroResponseJson& r) override {
    llamadas.push_back("VerJuego"), verJuego = r;
    if (fallar) throw std::invalid_argument("handler failed");
  }
  void JugadaResponse(const JugadaResponseJson& r) override { llamadas.push_back("Jugada"), jugada = r; }

  std::vector<std::string> llamadas;
  std::vector<SalaJson> salas;
  std::vector<TableroSalaJson> tableros;
  CrearTableroResponseJson crearTablero;
  CrearJuegoResponseJson crearJuego;
  VerTableroResponseJson verJuego;
  JugadaResponseJson jugada;
  bool fallar = false;
};

// Fixture with the client and a recording receiver on the same object, "Juego". Tests call an
// operation, look at the request in `red`, answer it with Responder and read what reached
// `receptor`. Requests come from the client's code, while the answers are plain text chosen by the
// test.
class ControladorOnlineTest : public EngineTest {
 protected:
  ControladorOnlineTest() {
    engine.SetService(std::make_shared<HttpClient>(engine, std::make_unique<FakeHttpTransport>(red)));
    SceneObject& o = scene().CreateObject("Juego");
    servidor = &o.AddComponent<C>();
    receptor = &o.AddComponent<ReceptorGrabado>();
    // A fixed address, so the tables below can spell out whole URLs.
    servidor->uriBase = "http://servidor:9";
    engine.Step();  // Start finds the receiver
  }

  // Answers the only pending request and delivers it.
  void Responder(long status, std::string texto) {
    // Exactly one, not at least one: a request resent or sent twice is caught here before it is
    // answered.
    ASSERT_EQ(red->pending.size(), 1u);
    Reply(*red, status, std::move(texto));
    engine.Step();
  }

  const HttpRequest& Ultima() const { return red->requests.back(); }

  std::shared_ptr<FakeHttpTransport::Log> red = std::make_shared<FakeHttpTransport::Log>();
  C* servidor = nullptr;
  ReceptorGrabado* receptor = nullptr;
};

// ---------------------------------------------------------------- requests

struct CasoPeticion {
  // One operation with the request it must produce. `cuerpo` is compared as text, so the order of
  // the members and the lack of spaces count too; it is "" for a GET.
  const char* nombre;
  std::function<void(C&)> operacion;
  HttpMethod metodo;
  const char* direccion;
  const char* cuerpo;
};

TEST_F(ControladorOnlineTest, EveryOperationSendsItsAddressAndBodyByteForByte) {
  // Ids and coordinates that are whole numbers go out as JSON numbers, negative ones included:
  // "7", "-1" and "12" become 7, -1 and 12. The skin stays a string even when it is "6", and an
  // unset one is sent as "" instead of being left out.
  const std::vector<CasoPeticion> casos = {
      {"ListaSalas", [](C& c) { c.ListaSalas(); }, HttpMethod::Get, "http://servidor:9/ListaSalas", ""},
      {"ListaTableros", [](C& c) { c.ListaDeTablerosPorSala("1"); }, HttpMethod::Get,
       "http://servidor:9/ListaTablerosPorSala/1", ""},
      {"VerJuego", [](C& c) { c.VerJuego("10"); }, HttpMethod::Get, "http://servidor:9/VerJuego/10", ""},
      {"Jugada Arriba",
       [](C& c) {
         JugadaJson j("10", "0", "2", "ARRIBA");
         j.skinId = "6";
         c.Jugada(j);
       },
       HttpMethod::Post, "http://servidor:9/Jugada", R"({"idTablero":10,"x":0,"y":2,"raya":"ARRIBA","skinId":"6"})"},
      {"Jugada Lado",
       [](C& c) {
         // Nombre gives the line type's wire text, here "LADO", so this row also ties the enum to
         // the word the server reads.
         JugadaJson j("10", "3", "4", std::string(JugadaJson::Nombre(JugadaJson::TipoRaya::LADO)));
         j.skinId = "6";
         c.Jugada(j);
       },
       HttpMethod::Post, "http://servidor:9/Jugada", R"({"idTablero":10,"x":3,"y":4,"raya":"LADO","skinId":"6"})"},
      {"Jugada without skin", [](C& c) { c.Jugada(JugadaJson("7", "-1", "12", "LADO")); }, HttpMethod::Post,
       "http://servidor:9/Jugada", R"({"idTablero":7,"x":-1,"y":12,"raya":"LADO","skinId":""})"},
      {"CrearTablero", [](C& c) { c.CrearTablero("1", "8", "8"); }, HttpMethod::Post, "http://servidor:9/CrearTablero",
       R"({"sala_id":1,"x":8,"y":8})"},
      {"CrearJuego", [](C& c) { c.CrearJuego("10"); }, HttpMethod::Post, "http://servidor:9/CrearJuego",
       R"({"idTablero":10})"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const std::size_t antes = red->requests.size();
    caso.operacion(*servidor);
    // The requests of earlier rows are never answered, so this also shows that a new operation
    // does not wait for them.
    ASSERT_EQ(red->requests.size(), antes + 1);
    const HttpRequest& r = Ultima();
    EXPECT_EQ(r.method, caso.metodo);
    EXPECT_EQ(r.url, caso.direccion);
    EXPECT_EQ(r.body, caso.cuerpo);
    // No headers of its own beyond the body's type and a POST's key.
    if (caso.metodo == HttpMethod::Post) {
      // The exact count would expose a header added by accident.
      ASSERT_EQ(r.headers.size(), 2u);
      EXPECT_EQ(HeaderOf(r, "Content-Type"), "application/json");
      // Only the key's length is fixed here; that keys differ between operations is checked in the
      // resend test.
      EXPECT_EQ(HeaderOf(r, "Idempotency-Key").size(), 32u);
    } else {
      EXPECT_TRUE(r.headers.empty());
    }
  }
}

TEST_F(ControladorOnlineTest, TheSignedInTokenGoesWithEveryRequestAsTheClientsDefaultHeader) {
  // Set on the shared HttpClient and not on the component, which was created earlier; requests
  // sent from now on carry it, the GET and the POST alike.
  HttpClient::Of(engine).SetDefaultHeader("Authorization", "token-abc");
  servidor->VerJuego("10");
  servidor->CrearJuego("10");
  for (const HttpRequest& r : red->requests) EXPECT_EQ(HeaderOf(r, "Authorization"), "token-abc");
}

TEST_F(ControladorOnlineTest, APostWhoseAnswerIsLostIsSentOnceMoreUnderTheSameKey) {
  // Counts for this test: the move is request 0, CrearJuego 1 and the move's resend 2.
  JugadaJson j("10", "3", "4", "LADO");
  j.skinId = "6";
  servidor->Jugada(j);
  servidor->CrearJuego("10");
  // A copy, so it stays valid while later requests are added to the log.
  const HttpRequest jugada = red->requests[0];
  // Each operation gets its own key; only a resend of the same operation repeats one.
  EXPECT_NE(HeaderOf(jugada, "Idempotency-Key"), HeaderOf(red->requests[1], "Idempotency-Key"));

  FailTransport(*red, "connection reset");  // the move's answer is lost
  engine.Step();
  // The third request is the resend. It queues behind CrearJuego, which is why the 409 below goes
  // to CrearJuego and the 200 to the repeated move.
  ASSERT_EQ(red->requests.size(), 3u);
  const HttpRequest& otraVez = red->requests[2];
  EXPECT_EQ(otraVez.url, jugada.url);
  EXPECT_EQ(otraVez.body, jugada.body);
  // With the same key on both sendings, the server can recognise the second as the same move
  // instead of a new one.
  EXPECT_EQ(HeaderOf(otraVez, "Idempotency-Key"), HeaderOf(jugada, "Idempotency-Key"));
  Reply(*red, 409, R"({"error":"not your turn"})");  // CrearJuego: a refusal is not resent
  engine.Step();
  Reply(*red, 200, R"({"resultado":"ok","jugadorIdTurno":"bea","tablero":"no,no,no|"})");
  engine.Step();
  // One entry only: the refused CrearJuego reached nobody, and the move was reported once although
  // it was sent twice.
  EXPECT_EQ(receptor->llamadas, std::vector<std::string>{"Jugada"});
  EXPECT_EQ(receptor->jugada.jugadorIdTurno, "bea");

  // Once only; and a GET is never resent.
  servidor->Jugada(j);
  FailTransport(*red, "timed out");
  engine.Step();
  FailTransport(*red, "timed out");
  engine.Step();
  servidor->VerJuego("10");
  FailTransport(*red, "refused");
  engine.Step();
  EXPECT_EQ(red->requests.size(), 6u);
  EXPECT_TRUE(red->pending.empty());
}

TEST_F(ControladorOnlineTest, IdsGoIntoThePathAsOnePercentEncodedSegment) {
  // Dots are encoded although a URL allows them, so "../ListaSalas" stays one segment and cannot
  // climb to another address. A percent sign becomes %25, so "%2F" arrives as those three
  // characters and not as a slash. The two UTF-8 bytes of one letter are encoded one by one, and
  // an empty id leaves just the closing slash.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"10", "10"},
      {"007", "007"},
      {"../ListaSalas", "%2E%2E%2FListaSalas"},
      {"1?x=2#f", "1%3Fx%3D2%23f"},
      {"a b%2F", "a%20b%252F"},
      {"\xC3\xB1", "%C3%B1"},
      {"", ""},
  };
  for (const auto& [id, segmento] : casos) {
    SCOPED_TRACE(id);
    servidor->VerJuego(id);
    EXPECT_EQ(Ultima().url, "http://servidor:9/VerJuego/" + segmento);
    servidor->ListaDeTablerosPorSala(id);
    EXPECT_EQ(Ultima().url, "http://servidor:9/ListaTablerosPorSala/" + segmento);
  }
}

TEST_F(ControladorOnlineTest, BodyValuesThatAreNotPlainCannotAddOrChangeMembers) {
  struct Caso {
    const char* nombre;
    std::string cuerpo;
  };
  // None of these values is a plain whole number: a number followed by a second member, a decimal,
  // an empty text. They must go out as quoted strings, with the quotes, the backslash and the line
  // break escaped.
  JugadaJson raro(R"(1,"x":99)", "2.5", "", R"(LADO","skinId":"0)");
  raro.skinId = "a\"b\\c\n";
  // "08" and " 8" look like numbers, but JSON allows no leading zero and the space is not part of
  // a number, so both are treated as text.
  const std::vector<Caso> casos = {
      {"move", C::CuerpoJugada(raro)},
      {"board", C::CuerpoCrearTablero("1}", "08", " 8")},
      {"game", C::CuerpoCrearJuego(R"(10,"idTablero":11)")},
  };
  // The injected `"x":99` ends up inside the value of idTablero, and the real x still holds "2.5".
  EXPECT_EQ(casos[0].cuerpo,
            R"({"idTablero":"1,\"x\":99","x":"2.5","y":"","raya":"LADO\",\"skinId\":\"0","skinId":"a\"b\\c\n"})");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const nlohmann::json j = ParseJson(caso.cuerpo);  // well formed
    // Each member once, as a string: the server refuses it instead of
    // reading a member the value smuggled in.
    for (const auto& [nombre, valor] : j.items()) EXPECT_TRUE(valor.is_string()) << nombre;
  }
  // The counts catch a member that was added, the string check above one that was replaced: had
  // `"idTablero":11` got through, its value would be a number.
  EXPECT_EQ(ParseJson(casos[0].cuerpo).size(), 5u);
  EXPECT_EQ(ParseJson(casos[1].cuerpo).size(), 3u);
  EXPECT_EQ(ParseJson(casos[2].cuerpo).size(), 1u);
}

// ---------------------------------------------------------------- answers

TEST_F(ControladorOnlineTest, ListAnswersAreBareArraysReadIntoTheirRecords) {
  servidor->ListaSalas();
  // Numbers arrive as strings and are kept that way. The member "extra", which the record does not
  // know, is ignored.
  Responder(200, R"([{"id":"1","nombre_codigo":"principiantes","regla_max_tablero":"13","regla_max_tiempo_jugada":"60",
                      "regla_min_puntos":"0","regla_min_tiempo_activo":"0","extra":"x"},{"id":"2"}])");
  ASSERT_EQ(receptor->llamadas, std::vector<std::string>{"ListaSalas"});
  ASSERT_EQ(receptor->salas.size(), 2u);
  EXPECT_EQ(receptor->salas[0].nombre_codigo, "principiantes");
  EXPECT_EQ(receptor->salas[0].regla_max_tiempo_jugada, "60");
  EXPECT_EQ(receptor->salas[1].id, "2");
  EXPECT_EQ(receptor->salas[1].nombre_codigo, "");  // missing member: empty

  servidor->ListaDeTablerosPorSala("1");
  Responder(200, R"([{"id":"10","Tamanio":"8x8","totalJugadas":"3","estado":"jugando","idJugador":"u1"}])");
  ASSERT_EQ(receptor->tableros.size(), 1u);
  EXPECT_EQ(receptor->tableros[0].Tamanio, "8x8");
  EXPECT_EQ(receptor->tableros[0].idJugador, "u1");

  // An empty list is an answer like the others: the receiver is called and its two earlier rooms
  // are replaced by none.
  servidor->ListaSalas();
  Responder(200, "[]");
  EXPECT_EQ(receptor->llamadas.back(), "ListaSalas");
  EXPECT_TRUE(receptor->salas.empty());
}

TEST_F(ControladorOnlineTest, SingleAnswersAreObjectsReadIntoTheirRecords) {
  servidor->VerJuego("10");
  Responder(200, R"({"id":"10","Tamanio":"6x6","ultimaActividad":"t","totalJugadas":"2","idJugador1":"a",
                     "idJugador2":"b","puntosJugador1":"1","puntosJugador2":"0","tablero":"no,no,no|","tamanioInt":"99"})");
  EXPECT_EQ(receptor->verJuego.idJugador2, "b");
  EXPECT_EQ(receptor->verJuego.tablero, "no,no,no|");
  // Worked out from Tamanio on each call: "6x6" gives 6 even though the answer also says 99.
  EXPECT_EQ(receptor->verJuego.tamanioInt(), 6);  // a "tamanioInt" member changes nothing

  JugadaJson j("10", "0", "0", "LADO");
  servidor->Jugada(j);
  Responder(200, R"({"resultado":"ok","jugadorIdTurno":"b","tablero":"6,no,no|"})");
  EXPECT_EQ(receptor->jugada.jugadorIdTurno, "b");
  EXPECT_EQ(receptor->jugada.tablero, "6,no,no|");

  servidor->CrearTablero("1", "4", "4");
  // This answer spells "Resultado" with a capital, unlike the move's and the new game's
  // "resultado".
  Responder(200, R"({"Resultado":"ok","tablerosDisponibles":"199","tablerosUsados":"1","id":"11"})");
  EXPECT_EQ(receptor->crearTablero.tablerosDisponibles, "199");

  servidor->CrearJuego("11");
  Responder(200, R"({"resultado":"ok","juegosDisponibles":"1","juegosActivos":"1"})");
  EXPECT_EQ(receptor->crearJuego.juegosActivos, "1");
  // One call for each answer, in the order in which the answers came.
  EXPECT_EQ(receptor->llamadas, (std::vector<std::string>{"VerJuego", "Jugada", "CrearTablero", "CrearJuego"}));
}

TEST_F(ControladorOnlineTest, AnythingButA200AnswerIsDroppedWithoutAMessage) {
  struct Caso {
    const char* nombre;
    long status;  // 0: no answer at all
    const char* texto;
  };
  // The texts are chosen so that the status alone decides in the first rows: "[]" would be a valid
  // list if it came with 200. The last row gives each of the object operations a member of the
  // wrong type, and the list operations an object where they expect an array.
  const std::vector<Caso> casos = {
      {"201", 201, "[]"},
      {"204", 204, ""},
      {"302", 302, "[]"},
      {"400", 400, R"({"error":"bad"})"},
      {"401", 401, R"({"error":"token"})"},
      {"409", 409, R"({"error":"turn"})"},
      {"500", 500, "[]"},
      {"no answer", 0, ""},
      {"malformed", 200, "[{"},
      {"object for a list", 200, R"({"id":"1"})"},
      {"array for an object", 200, "[]"},
      {"member of a wrong type", 200, R"({"tablero":{},"resultado":[],"Resultado":[],"Items":1})"},
  };
  // The order matters to the loop below: 0 and 1 expect lists, 2 is a GET for an object, and 3 to
  // 5 are POSTs, which are sent a second time when no answer comes.
  const std::vector<std::function<void(C&)>> operaciones = {
      [](C& c) { c.ListaSalas(); },
      [](C& c) { c.ListaDeTablerosPorSala("1"); },
      [](C& c) { c.VerJuego("10"); },
      [](C& c) { c.Jugada(JugadaJson("10", "0", "0", "LADO")); },
      [](C& c) { c.CrearTablero("1", "4", "4"); },
      [](C& c) { c.CrearJuego("10"); },
  };
  for (const auto& caso : casos) {
    for (std::size_t k = 0; k < operaciones.size(); ++k) {
      SCOPED_TRACE(std::string(caso.nombre) + " operation " + std::to_string(k));
      // Answers that suit one kind of operation are fine for the other kind.
      const bool lista = k < 2;
      const std::string t = caso.texto;
      // Leaves out the pairs that are valid: "[]" for the two lists and the object with an id for
      // the other four. That is 6 of the 72 combinations, so 66 are run.
      if (caso.status == 200 && ((lista && t == "[]") || (!lista && t.starts_with("{\"id\"")))) continue;
      operaciones[k](*servidor);
      if (caso.status == 0) {
        FailTransport(*red, "connection refused");
        engine.Step();
        if (k >= 3) {  // a POST is sent once more, and that answer is lost too
          FailTransport(*red, "connection refused");
          engine.Step();
        }
      } else {
        Responder(caso.status, t);
      }
      // The record is not cleared between rows, so one answer let through would also fail the rows
      // after it; the first failure names the real case.
      EXPECT_TRUE(receptor->llamadas.empty());
      EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    }
  }
}

TEST_F(ControladorOnlineTest, AReceiverThatFailsLosesThatAnswerQuietly) {
  receptor->fallar = true;
  servidor->VerJuego("10");
  Responder(200, R"({"Tamanio":"4x4"})");
  // The handler was reached once and its exception did not come out of engine.Step, which would
  // have ended the test.
  EXPECT_EQ(receptor->llamadas.size(), 1u);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ControladorOnlineTest, AnswersAfterTheComponentIsGoneAreDropped) {
  servidor->VerJuego("10");
  // Destroyed with the request still out. The receiver sits on the same object and goes with it,
  // so neither pointer may be used from here on and only the log is left to check.
  scene().Destroy(servidor->owner());
  engine.Step();
  Reply(*red, 200, R"({"Tamanio":"4x4"})");
  engine.Step();
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ControladorOnlineTest, TheIdentityHooksAreNotImplemented) {
  EXPECT_THROW(servidor->VerificarIdFirebase("t"), std::logic_error);
  EXPECT_THROW(servidor->RegistroInternoBackEnd({}), std::logic_error);
  EXPECT_THROW(servidor->CerrarSession(), std::logic_error);
  // They throw before anything is sent, so a caller cannot leave a half-made request behind.
  EXPECT_TRUE(red->requests.empty());
}

TEST(VerTableroResponseJsonTest, TamanioIntIsTheDecimalBeforeTheFirstX) {
  // Only the part before the "x" is read: "4x9" gives 4 and "12x" gives 12, with no check of what
  // follows. Without an "x" the whole text has to be the number.
  const std::vector<std::pair<std::string, int>> buenos = {
      {"8x8", 8}, {"13x13", 13}, {"6", 6}, {"4x9", 4}, {"12x", 12}};
  for (const auto& [texto, n] : buenos) {
    VerTableroResponseJson r;
    r.Tamanio = texto;
    EXPECT_EQ(r.tamanioInt(), n) << texto;
  }
  // Nothing before the "x", a letter, a space inside the number, a value too large for an int, and
  // "8X8", which has no small x and is not a number as a whole.
  for (const std::string texto : {"", "x8", "axa", "8 x8", "99999999999x1", "8X8"}) {
    VerTableroResponseJson r;
    r.Tamanio = texto;
    EXPECT_THROW(r.tamanioInt(), std::invalid_argument) << texto;
  }
}

// The address list a player's settings give: the first is used, the rest are
// tried in turn; a bad list leaves the addresses as they were.
TEST(ControladorOnlineDirecciones, TakesACommaSeparatedListOrNothing) {
  struct Caso {
    const char* lista;
    bool toma;
    std::string uriBase;
    std::vector<std::string> direcciones;
  };
  const std::string porDefecto(ControladorOnlinePuntosYCajas::kUriBasePorDefecto);
  // One address only sets uriBase and leaves Direcciones empty. With two, uriBase takes the first
  // and Direcciones holds both, after the closing slash and the space around them are dropped. One
  // bad entry, be it empty, of another scheme or without a host, refuses the whole list, the good
  // addresses included.
  const std::vector<Caso> casos = {
      {"http://a:1", true, "http://a:1", {}},
      {"http://a:1/, https://b:2", true, "http://a:1", {"http://a:1", "https://b:2"}},
      {"", false, porDefecto, {}},
      {"http://a:1,,http://b:2", false, porDefecto, {}},
      {"http://a:1,ftp://b", false, porDefecto, {}},
      {"http://", false, porDefecto, {}},
  };
  for (const Caso& c : casos) {
    // A new component for each row, so the default address in the refused rows is the untouched
    // one and not a leftover.
    ControladorOnlinePuntosYCajas controlador;
    EXPECT_EQ(controlador.TomarDirecciones(c.lista), c.toma) << c.lista;
    EXPECT_EQ(controlador.uriBase, c.uriBase) << c.lista;
    EXPECT_EQ(controlador.Direcciones, c.direcciones) << c.lista;
  }
}

}  // namespace
}  // namespace puntos::testing
