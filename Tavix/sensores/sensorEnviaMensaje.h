#pragma once
// sensorEnviaMensaje: a trigger that sends `mensajeEnter` some time after a
// collider tagged `filtroPorTag` enters it and `mensajeExit` some time after
// one leaves, by `v_modo` (own object, upward, downward).
//
// An entry or exit is accepted only when no message of its kind is waiting
// and more than `v_frecuenciaMinima` seconds have passed since the last
// accepted one (entries and exits share that clock). An accepted event waits
// `v_espera` seconds, checked every frame, then its message goes out (unless
// empty). Components that poll instead ask activarConEsperaEnter() /
// activarConEsperaExit(): true once when a wait has run out.
//
// An exit that comes too soon after the last accepted event is dropped, but
// it is not forgotten: once the minimum time has passed, if no tagged
// collider is inside any more, the exit is accepted then, so the sensor never
// stays "inside" with nothing in it.

#include <limits>
#include <string>

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"

namespace puntos {

class sensorEnviaMensaje final : public ComponentOf<sensorEnviaMensaje> {
 public:
  enum class modo { envia_a_hermano = 0, envia_a_padre = 1, envia_a_hijo = 2 };

  sensorEnviaMensaje();

  modo v_modo = modo::envia_a_hermano;
  std::string mensajeEnter{mensajes::kNada};
  std::string mensajeExit{mensajes::kNada};
  float v_espera = 0;
  float v_frecuenciaMinima = 0;
  float v_inicioEsperaEnter = 0;
  bool v_estaEsperandoEnter = false;
  float v_inicioEsperaExit = 0;
  bool v_estaEsperandoExit = false;
  // No event accepted yet: the first one is never too soon.
  float v_inicioFrecuenciaMinima = -std::numeric_limits<float>::infinity();
  std::string filtroPorTag = "Player";

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void Update() override;

  void nada() {}
  bool activarConEsperaEnter();
  bool activarConEsperaExit();

 private:
  bool FueraDeFrecuencia() const;
  void Enviar(const std::string& mensaje);

  int dentro_ = 0;               // tagged colliders inside now
  bool salidaAplazada_ = false;  // an exit dropped by the minimum time
};

}  // namespace puntos
