#pragma once
// 2D colliders: the shapes that world pointer input hits and that the physics
// step tests for trigger contacts (see Physics2D). The shape lives in the
// object's local space, so position, rotation and scale of the transform move
// and size it. A circle takes the larger of the two world scales.

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"

namespace puntos {

class Collider2D : public Component {
 public:
  // Whether a world point is inside the shape.
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // Whether the two shapes overlap in the world; touching counts.
  bool Overlaps(const Collider2D& other) const;

  Vec2 offset;
  // A trigger reports contacts and is not a solid shape.
  bool isTrigger = false;

 protected:
  // The shape in world space: a circle, or a convex quad (corners in order).
  struct WorldShape {
    bool circle = false;
    Vec2 center;
    float radius = 0;
    std::array<Vec2, 4> corners{};
  };
  virtual WorldShape Shape() const = 0;
};

class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  bool OverlapPoint(Vec2 world) const override;
  Vec2 size{1, 1};

 protected:
  WorldShape Shape() const override;
};

class CircleCollider2D final : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  bool OverlapPoint(Vec2 world) const override;
  float radius = 0.5f;

 protected:
  WorldShape Shape() const override;
};

// How screen pixels map to world units: an engine service that the render
// layer's camera sets (the engine knows no cameras). Without it, a pixel is a
// world unit.
class WorldView {
 public:
  virtual ~WorldView() = default;
  virtual Vec2 ScreenToWorld(Engine& engine, Vec2 screen) const = 0;
};

// Hits the collider under the pointer that is nearest the camera (smallest
// world z); among equals the one met last in scene order, which draws on top.
class WorldRaycaster final : public PointerRaycaster {
 public:
  static constexpr int kPriority = 100;  // after the UI's raycaster
  SceneObject* Raycast(Engine& engine, Vec2 screen, Vec2& world) override;
  // The same, passing over the colliders of `skip`: what lies under a layer
  // that catches the pointer first (a gesture area over a board).
  static SceneObject* HitAt(Engine& engine, Vec2 screen, const SceneObject* skip = nullptr);

 private:
  static SceneObject* Nearest(Engine& engine, Vec2 world, const SceneObject* skip);
};

}  // namespace puntos
