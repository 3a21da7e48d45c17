// Two players online against the real services: two engines in one process,
// each with the game's online components and the real identity client, signed
// up and in on the identity emulator, play a whole 4 x 4 game on one
// puntos-server through the real client code. Each player sees the other's
// lines only through OnClickVerJuego. Bad moves are refused with a 4xx and
// leave the game as it was.
//
// Run by tests/online/run-with-services (the CTest entry
// online_with_services), which starts both services and passes their
// addresses in PUNTOS_ONLINE_SERVER and PUNTOS_IDENTITY_BASE; started any
// other way the tests skip.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Tavix/identidad/FirebaseLoginBackEnd.h"
#include "board/ItemSpawnV2.h"
#include "board/Punto.h"
#include "board/PuntoDatos.h"
#include "board/SensorRaya.h"
#include "board/Tablero.h"
#include "game/JuegoPuntosYRayas.h"
#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "game/online/JuegoOnlinePuntosYCajas.h"
#include "platform/data/SecureStore.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapper.h"
#include "platform/ui/InputField.h"

namespace puntos::testing {
namespace {

using namespace std::chrono_literals;

const char* Env(const char* name) { return std::getenv(name); }

// Keeps the list and game answers a player's second client gets.
class Consulta : public ComponentOf<Consulta>, public IJuegoOnlinePuntosYCajas {
 public:
  void ListaSalasResponse(const std::vector<SalaJson>&) override {}
  void ListaTablerosSalaResponse(const std::vector<TableroSalaJson>& t) override { tableros = t; }
  void CrearTableroResponse(const CrearTableroResponseJson& r) override { crearTablero = r; }
  void CrearJuegoResponse(const CrearJuegoResponseJson& r) override { crearJuego = r; }
  void VerJuegoResponse(const VerTableroResponseJson&) override {}
  void JugadaResponse(const JugadaResponseJson&) override {}
  std::optional<std::vector<TableroSalaJson>> tableros;
  std::optional<CrearTableroResponseJson> crearTablero;
  std::optional<CrearJuegoResponseJson> crearJuego;
};

// One player's game: an engine with the real HTTP client, a memory-only
// secure store, the identity client, and the game object with the board, the
// game controller and the two online components.
struct Jugador {
  explicit Jugador(const std::string& nombre) {
    engine.SetService(
        std::make_shared<SecureStore>(engine.logger(), "puntos-online-test", SecureStore::Backend::MemoryOnly));
    Scene& s = engine.scene();
    const std::string identidad = Env("PUNTOS_IDENTITY_BASE");
    const std::string servidorUri = Env("PUNTOS_ONLINE_SERVER");

    SceneObject& firebase = s.CreateObject("firebase");
    login = &firebase.AddComponent<FirebaseLoginBackEnd>();
    login->urlBaseV3 = identidad + "/www.googleapis.com";
    login->urlBaseV1 = identidad + "/identitytoolkit.googleapis.com";
    login->UsuarioInputField = s.CreateObject("usuario").AddComponent<InputField>();
    login->PasswordInputField = s.CreateObject("password").AddComponent<InputField>();
    login->UsuarioRegistroInputField = s.CreateObject("usuarioRegistro").AddComponent<InputField>();
    login->PasswordRegistroInputField = s.CreateObject("passwordRegistro").AddComponent<InputField>();

    SceneObject& plantilla = Plantilla(s);
    plantilla.SetActive(false);
    SceneObject& partida = s.CreateObject("Partida");
    tablero = &partida.AddComponent<Tablero>();
    controlador = &partida.AddComponent<JuegoPuntosYRayas>();
    servidor = &partida.AddComponent<ControladorOnlinePuntosYCajas>();
    online = &partida.AddComponent<JuegoOnlinePuntosYCajas>();
    // Each redraw here is the answer to this player's own request; the push
    // channel, which redraws whenever the rival moves, is tested on its own.
    online->EnVivo = false;
    tablero->puntoGameObjet = plantilla;
    tablero->eje = s.CreateObject("eje", &partida);
    servidor->uriBase = servidorUri;

    SceneObject& otro = s.CreateObject("Consulta");
    consultaServidor = &otro.AddComponent<ControladorOnlinePuntosYCajas>();
    consulta = &otro.AddComponent<Consulta>();
    consultaServidor->uriBase = servidorUri;

    correo = nombre + "." + std::to_string(getpid()) + "." +
             std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) + "@example.com";
    engine.Step();
  }

  // A cell whose lines and box have a look for every skin seen here.
  static SceneObject& Plantilla(Scene& s) {
    SceneObject& celda = s.CreateObject("PlantillaPunto");
    Punto& punto = celda.AddComponent<Punto>();
    auto holder = [&](const std::string& nombre, std::vector<Ref<SceneObject>>& visuales) -> SceneObject& {
      SceneObject& h = s.CreateObject(nombre, &celda);
      for (const char* id : {"0", "1", "6", "5000"}) {
        SceneObject& look = s.CreateObject(nombre + "_" + id, &h);
        look.AddComponent<ItemSpawnV2>(id);
        visuales.emplace_back(look);
      }
      return h;
    };
    punto.Lado = holder("Lado", punto.VisualLado);
    punto.Arriba = holder("Arriba", punto.VisualArriba);
    punto.Completo = holder("Completo", punto.VisualCompleto);
    return celda;
  }

  // Steps frames on real time until `listo` holds (at most 15 s).
  bool Hasta(const std::function<bool()>& listo) {
    const auto hasta = std::chrono::steady_clock::now() + 15s;
    while (!listo() && std::chrono::steady_clock::now() < hasta) {
      engine.Advance(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return listo();
  }

  // Steps frames on real time for `segundos`.
  void Esperar(double segundos) {
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    Hasta([&] { return std::chrono::steady_clock::now() >= hasta; });
  }

  // Signs up with a new address, then signs in with it.
  bool Entrar() {
    login->UsuarioRegistroInputField->SetText(correo);
    login->PasswordRegistroInputField->SetText("clave-secreta");
    login->Registro();
    if (!Hasta([&] { return login->user && login->user->haIniciadoSesion(); })) return false;
    login->user.reset();
    login->UsuarioInputField->SetText(correo);
    login->PasswordInputField->SetText("clave-secreta");
    login->IniciarSession();
    return Hasta([&] { return login->user && login->user->haIniciadoSesion(); }) &&
           HttpClient::Of(engine).DefaultHeader("Authorization") == login->user->idToken;
  }

  // The first cell's view: a new one after every redraw.
  Punto* PrimeraCelda() const { return tablero->Puntos.empty() ? nullptr : tablero->Puntos[0][0].Get(); }

  // Runs `pedir` and waits for the board to be redrawn from the answer.
  bool Redibujar(const std::function<void()>& pedir) {
    const Punto* antes = PrimeraCelda();
    pedir();
    return Hasta([&] { return PrimeraCelda() != antes; });
  }
  bool VerJuego() {
    return Redibujar([&] { online->OnClickVerJuego(); });
  }

  std::string Cadena() const { return tablero->Modelo().CadenaMinima(); }
  std::string uid() const { return login->user->localId; }
  std::string token() const { return login->user->idToken; }

  Engine engine;
  LogCapture capture{engine.logger()};
  std::string correo;
  FirebaseLoginBackEnd* login = nullptr;
  Tablero* tablero = nullptr;
  JuegoPuntosYRayas* controlador = nullptr;
  ControladorOnlinePuntosYCajas* servidor = nullptr;
  JuegoOnlinePuntosYCajas* online = nullptr;
  ControladorOnlinePuntosYCajas* consultaServidor = nullptr;
  Consulta* consulta = nullptr;
};

// One request straight to the game server, through a client of its own, to
// see the statuses the game's client drops.
HttpResponse Directo(Engine& engine, HttpMethod metodo, const std::string& ruta, const std::string& token,
                     const std::string& cuerpo = "") {
  HttpClient client(engine);
  HttpRequest req;
  req.method = metodo;
  req.url = std::string(Env("PUNTOS_ONLINE_SERVER")) + ruta;
  req.body = cuerpo;
  req.headers = {{"Content-Type", "application/json"}};
  if (!token.empty()) req.headers.emplace_back("Authorization", token);
  std::optional<HttpResponse> out;
  client.Send(req).Then([&](const HttpResponse& r) { out = r; }).Catch([&](const HttpError& e) {
    out = HttpResponse{e.status, e.text};
  });
  const auto hasta = std::chrono::steady_clock::now() + 10s;
  while (!out && std::chrono::steady_clock::now() < hasta) {
    engine.Step();
    std::this_thread::sleep_for(1ms);
  }
  return out.value_or(HttpResponse{-1, "no answer"});
}

// The boxes of a board string that have an owner.
int CajasConDuenio(const std::string& cadena, int n) {
  MatrizPuntos m = PuntoDatos::CrearPuntos(n, n);
  PuntoDatos::TransformarPuntosTableroMinimoALogico(cadena, m);
  int cajas = 0;
  for (int i = 0; i + 1 < n; ++i)
    for (int j = 0; j + 1 < n; ++j) cajas += m.at(i, j).PuntoEstaCompleto != "no";
  return cajas;
}

// The first line of the board not drawn yet, as (cell, kind), or none.
struct Linea {
  int i, j;
  Raya raya;
};
std::optional<Linea> PrimeraLibre(const Tablero& t) {
  for (int i = 0; i < t.x; ++i) {
    for (int j = 0; j < t.y; ++j) {
      const Punto& p = *t.Puntos[i][j].Get();
      if (i + 1 < t.x && !p.EstaLadoActivo()) return Linea{i, j, Raya::LADO};
      if (j + 1 < t.y && !p.EstaArribaActivo()) return Linea{i, j, Raya::ARRIBA};
    }
  }
  return std::nullopt;
}

std::string CuerpoJugada(const std::string& id, int x, int y, const char* raya) {
  return "{\"idTablero\":" + id + ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"raya\":\"" +
         raya + "\",\"skinId\":\"6\"}";
}

class JuegoOnlineServidorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Env("PUNTOS_ONLINE_SERVER") || !Env("PUNTOS_IDENTITY_BASE")) {
      GTEST_SKIP() << "needs puntos-server and the identity emulator: run through tests/online/run-with-services";
    }
  }
};

TEST_F(JuegoOnlineServidorTest, TwoPlayersPlayAWholeFourByFourGameAndBadMovesChangeNothing) {
  Jugador ana("ana"), beto("beto");
  ASSERT_TRUE(ana.Entrar());
  ASSERT_TRUE(beto.Entrar());
  ASSERT_NE(ana.uid(), beto.uid());

  // Ana makes a 4 x 4 board in room 1 and finds its id in the room's list.
  ana.consultaServidor->CrearTablero("1", "4", "4");
  ASSERT_TRUE(ana.Hasta([&] { return ana.consulta->crearTablero.has_value(); }));
  EXPECT_EQ(ana.consulta->crearTablero->Resultado, "ok");
  ana.consultaServidor->ListaDeTablerosPorSala("1");
  ASSERT_TRUE(ana.Hasta([&] { return ana.consulta->tableros.has_value(); }));
  std::string id;
  for (const TableroSalaJson& t : *ana.consulta->tableros) {
    if (t.Tamanio == "4x4" && t.idJugador == ana.uid() && (id.empty() || std::stoll(t.id) > std::stoll(id))) id = t.id;
  }
  ASSERT_FALSE(id.empty());
  ana.consultaServidor->CrearJuego(id);
  ASSERT_TRUE(ana.Hasta([&] { return ana.consulta->crearJuego.has_value(); }));
  EXPECT_EQ(ana.consulta->crearJuego->resultado, "ok");

  // Both open the online match and load the board from the server.
  for (Jugador* j : {&ana, &beto}) {
    j->online->TableroOnlineId = id;
    j->online->OnClickJuegoOnline();
    j->engine.Step();
    ASSERT_EQ(j->tablero->x, 8);
    ASSERT_TRUE(j->VerJuego());
    ASSERT_EQ(j->tablero->x, 4);
    EXPECT_EQ(CajasConDuenio(j->Cadena(), 4), 0);
    EXPECT_EQ(j->Cadena().find_first_not_of("no,|"), std::string::npos);  // nothing drawn
  }

  // The whole game: the player in turn refreshes (and so sees the other's
  // last lines), then touches the first free line; a closed box keeps the turn.
  Jugador* turno = &ana;
  Jugador* otro = &beto;
  std::string ultima = ana.Cadena();
  int jugadas = 0;
  bool probado = false;
  for (;;) {
    ASSERT_TRUE(turno->VerJuego());
    ASSERT_EQ(turno->Cadena(), ultima) << "move " << jugadas;
    const std::optional<Linea> libre = PrimeraLibre(*turno->tablero);
    if (!libre) break;

    if (jugadas == 3 && !probado) {
      probado = true;
      // The player out of turn touches a line through the game: the server
      // refuses it and the game stays as it was.
      ASSERT_TRUE(otro->VerJuego());
      Punto& celda = *otro->tablero->Puntos[libre->i][libre->j].Get();
      celda.Toque(SensorRaya::ModoDe(libre->raya));
      otro->Esperar(0.5);  // the refusal is dropped: no redraw comes
      ASSERT_TRUE(otro->VerJuego());
      EXPECT_EQ(otro->Cadena(), ultima);

      const char* raya = libre->raya == Raya::LADO ? "LADO" : "ARRIBA";
      const auto antes = ParseJson(Directo(ana.engine, HttpMethod::Get, "/VerJuego/" + id, ana.token()).text);
      struct Malo {
        const char* nombre;
        HttpMethod metodo;
        std::string ruta;
        std::string token;
        std::string cuerpo;
        long status;
      };
      const std::vector<Malo> malos = {
          {"wrong turn", HttpMethod::Post, "/Jugada", otro->token(), CuerpoJugada(id, libre->i, libre->j, raya), 409},
          {"drawn line", HttpMethod::Post, "/Jugada", turno->token(), CuerpoJugada(id, 0, 0, "LADO"), 409},
          {"outside the board", HttpMethod::Post, "/Jugada", turno->token(), CuerpoJugada(id, 3, 0, "LADO"), 400},
          {"unknown line", HttpMethod::Post, "/Jugada", turno->token(), CuerpoJugada(id, 1, 1, "DIAGONAL"), 400},
          {"malformed", HttpMethod::Post, "/Jugada", turno->token(), "{\"idTablero\":" + id + ",", 400},
          {"text for a number", HttpMethod::Post, "/Jugada", turno->token(),
           ControladorOnlinePuntosYCajas::CuerpoJugada(JugadaJson(id + "x", "1", "1", "LADO")), 400},
          {"bad path id", HttpMethod::Get, "/VerJuego/" + id + "a", turno->token(), "", 400},
          {"no token", HttpMethod::Post, "/Jugada", "", CuerpoJugada(id, libre->i, libre->j, raya), 401},
          {"forged token", HttpMethod::Post, "/Jugada", "x.y.z", CuerpoJugada(id, libre->i, libre->j, raya), 401},
      };
      for (const Malo& m : malos) {
        SCOPED_TRACE(m.nombre);
        const HttpResponse r = Directo(ana.engine, m.metodo, m.ruta, m.token, m.cuerpo);
        EXPECT_EQ(r.status, m.status) << r.text;
        const auto ahora = ParseJson(Directo(ana.engine, HttpMethod::Get, "/VerJuego/" + id, ana.token()).text);
        EXPECT_EQ(ahora["tablero"], antes["tablero"]);
        EXPECT_EQ(ahora["totalJugadas"], antes["totalJugadas"]);
      }
    }

    Punto& celda = *turno->tablero->Puntos[libre->i][libre->j].Get();
    ASSERT_TRUE(turno->Redibujar([&] { celda.Toque(SensorRaya::ModoDe(libre->raya)); })) << "move " << jugadas;
    const std::string despues = turno->Cadena();
    ASSERT_NE(despues, ultima) << "move " << jugadas;
    const bool caja = CajasConDuenio(despues, 4) > CajasConDuenio(ultima, 4);
    ultima = despues;
    ++jugadas;
    if (!caja) std::swap(turno, otro);
  }

  EXPECT_EQ(jugadas, 24);  // every line of 4 x 4 dots
  EXPECT_EQ(CajasConDuenio(ultima, 4), 9);
  for (Jugador* j : {&ana, &beto}) {
    ASSERT_TRUE(j->VerJuego());
    EXPECT_EQ(j->Cadena(), ultima);
  }
  const auto fin = ParseJson(Directo(ana.engine, HttpMethod::Get, "/VerJuego/" + id, ana.token()).text);
  EXPECT_EQ(fin["idJugador1"], ana.uid());
  EXPECT_EQ(fin["idJugador2"], beto.uid());
  EXPECT_EQ(std::stoi(fin["puntosJugador1"].get<std::string>()) + std::stoi(fin["puntosJugador2"].get<std::string>()),
            9);
  // No token or password in any log line.
  for (Jugador* j : {&ana, &beto}) {
    for (const std::string& line : j->capture.Lines()) {
      EXPECT_EQ(line.find(j->token()), std::string::npos);
      EXPECT_EQ(line.find("clave-secreta"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace puntos::testing
