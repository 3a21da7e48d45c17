#include "app/Guion.h"

#include <algorithm>
#include <memory>

#include "board/Punto.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

void Guion::Update() {
  // One step per frame at most: a tap is handled on the next frame.
  if (terminado()) return;
  if (pasos_[siguiente_](*this)) ++siguiente_;
}

const EscenaJuego& Guion::escena() {
  if (!conEscena_) {
    escena_ = ReferenciasEscenaJuego(owner().scene());
    conEscena_ = true;
  }
  return escena_;
}

bool Guion::TocarObjeto(SceneObject& objeto) {
  if (!objeto.activeInHierarchy()) return false;
  const auto* rt = objeto.GetComponent<RectTransform>();
  if (!rt) return false;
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

namespace {

Punto& Celda(const Tablero& t, int i, int j) { return *t.Puntos.at(i).at(j).Get(); }

bool Dibujada(const Tablero& t, const LineaGuion& l) {
  return l.modo == SensorRaya::Modo::Lado ? Celda(t, l.i, l.j).EstaLadoActivo() : Celda(t, l.i, l.j).EstaArribaActivo();
}

int Lados(const Tablero& t, int i, int j) {
  return Celda(t, i, j).EstaLadoActivo() + Celda(t, i, j + 1).EstaLadoActivo() + Celda(t, i, j).EstaArribaActivo() +
         Celda(t, i + 1, j).EstaArribaActivo();
}

// The boxes beside a line.
std::vector<std::pair<int, int>> Cajas(int n, const LineaGuion& l) {
  std::vector<std::pair<int, int>> out;
  if (l.modo == SensorRaya::Modo::Lado) {
    if (l.j < n - 1) out.push_back({l.i, l.j});
    if (l.j > 0) out.push_back({l.i, l.j - 1});
  } else {
    if (l.i < n - 1) out.push_back({l.i, l.j});
    if (l.i > 0) out.push_back({l.i - 1, l.j});
  }
  return out;
}

bool TableroListo(const Tablero* t) {
  if (!t || t->x < 2 || static_cast<int>(t->Puntos.size()) != t->x) return false;
  for (const auto& fila : t->Puntos) {
    if (static_cast<int>(fila.size()) != t->x) return false;
    for (const Ref<Punto>& p : fila)
      if (!p) return false;
  }
  return true;
}

}  // namespace

std::vector<LineaGuion> Guion::LineasLibres() {
  std::vector<LineaGuion> out;
  const Tablero* t = escena().tablero.Get();
  if (!TableroListo(t)) return out;
  const int n = t->x;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (i < n - 1 && !Celda(*t, i, j).EstaLadoActivo()) out.push_back({i, j, SensorRaya::Modo::Lado});
      if (j < n - 1 && !Celda(*t, i, j).EstaArribaActivo()) out.push_back({i, j, SensorRaya::Modo::Arriba});
    }
  return out;
}

int Guion::LineasTotales() {
  const Tablero* t = escena().tablero.Get();
  return TableroListo(t) ? 2 * t->x * (t->x - 1) : 0;
}

std::optional<LineaGuion> Guion::ElegirLinea() {
  const std::vector<LineaGuion> libres = LineasLibres();
  if (libres.empty()) return std::nullopt;
  const Tablero& t = *escena().tablero;
  const int n = t.x;
  for (const LineaGuion& l : libres)
    for (auto [i, j] : Cajas(n, l))
      if (Lados(t, i, j) == 3) return l;
  std::vector<LineaGuion> seguras;
  for (const LineaGuion& l : libres) {
    bool segura = true;
    for (auto [i, j] : Cajas(n, l)) segura = segura && Lados(t, i, j) < 2;
    if (segura) seguras.push_back(l);
  }
  const std::vector<LineaGuion>& de = seguras.empty() ? libres : seguras;
  azar_ = azar_ * 1103515245u + 12345u;  // the script's own fixed sequence
  return de[(azar_ >> 8) % de.size()];
}

bool Guion::PuedeJugar() {
  const EscenaJuego& e = escena();
  const Tablero* t = e.tablero.Get();
  if (!TableroListo(t) || t->TurnoBloqueado || t->GamePlayPause) return false;
  for (const Ref<SceneObject>& panel : {e.principal, e.finJuego, e.carga, e.anuncio, e.despedida})
    if (panel && panel->activeInHierarchy()) return false;
  return e.marcador && e.marcador->activeInHierarchy();
}

bool Guion::TocarLinea(const LineaGuion& l) {
  const EscenaJuego& e = escena();
  const Tablero* t = e.tablero.Get();
  if (!TableroListo(t) || !e.camara || Dibujada(*t, l)) return false;
  const float s = t->TamanioX / static_cast<float>(t->x - 1);
  Vec2 mundo{s * static_cast<float>(l.i) - t->desplazamiento, s * static_cast<float>(l.j) - t->desplazamiento};
  if (l.modo == SensorRaya::Modo::Lado) mundo.x += s / 2;
  else mundo.y += s / 2;
  const Vec2 punto = e.camara->WorldToScreen(mundo, engine().screenSize());
  if (UiRaycaster::HitAt(engine(), punto)) return false;
  Vec2 w;
  SceneObject* zona = WorldRaycaster().Raycast(engine(), punto, w);
  const SensorRaya* sensor = zona ? zona->GetComponent<SensorRaya>() : nullptr;
  const Punto* celda = zona ? zona->GetComponentInParent<Punto>() : nullptr;
  if (!sensor || !celda || sensor->SensorDetectaToque != l.modo || celda->Ubicacion.x != static_cast<float>(l.i) ||
      celda->Ubicacion.y != static_cast<float>(l.j))
    return false;
  engine().input().Tap(punto, 1);
  return true;
}

namespace guion {

Guion::Paso Tocar(std::string boton, double limite) {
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
  auto ultimo = std::make_shared<double>(-1e9);
  return [asientos = std::move(asientos), ritmo, basta = std::move(basta), ultimo](Guion& g) {
    const EscenaJuego& e = g.escena();
    if (e.finJuego && e.finJuego->activeInHierarchy()) return true;
    if (basta(g)) return true;
    if (!g.PuedeJugar()) return false;
    const int turno = e.tablero->Turno;
    const bool mio = std::find(asientos.begin(), asientos.end(), -1) != asientos.end() ||
                     std::find(asientos.begin(), asientos.end(), turno) != asientos.end();
    const double ahora = g.engine().time();
    if (!mio || ahora - *ultimo < ritmo) return false;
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
    if (e.carga && e.carga->activeInHierarchy()) {
      g.TocarBoton("Carga/Continuar");
      return false;
    }
    (*jugar)(g);
    return false;
  };
}

}  // namespace guion

}  // namespace puntos
