/*
 * Passes a fixed damage amount by message to the object of each entering collider.
 */
#include "Tavix/sensores/sensorMuertePorCaida.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Collider2D.h"

namespace puntos {

void sensorMuertePorCaida::OnTriggerEnter2D(Collider2D& other) {
  other.owner().SendMessage(mensajes::kTomarDanio, kDanio, SendOptions::DontRequireReceiver);
}

}  // namespace puntos
