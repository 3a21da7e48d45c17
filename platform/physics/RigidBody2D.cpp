/*
 * Moves a point mass: pushes change the velocity at once or gather in force_, which the next fixed
 * step spends.
 */
#include "platform/physics/RigidBody2D.h"

#include "platform/engine/Engine.h"

namespace puntos {

void RigidBody2D::AddForce(Vec2 force, ForceMode mode) {
  if (isKinematic) return;
  if (mode == ForceMode::Impulse) {
    velocity = velocity + force * (1 / mass);
  } else {
    force_ = force_ + force;
  }
}

void RigidBody2D::AddExplosionForce(float force, Vec2 center, float radius, float upwardsModifier, ForceMode mode) {
  const Vec2 at = transform().position().xy();
  const float distance = (at - center).Length();
  if (radius <= 0 || distance > radius) return;
  const Vec2 from = center - Vec2{0, upwardsModifier};
  const Vec2 away = at - from;
  const float length = away.Length();
  // A body exactly on the lowered centre has no direction, so it goes straight up. The falloff
  // uses the real centre: force 10 at distance 1 of radius 4 gives 7.5.
  const Vec2 direction = length > 0 ? away * (1 / length) : Vec2{0, 1};
  AddForce(direction * (force * (1 - distance / radius)), mode);
}

void RigidBody2D::Step(float dt) {
  if (dt <= 0) return;
  if (!isKinematic) {
    velocity = velocity + (kGravity * gravityScale + force_ * (1 / mass)) * dt;
    // Dividing cannot reverse the motion, however large a positive drag is: drag 50 at 0.02 s
    // halves the velocity.
    velocity = velocity * (1 / (1 + drag * dt));
  }
  force_ = {};
  Vec3 p = transform().position();
  p.x += velocity.x * dt;
  p.y += velocity.y * dt;
  transform().SetPosition(p);
}

void RigidBody2D::FixedUpdate() { Step(static_cast<float>(engine().physics().fixedDeltaTime)); }

}  // namespace puntos
