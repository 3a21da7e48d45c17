#pragma once
// personajeConNiveles: experience turned into a level with a progress
// fraction on a growing curve. It tells the other components of its object
// with "actualizarInterfaz" (state changed, redraw), "nuevoNivel" (a level
// gained) and "experienciaMaxima" (the experience reached the cap). Nothing
// is persisted: the owner stores the experience and restores it with
// setExperiencia.
//
// The curve: the experience that reaches level n with base B is
//   XP(n) = sum over i = 0 .. n-1 of ((i*B*0.19 + B) ^ (i*0.137 + 0.23) + B)
// in single precision, term by term; with B = 100 levels 1 to 10 begin at
// 102, 208, 320, 446, 602, 826, 1209, 1962, 3590 and 7316.
//
// Announced level-ups (agregarExperiencia) come one per second: after each,
// "nuevoNivel" is sent and the delayed call "calcularPregreso" examines the
// progress again a second later; reaching v_nivelMaximo is not announced. In
// silent mode (setExperiencia) every level-up due happens within the call.
//
// Beyond the plain rules:
//  - While an announced level-up waits for its second, further calls do not
//    level up nor set up more delayed calls: the waiting call examines the
//    progress when it is due, so levels never come faster than one a second.
//  - A curve that does not grow from the current level (a base of 0 makes
//    every threshold 0; a negative base gives no number) has no progress:
//    it stays 0, no level is gained, and one log line says why, instead of
//    0/0 and, in silent mode, level-ups for ever.
//  - setExperiencia may carry the level past v_nivelMaximo, as intended.
// Main thread only.

#include "platform/engine/Component.h"

namespace puntos {

class personajeConNiveles final : public ComponentOf<personajeConNiveles> {
 public:
  personajeConNiveles();

  float v_experienciaBase = 0;
  float v_progresoNivelActual = 0;
  int v_nivelActual = 0;
  int v_nivelMaximo = 10;
  float v_experienciaActual = 0;
  float v_experienciaRequeridaParaNivelActual = 0;
  float v_experienciaRequeridaParaProximoNivel = 0;
  bool modoSilencioso = false;

  void Start() override;

  // Gains experience, capped at XP(v_nivelMaximo), with announcements.
  void agregarExperiencia(float _experiencia);
  // Gains experience silently and without cap.
  void setExperiencia(float _experiencia);
  // Back to level 0 and no experience.
  void reiniciar();

  float calcularExperienciaEnBaseANivel(int _nivel) const {
    return calcularExperienciaEnBaseANivel(_nivel, v_experienciaBase);
  }
  static float calcularExperienciaEnBaseANivel(int _nivel, float _experienciaBase);

  void actualizarDatos();
  void calcularPregreso();
  void tieneExperienciaMaxima();

  // Hooks: no behaviour of their own.
  void actualizarInterfaz() {}
  void nuevoNivel() {}

 private:
  // The delayed call "calcularPregreso".
  void PregresoDiferido() { calcularPregreso(); }
  void CurvaPlana();

  bool curvaAvisada_ = false;
};

}  // namespace puntos
