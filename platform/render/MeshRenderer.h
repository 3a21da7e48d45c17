#pragma once
// A mesh renderer: a rigid mesh drawn where its own object is (see Renderer
// for how it is drawn and how it is hidden).

#include "platform/render/Renderer.h"

namespace puntos {

class MeshRenderer final : public ComponentOf<MeshRenderer, Renderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::string meshName, std::string textureId, Color tint = {})
      : ComponentOf(std::move(meshName), std::move(textureId), tint) {}
};

}  // namespace puntos
