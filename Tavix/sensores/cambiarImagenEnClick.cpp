/*
 * Steps through a list of sprite ids, one per press; Start looks up the renderer that
 * OnPointerDown writes to.
 */
#include "Tavix/sensores/cambiarImagenEnClick.h"

#include "platform/engine/Engine.h"

namespace puntos {

void cambiarImagenEnClick::Start() {
  spriteRender = owner().GetComponent<Sprite>();
  index_ = 0;
  if (!spriteRender) log().Warning("cambiarImagenEnClick on '" + owner().name() + "' has no sprite renderer");
  if (sprite.empty()) log().Warning("cambiarImagenEnClick on '" + owner().name() + "' has no sprites");
}

void cambiarImagenEnClick::OnPointerDown(const PointerEvent&) {
  if (sprite.empty() || !spriteRender) return;
  ++index_;
  // With three sprites index_ runs 1, 2, 0; the bounds check also covers a value set from outside.
  if (index_ >= static_cast<std::int32_t>(sprite.size()) || index_ < 0) index_ = 0;
  spriteRender->sprite = sprite[static_cast<std::size_t>(index_)];
}

}  // namespace puntos
