/*
 * Works out 2D world placement from local values by walking up the parents on each call. Nothing
 * is cached, so a changed local field shows at once in everything below. Hierarchy calls go to the
 * owning SceneObject, and setters that take world values convert them through the parent before
 * storing them locally.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/SceneObject.h"

namespace puntos {

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

std::size_t Transform::childCount() const { return owner_->childCount(); }

Transform& Transform::child(std::size_t index) const { return owner_->child(index).transform(); }

void Transform::SetParent(Transform* parent, bool keepWorld) {
  owner_->SetParent(parent ? &parent->owner() : nullptr, keepWorld);
}

std::size_t Transform::siblingIndex() const { return owner_->siblingIndex(); }

Affine2 Transform::LocalToWorld() const {
  const Affine2 local = Affine2::Trs(localPosition.xy(), localRotation.z, {localScale.x, localScale.y});
  const Transform* p = parent();
  return p ? p->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition;
  // The parent's matrix, not its own: an object's rotation and scale do not move its own origin.
  const Vec2 xy = p->LocalToWorld().Apply(localPosition.xy());
  return {xy.x, xy.y, p->position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    localPosition = world;
    return;
  }
  const Vec2 xy = p->LocalToWorld().Inverse().Apply(world.xy());
  // World z is a plain sum, so z 5 under a parent at world z 2 is stored as 3.
  localPosition = {xy.x, xy.y, world.z - p->position().z};
}

Vec2 Transform::lossyScale() const {
  const Affine2 m = LocalToWorld();
  // Lengths carry no sign, so a mirrored scale of -2 reads as 2.
  return {Vec2{m.a, m.c}.Length(), Vec2{m.b, m.d}.Length()};
}

float Transform::rotation() const {
  const Transform* p = parent();
  return localRotation.z + (p ? p->rotation() : 0.f);
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = parent();
  localRotation.z = worldDegrees - (p ? p->rotation() : 0.f);
}

void Transform::RotateAround(Vec2 worldPoint, float degrees) {
  const Vec3 at = position();
  const Vec2 moved = worldPoint + RotateVector(at.xy() - worldPoint, degrees);
  SetPosition({moved.x, moved.y, at.z});
  // World rotation is a sum of angles, so adding to the local one turns the world one equally.
  localRotation.z += degrees;
}

void Transform::LookAt(Vec2 target) {
  const Vec2 to = target - position().xy();
  if (to.x == 0 && to.y == 0) return;  // no direction to face
  SetRotation(AngleOf(to));
}

Vec2 Transform::forward() const { return RotateVector({1, 0}, rotation()); }
Vec2 Transform::up() const { return RotateVector({0, 1}, rotation()); }

}  // namespace puntos
