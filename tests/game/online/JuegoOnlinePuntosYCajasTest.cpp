// The online match flow on the minimal game scene with the game-server client
// on a fake HTTP transport: the accept dialog, the moves that touches send,
// the board redrawn from the server's board string, and the turn change.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/ui/Dialogo.h"
#include "Tavix/ui/UiDialogo.h"
#include "board/PuntoDatos.h"
#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "game/online/JuegoOnlinePuntosYCajas.h"
#include "platform/net/HttpClient.h"
#include "tests/game/EscenaJuego.h"
#include "tests/platform/net/FakeHttpTransport.h"

namespace puntos::testing {
namespace {

using Modo = JuegoPuntosYRayas::ModoJuego;

// `n` entries "no,no,no|".
std::string Vacio(int n) {
  // Each entry is nine characters long, which the tests rely on to find a cell by its offset. Zero
  // entries give an empty string.
  std::string s;
  for (int k = 0; k < n; ++k) s += "no,no,no|";
  return s;
}

// The dialog's panel: counts how often it was opened.
class PanelContado : public ComponentOf<PanelContado> {
 public:
  // Registered by name, so a "showMenu" message that reaches this object adds one to `abierto`.
  PanelContado() { receive("showMenu", &PanelContado::showMenu); }
  void showMenu() { ++abierto; }
  int abierto = 0;
};

// Fixture for the whole online match: the server client and the online component sit on `partida`
// beside the offline game, with a dialog whose panel counts its openings. A touch or click sends a
// request, Responder answers it, and the tests compare the board's cells with the server's text.
// The fixtures for the server's state and for the push channel build on it.
class JuegoOnlineTest : public EscenaJuego {
 protected:
  JuegoOnlineTest() {
    engine.SetService(std::make_shared<HttpClient>(engine, std::make_unique<FakeHttpTransport>(red)));
    servidor = &partida->AddComponent<ControladorOnlinePuntosYCajas>();
    online = &partida->AddComponent<JuegoOnlinePuntosYCajas>();
    // The request flow without the push channel; CanalOnlineTest has it on.
    online->EnVivo = false;

    SceneObject& panel = scene().CreateObject("PanelDialogo");
    panelDialogo = &panel.AddComponent<PanelContado>();
    vista = &panel.AddComponent<UiDialogo>();
    vista->tituloText = scene().CreateObject("Titulo", &panel).AddComponent<Text>();
    vista->tituloDescripcion = scene().CreateObject("Descripcion", &panel).AddComponent<Text>();
    // Both buttons are built alike through pointers to the view's fields. Each gets a child Text,
    // because that is where the tests read the button's label.
    for (auto* boton : {&vista->SiButton, &vista->NoButton}) {
      SceneObject& b = scene().CreateObject("Boton", &panel);
      *boton = b.AddComponent<Button>();
      scene().CreateObject("Texto", &b).AddComponent<Text>();
    }
    dialogo = &scene().CreateObject("Dialogo").AddComponent<Dialogo>();
    dialogo->dialogoMenu = vista;
    online->DialogoServidor = dialogo;
    // Runs after the dialog and the online component have been linked, so the scene starts with
    // its references in place.
    Empezar();
  }

  // Starts an online match as the menu's button does, and forgets the journal.
  void EmpezarOnline() {
    // Clearing the journal afterwards leaves the tests only what happens after the start.
    online->OnClickJuegoOnline();
    engine.Step();
    journal.clear();
  }

  // Answers the oldest pending request and runs the frame that delivers it,
  // then one more so the rebuilt cells have started.
  void Responder(long status, const std::string& texto) {
    // Answers go to the oldest request, so a test with several out must answer them in the order
    // they were sent.
    ASSERT_FALSE(red->pending.empty());
    Reply(*red, status, texto);
    engine.Step();
    engine.Step();
  }

  int Lineas() {
    // Counts lines and not cells: a cell with both its side and its top drawn adds 2. Box owners
    // are left out.
    int n = 0;
    for (int i = 0; i < tablero->x; ++i)
      for (int j = 0; j < tablero->y; ++j) n += Celda(i, j).EstaLadoActivo() + Celda(i, j).EstaArribaActivo();
    return n;
  }
  // The board's cells as a minimum board string.
  std::string Cadena() { return tablero->Modelo().CadenaMinima(); }
  // Counts the cell objects below the board's axis and not x times y, so cells left over from an
  // earlier board would show.
  int Celdas() { return static_cast<int>(eje->GetComponentsInChildren<Punto>().size()); }

  std::shared_ptr<FakeHttpTransport::Log> red = std::make_shared<FakeHttpTransport::Log>();
  ControladorOnlinePuntosYCajas* servidor = nullptr;
  JuegoOnlinePuntosYCajas* online = nullptr;
  UiDialogo* vista = nullptr;
  PanelContado* panelDialogo = nullptr;
  Dialogo* dialogo = nullptr;
};

// ---------------------------------------------------------------- starting

TEST_F(JuegoOnlineTest, TheDialogAsksOnlyOnceThePlayerSearchesForAnOpponent) {
  // An opponent found while nobody is searching is ignored: no panel and no texts.
  online->NuevoJuegoEncontrado("x");
  engine.Step();
  EXPECT_EQ(panelDialogo->abierto, 0);
  EXPECT_EQ(vista->tituloText->text, "");

  online->OnClickBuscarOponenteOnline();
  online->NuevoJuegoEncontrado("x");
  engine.Step();
  EXPECT_EQ(panelDialogo->abierto, 1);
  // The translated texts, here in Spanish.
  EXPECT_EQ(vista->tituloText->text, "Iniciar Juego Online");
  EXPECT_EQ(vista->tituloDescripcion->text, "Debe Abandonar su partida actual");
  EXPECT_EQ(vista->SiButton->owner().GetComponentInChildren<Text>()->text, "Sí");
  EXPECT_EQ(vista->NoButton->owner().GetComponentInChildren<Text>()->text, "No");
  // The dialog is tied to `partida`, the object that carries the online match and so has to hear
  // the answer.
  EXPECT_EQ(dialogo->duenio.Get(), partida);
  // Searching starts nothing by itself.
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::arcade);
  EXPECT_TRUE(red->requests.empty());
}

TEST_F(JuegoOnlineTest, ANoAnswerOrAnAnswerWithoutASearchChangesNothing) {
  // Two ways of not starting: a yes that no search asked for, and a no to a real question. The
  // 3-wide idle board has to survive both.
  online->RespuestaDialogo(true);  // not searching
  online->OnClickBuscarOponenteOnline();
  online->NuevoJuegoEncontrado("");
  dialogo->respuestaDialogoNo();
  engine.Step();
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::arcade);
  EXPECT_EQ(tablero->x, 3);
  EXPECT_TRUE(tablero->TurnoBloqueado);  // still the idle board
  EXPECT_TRUE(controlador->PrincipalMenu->activeSelf());
  EXPECT_EQ(servidor->UsuarioLocal.JuegoActivo, "");
}

TEST_F(JuegoOnlineTest, AYesAnswerOrTheOnlineButtonStartsAFreshEightByEightOnlineBoard) {
  struct Caso {
    const char* nombre;
    std::function<void()> empezar;
  };
  // The last row starts from a running online match, so it shows that a restart clears the old
  // board instead of adding to it.
  const std::vector<Caso> casos = {
      {"yes to the dialog",
       [&] {
         online->OnClickBuscarOponenteOnline();
         online->NuevoJuegoEncontrado("");
         dialogo->respuestaDialogoSi();
       }},
      {"online button", [&] { online->OnClickJuegoOnline(); }},
      {"online button during a match", [&] { online->OnClickJuegoOnline(); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Shown again before each row, otherwise the later rows would find it already hidden by the
    // first.
    controlador->PrincipalMenu->SetActive(true);
    journal.clear();
    caso.empezar();
    engine.Step();
    EXPECT_EQ(controlador->ModoJuegoActual, Modo::Online);
    EXPECT_EQ(tablero->x, 8);
    EXPECT_EQ(tablero->y, 8);
    // 8 x 8 is 64; a higher count would mean that the previous board's cells are still there.
    EXPECT_EQ(Celdas(), 64);
    EXPECT_EQ(tablero->LimiteJugadores(), 2);
    EXPECT_FALSE(tablero->TurnoBloqueado);
    EXPECT_EQ(Lineas(), 0);
    EXPECT_FALSE(controlador->PrincipalMenu->activeSelf());
    EXPECT_EQ(servidor->UsuarioLocal.JuegoActivo, "555");
    // Leaves a line behind for the next case to clear.
    tablero->ToqueLado({0, 0});
  }
}

// ---------------------------------------------------------------- moves

// Every move carries the skin the player wears (the board's first seat's when
// the match starts), so the server keeps it for the seat and both clients
// draw the player's lines and boxes in it.
TEST_F(JuegoOnlineTest, TouchedLinesGoToTheServerWithThePlayersSkinOnTheOnlineBoard) {
  // Has to come before the start, which is when the online component takes its skin from the first
  // seat.
  tablero->VisualJugadorSeleccionada = {"3", "0"};
  EmpezarOnline();
  EXPECT_EQ(online->SkinLocal, tablero->VisualJugadorSeleccionada[0]);
  const std::string skin = online->SkinLocal;
  struct Caso {
    int i, j;
    Raya raya;
    std::string cuerpo;
  };
  const std::vector<Caso> casos = {
      {2, 5, Raya::ARRIBA, R"({"idTablero":10,"x":2,"y":5,"raya":"ARRIBA","skinId":")" + skin + "\"}"},
      {3, 4, Raya::LADO, R"({"idTablero":10,"x":3,"y":4,"raya":"LADO","skinId":")" + skin + "\"}"},
      {0, 0, Raya::LADO, R"({"idTablero":10,"x":0,"y":0,"raya":"LADO","skinId":")" + skin + "\"}"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.cuerpo);
    const std::size_t antes = red->requests.size();
    Tocar(caso.i, caso.j, caso.raya);
    // Each touch sends its move at once. No answer is given between the rows, so a move does not
    // wait for the one before it.
    ASSERT_EQ(red->requests.size(), antes + 1);
    EXPECT_EQ(red->requests.back().url, std::string(ControladorOnlinePuntosYCajas::kUriBasePorDefecto) + "/Jugada");
    EXPECT_EQ(red->requests.back().body, caso.cuerpo);
  }
  // The board drew each touch locally as well.
  EXPECT_EQ(Lineas(), 3);
}

TEST_F(JuegoOnlineTest, MoveCoordinatesAreCutToWholeNumbers) {
  EmpezarOnline();
  // The id is read when the move is sent, so a change during the match shows in the next request.
  online->TableroOnlineId = "77";
  // 1.9 becomes 1 and 2.2 becomes 2. Rounding would turn the first into 2 and name another cell.
  partida->SendMessage("ToqueArriba", Vec2{1.9f, 2.2f});
  ASSERT_EQ(red->requests.size(), 1u);
  EXPECT_EQ(red->requests.back().body,
            R"({"idTablero":77,"x":1,"y":2,"raya":"ARRIBA","skinId":")" + online->SkinLocal + "\"}");
}

// An arcade, challenge or local match stays on the device: its lines are
// drawn and nothing goes to the game server.
TEST_F(JuegoOnlineTest, AnOfflineMatchSendsNoMoveToTheServer) {
  for (const Modo modo : {Modo::arcade, Modo::desafio, Modo::Multijugador}) {
    SCOPED_TRACE(static_cast<int>(modo));
    controlador->OnClickCrearTableroCuadrado(4);
    engine.Step();
    // Set once the board exists, so this is the mode in force when the lines are drawn.
    controlador->ModoJuegoActual = modo;
    const int antes = Lineas();
    Tocar(1, 1, Raya::LADO);
    // Sent straight to `partida`, without a cell being touched, so the online component gets the
    // message and has to stay silent by its own check of the mode.
    partida->SendMessage("ToqueArriba", Vec2{2, 2});
    EXPECT_TRUE(red->requests.empty());
    EXPECT_GT(Lineas(), antes);
  }
}

TEST_F(JuegoOnlineTest, WithoutTheServerClientNothingIsSent) {
  EmpezarOnline();
  // Without a client the touch still draws its line on the device, and the refresh does nothing
  // instead of failing.
  online->Servidor = nullptr;
  Tocar(1, 1, Raya::LADO);
  online->OnClickVerJuego();
  EXPECT_TRUE(red->requests.empty());
  EXPECT_EQ(Lineas(), 1);
}

// ---------------------------------------------------------------- answers

TEST_F(JuegoOnlineTest, AMoveAnswerReplacesTheLocalLinesWithTheServersBoard) {
  EmpezarOnline();
  // Two touches leave two requests out; the two answers below belong to them in this order.
  Tocar(0, 0, Raya::LADO);
  Tocar(5, 5, Raya::ARRIBA);
  ASSERT_EQ(Lineas(), 2);

  // An empty board from the server removes both local lines: the answer replaces what is drawn and
  // is not merged with it.
  Responder(200, R"({"resultado":"ok","jugadorIdTurno":"b","tablero":")" + Vacio(64) + "\"}");
  EXPECT_EQ(tablero->x, 8);
  EXPECT_EQ(Celdas(), 64);
  EXPECT_EQ(Lineas(), 0);
  EXPECT_EQ(Cadena(), Vacio(64));

  // Cell (1, 2) of an 8-wide board is entry 1 * 8 + 2 = 10, at character 10 * 9 = 90. The new
  // entry is two characters shorter, which does no harm, since entries are separated by "|" and
  // not read by width.
  std::string conCaja = Vacio(64);
  conCaja.replace((1 * 8 + 2) * 9, 9, "1,no,1|");  // cell (1, 2)
  Responder(200, R"({"resultado":"ok","tablero":")" + conCaja + "\"}");
  EXPECT_EQ(Cadena(), conCaja);
  // The parts of an entry are side, top and box owner: "1,no,1" lights the side and the box in
  // skin "1" and leaves the top dark.
  EXPECT_EQ(Encendidos(Celda(1, 2).VisualLado), std::vector<std::string>{"1"});
  EXPECT_EQ(Encendidos(Celda(1, 2).VisualCompleto), std::vector<std::string>{"1"});
  EXPECT_TRUE(Encendidos(Celda(1, 2).VisualArriba).empty());
  // The box belongs to skin "1" but is no line, so only the side counts.
  EXPECT_EQ(Lineas(), 1);
}

TEST_F(JuegoOnlineTest, TheGameStateAnswerRebuildsTheBoardAtItsSizeAndDrawsIt) {
  EmpezarOnline();
  Tocar(0, 0, Raya::LADO);
  // Answered first because it is the oldest request; the refresh's answer would otherwise be taken
  // by the move.
  Responder(409, R"({"error":"turn"})");  // the move's answer: refused, dropped
  EXPECT_EQ(Lineas(), 1);
  online->OnClickVerJuego();
  ASSERT_EQ(red->requests.size(), 2u);
  EXPECT_EQ(red->requests.back().url, std::string(ControladorOnlinePuntosYCajas::kUriBasePorDefecto) + "/VerJuego/10");

  // 6 x 6: seat skins "0" and "1", a preset "5000" line and a closed box.
  const std::string cadena =
      "0,0,1|no,no,no|no,no,no|no,no,no|no,no,no|no,no,no|"
      "1,1,no|no,no,no|no,no,no|no,no,no|no,no,no|no,no,no|" +
      Vacio(4 * 6 - 1) + "5000,no,no|";
  // The string has 36 entries for the 6 x 6 board: 12 written out, 23 empty ones and the last. The
  // size in the answer replaces the 8 x 8 of the start.
  Responder(200, R"({"id":"10","Tamanio":"6x6","tablero":")" + cadena + "\"}");
  EXPECT_EQ(tablero->x, 6);
  EXPECT_EQ(tablero->y, 6);
  EXPECT_EQ(Celdas(), 36);
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::Online);
  // Reading the cells back gives the server's text unchanged, so sides, tops, box owners and the
  // "5000" line all landed in their places.
  EXPECT_EQ(Cadena(), cadena);
}

TEST_F(JuegoOnlineTest, ABoardStringThatEndsEarlyKeepsTheCellsDrawnBeforeIt) {
  EmpezarOnline();
  struct Caso {
    const char* nombre;
    std::string cadena;
    std::string dibujado;  // the board afterwards
  };
  // On a 3 x 3 board two entries leave seven cells empty. An entry with two parts instead of three
  // stops the drawing there: the valid entry after it is not drawn either, so one cell is filled
  // and eight are empty.
  const std::vector<Caso> casos = {
      {"too few entries", "0,no,no|0,no,no|", "0,no,no|0,no,no|" + Vacio(7)},
      {"short entry", "0,no,no|1,1|0,no,no|" + Vacio(6), "0,no,no|" + Vacio(8)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    online->OnClickVerJuego();
    // The board is rebuilt before its entries are read, so cells of the previous row do not show
    // through.
    Responder(200, R"({"Tamanio":"3x3","tablero":")" + caso.cadena + "\"}");
    EXPECT_EQ(tablero->x, 3);
    EXPECT_EQ(Cadena(), caso.dibujado);
    // The failure is dropped without a message.
    EXPECT_EQ(capture.Count("JuegoOnlinePuntosYCajas"), 0);
    EXPECT_EQ(capture.Count("HTTP"), 0);
  }
}

TEST_F(JuegoOnlineTest, AGameStateWithAnUnreadableOrUnplayableSizeLeavesTheBoardAsItWas) {
  EmpezarOnline();
  // Puts a line on the board, so that a rebuild would be noticed. The 500 below then clears the
  // move's request out of the way.
  Tocar(0, 0, Raya::LADO);
  Responder(500, "");
  const std::string antes = Cadena();
  // The first two cannot be read as a number. The other three can, but the board refuses them, and
  // it has to do so before the old cells are removed.
  for (const char* tamanio : {"axa", "", "1x1", "16x16", "100000x100000"}) {
    SCOPED_TRACE(tamanio);
    online->OnClickVerJuego();
    Responder(200, std::string(R"({"Tamanio":")") + tamanio + R"(","tablero":"no,no,no|"})");
    EXPECT_EQ(tablero->x, 8);
    EXPECT_EQ(Cadena(), antes);
  }
}

// ---------------------------------------------------------------- turn

TEST_F(JuegoOnlineTest, ATurnChangeOnlineRefreshesTheIndicatorAndLogsTheTurn) {
  EmpezarOnline();
  // Drops what starting the match logged, so the line found below comes from the touch.
  capture.Clear();
  Tocar(0, 0, Raya::LADO);  // passes the turn to seat 1
  EXPECT_TRUE(capture.Contains("Turno Actual en Cambio turno online 1"));
  // Seats count from 0, so the 1 in the log is the second seat, and the indicator shows that
  // seat's skin.
  EXPECT_EQ(SkinMostrado(*controlador->JugadorActual), tablero->VisualJugadorSeleccionada[1]);
}

TEST_F(JuegoOnlineTest, ATurnChangeInAnotherModeLogsNothingHere) {
  // A match for two on one device changes turns as well, but not in the Online mode, so the online
  // component must leave it alone.
  controlador->OnClickCrearTableroCuadradoMultijugador(4);
  engine.Step();
  capture.Clear();
  Tocar(0, 0, Raya::LADO);
  EXPECT_EQ(capture.Count("Cambio turno online"), 0);
  EXPECT_EQ(capture.Count("JuegoOffline"), 0);
}

TEST_F(JuegoOnlineTest, ATurnChangeWithoutTheGameControllerSaysSo) {
  // The turn change is called directly with the reference gone: it has to report this and return
  // instead of using it.
  online->JuegoOffline = nullptr;
  online->CambioTurno();
  EXPECT_TRUE(capture.Contains("JuegoOffline es null"));
}

// ---------------------------------------------------------------- drawing

class TransformarTableroTest : public EscenaTablero {};

TEST_F(TransformarTableroTest, DrawsEveryOwnerOnTheCellViewsOfAFreshBoard) {
  // Starts from a smaller board with a line on it, so both the new size and the erased line can be
  // seen.
  Construir(4);
  Lado(2, 2);  // erased by the rebuild
  // Cells (0, 0), (0, 1), (1, 0) and (4, 4) carry owners; entry i * 9 + j.
  std::vector<std::string> entradas(81, "no,no,no|");
  entradas[0] = "0,0,1|";
  entradas[1] = "1,no,no|";
  entradas[9] = "no,1,no|";
  // Row 4, column 4 of a 9-wide board: 4 * 9 + 4 = 40.
  entradas[40] = "5000,5000,no|";
  std::string cadena;
  for (const auto& e : entradas) cadena += e;
  // The string carries one entry too many, "sobra|". The 9 x 9 board reads 81 entries and ignores
  // the rest, and the board handed in is the one returned.
  Tablero& t = JuegoOnlinePuntosYCajas::TransformarTableroMinimoALogico(*tablero, cadena + "sobra|", 9, 9);
  EXPECT_EQ(&t, tablero);
  // Gives the rebuilt cells a frame to start before their views are read.
  engine.Step();
  EXPECT_EQ(tablero->x, 9);
  EXPECT_FALSE(tablero->TurnoBloqueado);
  EXPECT_EQ(tablero->Modelo().CadenaMinima(), cadena);
  EXPECT_EQ(Encendidos(Celda(0, 0).VisualCompleto), std::vector<std::string>{"1"});
  EXPECT_EQ(Encendidos(Celda(4, 4).VisualArriba), std::vector<std::string>{"5000"});
  // A "no" part shows nothing.
  EXPECT_TRUE(Encendidos(Celda(0, 1).VisualArriba).empty());
  EXPECT_TRUE(Encendidos(Celda(4, 4).VisualCompleto).empty());
}

// ---------------------------------------------------------------- the server's state

// A VerJuego answer of a 3 x 3 game between ana (seat 1, skin "1") and bea
// (seat 2, skin "2"): ana owns box (0,0), bea box (0,1); `cambios` replace members.
std::string EstadoServidor(const std::map<std::string, std::string>& cambios = {}) {
  // The whole answer as name and text; the values are strings, numbers included, as the records
  // expect. The digits of "cajas" give each box's seat in cell order, 0 for none, so "12" at the
  // front means (0,0) belongs to seat 1 and (0,1) to seat 2.
  std::map<std::string, std::string> m = {
      {"id", "10"},
      {"Tamanio", "3x3"},
      {"idJuego", "7"},
      {"tablero", "1,1,1|2,1,2|" + Vacio(7)},
      {"cajas", "120000000"},
      {"idJugador1", "ana"},
      {"idJugador2", "bea"},
      {"nombreJugador1", "Ana"},
      {"nombreJugador2", "Bea"},
      {"skinJugador1", "1"},
      {"skinJugador2", "2"},
      {"puntosJugador1", "1"},
      {"puntosJugador2", "2"},
      {"turno", "2"},
      {"jugadorIdTurno", "bea"},
      {"estado", "jugando"},
      {"resultado", ""},
      {"segundosRestantes", "42"},
      {"version", "5"},
      {"totalJugadas", "5"},
  };
  // Replaces a member that is there and adds one that is not, such as "revancha" in the rematch
  // test.
  for (const auto& [k, v] : cambios) m[k] = v;
  std::string out = "{";
  // The comma is left out before the first member, while `out` holds only the brace. Values are
  // written as they are, so they must not contain quotes or backslashes.
  for (const auto& [k, v] : m) out += (out.size() > 1 ? ",\"" : "\"") + k + "\":\"" + v + "\"";
  return out + "}";
}

// Adds the clock's label and a way to receive a whole state as a given account. The tests feed in
// states and check what each account sees from its own seat.
class EstadoOnlineTest : public JuegoOnlineTest {
 protected:
  EstadoOnlineTest() {
    tiempo = &scene().CreateObject("Tiempo").AddComponent<Text>();
    online->TextoTiempo = tiempo;
  }
  // The state as `uid` receives it through VerJuego.
  void Recibir(const std::string& uid, const std::string& estado) {
    // Set before the state arrives, because the account decides which of the two players is shown
    // as the local seat. No other request may be pending, or it would take the answer meant for
    // the refresh.
    servidor->UsuarioLocal.uid = uid;
    online->OnClickVerJuego();
    Responder(200, estado);
  }
  Text* tiempo = nullptr;
};

TEST_F(EstadoOnlineTest, EachClientShowsTheServersPointsTurnAndSkinsFromItsOwnSeat) {
  struct Caso {
    const char* uid;
    const char* skin2;          // bea's skin
    std::array<int, 2> puntos;  // the board's seats: local first
    int turno;                  // the board's seat in turn
    bool bloqueado;
  };
  // The board puts the local player in its seat 0 whatever the server's seat. The server gives ana
  // 1 point and bea 2, so ana sees {1, 2} and bea {2, 1}; bea's turn is seat 1 for ana and seat 0
  // for bea.
  const std::vector<Caso> casos = {
      {"ana", "2", {1, 2}, 1, true},    // bea's turn: ana's touches are refused
      {"bea", "2", {2, 1}, 0, false},   // bea's own turn
      {"bea", "1", {2, 1}, 0, false},   // both chose skin "1": the rival is drawn in another
      {"carla", "2", {1, 2}, 1, true},  // a third account watches from seat 1's side
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.uid) + " skin2 " + c.skin2);
    EmpezarOnline();
    // When both wear skin "1", the string shows the same owner for both boxes and cannot tell them
    // apart; "cajas" still can, and the two boxes must come out in different skins.
    std::string cadena = std::string("1,1,1|") + c.skin2 + ",1," + c.skin2 + "|" + Vacio(7);
    Recibir(c.uid, EstadoServidor({{"skinJugador2", c.skin2}, {"tablero", cadena}}));
    EXPECT_EQ(tablero->x, 3);
    EXPECT_EQ(controlador->ModoJuegoActual, Modo::Online);
    EXPECT_EQ(tablero->PuntosJugador()[0], c.puntos[0]);
    EXPECT_EQ(tablero->PuntosJugador()[1], c.puntos[1]);
    EXPECT_EQ(tablero->Turno(), c.turno);
    EXPECT_EQ(tablero->TurnoBloqueado, c.bloqueado);
    const std::string mio = tablero->VisualJugadorSeleccionada[0];
    const std::string suyo = tablero->VisualJugadorSeleccionada[1];
    EXPECT_NE(mio, suyo);
    const bool esBea = std::string(c.uid) == "bea";
    // The local player keeps the chosen skin, and on a clash it is the rival who is shown in
    // another. An account that is not playing sees seat 1's skin here.
    EXPECT_EQ(mio, esBea ? c.skin2 : "1");
    // Each box in its seat's skin: (0,0) is ana's, (0,1) bea's.
    EXPECT_EQ(Celda(0, 0).EstaPuntoCompleto(), esBea ? suyo : mio);
    EXPECT_EQ(Celda(0, 1).EstaPuntoCompleto(), esBea ? mio : suyo);
    EXPECT_EQ(tiempo->text, "0:42");
  }
}

TEST_F(EstadoOnlineTest, BothClientsShowTheServersEndOnceWithTheResultSeenFromTheirSeat) {
  struct Caso {
    const char* uid;
    const char* resultado;
    const char* titulo;
  };
  // The server names the winning seat, and the title depends on who reads it: "jugador1" is a
  // victory for ana and a defeat for bea. A draw reads the same from both sides.
  const std::vector<Caso> casos = {
      {"ana", "jugador1", "¡Victoria!"},
      {"bea", "jugador1", "Derrota"},
      {"bea", "empate", "¡Empate!"},
      {"bea", "jugador2", "¡Victoria!"},  // also a game ana abandoned
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.uid) + " " + c.resultado);
    EmpezarOnline();
    // Hidden at the start of each row, so finding it open later is the work of that row's state.
    fin->owner().SetActive(false);
    // The board's own end report is not the server's: online it shows nothing.
    controlador->FinJuego("0");
    EXPECT_FALSE(fin->owner().activeSelf());
    // Once the game is over nobody is in turn and no time is left, so both members are empty and
    // the clock's label must be empty too.
    const std::string terminado = EstadoServidor({{"estado", "terminado"},
                                                  {"resultado", c.resultado},
                                                  {"jugadorIdTurno", ""},
                                                  {"segundosRestantes", ""},
                                                  {"version", "12"}});
    Recibir(c.uid, terminado);
    EXPECT_TRUE(fin->owner().activeSelf());
    EXPECT_EQ(fin->getVictoriaDerrota(), c.titulo);
    EXPECT_TRUE(tablero->TurnoBloqueado);
    EXPECT_EQ(tiempo->text, "");
    // The same end told again does not open the screen again.
    fin->owner().SetActive(false);
    // The player may have closed the screen, and the same end can arrive again with any refresh.
    Recibir(c.uid, terminado);
    EXPECT_FALSE(fin->owner().activeSelf());
  }
}

TEST_F(EstadoOnlineTest, AtTheEndARematchIsAskedAnsweredAndItsGameClosesTheEndScreen) {
  SceneObject& pedir = scene().CreateObject("PedirRevancha");
  SceneObject& responder = scene().CreateObject("ResponderRevancha");
  Text& texto = scene().CreateObject("TextoRevancha").AddComponent<Text>();
  online->BotonRevancha = pedir;
  online->RespuestaRevancha = responder;
  online->TextoRevancha = texto;
  const auto traducido = [&](std::string_view id) { return idiomaV2::textoTraducido(engine, id); };
  // "revancha" is "" while nobody has asked, "1" when seat 1, here ana, has asked, and "no" after
  // a refusal. The version rises with each change, since an older state of the same game is not
  // drawn.
  const auto terminado = [](const char* revancha, const char* version) {
    return EstadoServidor({{"estado", "terminado"},
                           {"resultado", "jugador2"},
                           {"jugadorIdTurno", ""},
                           {"segundosRestantes", ""},
                           {"version", version},
                           {"revancha", revancha}});
  };
  EmpezarOnline();
  Recibir("ana", EstadoServidor());
  EXPECT_FALSE(pedir.activeSelf());  // nothing to ask while the game runs
  EXPECT_FALSE(responder.activeSelf());

  // ana asks: the button goes, her question is shown while bea answers.
  Recibir("ana", terminado("", "12"));
  EXPECT_TRUE(pedir.activeSelf());
  online->OnClickRevancha();
  engine.Step();
  ASSERT_FALSE(red->requests.empty());
  EXPECT_EQ(red->requests.back().url, servidor->uriBase + "/Revancha");
  EXPECT_EQ(red->requests.back().body, R"({"idTablero":10})");
  // The button goes and the text appears as soon as the request is out, before the server has
  // answered, so a second click has nothing to press.
  EXPECT_FALSE(pedir.activeSelf());
  EXPECT_EQ(texto.text, traducido(JuegoOnlinePuntosYCajas::kRevanchaPedida));
  // Two answers are needed each time: the first ends the rematch request, and the online match
  // then reads the state by itself, which takes the second.
  Responder(200, R"({"resultado":"pedida","idTablero":"10","revancha":"1"})");
  Responder(200, terminado("1", "13"));  // the state read after the answer
  EXPECT_EQ(texto.text, traducido(JuegoOnlinePuntosYCajas::kRevanchaPedida));

  // bea sees the question and declines; ana then reads the refusal.
  EmpezarOnline();
  // The same state that told ana she had asked now asks bea the question, because the seat named
  // in "revancha" is the rival's for bea.
  Recibir("bea", terminado("1", "13"));
  EXPECT_FALSE(pedir.activeSelf());
  EXPECT_TRUE(responder.activeSelf());
  EXPECT_EQ(texto.text, traducido(JuegoOnlinePuntosYCajas::kRivalPideRevancha));
  online->OnClickRechazarRevancha();
  engine.Step();
  // Only a refusal carries "acepta"; asking and accepting send the bare board id.
  EXPECT_EQ(red->requests.back().body, R"({"idTablero":10,"acepta":false})");
  EXPECT_FALSE(responder.activeSelf());
  EXPECT_EQ(texto.text, "");
  Responder(200, R"({"resultado":"rechazada","idTablero":"10","revancha":"no"})");
  Responder(200, terminado("no", "14"));
  EmpezarOnline();
  // Version 12 after 14 would count as an old state within one match; starting the match again
  // before it makes it readable.
  Recibir("ana", terminado("", "12"));
  online->OnClickRevancha();
  engine.Step();
  // A refused request is also followed by a read of the state, and that read is what brings the
  // refusal's text.
  Responder(409, R"({"error":"the rival declined the rematch"})");
  Responder(200, terminado("no", "14"));
  EXPECT_EQ(texto.text, traducido(JuegoOnlinePuntosYCajas::kRevanchaRechazada));
  EXPECT_FALSE(pedir.activeSelf());

  // Accepted: the board's next game closes the end screen and is played.
  EmpezarOnline();
  Recibir("bea", terminado("1", "13"));
  EXPECT_TRUE(fin->owner().activeSelf());
  // Accepting is the same click as asking. The server tells them apart by whether the rival has
  // already asked.
  online->OnClickRevancha();
  engine.Step();
  EXPECT_EQ(red->requests.back().body, R"({"idTablero":10})");
  Responder(200, R"({"resultado":"aceptada","idTablero":"10","revancha":""})");
  // Version 0 is lower than the 13 shown before, but idJuego went from 7 to 8, so it is drawn. The
  // seats are swapped: bea is now player 1 and has the first turn.
  Responder(200, EstadoServidor({{"idJuego", "8"},
                                 {"version", "0"},
                                 {"tablero", Vacio(9)},
                                 {"cajas", "000000000"},
                                 {"idJugador1", "bea"},
                                 {"idJugador2", "ana"},
                                 {"puntosJugador1", "0"},
                                 {"puntosJugador2", "0"},
                                 {"turno", "1"},
                                 {"jugadorIdTurno", "bea"}}));
  EXPECT_FALSE(fin->owner().activeSelf());
  EXPECT_FALSE(tablero->GamePlayPause);
  EXPECT_FALSE(tablero->TurnoBloqueado);  // bea begins the rematch
  EXPECT_FALSE(pedir.activeSelf());
  EXPECT_FALSE(responder.activeSelf());
  EXPECT_EQ(texto.text, "");
}

TEST_F(EstadoOnlineTest, AnOlderStateOfTheGameIsNotDrawnOverANewerOne) {
  EmpezarOnline();
  // Version 6 with 3 points comes first and version 5 with 1 point after it, as when two answers
  // overtake each other. The 3 must stay.
  Recibir("ana", EstadoServidor({{"version", "6"}, {"puntosJugador1", "3"}}));
  Recibir("ana", EstadoServidor({{"version", "5"}, {"puntosJugador1", "1"}}));
  EXPECT_EQ(tablero->PuntosJugador()[0], 3);
  // A new game on the board is drawn whatever its version.
  Recibir("ana", EstadoServidor({{"idJuego", "8"}, {"version", "0"}, {"puntosJugador1", "0"}}));
  EXPECT_EQ(tablero->PuntosJugador()[0], 0);
}

TEST_F(EstadoOnlineTest, TheTimeLeftCountsDownAndAtZeroTheStateIsAskedForOnce) {
  EmpezarOnline();
  Recibir("ana", EstadoServidor({{"segundosRestantes", "3"}}));
  EXPECT_EQ(tiempo->text, "0:03");
  const std::size_t pedidas = red->requests.size();
  engine.Advance(1.5);
  // 1.5 s are left of 3, shown as 2: the clock rounds up, so it reads 0:00 only when the time is
  // really over.
  EXPECT_EQ(tiempo->text, "0:02");
  EXPECT_EQ(red->requests.size(), pedidas);
  engine.Advance(2);
  EXPECT_EQ(tiempo->text, "0:00");
  // 3.5 s have passed in all. Reaching zero sends one refresh, because the server and not this
  // clock decides what happens to the turn.
  ASSERT_EQ(red->requests.size(), pedidas + 1);
  EXPECT_EQ(red->requests.back().url, std::string(ControladorOnlinePuntosYCajas::kUriBasePorDefecto) + "/VerJuego/10");
  // Two more seconds at zero, with the refresh still unanswered, do not repeat it.
  engine.Advance(2);
  EXPECT_EQ(red->requests.size(), pedidas + 1);
  // 125 s are 2 minutes and 5 seconds, and the seconds are padded to two digits.
  EXPECT_EQ(JuegoOnlinePuntosYCajas::Reloj(125), "2:05");
}

// ---------------------------------------------------------------- the push channel

class CanalOnlineTest : public EstadoOnlineTest {
 protected:
  // Switches the push channel on after the base fixture switched it off. This must happen before
  // EmpezarOnline, which is where the first channel request comes from.
  CanalOnlineTest() {
    aviso = &scene().CreateObject("AvisoConexion");
    aviso->SetActive(false);  // as the scene authors it
    online->AvisoConexion = aviso;
    online->TextoConexion = &scene().CreateObject("Texto", aviso).AddComponent<Text>();
    online->EnVivo = true;
    servidor->UsuarioLocal.uid = "ana";
  }
  std::string Url() { return red->requests.back().url; }
  std::string Base() { return std::string(ControladorOnlinePuntosYCajas::kUriBasePorDefecto); }
  // One event in the text form of server-sent events, closed by a blank line. Its id is fixed at
  // 5, while the version that counts is the one inside `estado`.
  static std::string Evento(const std::string& estado) { return "id: 5\nevent: juego\ndata: " + estado + "\n\n"; }
  SceneObject* aviso = nullptr;
};

TEST_F(CanalOnlineTest, TheRivalsMovesArriveOverTheChannelWithoutARefresh) {
  EmpezarOnline();
  engine.Step();
  // One request out: the whole state first.
  ASSERT_EQ(red->pending.size(), 1u);
  // No "desde" yet: with no state shown, the server is asked for the current one at once.
  EXPECT_EQ(Url(), Base() + "/Eventos/10?una=1");
  Responder(200, Evento(EstadoServidor({{"version", "5"}, {"puntosJugador2", "2"}})));
  EXPECT_EQ(tablero->PuntosJugador()[1], 2);
  // Then the next version after the one shown, and again after every event or ping.
  engine.Step();
  ASSERT_EQ(red->pending.size(), 1u);
  // "desde" is the version of the last state shown. Each request brings one event and ends, so the
  // next has to say where to go on.
  EXPECT_EQ(Url(), Base() + "/Eventos/10?una=1&desde=5");
  Responder(200, ": ping\n\n");
  engine.Step();
  ASSERT_EQ(red->pending.size(), 1u);
  // This event still carries id 5 but version 6, and the next request asks from 6: the number
  // comes from the state and not from the event's id.
  Responder(200, Evento(EstadoServidor({{"version", "6"}, {"puntosJugador2", "3"}, {"turno", "1"}})));
  EXPECT_EQ(tablero->PuntosJugador()[1], 3);
  EXPECT_FALSE(tablero->TurnoBloqueado);  // ana's turn now
  engine.Step();
  EXPECT_EQ(Url(), Base() + "/Eventos/10?una=1&desde=6");
}

TEST_F(CanalOnlineTest, ADroppedChannelBacksOffMovesToTheNextServerAndResyncs) {
  servidor->Direcciones = {"http://uno:8080", "http://dos:8080"};
  // Matches the first entry of the list, so the first failure has to move to the second.
  servidor->uriBase = "http://uno:8080";
  EmpezarOnline();
  engine.Step();
  Responder(200, Evento(EstadoServidor({{"segundosRestantes", ""}})));  // no clock to run out meanwhile
  // Each failure waits twice as long (1, 2, 4 ... 30 s) on the next address, and says so.
  const std::vector<double> esperas = {1, 2, 4, 8, 16, 30, 30};
  engine.Step();
  ASSERT_EQ(red->pending.size(), 1u);
  std::size_t pedidas = red->requests.size();
  for (std::size_t k = 0; k < esperas.size(); ++k) {
    SCOPED_TRACE(k);
    FailTransport(*red, "refused");
    engine.Step();
    EXPECT_TRUE(aviso->activeSelf());
    EXPECT_EQ(online->TextoConexion->text, idiomaV2::textoTraducido(engine, JuegoOnlinePuntosYCajas::kReconectando));
    // With two addresses the turns alternate: failures 0, 2, 4 and 6 move to "dos", the others
    // back to "uno". The seventh and last leaves "dos" in use.
    EXPECT_EQ(servidor->uriBase, k % 2 == 0 ? "http://dos:8080" : "http://uno:8080");
    // Stops 0.1 s before the wait is over, and the next 0.2 s passes it by 0.1 s, so each wait is
    // pinned from both sides.
    engine.Advance(esperas[k] - 0.1);
    EXPECT_EQ(red->requests.size(), pedidas) << "asked again too early";
    engine.Advance(0.2);
    ASSERT_EQ(red->requests.size(), ++pedidas);
  }
  // Back: the whole state again, whatever version was shown.
  EXPECT_EQ(Url(), "http://dos:8080/Eventos/10?una=1");
  // The state has the same version 5 as before the break, and its clock is shown all the same.
  Responder(200, Evento(EstadoServidor({{"segundosRestantes", "42"}})));
  engine.Step();
  EXPECT_FALSE(aviso->activeSelf());
  EXPECT_EQ(tiempo->text, "0:42");
}

TEST_F(CanalOnlineTest, AServerWithoutTheChannelLeavesTheRefreshAndNoReconnecting) {
  EmpezarOnline();
  engine.Step();
  ASSERT_EQ(red->pending.size(), 1u);
  Responder(404, R"({"error":"no such endpoint"})");
  // Longer than the longest wait of 30 s, so a reconnection would have gone out by now. A 404
  // means there is no channel to return to, unlike a lost connection.
  engine.Advance(40);
  EXPECT_TRUE(red->pending.empty());
  EXPECT_FALSE(aviso->activeSelf());
  online->OnClickVerJuego();  // the refresh still works
  EXPECT_EQ(Url(), Base() + "/VerJuego/10");
}

TEST(ControladorOnlineEventoTest, AnEventIsItsDataLineAndAPingIsNothing) {
  // Only the text after "data: " is read as the record. A ping is a line that starts with a colon,
  // a comment in this format, so it gives an empty result. Data that is not JSON throws, which
  // keeps a broken event apart from a ping.
  const std::optional<VerTableroResponseJson> e =
      ControladorOnlinePuntosYCajas::LeerEvento("id: 3\nevent: juego\ndata: {\"id\":\"10\",\"version\":\"3\"}\n\n");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->version, "3");
  EXPECT_FALSE(ControladorOnlinePuntosYCajas::LeerEvento(": ping\n\n"));
  EXPECT_THROW(ControladorOnlinePuntosYCajas::LeerEvento("data: {not json\n\n"), std::exception);
}

}  // namespace
}  // namespace puntos::testing
