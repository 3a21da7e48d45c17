/*
 * Picks a point between 0 and 1 once per start and plays the animator's state from there.
 */
#include "Tavix/elementos/animatorInicioRandom.h"

#include <algorithm>
#include <random>

#include "platform/engine/Logger.h"

namespace puntos {

void animatorInicioRandom::Start() {
  animator = owner().GetComponent<Animator>();
  if (!animator) {
    log().Warning("animatorInicioRandom on '" + owner().name() + "': no animator");
    return;
  }
  double punto = 0;
  if (azar) {
    // The supplied function may return a value outside the range: 1.3 plays from 1.
    punto = std::clamp(azar(), 0.0, 1.0);
  } else {
    std::random_device dispositivo;
    punto = std::uniform_real_distribution<double>(0, 1)(dispositivo);
  }
  animator->Play(kEstado, 0, punto);
}

}  // namespace puntos
