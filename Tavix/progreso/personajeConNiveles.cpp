/*
 * Turns accumulated experience into a level and a progress fraction. Experience enters through
 * agregarExperiencia or setExperiencia, which also choose between announced and silent level-ups,
 * and calcularPregreso then compares it with two cached thresholds. Those thresholds belong to
 * v_nivelActual, so actualizarDatos has to follow each change of level before progress is computed
 * again. Levels only rise there; reiniciar and Start set them back to 0.
 */
#include "Tavix/progreso/personajeConNiveles.h"

#include <cmath>

#include "Tavix/Mensajes.h"
#include "platform/engine/Logger.h"

namespace puntos {
personajeConNiveles::personajeConNiveles() {
  receive(mensajes::kActualizarInterfaz, &personajeConNiveles::actualizarInterfaz);
  receive(mensajes::kNuevoNivel, &personajeConNiveles::nuevoNivel);
  receive(mensajes::kCalcularPregreso, &personajeConNiveles::PregresoDiferido);
}

void personajeConNiveles::Start() {
  v_nivelActual = 0;
  actualizarDatos();
  calcularPregreso();
  SendMessage(mensajes::kActualizarInterfaz);
}

// A level of 0 or less skips the loop and needs 0 experience. With base 100 the first term is
// 100^0.23 + 100, about 102.88.
float personajeConNiveles::calcularExperienciaEnBaseANivel(int _nivel, float _experienciaBase) {
  const float b = _experienciaBase;
  float total = 0;
  for (int i = 0; i < _nivel; ++i) {
    const float fi = static_cast<float>(i);
    const float ib = fi * b;
    total += std::pow(ib * 0.19f + b, fi * 0.137f + 0.23f) + b;
    // Past the float range every later threshold is the same.
    if (std::isinf(total) || std::isnan(total)) break;
  }
  return total;
}

void personajeConNiveles::actualizarDatos() {
  // Thresholds drop their fraction while the cap in tieneExperienciaMaxima keeps it, so capped
  // experience still reaches the last threshold.
  v_experienciaRequeridaParaNivelActual = std::trunc(calcularExperienciaEnBaseANivel(v_nivelActual));
  v_experienciaRequeridaParaProximoNivel = std::trunc(calcularExperienciaEnBaseANivel(v_nivelActual + 1));
}

void personajeConNiveles::CurvaPlana() {
  v_progresoNivelActual = 0;
  // The flag limits the warning to one until reiniciar clears it; the progress is zeroed on each
  // call regardless.
  if (curvaAvisada_) return;
  curvaAvisada_ = true;
  log().Warning("personajeConNiveles " + owner().name() + ": the experience curve of base " +
                std::to_string(v_experienciaBase) + " does not grow after level " + std::to_string(v_nivelActual) +
                "; no progress and no level-up");
}

// Silent example with base 100 and experience 250: level 0 gives 250/102, level 1 gives 148/106,
// both at least 1, and level 2 gives 42/112 = 0.375, where the loop ends.
void personajeConNiveles::calcularPregreso() {
  for (;;) {
    const float actual = v_experienciaRequeridaParaNivelActual;
    const float proximo = v_experienciaRequeridaParaProximoNivel;
    // The negated test also catches NaN thresholds and guards the division below against a zero
    // step.
    if (!(proximo > actual)) {
      CurvaPlana();
      break;
    }
    const float progreso = (v_experienciaActual - actual) / (proximo - actual);
    // Infinite experience over an infinite step gives no number: no progress.
    v_progresoNivelActual = progreso < 0 || std::isnan(progreso) ? 0 : progreso;
    if (!(progreso >= 1)) break;
    // An announced level-up waits for its second: the waiting call goes on.
    if (!modoSilencioso && IsInvoking(mensajes::kCalcularPregreso)) break;
    ++v_nivelActual;
    actualizarDatos();
    if (modoSilencioso) {
      // Each level-up of the silent run ends with its own redraw.
      SendMessage(mensajes::kActualizarInterfaz);
      continue;
    }
    // At the maximum neither the message nor the delayed call is made, which ends the announced
    // chain.
    if (v_nivelActual < v_nivelMaximo) {
      SendMessage(mensajes::kNuevoNivel);
      Invoke(mensajes::kCalcularPregreso, 1);
    }
    break;
  }
  SendMessage(mensajes::kActualizarInterfaz);
}

void personajeConNiveles::agregarExperiencia(float _experiencia) {
  // The comparison uses the sum before it is stored, so the experience does not pass the cap even
  // briefly. At the cap modoSilencioso keeps its previous value.
  if (calcularExperienciaEnBaseANivel(v_nivelMaximo) > v_experienciaActual + _experiencia) {
    modoSilencioso = false;
    v_experienciaActual += _experiencia;
  } else {
    tieneExperienciaMaxima();
  }
  calcularPregreso();
}

void personajeConNiveles::tieneExperienciaMaxima() {
  v_experienciaActual = calcularExperienciaEnBaseANivel(v_nivelMaximo);
  SendMessage(mensajes::kExperienciaMaxima, SendOptions::DontRequireReceiver);
}

// Adds to the experience already held, so restoring a stored total needs a starting value of 0.
void personajeConNiveles::setExperiencia(float _experiencia) {
  log().Info(owner().name() + ": experiencia Actual " + std::to_string(v_experienciaActual));
  v_experienciaActual += _experiencia;
  modoSilencioso = true;
  calcularPregreso();
  log().Info(owner().name() + ": nivel actual" + std::to_string(v_nivelActual));
}

void personajeConNiveles::reiniciar() {
  log().Info("personajesConNiveles reiniciar");
  v_nivelActual = 0;
  v_experienciaActual = 0;
  modoSilencioso = false;
  curvaAvisada_ = false;
  // Must precede calcularPregreso, which would otherwise measure zero experience against the
  // thresholds of the old level.
  actualizarDatos();
  SendMessage(mensajes::kActualizarInterfaz);
  calcularPregreso();
}

}  // namespace puntos
