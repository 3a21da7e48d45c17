/*
 * Runs a list of steps one after another, calling the current step each frame and moving on when
 * it returns true. The factories in the guion namespace build those steps as closures that keep
 * their own clocks and counters, and they act on the scene through the script's methods. Those
 * methods read the board and the panels, pick a line or a button, and end in a tap queued at a
 * screen point. A tap that cannot be made yet returns false, so the step tries again on a later
 * frame.
 */
#include "app/Guion.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

void Guion::Update() {
  // One step per frame at most: a tap is handled on the next frame.
  if (terminado()) return;
  if (pasos_[siguiente_](*this)) ++siguiente_;
}

// The references are looked up on the first call and kept from then on, so the scene has to be
// built before a step first asks for them.
const EscenaJuego& Guion::escena() {
  if (!conEscena_) {
    escena_ = ReferenciasEscenaJuego(owner().scene());
    conEscena_ = true;
  }
  return escena_;
}

// Remembers a single object, so asking about another one, or skipping a frame, starts the wait
// again. First asked on frame 10 it answers false, on frame 11 true; asked next on frame 13, it
// starts over and answers false.
bool Guion::Dispuesto(SceneObject& objeto) {
  const long ahora = engine().frameCount();
  if (visto_.Get() != &objeto || vistoHasta_ + 1 < ahora) {
    visto_ = Ref<SceneObject>(&objeto);
    vistoDesde_ = ahora;
  }
  vistoHasta_ = ahora;
  return vistoDesde_ < ahora;
}

bool Guion::TocarObjeto(SceneObject& objeto) {
  // Comes before Dispuesto so that frames in which the object is hidden do not count as seen.
  if (!objeto.activeInHierarchy()) return false;
  const auto* rt = objeto.GetComponent<RectTransform>();
  if (!rt || !Dispuesto(objeto)) return false;
  const Vec2 punto = rt->rect().center();
  Vec2 mundo;
  if (UiRaycaster().Raycast(engine(), punto, mundo) != &objeto) return false;
  engine().input().Tap(punto, 1);
  return true;
}

bool Guion::TocarBoton(const std::string& nombre) {
  const auto it = escena().botones.find(nombre);
  if (it == escena().botones.end() || !it->second) {
    log().Error("guion: no button " + nombre);
    return true;  // nothing to wait for
  }
  Button& b = *it->second;
  if (!b.IsInteractable()) return false;
  return TocarObjeto(b.owner());
}

std::vector<LineaGuion> Guion::LineasLibres() {
  const Tablero* t = escena().tablero.Get();
  if (!t || !LineaTablero::Lista(*t)) return {};
  return LineaTablero::Libres(*t);
}

int Guion::LineasTotales() {
  const Tablero* t = escena().tablero.Get();
  // x and y count dots, not boxes: a 3 by 3 board has 3*2 + 2*3 = 12 lines. The result is 0 until
  // the board is ready.
  return t && LineaTablero::Lista(*t) ? t->x * (t->y - 1) + (t->x - 1) * t->y : 0;
}

std::optional<LineaGuion> Guion::ElegirLinea() {
  const std::vector<LineaGuion> libres = LineasLibres();
  if (libres.empty()) return std::nullopt;
  const Tablero& t = *escena().tablero;
  for (const LineaGuion& l : libres)
    for (const Caja& c : l.Cajas(t))
      if (LadosDibujados(t, c.i, c.j) == 3) return l;
  std::vector<LineaGuion> seguras;
  for (const LineaGuion& l : libres) {
    bool segura = true;
    // A line is kept only if every box it touches has at most one side drawn. A box with two sides
    // would get its third and be open for the next player to close.
    for (const Caja& c : l.Cajas(t)) segura = segura && LadosDibujados(t, c.i, c.j) < 2;
    if (segura) seguras.push_back(l);
  }
  const std::vector<LineaGuion>& de = seguras.empty() ? libres : seguras;
  // Unsigned arithmetic wraps on overflow, which the sequence relies on. The shift below drops the
  // low bits, which repeat after short cycles in this kind of generator.
  azar_ = azar_ * 1103515245u + 12345u;  // the script's own fixed sequence
  return de[(azar_ >> 8) % de.size()];
}

bool Guion::PuedeJugar() {
  const EscenaJuego& e = escena();
  const Tablero* t = e.tablero.Get();
  if (!t || !LineaTablero::Lista(*t) || t->TurnoBloqueado || t->GamePlayPause) return false;
  for (const Ref<SceneObject>& panel : {e.principal, e.finJuego, e.anuncio, e.despedida})
    if (panel && panel->activeInHierarchy()) return false;
  return e.marcador && e.marcador->activeInHierarchy();
}

bool Guion::TocarLinea(const LineaGuion& l) {
  const EscenaJuego& e = escena();
  const Tablero* t = e.tablero.Get();
  if (!t || !LineaTablero::Lista(*t) || !e.camara || l.Dibujada(*t)) return false;
  const Vec2 punto = l.EnPantalla(*t, *e.camara, engine().screenSize());
  if (!l.Alcanza(engine(), punto)) return false;
  engine().input().Tap(punto, 1);
  return true;
}

namespace guion {

Guion::Paso Tocar(std::string boton, double limite) {
  // Held by shared pointer so that copies of the step share one start time, set on the first run
  // rather than when the script is built. A step that has run therefore keeps its old start.
  auto desde = std::make_shared<std::optional<double>>();
  return [boton = std::move(boton), limite, desde](Guion& g) {
    const double ahora = g.engine().time();
    if (!*desde) *desde = ahora;
    if (g.TocarBoton(boton)) return true;
    if (ahora - **desde < limite) return false;
    g.log().Error("guion: " + boton + " did not come on screen");
    return true;
  };
}

Guion::Paso Esperar(double segundos) {
  auto desde = std::make_shared<std::optional<double>>();
  return [segundos, desde](Guion& g) {
    const double ahora = g.engine().time();
    if (!*desde) *desde = ahora;
    return ahora - **desde >= segundos;
  };
}

Guion::Paso Hasta(std::function<bool(const EscenaJuego&)> condicion, double limite, std::string que) {
  auto desde = std::make_shared<std::optional<double>>();
  return [condicion = std::move(condicion), limite, que = std::move(que), desde](Guion& g) {
    const double ahora = g.engine().time();
    if (!*desde) *desde = ahora;
    if (condicion(g.escena())) return true;
    if (ahora - **desde < limite) return false;
    g.log().Error("guion: still waiting for " + que);
    return true;
  };
}

Guion::Paso Jugar(std::vector<int> asientos, double ritmo, std::function<bool(Guion&)> basta) {
  // Far enough in the past that the first line is not held back by the rhythm.
  auto ultimo = std::make_shared<double>(-1e9);
  return [asientos = std::move(asientos), ritmo, basta = std::move(basta), ultimo](Guion& g) {
    const EscenaJuego& e = g.escena();
    if (e.finJuego && e.finJuego->activeInHierarchy()) return true;
    if (basta(g)) return true;
    if (!g.PuedeJugar()) return false;
    const int turno = e.tablero->Turno();
    const bool mio = std::find(asientos.begin(), asientos.end(), -1) != asientos.end() ||
                     std::find(asientos.begin(), asientos.end(), turno) != asientos.end();
    const double ahora = g.engine().time();
    if (!mio || ahora - *ultimo < ritmo) return false;
    // The time moves only when a tap went out, so a failed one is retried on the next frame,
    // possibly with another line.
    if (const std::optional<LineaGuion> l = g.ElegirLinea(); l && g.TocarLinea(*l)) *ultimo = ahora;
    return false;
  };
}

Guion::Paso Demostracion(int partidas, double ritmo) {
  auto jugadas = std::make_shared<int>(0);
  auto jugar = std::make_shared<Guion::Paso>(Jugar({0}, ritmo, [](Guion&) { return false; }));
  auto enFin = std::make_shared<bool>(false);
  return [partidas, jugadas, jugar, enFin, ritmo](Guion& g) {
    const EscenaJuego& e = g.escena();
    if (e.finJuego && e.finJuego->activeInHierarchy()) {
      // The end screen stays up for several frames; the flag counts the match once while the
      // restart button is tried on each of them.
      if (!*enFin) {
        *enFin = true;
        ++*jugadas;
        g.log().Info("demo: match " + std::to_string(*jugadas) + " over");
        if (partidas > 0 && *jugadas >= partidas) {
          g.engine().Quit();
          return true;
        }
      }
      g.TocarBoton("Fin/Reiniciar");
      return false;
    }
    if (*enFin) {
      // A new match: a fresh player step.
      *enFin = false;
      *jugar = Jugar({0}, ritmo, [](Guion&) { return false; });
    }
    (*jugar)(g);
    return false;
  };
}

}  // namespace guion

}  // namespace puntos
