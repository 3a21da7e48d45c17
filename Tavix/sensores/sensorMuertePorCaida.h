#pragma once
// sensorMuertePorCaida: whatever enters its trigger dies. The object of the
// collider that entered, whatever its tag, gets "tomarDanio" with kDanio; an
// object without that receiver is left alone quietly (scenery falls too).

#include <cstdint>

#include "platform/engine/Component.h"

namespace puntos {

class sensorMuertePorCaida final : public ComponentOf<sensorMuertePorCaida> {
 public:
  static constexpr std::int32_t kDanio = 9999999;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace puntos
