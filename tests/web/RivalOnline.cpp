// The desktop build's player in the browser's online match: the game's
// authored scene (the one the puntos window shows) on an engine without a
// window, with the desktop's HTTP client (libcurl) and a memory-only secure
// store. It signs in through the scene's sign-in panel by taps and typing,
// accepts the online match, and then, whenever the server says it is its
// turn, waits for the rival's move to arrive by itself (the push channel; it
// never taps the refresh button) and taps a free line at its place on the
// screen, as a player would. It never moves first: the game's
// first player is the one in the browser.
//
//   rival_online EMAIL PASSWORD [SECONDS]
//
// With PUNTOS_RIVAL_BUSQUEDA it finds its rival through the profile's rival
// search instead of the shared board: "rapida" joins the quick-match queue
// for boards of PUNTOS_PARTIDA_LADO dots, "codigo:K7M2QX" types a friend's
// invite code; either way the match's board is the one the server pairs it on.
//
// Addresses come from PUNTOS_IDENTITY_BASE and PUNTOS_ONLINE_SERVER (set by
// tests/online/run-with-services); PUNTOS_ONLINE_SERVER may list several game
// servers, comma-separated: the client starts on the first and moves on to the
// next when its push channel drops. When the game has ended it waits for the end screen
// more and prints one JSON line on stdout: its uid, the board its scene
// shows (the minimum board string), the moves it drew and the boxes they
// closed. Exits 1 with a reason on stderr when a step fails or SECONDS (240
// by default) pass.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/EscenaJuego.h"
#include "app/EscenaOnline.h"
#include "app/LineaTablero.h"
#include "board/PuntoDatos.h"
#include "platform/data/SecureStore.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapper.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {
namespace {

using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;

std::string Variable(const char* nombre) {
  const char* v = std::getenv(nombre);
  if (!v || !*v)
    throw std::runtime_error(std::string("needs ") + nombre + ": run under tests/online/run-with-services");
  return v;
}

Reloj::duration Duracion(double segundos) {
  return std::chrono::duration_cast<Reloj::duration>(std::chrono::duration<double>(segundos));
}

class Rival {
 public:
  Rival(std::string correo, std::string clave, double segundos)
      : correo_(std::move(correo)), clave_(std::move(clave)), hasta_(Reloj::now() + Duracion(segundos)) {
    engine_.SetScreenSize({540, 960});
    engine_.SetService(
        std::make_shared<SecureStore>(engine_.logger(), "puntos-rival-online", SecureStore::Backend::MemoryOnly));
    OpcionesEscena opciones;
    opciones.carpetaAssets = std::filesystem::path(PUNTOS_SOURCE_DIR) / "assets";
    ConstruirEscenaJuego(engine_.scene(), opciones);
    e_ = ReferenciasEscenaJuego(engine_.scene());
    o_ = ReferenciasEscenaOnline(engine_.scene());
    if (!o_.servidor || !o_.login()) throw std::runtime_error("the scene has no online play");
    // The addresses the desktop game would have as settings.
    const std::string lista = Variable("PUNTOS_ONLINE_SERVER");
    for (std::size_t desde = 0; desde <= lista.size();) {
      const std::size_t coma = std::min(lista.find(',', desde), lista.size());
      direcciones_.push_back(lista.substr(desde, coma - desde));
      desde = coma + 1;
    }
    const std::string identidad = Variable("PUNTOS_IDENTITY_BASE");
    o_.servidor->uriBase = direcciones_.front();
    if (direcciones_.size() > 1) o_.servidor->Direcciones = direcciones_;
    o_.login()->urlBaseV3 = identidad + "/www.googleapis.com";
    o_.login()->urlBaseV1 = identidad + "/identitytoolkit.googleapis.com";
    Pasar(0.2);
  }

  nlohmann::json Jugar() {
    Entrar();
    const char* busqueda = std::getenv("PUNTOS_RIVAL_BUSQUEDA");
    const std::string modo = busqueda ? busqueda : "";
    if (modo.empty()) {
      // No match to leave: the online board opens without a question.
      Tocar("Perfil/Jugar");
    } else {
      if (const char* lado = std::getenv("PUNTOS_PARTIDA_LADO")) o_.buscar->Tamanio = std::atoi(lado);
      Tocar("Perfil/BuscarRival");
      if (modo == "rapida") {
        Tocar("BuscarRival/Rapida");
      } else if (modo.rfind("codigo:", 0) == 0) {
        Escribir(*o_.codigoAmigo, modo.substr(7));
        Tocar("BuscarRival/Unirse");
      } else {
        throw std::runtime_error("PUNTOS_RIVAL_BUSQUEDA must be rapida or codigo:CODE, not " + modo);
      }
    }
    Esperar("the online board", [&] { return Visible("Marcador/VerJuego"); });
    const std::string id = o_.juegoOnline->TableroOnlineId;

    int jugadas = 0;
    int cajas = 0;
    for (;;) {
      const nlohmann::json estado = Estado(id);
      const std::string fase = Texto(estado, "estado");
      if (fase == "terminado") break;
      const std::string turno = Texto(estado, "jugadorIdTurno");
      const std::string primero = Texto(estado, "idJugador1");
      // The second seat is free until its first move: then the turn is "nobody's".
      const bool mio = fase == "jugando" && (turno == uid_ || (turno.empty() && !primero.empty() && primero != uid_));
      if (!mio) {
        Pasar(0.3);
        continue;
      }
      Refrescar(Texto(estado, "tablero"));
      const std::vector<LineaTablero> libres = LineaTablero::Libres(*e_.tablero);
      if (libres.empty()) throw std::runtime_error("its turn on a full board");
      // The last free line: the browser's player takes the first, so the two
      // fill the board from both ends.
      const LineaTablero linea = libres.back();
      const int antes = CajasConDuenio();
      // The board draws the line at once by its own rules; the server's
      // answer then rebuilds it with the server's copy.
      Redibujar("the server's answer to its move", [&] { TocarLinea(linea); });
      ++jugadas;
      cajas += CajasConDuenio() - antes;
    }
    // The end comes by itself, over the push channel, with the end screen.
    const std::string final = Texto(Estado(id), "tablero");
    Esperar("the end screen", [&] { return e_.finJuego && e_.finJuego->activeInHierarchy(); });
    if (Forma(Cadena()) != Forma(final))
      throw std::runtime_error("the final board is not the server's: " + Cadena() + " against " + final);
    const Tablero& t = *e_.tablero;
    return {{"uid", uid_},
            {"tablero", Cadena()},
            {"jugadas", jugadas},
            {"cajas", cajas},
            {"puntos", {t.PuntosJugador()[0], t.PuntosJugador()[1]}},
            {"skins", {t.VisualJugadorSeleccionada.at(0), t.VisualJugadorSeleccionada.at(1)}},
            {"fin", e_.finJuego && e_.finJuego->activeInHierarchy()},
            {"servidor", o_.servidor->uriBase}};
  }

 private:
  // Online, then the e-mail and password typed into the sign-in panel, then sign in.
  void Entrar() {
    Tocar("Principal/Online");
    Escribir(*o_.correo, correo_);
    Escribir(*o_.contrasena, clave_);
    Tocar("InicioSesion/Entrar");
    Esperar("the profile after signing in", [&] { return Visible("Perfil/Jugar"); });
    const FirebaseLoginBackEnd& login = *o_.login();
    if (!login.user || !login.user->haIniciadoSesion()) throw std::runtime_error("not signed in");
    uid_ = login.user->localId;
    token_ = login.user->idToken;
  }

  // The rival's move reaches the scene by itself over the push channel: the
  // scene must come to show `cadena`, the server's board (which only this
  // player's move can change on its turn), with no tap on the refresh.
  void Refrescar(const std::string& cadena) {
    Esperar("the rival's move over the push channel",
            [&] { return LineaTablero::Lista(*e_.tablero) && Forma(Cadena()) == Forma(cadena); });
    // Owners are drawn in their seat's skin, which may not be the text the server
    // keeps (both players may wear the same skin): the drawn lines and boxes must match.
    if (Forma(Cadena()) != Forma(cadena))
      throw std::runtime_error("the refreshed board is not the server's: " + Cadena() + " against " + cadena);
  }

  // Runs `accion` and waits for a server's answer to rebuild the board: every
  // redraw makes new cell views.
  void Redibujar(const std::string& que, const std::function<void()>& accion) {
    const Punto* antes = PrimeraCelda();
    accion();
    Esperar(que, [&] { return LineaTablero::Lista(*e_.tablero) && PrimeraCelda() != antes; });
  }
  const Punto* PrimeraCelda() const {
    const Tablero& t = *e_.tablero;
    return t.Puntos.empty() || t.Puntos[0].empty() ? nullptr : t.Puntos[0][0].Get();
  }

  // The game's state as the server keeps it, with the turn the game's record
  // leaves out, through a client of its own with the player's token. It asks
  // the address the scene's client is on; when that server does not answer
  // (one killed under it), the next one of the list.
  nlohmann::json Estado(const std::string& id) {
    std::string fallo;
    for (std::size_t intento = 0; intento < 2 * direcciones_.size(); ++intento) {
      const std::string base = intento == 0 ? o_.servidor->uriBase : direcciones_[intento % direcciones_.size()];
      if (std::optional<nlohmann::json> estado = Estado(base, id, fallo)) return *estado;
      if (fallo.rfind("status 0", 0) != 0) break;
      Pasar(0.5);
    }
    throw std::runtime_error("GET /VerJuego/" + id + ": " + fallo);
  }
  std::optional<nlohmann::json> Estado(const std::string& base, const std::string& id, std::string& fallo) {
    HttpClient cliente(engine_);
    HttpRequest pedido;
    pedido.method = HttpMethod::Get;
    pedido.url = base + "/VerJuego/" + id;
    pedido.headers = {{"Authorization", token_}};
    std::optional<nlohmann::json> respuesta;
    fallo.clear();
    cliente.Send(pedido)
        .Then([&](const HttpResponse& r) {
          if (r.status == 200) respuesta = ParseJson(r.text);
          else fallo = "status " + std::to_string(r.status);
        })
        .Catch([&](const HttpError& err) { fallo = "status " + std::to_string(err.status) + " " + err.text; });
    Esperar("the game's state", [&] { return respuesta.has_value() || !fallo.empty(); });
    return respuesta;
  }

  static std::string Texto(const nlohmann::json& j, const char* miembro) {
    const auto it = j.find(miembro);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  }

  std::string Cadena() const { return e_.tablero->Modelo().CadenaMinima(); }
  // A board string with every owner text but "no" as "x".
  static std::string Forma(const std::string& cadena) {
    std::string out;
    std::string parte;
    for (char c : cadena) {
      if (c == ',' || c == '|') {
        out += parte == "no" ? "no" : "x";
        out += c;
        parte.clear();
      } else {
        parte += c;
      }
    }
    return out;
  }
  int CajasConDuenio() const {
    const Tablero& t = *e_.tablero;
    int n = 0;
    for (int i = 0; i + 1 < t.x; ++i)
      for (int j = 0; j + 1 < t.y; ++j) n += t.Modelo().DuenioCaja(i, j) != "no";
    return n;
  }

  // ------------------------------------------------ a player's taps

  bool Visible(const std::string& boton) {
    const auto it = e_.botones.find(boton);
    if (it == e_.botones.end() || !it->second) return false;
    SceneObject& o = it->second->owner();
    const auto* rt = o.GetComponent<RectTransform>();
    if (!o.activeInHierarchy() || !rt) return false;
    Vec2 mundo;
    return UiRaycaster().Raycast(engine_, rt->rect().center(), mundo) == &o;
  }

  // Taps a button once a tap reaches it.
  void Tocar(const std::string& boton) {
    Esperar(boton + " on screen", [&] { return Visible(boton); });
    TocarObjeto(e_.Boton(boton).owner());
  }
  void TocarObjeto(SceneObject& o) {
    engine_.input().Tap(o.GetComponent<RectTransform>()->rect().center(), 1);
    Pasar(0.1);
  }
  void Escribir(InputField& campo, const std::string& texto) {
    Esperar("the text entry " + campo.owner().name(), [&] { return campo.owner().activeInHierarchy(); });
    TocarObjeto(campo.owner());
    if (!campo.isFocused()) throw std::runtime_error("a tap does not focus " + campo.owner().name());
    engine_.input().Type(texto);
    Pasar(0.1);
    if (campo.text() != texto) throw std::runtime_error("typed text did not reach " + campo.owner().name());
  }
  void TocarLinea(const LineaTablero& l) {
    const Vec2 punto = l.EnPantalla(*e_.tablero, *e_.camara, engine_.screenSize());
    if (!l.Alcanza(engine_, punto)) throw std::runtime_error("a tap does not reach the line");
    engine_.input().Tap(punto, 1);
    Pasar(0.05);
  }

  // ------------------------------------------------ time

  // Frames at 60 fps on real time, so the HTTP answers arrive between them.
  void Pasar(double segundos) {
    const auto fin = Reloj::now() + Duracion(segundos);
    do {
      engine_.Advance(1.0 / 60, 60);
      std::this_thread::sleep_for(5ms);
    } while (Reloj::now() < fin);
    if (Reloj::now() > hasta_) throw std::runtime_error("out of time");
  }
  void Esperar(const std::string& que, const std::function<bool()>& listo) {
    const auto limite = Reloj::now() + 20s;
    while (!listo()) {
      if (Reloj::now() > limite) throw std::runtime_error("waited 20 s for " + que);
      Pasar(0.05);
    }
  }

  std::string correo_;
  std::string clave_;
  Reloj::time_point hasta_;
  Engine engine_;
  EscenaJuego e_;
  EscenaOnline o_;
  std::vector<std::string> direcciones_;
  std::string uid_;
  std::string token_;
};

}  // namespace
}  // namespace puntos

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: rival_online EMAIL PASSWORD [SECONDS]\n";
    return 2;
  }
  try {
    puntos::Rival rival(argv[1], argv[2], argc > 3 ? std::atof(argv[3]) : 240);
    std::cout << rival.Jugar().dump() << std::endl;
    return 0;
  } catch (const std::exception& ex) {
    std::cerr << "rival_online: " << ex.what() << "\n";
    return 1;
  }
}
