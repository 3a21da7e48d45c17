#pragma once
// The device's acceleration, one per engine (engine.Service<Accelerometer>()),
// in g along the screen's axes (x to the right, y up, z out of the screen).
// A desktop has no sensor: the value stays zero unless a backend that finds
// one, or a test, sets it.

#include "platform/engine/Math.h"

namespace puntos {

class Accelerometer {
 public:
  Vec3 acceleration() const { return acceleration_; }
  void SetAcceleration(Vec3 value) { acceleration_ = value; }
  // Whether a real sensor feeds the value.
  bool available() const { return available_; }
  void SetAvailable(bool available) { available_ = available; }

 private:
  Vec3 acceleration_;
  bool available_ = false;
};

}  // namespace puntos
