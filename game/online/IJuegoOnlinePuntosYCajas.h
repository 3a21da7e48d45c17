#pragma once
// IJuegoOnlinePuntosYCajas: the receiver of the game server's answers, one
// operation per request of ControladorOnlinePuntosYCajas. The controller
// finds the component that implements it on its own scene object when it
// starts. Answers come on the main thread, in the order they arrive.

#include <vector>

#include "game/online/CrearJuegoResponseJson.h"
#include "game/online/CrearTableroResponseJson.h"
#include "game/online/JugadaResponseJson.h"
#include "game/online/SalaJson.h"
#include "game/online/TableroSalaJson.h"
#include "game/online/VerTableroResponseJson.h"

namespace puntos {

class IJuegoOnlinePuntosYCajas {
 public:
  virtual ~IJuegoOnlinePuntosYCajas() = default;
  virtual void ListaSalasResponse(const std::vector<SalaJson>& salas) = 0;
  virtual void ListaTablerosSalaResponse(const std::vector<TableroSalaJson>& salas) = 0;
  virtual void CrearTableroResponse(const CrearTableroResponseJson& respuesta) = 0;
  virtual void CrearJuegoResponse(const CrearJuegoResponseJson& respuesta) = 0;
  virtual void VerJuegoResponse(const VerTableroResponseJson& respuesta) = 0;
  virtual void JugadaResponse(const JugadaResponseJson& respuesta) = 0;
};

}  // namespace puntos
