/*
 * Builds a route from tagged scene objects and moves a character between its points. Rebuilding
 * the map fills the point list, numbers the sensors, redraws the line and places the character; a
 * move request then looks its target up in that list by the same number. The list and
 * posicionActual are the shared state, so a rebuild has to come before a move can be accepted. The
 * walk itself is left to the character's mover, whose arrival message is received here and passed
 * upward.
 */
#include "Tavix/movimiento/mapaNavegable.h"

#include <algorithm>
#include <charconv>

#include "Tavix/Mensajes.h"
#include "Tavix/sensores/simpleClick2D.h"
#include "platform/engine/Engine.h"

namespace puntos {

mapaNavegable::mapaNavegable() {
  receive(mensajes::kActualizarMapa, &mapaNavegable::actualizarMapa);
  receive(mensajes::kMoverPuntoRuta, &mapaNavegable::moverPuntoRuta);
  receive(mensajes::kFijarPosicionActual, &mapaNavegable::fijarPosicionActual);
  receive(mensajes::kClickEnPuntoDeRuta, &mapaNavegable::clickEnPuntoDeRuta);
  receive(mensajes::kMovimientoCompleto, &mapaNavegable::movimientoCompleto);
}

void mapaNavegable::Awake() {
  contenedorTodosLosDesafios = owner().GetComponent<contenedorObjetosConTag>();
  ruta = owner().GetComponentInChildren<LineRenderer>(true);
  if (SceneObject* p = personajePrincipal.Get()) personajeMovimiento = p->GetComponent<movimiento2DTavix>();
}

// The index is not checked here: callers must pass 0 to size - 1, and the point's object must
// still exist.
Vec3 mapaNavegable::PosicionDe(std::int32_t punto) const {
  return todosLosDesafios[static_cast<std::size_t>(punto)]->owner().transform().position();
}

void mapaNavegable::actualizarMapa() {
  // Emptied before the container check, so a map without a container has no points and
  // moverPuntoRuta refuses each id.
  todosLosDesafios.clear();
  contenedorObjetosConTag* contenedor = contenedorTodosLosDesafios.Get();
  if (!contenedor) {
    log().Warning("mapaNavegable on '" + owner().name() + "' has no tagged container");
    return;
  }
  SceneObject& raiz = contenedor->contenedor ? *contenedor->contenedor : contenedor->owner();
  for (simpleTag* tag : raiz.GetComponentsInChildren<simpleTag>()) {
    if (tag->tagScript != kTagPunto) continue;
    simpleClick2D* sensor = tag->owner().GetComponent<simpleClick2D>();
    if (!sensor) continue;
    sensor->metedo = mensajes::kClickEnPuntoDeRuta;
    sensor->usarID = true;
    // The size before the append is the index this tag is about to get: the first point becomes
    // "0", the second "1". Skipped tags use up no number.
    sensor->id = std::to_string(todosLosDesafios.size());
    todosLosDesafios.emplace_back(*tag);
  }
  if (LineRenderer* linea = ruta.Get()) {
    linea->useWorldSpace = true;
    linea->points.clear();
    for (std::size_t i = 0; i < todosLosDesafios.size(); ++i)
      linea->points.push_back(PosicionDe(static_cast<std::int32_t>(i)));
  }
  // With no points ultimo would be -1, and std::clamp needs its lower bound not to exceed the
  // upper one.
  if (todosLosDesafios.empty()) return;
  const auto ultimo = static_cast<std::int32_t>(todosLosDesafios.size()) - 1;
  // With 5 points ultimo is 4, so a stored 7 becomes 4 and -2 becomes 0.
  if (posicionActual < 0 || posicionActual > ultimo) {
    log().Warning("mapaNavegable: point " + std::to_string(posicionActual) + " is not on the route; using " +
                  std::to_string(std::clamp(posicionActual, 0, ultimo)));
    posicionActual = std::clamp(posicionActual, 0, ultimo);
  }
  if (SceneObject* p = personajePrincipal.Get()) p->transform().SetPosition(PosicionDe(posicionActual));
}

void mapaNavegable::fijarPosicionActual(int posActual) {
  // Stored unchecked, since the rebuild clamps it; if no points are found it stays as given.
  posicionActual = posActual;
  actualizarMapa();
}

void mapaNavegable::moverPuntoRuta(const std::string& nuevoId) {
  int t = 0;
  const char* fin = nuevoId.data() + nuevoId.size();
  const auto [ptr, ec] = std::from_chars(nuevoId.data(), fin, t);
  // ptr != fin refuses trailing text such as "3a"; "-1" does parse and is stopped by the range
  // test. With 4 points "3" is the last id accepted.
  if (ec != std::errc{} || ptr != fin || t < 0 || t >= static_cast<int>(todosLosDesafios.size())) {
    log().Warning("mapaNavegable: no route point '" + nuevoId + "'");
    return;
  }
  // A valid t means the list is not empty, so the last rebuild has already brought posicionActual
  // into range, provided nothing wrote the field directly since.
  const std::int32_t a = posicionActual;
  if (a == t) {
    movimientoCompleto();
    return;
  }
  if (movimiento2DTavix* mover = personajeMovimiento.Get()) {
    mover->mover2D(PosicionDe(a), PosicionDe(t));
  } else if (SceneObject* p = personajePrincipal.Get()) {
    p->transform().SetPosition(PosicionDe(t));  // nothing to walk with: there at once
  }
  // The character ends on t, so t is where it stands.
  posicionActual = t;
}

void mapaNavegable::movimientoCompleto() { owner().SendMessageUpwards(mensajes::kMovimientoMapaCompleto); }

}  // namespace puntos
