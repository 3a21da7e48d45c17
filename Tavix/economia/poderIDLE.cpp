/*
 * Builds powers through chained constructors: each longer one delegates to a shorter one and then
 * sets its extra fields, so the id, effect and kind are stored in one place.
 */
#include "Tavix/economia/poderIDLE.h"

#include "platform/engine/Logger.h"

namespace puntos {

poderIDLE::poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica)
    : v_id(std::move(_id)), v_efectoBase(_efecto), v_mecanica(_mecanica) {}

// The type of the fourth argument picks the overload: 5 sets the level, 5.0f the duration, and a
// plain 5.0 is ambiguous and does not compile.
poderIDLE::poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, int _nivel)
    : poderIDLE(std::move(_id), _efecto, _mecanica) {
  v_nivel = _nivel;
}

poderIDLE::poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, float _duracion)
    : poderIDLE(std::move(_id), _efecto, _mecanica) {
  v_duracion = _duracion;
}

poderIDLE::poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, std::vector<poderIDLE> _actualizaciones,
                     Logger& log)
    : poderIDLE(std::move(_id), _efecto, _mecanica) {
  v_actualizaciones = std::move(_actualizaciones);
  // Logging follows the move because it reads the members; the parameter has been moved from by
  // now.
  AnotarActualizaciones(log);
}

poderIDLE::poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, float _duracion,
                     std::vector<poderIDLE> _actualizaciones, Logger& log)
    : poderIDLE(std::move(_id), _efecto, _mecanica, _duracion) {
  v_actualizaciones = std::move(_actualizaciones);
  AnotarActualizaciones(log);
}

void poderIDLE::AnotarActualizaciones(Logger& log) const {
  for (const poderIDLE& a : v_actualizaciones) log.Info(v_id + " nombre actualizacion " + a.v_id);
}

}  // namespace puntos
