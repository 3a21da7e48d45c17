#pragma once
// What the mesh renderers share: the look of a piece of the world drawn from
// a mesh, as data only. Our world renderer draws every mesh as a textured
// quad: a unit quad centred on its placing transform's origin, sized, turned
// and placed by that transform (as a Sprite is), showing the material's
// texture `texture` (an art id; "" is a plain rectangle) tinted by `color`.
// Renderers draw with sprites and lines by sorting order, then scene order.
//
// The enabled switch (SetEnabled) is what hides and shows a renderer: a
// switched-off renderer draws nothing while its object stays active, keeps
// receiving messages and is still found by GetComponentsInChildren.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class Renderer : public Component {
 public:
  std::string mesh;     // the mesh's name, kept for the scene; drawn as a quad
  std::string texture;  // art id of the material's texture
  Color color;          // the material's tint
  int sortingOrder = 0;

  // The transform that places the quad on the screen.
  virtual const Transform& placement() const;

 protected:
  Renderer() = default;
  Renderer(std::string meshName, std::string textureId, Color tint)
      : mesh(std::move(meshName)), texture(std::move(textureId)), color(tint) {}
  Renderer(const Renderer&) = default;
};

}  // namespace puntos
