#pragma once
// Item: the kit's description of a purchasable item, a plain record shown by
// the purchase menu: numeric id, translation ids of its name and description,
// prices in coins and in special coins, and what it requires (requirement id
// -> count, in order of addition).

#include <cstdint>
#include <string>

#include "Tavix/inventario/MapaOrdenado.h"

namespace puntos {

class Item {
 public:
  std::int32_t v_id;
  std::string v_nombreID;
  std::string v_descripcionID;
  std::int32_t v_costoMoneda1;
  std::int32_t v_costoMoneda2;
  MapaOrdenado<std::int32_t> v_requerimientos;

  // All six values.
  Item(std::int32_t _id, std::string _nombreID, std::string _descripcionID, std::int32_t _costoMoneda1,
       std::int32_t _costoMoneda2, MapaOrdenado<std::int32_t> _requerimientos);
  // No requirements.
  Item(std::int32_t _id, std::string _nombreID, std::string _descripcionID, std::int32_t _costoMoneda1,
       std::int32_t _costoMoneda2);
  // Special price 0, no requirements.
  Item(std::int32_t _id, std::string _nombreID, std::string _descripcionID, std::int32_t _costoMoneda1);
  // Empty description, special price 0, no requirements.
  Item(std::int32_t _id, std::string _nombreID, std::int32_t _costoMoneda1);

  friend bool operator==(const Item&, const Item&) = default;
};

}  // namespace puntos
