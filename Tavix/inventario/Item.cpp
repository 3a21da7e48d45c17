/*
 * Builds an item from its number, text ids, two costs and requirements. The shorter constructors
 * delegate to the full one and fill what they omit with a zero second cost, an empty description
 * id or no requirements, so the members are set in one place.
 */
#include "Tavix/inventario/Item.h"

#include <utility>

namespace puntos {

Item::Item(std::int32_t _id, std::string _nombreID, std::string _descripcionID, std::int32_t _costoMoneda1,
           std::int32_t _costoMoneda2, MapaOrdenado<std::int32_t> _requerimientos)
    : v_id(_id),
      v_nombreID(std::move(_nombreID)),
      v_descripcionID(std::move(_descripcionID)),
      v_costoMoneda1(_costoMoneda1),
      v_costoMoneda2(_costoMoneda2),
      v_requerimientos(std::move(_requerimientos)) {}

Item::Item(std::int32_t _id, std::string _nombreID, std::string _descripcionID, std::int32_t _costoMoneda1,
           std::int32_t _costoMoneda2)
    : Item(_id, std::move(_nombreID), std::move(_descripcionID), _costoMoneda1, _costoMoneda2, {}) {}

Item::Item(std::int32_t _id, std::string _nombreID, std::string _descripcionID, std::int32_t _costoMoneda1)
    : Item(_id, std::move(_nombreID), std::move(_descripcionID), _costoMoneda1, 0, {}) {}

// The third argument is a cost here, not a description id.
Item::Item(std::int32_t _id, std::string _nombreID, std::int32_t _costoMoneda1)
    : Item(_id, std::move(_nombreID), std::string(), _costoMoneda1, 0, {}) {}

}  // namespace puntos
