#pragma once
// A skinned mesh renderer: a mesh that follows a skeleton. The skeleton's
// root bone, when set and alive, places the quad (so moving, turning or
// scaling the bone moves the mesh); without one the mesh is drawn where its
// own object is. See Renderer for how it is drawn and how it is hidden.
// The root bone is a Ref, so a template copy of a character keeps its mesh
// on the copy's own bone.

#include "platform/render/Renderer.h"

namespace puntos {

class SkinnedMeshRenderer final : public ComponentOf<SkinnedMeshRenderer, Renderer> {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(std::string meshName, std::string textureId, Color tint = {})
      : ComponentOf(std::move(meshName), std::move(textureId), tint) {}

  Ref<SceneObject> rootBone;

  const Transform& placement() const override;
};

}  // namespace puntos
