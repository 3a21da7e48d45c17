/*
 * Delays and spaces out trigger events before they become messages. The callbacks store an
 * accepted entry or exit as a start time and a waiting flag; Update or the activarConEspera
 * methods clear that flag once the wait is over, so whichever runs first consumes the event.
 * dentro_ is counted apart from acceptance, so a postponed exit can be checked against what is
 * still inside.
 */
#include "Tavix/sensores/sensorEnviaMensaje.h"

#include "Tavix/Mensajes.h"
#include "Tavix/sensores/EntregaPorModo.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"

namespace puntos {

sensorEnviaMensaje::sensorEnviaMensaje() { receive(mensajes::kNada, &sensorEnviaMensaje::nada); }

bool sensorEnviaMensaje::FueraDeFrecuencia() const {
  // The comparison is strict, so even with a minimum of 0 a second event at the same clock time is
  // refused.
  return static_cast<float>(engine().time()) > v_inicioFrecuenciaMinima + v_frecuenciaMinima;
}

void sensorEnviaMensaje::OnTriggerEnter2D(Collider2D& other) {
  if (other.owner().tag() != filtroPorTag) return;
  // Counted before the acceptance test, because a refused entry still puts a collider inside.
  ++dentro_;
  salidaAplazada_ = false;  // something is inside again
  log().Info("OnTriggerEnter: " + other.owner().name());
  if (!v_estaEsperandoEnter && FueraDeFrecuencia()) {
    v_inicioEsperaEnter = v_inicioFrecuenciaMinima = static_cast<float>(engine().time());
    v_estaEsperandoEnter = true;
  }
}

void sensorEnviaMensaje::OnTriggerExit2D(Collider2D& other) {
  if (other.owner().tag() != filtroPorTag) return;
  // The count stops at 0 for an exit whose entry was not counted.
  if (dentro_ > 0) --dentro_;
  if (v_estaEsperandoExit) return;
  if (FueraDeFrecuencia()) {
    v_inicioEsperaExit = v_inicioFrecuenciaMinima = static_cast<float>(engine().time());
    v_estaEsperandoExit = true;
    salidaAplazada_ = false;
  } else {
    salidaAplazada_ = true;
  }
}

void sensorEnviaMensaje::Enviar(const std::string& mensaje) {
  if (mensaje.empty()) return;
  const Entrega entrega = v_modo == modo::envia_a_padre  ? Entrega::Arriba
                          : v_modo == modo::envia_a_hijo ? Entrega::Abajo
                                                         : Entrega::MismoObjeto;
  EntregarMensaje(owner(), entrega, mensaje);
}

void sensorEnviaMensaje::Update() {
  const float ahora = static_cast<float>(engine().time());
  // An exit accepted here goes out in a later frame at the earliest, even with v_espera 0, because
  // the check below needs time to have passed.
  if (salidaAplazada_ && dentro_ == 0 && !v_estaEsperandoExit && FueraDeFrecuencia()) {
    salidaAplazada_ = false;
    v_inicioEsperaExit = v_inicioFrecuenciaMinima = ahora;
    v_estaEsperandoExit = true;
  }
  if (v_estaEsperandoEnter && ahora > v_inicioEsperaEnter + v_espera) {
    v_estaEsperandoEnter = false;
    Enviar(mensajeEnter);
  }
  if (v_estaEsperandoExit && ahora > v_inicioEsperaExit + v_espera) {
    v_estaEsperandoExit = false;
    Enviar(mensajeExit);
  }
}

bool sensorEnviaMensaje::activarConEsperaEnter() {
  if (!v_estaEsperandoEnter || !(engine().time() > v_inicioEsperaEnter + v_espera)) return false;
  v_estaEsperandoEnter = false;
  return true;
}

bool sensorEnviaMensaje::activarConEsperaExit() {
  if (!v_estaEsperandoExit || !(engine().time() > v_inicioEsperaExit + v_espera)) return false;
  v_estaEsperandoExit = false;
  return true;
}

}  // namespace puntos
