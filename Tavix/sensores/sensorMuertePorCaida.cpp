#include "Tavix/sensores/sensorMuertePorCaida.h"

#include "platform/engine/Collider2D.h"

namespace puntos {

void sensorMuertePorCaida::OnTriggerEnter2D(Collider2D& other) {
  other.owner().SendMessage("tomarDanio", kDanio, SendOptions::DontRequireReceiver);
}

}  // namespace puntos
