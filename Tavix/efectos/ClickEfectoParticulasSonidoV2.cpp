/*
 * Parses the text `id` afresh on each press, before any effect is messaged, so a bad one stops the
 * whole press.
 */
#include "Tavix/efectos/ClickEfectoParticulasSonidoV2.h"

#include <charconv>

#include "platform/engine/Logger.h"
#include "platform/montaje/Mensajes.h"

namespace puntos {

void ClickEfectoParticulasSonidoV2::OnPointerDown(const PointerEvent&) {
  if (!Version1) return;
  int numero = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), numero);
  // Comparing `end` refuses partial reads: "7a" parses as 7 but stops before the "a".
  if (ec != std::errc() || end != id.data() + id.size() || id.empty()) {
    log().Warning("id de efecto no es un numero: " + id);
    return;
  }
  for (const Ref<SceneObject>& efecto : Efectos) {
    if (SceneObject* o = efecto.Get()) o->SendMessage(mensajes::kActivarEfecto, numero);
  }
}

}  // namespace puntos
