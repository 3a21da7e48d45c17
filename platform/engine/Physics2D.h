#pragma once
// The engine's fixed physics step, apart from the frame rate.
//
// Each frame the engine hands the time since the previous frame to Simulate,
// which runs as many steps of fixedDeltaTime as that time (plus what was left
// over) holds, so physics keeps its own rate whatever the frame rate: several
// steps after a long frame, none in a short one. A frame longer than
// maximumDeltaTime counts as that long, so a stall is not followed by a burst
// of hundreds of steps.
//
// One step: FixedUpdate of every active component (rigid bodies move here),
// then the triggers. A pair of enabled colliders on different objects, at
// least one of them a trigger, whose shapes overlap (touching counts) is
// "in contact". When a pair comes into contact, both objects' components get
// OnTriggerEnter2D with the other collider; on each later step in contact,
// OnTriggerStay2D; when it stops (shapes apart, a collider disabled, an object
// deactivated, or an object being destroyed but not yet freed),
// OnTriggerExit2D goes to the side still active. A contact whose collider
// was freed in between ends without a callback: there is nothing to pass.
// Pairs are handled in scene order of the trigger, then of the other collider.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace puntos {

class Collider2D;
class Scene;

class Physics2D {
 public:
  double fixedDeltaTime = 0.02;       // seconds per step (50 steps a second)
  double maximumDeltaTime = 1.0 / 3;  // longest frame time that counts

  // Runs the steps due after a frame of `frameSeconds`.
  void Simulate(Scene& scene, double frameSeconds);
  // One step now.
  void StepOnce(Scene& scene);
  long stepCount() const { return steps_; }
  // Drops the contacts (scene change: the colliders are gone).
  void Reset();

 private:
  struct Contact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool seen = false;
  };
  void EvaluateTriggers(Scene& scene);
  // The colliders of the scene's active objects, in scene order; kept until
  // its tree or an object's components change.
  const std::vector<Collider2D*>& Colliders(Scene& scene);

  double carry_ = 0;
  long steps_ = 0;
  std::map<std::pair<const Collider2D*, const Collider2D*>, Contact> contacts_;
  std::vector<Collider2D*> colliders_;
  const Scene* collidersOf_ = nullptr;
  std::uint64_t collidersAt_[2] = {0, 0};
};

}  // namespace puntos
