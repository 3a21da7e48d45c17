#pragma once
// Where a scene object sits: local position, rotation (Euler degrees) and
// scale relative to its parent. World placement is 2D affine: the rotation
// about z and the x/y scale compose down the hierarchy; z is summed, which is
// all a flat game needs for drawing order and camera distance.
//
// The hierarchy itself (parent and ordered children) belongs to the scene
// objects; Transform forwards to it so that code reads like an engine's.

#include <cstddef>

#include "platform/engine/Math.h"

namespace puntos {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& owner() const { return *owner_; }

  Vec3 localPosition;
  Vec3 localRotation;  // Euler degrees; only z turns world placement
  Vec3 localScale{1, 1, 1};

  // Hierarchy, forwarded to the scene objects.
  Transform* parent() const;
  std::size_t childCount() const;
  Transform& child(std::size_t index) const;
  // Moves the object under `parent` (null: to the scene root), as last child.
  // With keepWorld the world position stays where it was.
  void SetParent(Transform* parent, bool keepWorld = false);
  std::size_t siblingIndex() const;

  // Local-to-world matrix (x/y only).
  Affine2 LocalToWorld() const;
  // World position; z is the sum of the local z values up the hierarchy.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  // The world x/y scale (lossy under rotation, as engines' lossy scale).
  Vec2 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

 private:
  friend class SceneObject;
  SceneObject* owner_;
};

}  // namespace puntos
