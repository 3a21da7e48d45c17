#pragma once
// AdaptadorPuntoDemontajeAPunto: lets an object with a cell view (Punto) stand
// where a mounting point is expected. Mounting a skin id shows a closed box in
// that skin (PuntoCompleto of the Punto on the same object, when there is one);
// mounting a number and unmounting do nothing. The loot-box reward is shown
// this way.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/montaje/IPuntoDeMontaje.h"

namespace puntos {

class AdaptadorPuntoDemontajeAPunto final : public ComponentOf<AdaptadorPuntoDemontajeAPunto>, public IPuntoDeMontaje {
 public:
  // Shows the box of the Punto on this object in skin `id`.
  void montar(const std::string& id) override;
  // Does nothing.
  void montar(std::int32_t id) override;
  // Does nothing.
  void desmontar() override;
};

}  // namespace puntos
