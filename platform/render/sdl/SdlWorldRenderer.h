#pragma once
// Turns the world objects seen by the main camera into draw commands: the
// camera's background, then Sprites, mesh renderers (MeshRenderer,
// SkinnedMeshRenderer), LineRenderers, live particles and TextMeshes by
// sorting order (TextMeshes count as order 0), ties in scene order. Only
// enabled components of active objects draw.
//
// A sprite, like a mesh renderer's textured quad, is a unit quad centred on its object's origin: the object's world
// transform sizes it (x/y scale), turns it (z rotation) and places it. Line
// widths and text sizes are world units, converted with the camera's pixels
// per world unit. Without a camera nothing of the world is drawn and the
// background is the game's slate.

#include <cstdint>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/TextShaper.h"
#include "platform/render/sdl/DrawList.h"

namespace puntos {

// Where a unit quad on `object` shows: its unturned screen rectangle centred
// on the object's origin, and its clockwise angle on the screen.
struct ScreenQuad {
  Rect rect;
  float angle = 0;
};
ScreenQuad PlaceUnitQuad(const Camera& camera, const Transform& object, Vec2 screenSize);

class SdlWorldRenderer {
 public:
  // `text` renders and measures the TextMeshes.
  explicit SdlWorldRenderer(TextShaper& text) : text_(text) {}

  // Sets the list's background and appends the world's commands.
  void Collect(const Scene& scene, Vec2 screenSize, DrawList& out);

 private:
  enum class Kind { Sprite, Line, Particles, TextMesh, Mesh };
  struct Drawn {
    const SceneObject* object;
    const Component* component;
    Kind kind;
  };
  // The drawing components of the active objects, in tree order; found
  // again only when the scene's tree or an object's components changed.
  const std::vector<Drawn>& DrawnOf(const Scene& scene);

  TextShaper& text_;
  std::vector<Drawn> drawn_;
  std::uint64_t scene_ = 0, structure_ = 0, components_ = 0;
};

}  // namespace puntos
