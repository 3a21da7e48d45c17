#pragma once
// barraProgresoUIConEfecto: a bar that slides from an old value to a new one
// in 30 steps over `duracion` seconds, while a secondary bar (when there is
// one) shows the target at once.
//
// The main bar moves towards the target in either direction and ends exactly
// on it. Asking again while it slides starts over from the new old value
// (there is only ever one repeating call), and a duration of 0 or less jumps
// straight to the target.

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

class barraProgresoUIConEfecto final : public ComponentOf<barraProgresoUIConEfecto> {
 public:
  barraProgresoUIConEfecto();

  Ref<Image> v_ImageBarraProgresoPrincipal;
  Ref<Image> v_ImageBarraProgresoSegundaria;  // may be empty
  float duracion = 1;
  float progresoActual = 0;
  float progresoAnterior = 0;
  float progresoInterpolado = 0;
  bool efectoActivo = false;

  void actualizarBarraProgreso(float _progresoAnterior, float _progresoActual);
  // One step of the slide; the repeating call.
  void actualizar();

  static constexpr int kPasos = 30;
};

}  // namespace puntos
