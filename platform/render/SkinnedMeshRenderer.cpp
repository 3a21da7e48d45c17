/*
 * Resolves the root bone on each call, falling back to the object's own transform.
 */
#include "platform/render/SkinnedMeshRenderer.h"

namespace puntos {

const Transform& SkinnedMeshRenderer::placement() const {
  if (const SceneObject* bone = rootBone.Get()) return bone->transform();
  return transform();
}

}  // namespace puntos
