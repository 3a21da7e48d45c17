#pragma once
// Elemento: one element of a rules table, the names of the elements it beats.

#include <string>
#include <vector>

namespace puntos {

struct Elemento {
  std::string NombreElemento;                    // the element's name
  std::string IconoElemento;                     // sprite id of its icon
  std::vector<std::string> VenceNombreElemento;  // names of the elements it beats
};

}  // namespace puntos
