/*
 * Places a renderer by its own object's transform unless a subclass overrides it.
 */
#include "platform/render/Renderer.h"

namespace puntos {

const Transform& Renderer::placement() const { return transform(); }

}  // namespace puntos
