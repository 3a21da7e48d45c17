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
  // Rotation helpers, in degrees. The flat world turns about z only, so the
  // world rotation is the sum of the z angles up the hierarchy.
  float rotation() const;  // world z angle
  void SetRotation(float worldDegrees);
  // Adds Euler degrees to the local rotation (about the object's own axes).
  void Rotate(Vec3 eulerDegrees) { localRotation = localRotation + eulerDegrees; }
  // Turns the object by `degrees` about the z axis through a world point: its
  // position goes round the point and its rotation turns with it.
  void RotateAround(Vec2 worldPoint, float degrees);
  // Turns the object about z so that its forward axis points at `target`.
  // Forward is the object's local x axis (right), up its local y axis.
  void LookAt(Vec2 target);
  Vec2 forward() const;
  Vec2 up() const;

  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

 private:
  friend class SceneObject;
  SceneObject* owner_;
};

}  // namespace puntos
