#pragma once
// barraProgresoConImagenes: a bar of segments, each a controladorImagenConId
// on the bar or an active object below it. A progress p shows every segment
// whose id is at most p and hides the others.

#include "platform/engine/Component.h"

namespace puntos {

class barraProgresoConImagenes final : public ComponentOf<barraProgresoConImagenes> {
 public:
  void actualizarBarra(int _progresoActual);
};

}  // namespace puntos
