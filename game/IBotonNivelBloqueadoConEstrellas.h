#pragma once
// IBotonNivelBloqueadoConEstrellas: the owner of level buttons. A level button
// that is pressed while open calls it with the id of the level to load. The
// game controller implements it by loading that level.

#include <string>

namespace puntos {

class IBotonNivelBloqueadoConEstrellas {
 public:
  virtual ~IBotonNivelBloqueadoConEstrellas() = default;
  virtual void OnClickBotonNivelBloqueadoConEstrellas(const std::string& Id) = 0;
};

}  // namespace puntos
