#include "app/LineaTablero.h"

#include "Tavix/sensores/SensorDraw.h"
#include "board/Punto.h"
#include "board/SensorRaya.h"
#include "board/Tablero.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

namespace {

const Punto& Celda(const Tablero& t, int i, int j) { return *t.Puntos.at(i).at(j).Get(); }

}  // namespace

bool LineaTablero::Lista(const Tablero& t) {
  if (t.x < 2 || t.y < 2 || static_cast<int>(t.Puntos.size()) != t.x) return false;
  for (const auto& fila : t.Puntos) {
    if (static_cast<int>(fila.size()) != t.y) return false;
    for (const Ref<Punto>& p : fila)
      if (!p) return false;
  }
  return true;
}

std::vector<LineaTablero> LineaTablero::Libres(const Tablero& t) {
  std::vector<LineaTablero> out;
  for (int i = 0; i < t.x; ++i) {
    for (int j = 0; j < t.y; ++j) {
      if (i < t.x - 1 && !Celda(t, i, j).EstaLadoActivo()) out.push_back({i, j, Raya::LADO});
      if (j < t.y - 1 && !Celda(t, i, j).EstaArribaActivo()) out.push_back({i, j, Raya::ARRIBA});
    }
  }
  return out;
}

bool LineaTablero::Dibujada(const Tablero& t) const {
  const Punto& c = Celda(t, i, j);
  return raya == Raya::LADO ? c.EstaLadoActivo() : c.EstaArribaActivo();
}

std::vector<Caja> LineaTablero::Cajas(const Tablero& t) const {
  // A Lado line is the bottom of box (i, j) and the top of box (i, j - 1); an Arriba
  // line the left side of box (i, j) and the right side of box (i - 1, j).
  std::vector<Caja> out;
  if (raya == Raya::LADO) {
    if (j < t.y - 1) out.push_back({i, j});
    if (j > 0) out.push_back({i, j - 1});
  } else {
    if (i < t.x - 1) out.push_back({i, j});
    if (i > 0) out.push_back({i - 1, j});
  }
  return out;
}

Vec2 LineaTablero::EnMundo(const Tablero& t) const {
  const float s = t.TamanioX / static_cast<float>(t.x - 1);
  Vec2 mundo{s * static_cast<float>(i) - t.desplazamiento, s * static_cast<float>(j) - t.desplazamiento};
  (raya == Raya::LADO ? mundo.x : mundo.y) += s / 2;
  return mundo;
}

Vec2 LineaTablero::EnPantalla(const Tablero& t, const Camera& camara, Vec2 pantalla) const {
  return camara.WorldToScreen(EnMundo(t), pantalla);
}

bool LineaTablero::Alcanza(Engine& engine, Vec2 punto) const {
  if (UiRaycaster::HitAt(engine, punto)) return false;
  Vec2 mundo;
  SceneObject* zona = WorldRaycaster().Raycast(engine, punto, mundo);
  // On a zoomable board the gesture area over it takes the press and passes
  // a tap on to the zone below.
  if (zona && zona->GetComponent<SensorDraw>()) zona = WorldRaycaster::HitAt(engine, punto, zona);
  const SensorRaya* sensor = zona ? zona->GetComponent<SensorRaya>() : nullptr;
  const Punto* celda = zona ? zona->GetComponentInParent<Punto>() : nullptr;
  return sensor && celda && SensorRaya::RayaDe(sensor->SensorDetectaToque) == raya &&
         celda->Ubicacion.x == static_cast<float>(i) && celda->Ubicacion.y == static_cast<float>(j);
}

int LadosDibujados(const Tablero& t, int i, int j) {
  return Celda(t, i, j).EstaLadoActivo() + Celda(t, i, j + 1).EstaLadoActivo() + Celda(t, i, j).EstaArribaActivo() +
         Celda(t, i + 1, j).EstaArribaActivo();
}

}  // namespace puntos
