// Puntos in the browser: the engine on the page's canvas with the player's
// preferences in the origin's storage, the game's art drawn in code and
// Web Audio, stepped from requestAnimationFrame at the engine's target frame
// rate (the browser stops calling it while the tab is hidden, so a hidden
// game sleeps).
//
// The page address may name a screen to start on, as the desktop's --open
// does (index.html?open=arcade:6&lang=AR); scripted screens start from a
// first start on an in-memory store and leave the player's progress alone;
// demo=N has the computer play both seats of 13 x 13 (N matches, 0: for ever).
// The player's own game starts once this tab holds the save
// (platform/web/js/save-lock.js): a second tab waits and offers to take over.
// server=URL and identity=URL point online play at another game server and
// identity service on this machine (loopback only, so that a link cannot send
// a player's password or token elsewhere); server= may list several servers,
// comma-separated, which the push channel tries in turn. partida=CODE is a
// friend's invite: once signed in, the player joins that friend's match;
// lado=N the board size the rival search asks for.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/identidad/FirebaseLoginBackEnd.h"
#include "Tavix/idioma/idiomaV2.h"
#include "app/EscenaOnline.h"
#include "app/Screens.h"
#include "app/arte/web/ArteWeb.h"
#include "app/web/Espejo.h"
#include "app/web/Sonda.h"
#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "platform/audio/AudioService.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebPreferenceStore.h"

using namespace puntos;

namespace {

// clang-format off
EM_JS(char*, puntos_query, (const char* name), {
  const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  const length = lengthBytesUTF8(value) + 1;
  const p = _malloc(length);
  stringToUTF8(value, p, length);
  return p;
});
// Publishes what the page's measurements read: the first painted frame (ms
// since navigation started) and each frame's work in ms.
EM_JS(void, puntos_first_frame, (), {
  Module.puntos.firstFrameMs = performance.now();
  if (Module.puntos.onFirstFrame) Module.puntos.onFirstFrame();
});
// Starts the game (puntos_arrancar) once this tab holds the player's save.
EM_JS(void, puntos_tomar_guardado, (), {
  Module.saveLock.acquire(() => Module["_puntos_arrancar"]());
});
// The page's language (its <html lang>, and the writing direction of the
// page's own notices) follows the game's: "ES" -> "es".
EM_JS(void, puntos_idioma_pagina, (const char* codigo), {
  const lang = UTF8ToString(codigo).toLowerCase();
  document.documentElement.lang = lang;
  document.documentElement.dir = lang === "ar" ? "rtl" : "ltr";
});
// The accessible mirror's share of a frame, for the page's measurements.
EM_JS(void, puntos_espejo_ms, (double ms), {
  const p = Module.puntos;
  if (!p.espejoMs) p.espejoMs = [];
  if (p.espejoMs.length < 100000) p.espejoMs.push(ms);
});
EM_JS(void, puntos_frame_work, (double ms, int painted), {
  const p = Module.puntos;
  if (!p.frameWork) p.frameWork = [];
  if (p.frameWork.length < 100000) p.frameWork.push([ms, painted]);
});
// clang-format on

std::string Query(const char* name) {
  std::unique_ptr<char, decltype(&std::free)> value(puntos_query(name), &std::free);
  return value ? std::string(value.get()) : std::string();
}

// `url` when it is an http address on this machine (127.0.0.1, localhost or
// [::1], any port, no path), else empty.
std::string DireccionLocal(const std::string& url) {
  constexpr std::string_view kEsquema = "http://";
  if (url.rfind(kEsquema, 0) != 0) return {};
  std::string resto = url.substr(kEsquema.size());
  while (!resto.empty() && resto.back() == '/') resto.pop_back();
  std::string host = resto;
  std::string puerto;
  if (resto.rfind("[::1]", 0) == 0) {
    host = "[::1]";
    puerto = resto.substr(host.size());
  } else if (const auto dos = resto.find(':'); dos != std::string::npos) {
    host = resto.substr(0, dos);
    puerto = resto.substr(dos);
  }
  if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") return {};
  if (!puerto.empty()) {
    if (puerto.size() < 2 || puerto.size() > 6 || puerto[0] != ':' ||
        puerto.find_first_not_of("0123456789", 1) != std::string::npos)
      return {};
  }
  return std::string(kEsquema) + host + puerto;
}

// Applies the page's server= and identity= to the scene's online clients.
void DireccionesOnline(Scene& scene, Logger& logger) {
  const std::string servidor = Query("server");
  const std::string identidad = Query("identity");
  if (!servidor.empty()) {
    // Several addresses, comma-separated: the push channel moves on to the next when one is down.
    std::vector<std::string> urls;
    bool buenas = true;
    for (std::size_t desde = 0; desde <= servidor.size();) {
      const std::size_t coma = std::min(servidor.find(',', desde), servidor.size());
      const std::string url = DireccionLocal(servidor.substr(desde, coma - desde));
      buenas = buenas && !url.empty();
      urls.push_back(url);
      desde = coma + 1;
    }
    if (!buenas) {
      logger.Error("puntos: server= must be http addresses on this machine: " + servidor);
    } else if (auto* c = scene.FindComponent<ControladorOnlinePuntosYCajas>(true)) {
      c->uriBase = urls.front();
      if (urls.size() > 1) c->Direcciones = urls;
    }
  }
  if (!identidad.empty()) {
    const std::string url = DireccionLocal(identidad);
    if (url.empty()) logger.Error("puntos: identity= must be an http address on this machine: " + identidad);
    else if (auto* login = scene.FindComponent<FirebaseLoginBackEnd>(true)) {
      login->urlBaseV3 = url + "/www.googleapis.com";
      login->urlBaseV1 = url + "/identitytoolkit.googleapis.com";
    }
  }
}

// What lives as long as the page.
struct Pagina {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<WebBackend> backend;
  std::unique_ptr<Espejo> espejo;  // the canvas's accessible mirror in the page
  double ultimo = -1e9;            // when the last frame was stepped, ms
  std::string idioma;              // the language the page's <html lang> says
  bool primero = false;
};

EM_BOOL Cuadro(double ahora, void* datos) {
  Pagina& p = *static_cast<Pagina*>(datos);
  // requestAnimationFrame runs at the display's rate; step at the engine's
  // target (60 while something moves, 14 on a still screen). A little slack
  // keeps 60 fps on a 60 Hz display whose callbacks come a hair early.
  const int fps = p.engine->targetFrameRate();
  const double periodo = fps > 0 ? 1000.0 / fps : 0;
  if (ahora - p.ultimo < periodo - 2) return EM_TRUE;
  p.ultimo = ahora;
  const long antes = p.backend->framesPainted();
  const auto t0 = std::chrono::steady_clock::now();
  p.engine->Step();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  const bool pintado = p.backend->framesPainted() > antes;
  if (p.espejo) {
    const auto e0 = std::chrono::steady_clock::now();
    p.espejo->Actualizar(ahora);
    puntos_espejo_ms(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - e0).count());
  }
  if (const std::string& idioma = idiomaV2::idiomaActual(*p.engine); idioma != p.idioma && !idioma.empty()) {
    p.idioma = idioma;
    puntos_idioma_pagina(idioma.c_str());
  }
  puntos_frame_work(ms, pintado ? 1 : 0);
  if (!p.primero && pintado) {
    p.primero = true;
    puntos_first_frame();
  }
  return p.engine->quitRequested() ? EM_FALSE : EM_TRUE;
}

// Builds the screen the address asks for and starts the frame loop.
void Arrancar(bool guardado) {
  static Pagina pagina;
  pagina.engine = std::make_unique<Engine>(std::make_unique<RealClock>());
  Engine& engine = *pagina.engine;
#ifdef NDEBUG
  // A player's console gets the warnings and errors; the informational lines
  // (thousands in a match) stay out of it unless the address asks (log=info).
  if (Query("log") != "info") {
    Logger::Sink consola = engine.logger().SetSink({});
    engine.logger().SetSink([consola](LogLevel level, std::string_view linea) {
      if (level != LogLevel::Info) consola(level, linea);
    });
  }
#endif
  const std::string demo = Query("demo");
  std::string open = Query("open");
  if (!demo.empty() && open.empty()) open = "arcade:13";
  if (guardado) engine.SetPreferences(std::make_unique<WebPreferenceStore>(engine.logger()));
  else engine.SetPreferences(std::make_unique<MemoryPreferenceStore>());

  OpcionesPantalla pantalla;
  pantalla.idioma = Query("lang");
  if (!demo.empty()) pantalla.demo = std::atoi(demo.c_str());
  pantalla.despues = [&logger = engine.logger()](Scene& scene) {
    DireccionesOnline(scene, logger);
    // The board size the rival search asks for (3 to 15 dots a side).
    if (const std::string lado = Query("lado"); !lado.empty()) {
      const int n = std::atoi(lado.c_str());
      if (BuscarRivalOnline* b = ReferenciasEscenaOnline(scene).buscar.Get(); b && n >= 3 && n <= 15) b->Tamanio = n;
    }
    // A friend's invite link: the code is taken once the player is signed in.
    if (const std::string codigo = Query("partida"); !codigo.empty()) UnirseAlIniciarSesion(scene, codigo);
  };
  std::string error;
  // A browser: no quitting (a tab cannot close itself), so no rate-and-quit.
  engine.Service<DeviceService>().SetPlatform(DevicePlatform::WebGL);
  pagina.backend = std::make_unique<WebBackend>();
  // The layout measures with the browser's text before the first screen is built.
  pagina.backend->Attach(engine);
  if (!OpenScreen(engine, open, error, pantalla)) {
    engine.logger().Error("puntos: " + error);
    return;
  }
  pagina.backend->SetArt(std::make_unique<ArteWeb>());
  engine.SetBackend(pagina.backend.get());
  engine.Service<AudioService>().SetOutput(std::make_unique<WebAudioOutput>());
  UsarSondaEn(engine);
  pagina.espejo = std::make_unique<Espejo>(engine);
  UsarEspejoEn(engine);
  emscripten_request_animation_frame_loop(Cuadro, &pagina);
}

// The player's own game: the page's storage, once this tab holds it.
bool UsaGuardado() { return IsPlainMenu(Query("open")) && Query("demo").empty(); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void puntos_arrancar() {
  static bool arrancado = false;
  if (arrancado) return;
  arrancado = true;
  Arrancar(true);
}

int main() {
  // The page's assets are packed under /assets (see the build).
  setenv("PUNTOS_ASSETS_DIR", "/assets", 0);
  if (UsaGuardado()) puntos_tomar_guardado();
  else Arrancar(false);
  return 0;
}
