#pragma once
// A camera looking along +z at the plane z = 0. Orthographic cameras show
// 2 * orthographicSize world units of height; perspective ones show what their
// vertical field of view covers at their distance from the plane. The main
// camera is the one tagged "MainCamera", else the first camera in the scene.

#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace puntos {

class Camera final : public ComponentOf<Camera> {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the visible height, world units
  float fieldOfView = 60;      // vertical, degrees
  Color background = Color::FromRgb(0x1d2b3a);
  // Screen pixels the world shows through; empty: the whole screen.
  Rect clipRect{};

  // Half the visible height and width on the plane z = 0.
  Vec2 HalfExtents(Vec2 screenSize) const;
  Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;

  static Camera* Main(const Scene& scene);

  // Makes world pointer input see through the main camera.
  void Awake() override;
};

}  // namespace puntos
