#pragma once
// A minimal rigid body: a point mass that the physics step (FixedUpdate, at
// the engine's fixed rate) moves by its velocity under gravity, drag and the
// forces of the step. Enough for pushing
// things about (an explosion); there are no collisions.
//
// Each step of dt = fixedDeltaTime: velocity += (gravity * gravityScale + forces / mass) * dt, then
// velocity *= 1 / (1 + drag * dt), then the object moves by velocity * dt (x
// and y of its world position). Forces (ForceMode::Force) last for the next
// step only; impulses change the velocity at once.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

enum class ForceMode { Force, Impulse };

class RigidBody2D final : public ComponentOf<RigidBody2D> {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};

  Vec2 velocity;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  bool isKinematic = false;  // moved by nobody but its own code

  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `center` with `force` falling off linearly to 0
  // at `radius`; nothing beyond it. The direction is taken from the centre
  // moved down by `upwardsModifier`, which lifts what it pushes.
  void AddExplosionForce(float force, Vec2 center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // The forces gathered for the next step.
  Vec2 pendingForce() const { return force_; }

  // One step of `dt` seconds (FixedUpdate does this with the fixed step).
  void Step(float dt);
  void FixedUpdate() override;

 private:
  Vec2 force_;
};

}  // namespace puntos
