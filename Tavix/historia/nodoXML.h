#pragma once
// nodoXML: one node of a story: its id, its choices and its lines, each in
// document order.

#include <string>
#include <vector>

#include "Tavix/historia/TextoXML.h"
#include "Tavix/historia/opcionXML.h"

namespace puntos {

struct nodoXML {
  std::string id;
  std::vector<opcionXML> opciones;
  std::vector<TextoXML> textos;
  friend bool operator==(const nodoXML&, const nodoXML&) = default;
};

}  // namespace puntos
