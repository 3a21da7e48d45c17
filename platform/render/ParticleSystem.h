#pragma once
// A particle system as data and simulation: the renderer only draws the live
// particles (particles()), each a round dot of its size and colour.
//
// Play starts emitting: a burst of `burstCount` particles at once, then
// `rateOverTime` a second for `duration` seconds (for ever when `looping`).
// Particles are born at the object's world position (world simulation: they
// do not follow the object afterwards), fly in a random direction within
// `spreadDegrees` around `direction` at a speed between the two start speeds,
// fall with `gravity`, shrink to endSizeFactor of their size and fade out over
// their lifetime. The step runs in Update on engine time.
//
// isPlaying holds from Play until Stop, or, without looping, until the
// emission is over and the last particle has died. Stop ends the emission and
// lets live particles finish; Clear removes them. Play on a playing system
// does nothing. The random stream is seeded, so a run is reproducible.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class ParticleSystem final : public ComponentOf<ParticleSystem> {
 public:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;  // current diameter, world units
    Color color;        // current colour, alpha faded
    float startSize = 0.1f;
  };

  // Emission.
  int burstCount = 10;
  float rateOverTime = 0;  // particles a second after the burst
  float duration = 1;      // seconds of emission
  bool looping = false;
  int maxParticles = 200;
  // Each particle.
  float startLifetime = 0.6f;
  float startSpeedMin = 1, startSpeedMax = 3;  // world units a second
  float startSize = 0.15f;
  float endSizeFactor = 0.3f;
  Color startColor;
  Vec2 direction{0, 1};
  float spreadDegrees = 360;  // full circle by default
  Vec2 gravity{0, -4};        // world units a second squared
  bool fadeOut = true;
  int sortingOrder = 10;
  std::uint32_t seed = 1;

  void Play();
  // Ends the emission; with `clear` also removes the live particles.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }

  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation by `seconds` (Update does this with deltaTime).
  void Simulate(float seconds);

  void Update() override;

 private:
  void Emit(int count);
  float Random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;  // since Play
  float owed_ = 0;  // fraction of a particle still to emit
  std::uint32_t state_ = 0;
};

}  // namespace puntos
