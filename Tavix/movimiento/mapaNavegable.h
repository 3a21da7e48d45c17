#pragma once
// mapaNavegable: a route map. The route points are the objects below the
// tagged container on this object (its `contenedor`, or the container's own
// object) that carry a simpleTag "puntoRuta" and a simpleClick2D, in scene
// order; each point's press sensor is set to send "clickEnPuntoDeRuta" with
// its index (the sensors' delivery mode stays as authored: padre reaches
// this map from points below it). The first line renderer here or below draws the route, and
// `personajePrincipal` stands on point `posicionActual`.
//
// moverPuntoRuta(t) walks the character (through its movimiento2DTavix)
// straight from its point to point t and makes t the current point; asked
// for the point it is on, it reports "movimientoMapaCompleto" upward at once.
// An id that is no number or names no point is logged and ignored.
// clickEnPuntoDeRuta is left to the game that owns the map.

#include <cstdint>
#include <string>
#include <vector>

#include "Tavix/montaje/contenedorObjetosConTag.h"
#include "Tavix/montaje/simpleTag.h"
#include "Tavix/movimiento/movimiento2DTavix.h"
#include "platform/engine/Component.h"
#include "platform/render/LineRenderer.h"

namespace puntos {

class mapaNavegable final : public ComponentOf<mapaNavegable> {
 public:
  static constexpr const char* kTagPunto = "puntoRuta";

  mapaNavegable();

  Ref<contenedorObjetosConTag> contenedorTodosLosDesafios;
  std::vector<Ref<simpleTag>> todosLosDesafios;
  Ref<LineRenderer> ruta;
  Ref<SceneObject> personajePrincipal;
  Ref<movimiento2DTavix> personajeMovimiento;
  std::int32_t posicionActual = 0;

  void Awake() override;
  void Start() override { actualizarMapa(); }

  void actualizarMapa();
  void moverPuntoRuta(const std::string& nuevoId);
  void fijarPosicionActual(int posActual);
  void clickEnPuntoDeRuta(const std::string&) {}
  void movimientoCompleto();

 private:
  Vec3 PosicionDe(std::int32_t punto) const;
};

}  // namespace puntos
