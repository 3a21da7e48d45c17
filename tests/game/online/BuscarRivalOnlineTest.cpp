// Finding a rival on the minimal game scene with the game-server client on a
// fake HTTP transport: the quick match, the invite and a friend's code, each
// answer of the server shown to the player, and the match opened once paired.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/online/BuscarRivalOnline.h"
#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "game/online/JuegoOnlinePuntosYCajas.h"
#include "platform/net/HttpClient.h"
#include "tests/game/EscenaJuego.h"
#include "tests/platform/net/FakeHttpTransport.h"

namespace puntos::testing {
namespace {

using ModoBusqueda = BuscarRivalOnline::Modo;

// Fixture that puts the server client, the online match and the rival search on one object,
// `partida`, over a fake transport. A test clicks, steps the engine so the request goes out, then
// hands in the server's answer with Responder and reads the search's mode, its labels and the
// count of pairings.
class BuscarRivalTest : public EscenaJuego {
 protected:
  BuscarRivalTest() {
    // The transport belongs to the HttpClient, but its log `red` is shared with the fixture, which
    // is how a test can read what was sent and answer it.
    engine.SetService(std::make_shared<HttpClient>(engine, std::make_unique<FakeHttpTransport>(red)));
    servidor = &partida->AddComponent<ControladorOnlinePuntosYCajas>();
    online = &partida->AddComponent<JuegoOnlinePuntosYCajas>();
    // With the push channel on, an opened match would send its own requests and upset the exact
    // request counts checked below.
    online->EnVivo = false;
    buscar = &partida->AddComponent<BuscarRivalOnline>();
    buscar->TextoEstado = scene().CreateObject("Estado").AddComponent<Text>();
    buscar->TextoCodigo = scene().CreateObject("Codigo").AddComponent<Text>();
    // Counts instead of setting a flag, so a pairing reported twice would show as 2.
    buscar->AlEmparejar = [this] { ++emparejadas; };
    Empezar();
    engine.Step();
  }

  // Answers the oldest pending request and runs the frame that delivers it.
  void Responder(long status, const std::string& texto) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_FALSE(red->pending.empty());
    Reply(*red, status, texto);
    engine.Step();
  }
  // The newest request, which need not be the one Responder answers next. At least one must have
  // been sent.
  const HttpRequest& Ultima() const { return red->requests.back(); }
  std::string Estado() const { return buscar->TextoEstado->text; }
  std::string Traducido(std::string_view id) { return idiomaV2::textoTraducido(engine, id); }

  std::shared_ptr<FakeHttpTransport::Log> red = std::make_shared<FakeHttpTransport::Log>();
  ControladorOnlinePuntosYCajas* servidor = nullptr;
  JuegoOnlinePuntosYCajas* online = nullptr;
  BuscarRivalOnline* buscar = nullptr;
  int emparejadas = 0;
};

TEST_F(BuscarRivalTest, AQuickMatchWaitsPollingAndOpensTheMatchsBoardOncePaired) {
  buscar->Tamanio = 5;
  // The click alone is not enough: the step that follows lets the request out before it is looked
  // at.
  buscar->OnClickPartidaRapida();
  engine.Step();
  ASSERT_EQ(red->requests.size(), 1u);
  EXPECT_EQ(Ultima().method, HttpMethod::Post);
  EXPECT_EQ(Ultima().url, servidor->uriBase + "/PartidaRapida");
  EXPECT_EQ(Ultima().body, "{\"tamanio\":5,\"skinId\":\"" + tablero->VisualJugadorSeleccionada.front() + "\"}");
  Responder(200, R"({"resultado":"esperando"})");
  EXPECT_EQ(buscar->modo(), ModoBusqueda::Rapida);
  EXPECT_EQ(Estado(), Traducido(BuscarRivalOnline::kBuscando));

  // Every 2 s the waiting player asks again, one request at a time.
  engine.Advance(1.9);
  // 1.9 s is still short of the 2 s interval; the next 0.2 s brings the total to 2.1 s and lets
  // the poll out.
  EXPECT_EQ(red->requests.size(), 1u);
  engine.Advance(0.2);
  ASSERT_EQ(red->requests.size(), 2u);
  EXPECT_EQ(Ultima().method, HttpMethod::Get);
  EXPECT_EQ(Ultima().url, servidor->uriBase + "/Espera");
  // Five seconds would cover two more polls, but the GET is still unanswered, so the count stays
  // at 2.
  engine.Advance(5);
  EXPECT_EQ(red->requests.size(), 2u);
  // A full server does not end the search: only the text changes, and the next poll leaves 2 s
  // later as usual.
  Responder(503, R"({"error":"no board is free for a match now; try again shortly"})");
  EXPECT_EQ(buscar->modo(), ModoBusqueda::Rapida);  // still waiting
  EXPECT_EQ(Estado(), Traducido(BuscarRivalOnline::kServidorLleno));
  engine.Advance(2.1);
  ASSERT_EQ(red->requests.size(), 3u);
  Responder(200, R"({"resultado":"emparejado","idTablero":"42"})");
  EXPECT_EQ(buscar->modo(), ModoBusqueda::Nada);
  EXPECT_EQ(emparejadas, 1);
  EXPECT_EQ(online->TableroOnlineId, "42");
  EXPECT_EQ(controlador->ModoJuegoActual, JuegoPuntosYRayas::ModoJuego::Online);
  EXPECT_EQ(Estado(), "");
  // Ten seconds would hold five polls if the search were still running.
  engine.Advance(10);
  EXPECT_EQ(red->requests.size(), 3u);  // no more polls
}

TEST_F(BuscarRivalTest, AQuickMatchWithNobodyGivesUpAndACancelLeavesTheQueue) {
  buscar->OnClickPartidaRapida();
  engine.Step();
  Responder(200, R"({"resultado":"esperando"})");
  // At most 60 rounds of 2.1 s, 126 s in all, so a search that never gave up would fail the checks
  // below instead of looping for ever.
  for (int k = 0; k < 60 && buscar->modo() == ModoBusqueda::Rapida; ++k) {
    engine.Advance(2.1);
    // Only polls are answered here. The DELETE sent on giving up must stay pending, since it is
    // checked and answered after the loop.
    if (!red->pending.empty() && red->requests.back().method == HttpMethod::Get)
      Responder(200, R"({"resultado":"esperando"})");
  }
  EXPECT_EQ(buscar->modo(), ModoBusqueda::Nada);
  EXPECT_EQ(Ultima().method, HttpMethod::Delete);
  EXPECT_EQ(Ultima().url, servidor->uriBase + "/Espera");
  EXPECT_EQ(Estado(), Traducido(BuscarRivalOnline::kNadie));
  Responder(200, R"({"resultado":"cancelado"})");
  EXPECT_EQ(emparejadas, 0);

  // Cancelled by the player: an answer of the wait still out is stale.
  buscar->OnClickPartidaRapida();
  engine.Step();
  buscar->OnClickCancelar();
  engine.Step();
  // Two requests are out, the join's POST and then the cancel's DELETE. Answers go to the oldest
  // first, so the next one belongs to the join and the one after it to the cancel.
  ASSERT_EQ(red->pending.size(), 2u);
  Responder(200, R"({"resultado":"emparejado","idTablero":"42"})");  // the join's late answer
  EXPECT_EQ(emparejadas, 0);
  EXPECT_EQ(buscar->modo(), ModoBusqueda::Nada);
  // But a match made before the cancel reached the server is played: the rival is seated in it.
  Responder(200, R"({"resultado":"emparejado","idTablero":"43"})");
  // The same kind of answer counted for nothing on the join, but on the DELETE it opens board 43.
  EXPECT_EQ(emparejadas, 1);
  EXPECT_EQ(online->TableroOnlineId, "43");
}

TEST_F(BuscarRivalTest, AnInviteShowsItsCodeWhileItWaitsAndSaysWhenItExpires) {
  // The invite's first answer brings the code; the later ones come from polls at the same 2 s
  // interval as the quick match.
  buscar->OnClickInvitar();
  engine.Step();
  EXPECT_EQ(Ultima().url, servidor->uriBase + "/Invitar");
  Responder(200, R"({"resultado":"esperando","codigo":"K7M2QX","caduca":"600"})");
  EXPECT_EQ(buscar->TextoCodigo->text, "K7M2QX");
  EXPECT_EQ(Estado(), Traducido(BuscarRivalOnline::kEsperandoAmigo));
  // Invites do not give up by themselves: the server says when the code is dead.
  engine.Advance(2.1);
  Responder(200, R"({"resultado":"esperando","codigo":"K7M2QX","caduca":"598"})");
  engine.Advance(2.1);
  Responder(410, R"({"error":"the invite has expired"})");
  EXPECT_EQ(buscar->modo(), ModoBusqueda::Nada);
  // The dead code leaves the screen together with the wait, so the player cannot go on sharing it.
  EXPECT_EQ(buscar->TextoCodigo->text, "");
  EXPECT_EQ(Estado(), Traducido(BuscarRivalOnline::kCodigoCaducado));
}

TEST_F(BuscarRivalTest, AFriendsCodeIsCheckedSentAndEveryRefusalToldInThePlayersWords) {
  struct Caso {
    const char* tecleado;
    const char* enviado;  // the code sent; "" when nothing is sent
    long status;
    const char* respuesta;
    std::string_view texto;  // what the player reads
    int emparejadas;
  };
  // The first two rows are refused on the device: one is made of O, 0, I, 1, L and 5, the other
  // has five characters where the accepted codes have six. "k7m-2qx" and "K7M 2QX" are both sent
  // as K7M2QX, upper-cased and without the separator. The two 409 rows differ only in the server's
  // error text, which therefore has to pick the message.
  const std::vector<Caso> casos = {
      {"O0I1L5", "", 0, "", BuscarRivalOnline::kCodigoNoValido, 0},
      {"K7M2Q", "", 0, "", BuscarRivalOnline::kCodigoNoValido, 0},
      {"k7m-2qx", "K7M2QX", 404, R"({"error":"no invite has that code"})", BuscarRivalOnline::kCodigoNoExiste, 0},
      {"K7M 2QX", "K7M2QX", 410, R"({"error":"the invite has expired"})", BuscarRivalOnline::kCodigoCaducado, 0},
      {"K7M2QX", "K7M2QX", 409, R"({"error":"that is the account's own invite"})", BuscarRivalOnline::kCodigoPropio, 0},
      {"K7M2QX", "K7M2QX", 409, R"({"error":"the invite was already taken"})", BuscarRivalOnline::kCodigoUsado, 0},
      {"K7M2QX", "K7M2QX", 0, "", BuscarRivalOnline::kErrorRed, 0},
      {"K7M2QX", "K7M2QX", 200, R"({"resultado":"emparejado","idTablero":"51"})", "", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    const std::size_t antes = red->requests.size();
    // Reset for each row, because the rows compare the count itself and not a difference.
    emparejadas = 0;
    buscar->UnirseCon(c.tecleado);
    engine.Step();
    if (std::string_view(c.enviado).empty()) {
      EXPECT_EQ(red->requests.size(), antes);
    } else {
      ASSERT_EQ(red->requests.size(), antes + 1);
      EXPECT_EQ(Ultima().url, servidor->uriBase + "/Unirse");
      EXPECT_EQ(Ultima().body, std::string("{\"codigo\":\"") + c.enviado + "\",\"skinId\":\"" +
                                   tablero->VisualJugadorSeleccionada.front() + "\"}");
      // Status 0 stands for no answer. One lost answer ends the join with the network message;
      // nothing is sent a second time, as the empty pending list below shows.
      if (c.status == 0) {
        FailTransport(*red, "connection refused");
        engine.Step();
      } else {
        Responder(c.status, c.respuesta);
      }
    }
    // estado() is the text's id and Estado() the translated label. An empty id must give an empty
    // label, so it is not looked up.
    EXPECT_EQ(buscar->estado(), c.texto);
    EXPECT_EQ(Estado(), c.texto.empty() ? std::string() : Traducido(c.texto));
    EXPECT_EQ(emparejadas, c.emparejadas);
    EXPECT_EQ(buscar->modo(), ModoBusqueda::Nada);
    engine.Advance(5);
    EXPECT_TRUE(red->pending.empty()) << "a join is not polled";
  }
  EXPECT_EQ(online->TableroOnlineId, "51");
}

}  // namespace
}  // namespace puntos::testing
