#include "app/web/Espejo.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/EscenaJuego.h"
#include "app/LineaTablero.h"
#include "app/escena/CursorLinea.h"
#include "board/Mensajes.h"
#include "board/Punto.h"
#include "board/Tablero.h"
#include "game/JuegoPuntosYRayas.h"
#include "game/UiJuegoPuntosYRayas.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

// The mirror in the page: a list of buttons inside the page's <main>,
// visually hidden but in the focus order and the accessibility tree, brought
// up to date when what can be pressed changes: the buttons still there stay
// (and keep the focus), the others go, new ones are added in place (when the
// focused one goes, the focus moves to the first line); and a polite live
// region for the announcements.
// clang-format off
EM_JS(void, puntos_espejo_botones, (const char* json), {
  const datos = JSON.parse(UTF8ToString(json));
  let espejo = document.getElementById("espejo");
  if (!espejo) {
    espejo = document.createElement("nav");
    espejo.id = "espejo";
    espejo.setAttribute("aria-label", "Puntos");
    espejo.className = "oculto";
    document.querySelector("main").append(espejo);
    // The arrows move the focus over the board's lines as they move the
    // desktop's highlighted line (the free line next to it that way); Enter
    // and Space press the focused button, Tab walks the buttons.
    const flechas = {ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3};
    espejo.addEventListener("keydown", (ev) => {
      const b = ev.target.closest("[data-linea]");
      if (!b || !(ev.key in flechas)) return;
      ev.preventDefault();
      const l = b.dataset.linea.split(",").map(Number);
      const siguiente = Module["_puntos_espejo_siguiente"](l[0], l[1], l[2], flechas[ev.key]);
      if (siguiente < 0) return;
      const destino = espejo.porClave.get(Math.floor(siguiente / 4096) + "," + Math.floor(siguiente / 2 % 2048) + "," + siguiente % 2);
      if (destino) destino.focus();
    });
  }
  const foco = document.activeElement && espejo.contains(document.activeElement) ? document.activeElement.dataset.clave : null;
  const pasarTexto = (f, t) => {
    const n = lengthBytesUTF8(t) + 1, p = _malloc(n);
    stringToUTF8(t, p, n);
    f(p);
    _free(p);
  };
  const viejos = espejo.porClave || new Map();
  const porClave = new Map();
  const uno = (clave, etiqueta, pulsar, marca) => {
    let b = viejos.get(clave);
    if (!b || b.textContent !== etiqueta) {
      b = document.createElement("button");
      b.textContent = etiqueta;
      b.dataset.clave = clave;
      b.dataset[marca] = clave;
      b.addEventListener("click", pulsar);
    }
    porClave.set(clave, b);
  };
  // No destructuring here: the build's JS minifier breaks it in for-of.
  for (const par of datos.botones) {
    const nombre = par[0];
    uno(nombre, par[1], () => pasarTexto(Module["_puntos_espejo_pulsar"], nombre), "boton");
  }
  // "Línea horizontal de (2, 1) a (3, 1)": the dots by column and row from 1.
  const punto = (c, f) => "(" + (c + 1) + ", " + (f + 1) + ")";
  for (const linea of datos.lineas) {
    const i = linea[0], j = linea[1], lado = linea[2];
    const clave = i + "," + j + "," + lado;
    const etiqueta = viejos.has(clave) ? viejos.get(clave).textContent
        : lado === 0 ? "Línea horizontal de " + punto(i, j) + " a " + punto(i + 1, j)
                     : "Línea vertical de " + punto(i, j) + " a " + punto(i, j + 1);
    uno(clave, etiqueta, (ev) => {
      if (ev.currentTarget.getAttribute("aria-disabled") !== "true") Module["_puntos_espejo_linea"](i, j, lado);
    }, "linea");
  }
  viejos.forEach((b, clave) => { if (porClave.get(clave) !== b) b.remove(); });
  let sitio = espejo.firstChild;
  porClave.forEach((b) => {
    if (b === sitio) sitio = sitio.nextSibling;
    else espejo.insertBefore(b, sitio);
  });
  espejo.porClave = porClave;
  const fuera = datos.turno ? "false" : "true";
  porClave.forEach((b) => {
    if (b.dataset.linea && b.getAttribute("aria-disabled") !== fuera) b.setAttribute("aria-disabled", fuera);
  });
  if (foco && !(document.activeElement && espejo.contains(document.activeElement))) {
    const igual = porClave.get(foco) || espejo.querySelector("[data-linea]");
    if (igual) igual.focus();
  }
});
EM_JS(void, puntos_espejo_anunciar, (const char* texto), {
  let vivo = document.getElementById("anuncios");
  if (!vivo) {
    vivo = document.createElement("div");
    vivo.id = "anuncios";
    vivo.className = "oculto";
    vivo.setAttribute("role", "status");
    vivo.setAttribute("aria-live", "polite");
    document.querySelector("main").append(vivo);
  }
  vivo.textContent = UTF8ToString(texto);
  (Module.puntos.anuncios = Module.puntos.anuncios || []).push(vivo.textContent);
});
// clang-format on

namespace puntos {

namespace {

Engine* reflejado = nullptr;     // the engine the mirror's presses reach
constexpr double kCadaMs = 150;  // how often the mirror looks at the scene

bool Mostrado(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

// Whether a tap at the button's middle reaches it: shown, not covered.
bool AlAlcance(Engine& engine, const Button& b) {
  const SceneObject& o = b.owner();
  const auto* rt = o.GetComponent<RectTransform>();
  if (!o.activeInHierarchy() || !rt || !b.IsInteractable()) return false;
  return UiRaycaster::HitAt(engine, rt->rect().center()) == &o;
}

std::string Etiqueta(const std::string& nombre, const Button& b) {
  if (const Text* t = b.owner().GetComponentInChildren<Text>(); t && !t->text.empty()) return t->text;
  const auto barra = nombre.rfind('/');
  return barra == std::string::npos ? nombre : nombre.substr(barra + 1);
}

// The seats' names: the player, and the computer or the other local players.
std::string Nombre(int asiento, bool contraCpu, bool inicio) {
  if (asiento == 0) return inicio ? "Tú" : "tú";
  if (contraCpu) return inicio ? "La CPU" : "CPU";
  return (inicio ? "El jugador " : "jugador ") + std::to_string(asiento + 1);
}

std::vector<int> Puntajes(const UiJuegoPuntosYRayas& ui, int asientos) {
  const std::string textos[] = {ui.getPuntosJugador1(), ui.getPuntosJugador2(), ui.getPuntosJugador3(),
                                ui.getPuntosJugador4()};
  std::vector<int> out;
  for (int a = 0; a < asientos && a < 4; ++a) out.push_back(std::atoi(textos[a].c_str()));
  return out;
}

}  // namespace

void Espejo::Actualizar(double ahoraMs) {
  if (ahoraMs - ultimo_ < kCadaMs) return;
  ultimo_ = ahoraMs;
  // The scene's references are looked up once: finding them walks the scene.
  if (!escena_) escena_ = std::make_unique<EscenaJuego>(ReferenciasEscenaJuego(engine_.scene()));
  const EscenaJuego& e = *escena_;

  // What can be pressed, as a signature: the reachable buttons' names, the
  // board's size, its drawn lines and whether the player may draw one. The
  // page is sent the labels only when it changed. Whether a shown button is
  // covered is asked of the UI's hit test only when the shown ones change (a
  // panel over others brings buttons of its own) or a second has passed.
  std::string activos;
  for (const auto& [nombre, ref] : e.botones) {
    if (const Button* b = ref.Get(); b && b->owner().activeInHierarchy() && b->IsInteractable()) {
      activos += nombre;
      activos += '\n';
    }
  }
  if (activos != activos_ || ahoraMs - probado_ >= 1000) {
    activos_ = activos;
    probado_ = ahoraMs;
    alcance_.clear();
    for (const auto& [nombre, ref] : e.botones)
      if (const Button* b = ref.Get(); b && AlAlcance(engine_, *b)) alcance_.push_back(nombre);
  }
  std::vector<std::pair<const std::string*, const Button*>> alcance;
  std::string firma;
  for (const std::string& nombre : alcance_) {
    const auto it = e.botones.find(nombre);
    if (it == e.botones.end() || !it->second) continue;
    alcance.emplace_back(&nombre, it->second.Get());
    firma += nombre;
    firma += '\n';
  }
  std::vector<std::array<int, 3>> libres;
  const Tablero* t = e.tablero.Get();
  const JuegoPuntosYRayas* juego = e.controlador.Get();
  // The scoreboard stays up under the menus: a match shows when none is over it.
  bool menu = false;
  for (const Ref<SceneObject>* panel : {&e.principal, &e.arcade, &e.desafios, &e.desafiosSeleccionar, &e.multijugador,
                                        &e.tienda, &e.lootBox, &e.ajustes})
    menu = menu || Mostrado(*panel);
  const bool enPartida = t && juego && Mostrado(e.marcador) && !menu && !t->Puntos.empty();
  const bool contraCpu = juego && (juego->ModoJuegoActual == JuegoPuntosYRayas::ModoJuego::arcade ||
                                   juego->ModoJuegoActual == JuegoPuntosYRayas::ModoJuego::desafio);
  const bool cubierto =
      Mostrado(e.pausa) || Mostrado(e.preguntaReinicio) || Mostrado(e.finJuego) || Mostrado(e.despedida);
  int dibujadas = 0;
  // The free lines stay in the mirror all match long (a screen reader keeps
  // its place among them); off the player's turn they are marked unavailable.
  const bool suTurno = enPartida && !t->TurnoBloqueado && !t->GamePlayPause && !t->EsperandoOponente &&
                       (!contraCpu || t->Turno() == 0) && !cubierto;
  if (enPartida) {
    const int n = t->x;
    for (int i = 0; i < n && static_cast<std::size_t>(i) < t->Puntos.size(); ++i) {
      for (int j = 0; j < n && static_cast<std::size_t>(j) < t->Puntos[i].size(); ++j) {
        const Punto* p = t->Puntos[i][j].Get();
        if (!p) continue;
        for (int lado = 0; lado < 2; ++lado) {
          if (lado == 0 ? i >= n - 1 : j >= n - 1) continue;
          if (lado == 0 ? p->EstaLadoActivo() : p->EstaArribaActivo()) ++dibujadas;
          else libres.push_back({i, j, lado});
        }
      }
    }
  }
  firma += std::to_string(enPartida ? t->x : 0) + ":" + std::to_string(dibujadas) + ":" +
           std::to_string(libres.size()) + (suTurno ? "+" : "-");
  if (firma != publicado_) {
    publicado_ = firma;
    nlohmann::json botones = nlohmann::json::array();
    for (const auto& [nombre, b] : alcance) botones.push_back({*nombre, Etiqueta(*nombre, *b)});
    nlohmann::json lineas = nlohmann::json::array();
    for (const auto& [i, j, lado] : libres) lineas.push_back({i, j, lado});
    puntos_espejo_botones(nlohmann::json{{"botones", botones}, {"lineas", lineas}, {"turno", suTurno}}.dump().c_str());
  }

  // What a player would see change: a new match, lines drawn, the turn, the end.
  if (!enPartida || !e.ui) {
    if (!Mostrado(e.finJuego)) {
      lineas_ = -1;
      fin_ = false;
    }
    return;
  }
  const std::vector<int> puntajes = Puntajes(*e.ui, t->LimiteJugadores());
  std::string marcador;
  for (std::size_t a = 0; a < puntajes.size(); ++a)
    marcador += (a ? ", " : "") + Nombre(static_cast<int>(a), contraCpu, false) + " " + std::to_string(puntajes[a]);
  const std::string turno = t->Turno() == 0 ? "tu turno" : "turno de " + Nombre(t->Turno(), contraCpu, false);
  std::string anuncio;
  if (Mostrado(e.finJuego) && !fin_) {
    fin_ = true;
    const bool gana = puntajes.size() > 1 && puntajes[0] > *std::max_element(puntajes.begin() + 1, puntajes.end());
    const bool empata = puntajes.size() > 1 && puntajes[0] == *std::max_element(puntajes.begin() + 1, puntajes.end());
    anuncio = "Fin de la partida; " + marcador + "; " + (gana ? "ganaste" : empata ? "empate" : "perdiste");
  } else if (fin_) {
    return;
  } else if (lineas_ < 0 || dibujadas < lineas_ || t->x != lado_) {
    // A new board: told once it has stood for one look (a match's board is
    // rebuilt at its size a frame or two after the scoreboard shows).
    nuevo_ = true;
  } else if (nuevo_) {
    nuevo_ = false;
    anuncio = "Partida de " + std::to_string(t->x) + " x " + std::to_string(t->x) + " puntos; " + turno;
  } else if (dibujadas > lineas_) {
    const int nuevas = dibujadas - lineas_;
    anuncio = Nombre(turno_ < 0 ? 0 : turno_, contraCpu, true) + (turno_ == 0 ? " dibujaste " : " dibujó ") +
              (nuevas == 1 ? std::string("una línea") : std::to_string(nuevas) + " líneas") + "; " + marcador + "; " +
              turno;
  } else if (t->Turno() != turno_) {
    anuncio = turno;
  }
  lineas_ = dibujadas;
  turno_ = t->Turno();
  lado_ = t->x;
  if (!anuncio.empty()) puntos_espejo_anunciar(anuncio.c_str());
}

void UsarEspejoEn(Engine& engine) { reflejado = &engine; }

}  // namespace puntos

using namespace puntos;

extern "C" {

EMSCRIPTEN_KEEPALIVE void puntos_espejo_pulsar(const char* nombre) {
  if (!reflejado) return;
  const EscenaJuego e = ReferenciasEscenaJuego(reflejado->scene());
  const auto it = e.botones.find(nombre);
  if (it == e.botones.end()) return;
  if (Button* b = it->second.Get(); b && AlAlcance(*reflejado, *b)) b->onClick.Invoke();
}

// The free line an arrow (0 left, 1 right, 2 up, 3 down) reaches from line
// (i, j, lado) of the board, as the keyboard's highlight would move: packed as
// i * 4096 + j * 2 + lado; -1 when none lies that way.
EMSCRIPTEN_KEEPALIVE int puntos_espejo_siguiente(int i, int j, int lado, int flecha) {
  if (!reflejado || flecha < 0 || flecha > 3) return -1;
  const Tablero* t = ReferenciasEscenaJuego(reflejado->scene()).tablero.Get();
  if (!t || !LineaTablero::Lista(*t)) return -1;
  constexpr CursorLinea::Direccion kFlechas[] = {CursorLinea::Direccion::Izquierda, CursorLinea::Direccion::Derecha,
                                                 CursorLinea::Direccion::Arriba, CursorLinea::Direccion::Abajo};
  const LineaTablero desde{i, j, lado == 0 ? Raya::LADO : Raya::ARRIBA};
  const std::optional<LineaTablero> l = CursorLinea::Siguiente(LineaTablero::Libres(*t), desde, kFlechas[flecha]);
  if (!l) return -1;
  return l->i * 4096 + l->j * 2 + (l->raya == Raya::LADO ? 0 : 1);
}

EMSCRIPTEN_KEEPALIVE void puntos_espejo_linea(int i, int j, int lado) {
  if (!reflejado) return;
  const EscenaJuego e = ReferenciasEscenaJuego(reflejado->scene());
  Tablero* t = e.tablero.Get();
  if (!t || i < 0 || j < 0 || static_cast<std::size_t>(i) >= t->Puntos.size() ||
      static_cast<std::size_t>(j) >= t->Puntos[i].size())
    return;
  Punto* p = t->Puntos[i][j].Get();
  if (!p) return;
  // As a tap on the line's bar: only a free line, then the board decides.
  if (lado == 0 && i < t->x - 1 && !p->EstaLadoActivo())
    p->owner().SendMessageUpwards(mensajes::kToqueLado, p->Ubicacion);
  if (lado == 1 && j < t->x - 1 && !p->EstaArribaActivo())
    p->owner().SendMessageUpwards(mensajes::kToqueArriba, p->Ubicacion);
}
}
