/*
 * Runs particles through birth, flight and death on a fixed budget of maxParticles. Play seeds the
 * random stream and emits the burst; each Simulate step then moves the live particles, removes the
 * dead ones and emits what the rate has earned. The system stops playing by itself once emission
 * has ended and no particle is left.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace puntos {

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  owed_ = 0;
  // Zero marks a stream not yet seeded; otherwise a later Play carries the sequence on.
  if (state_ == 0) state_ = seed ? seed : 1;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = emitting_ = false;
  if (clear) Clear();
}

float ParticleSystem::Random01() {
  state_ = state_ * 1664525u + 1013904223u;
  // The upper 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  const Vec3 at = transform().position();
  const float base = std::atan2(direction.y, direction.x);
  const float spread = spreadDegrees * 3.14159265f / 180.f;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    const float angle = base + (Random01() - 0.5f) * spread;
    const float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * Random01();
    Particle p;
    p.position = at;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.lifetime = std::max(1e-3f, startLifetime);
    p.size = p.startSize = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    p.size = p.startSize * (1 + (endSizeFactor - 1) * t);
    p.color = startColor;
    if (fadeOut) p.color.a = startColor.a * (1 - t);
  }
  // Removing the dead before emitting frees their room under maxParticles, and newborns are not
  // aged in the step that makes them.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    time_ += dt;
    // The last step counts only up to duration: with duration 1, 0.9 already elapsed and dt 0.25,
    // it emits for 0.1 seconds.
    const float emitFor = looping ? dt : std::max(0.f, std::min(dt, duration - (time_ - dt)));
    owed_ += rateOverTime * emitFor;
    // The fraction carries over, so slow rates still emit: 10 a second at dt 0.25 owes 2.5, emits
    // 2 and keeps 0.5 for the next step.
    const int whole = static_cast<int>(owed_);
    owed_ -= static_cast<float>(whole);
    Emit(whole);
    if (!looping && time_ >= duration) emitting_ = false;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() { Simulate(static_cast<float>(engine().deltaTime())); }

}  // namespace puntos
