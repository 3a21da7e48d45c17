#pragma once
// poderIDLE: a power or upgrade of an idle game whose effect is an idle
// number, with its level, lock, timing, kind and its own upgrades. The
// constructors with upgrades log one line per upgrade.

#include <string>
#include <vector>

#include "Tavix/economia/mecanica.h"
#include "Tavix/economia/unidadesIDLE.h"

namespace puntos {

class Logger;

class poderIDLE {
 public:
  poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica);
  poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, int _nivel);
  poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, float _duracion);
  poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, std::vector<poderIDLE> _actualizaciones,
            Logger& log);
  poderIDLE(std::string _id, unidadesIDLE _efecto, mecanica _mecanica, float _duracion,
            std::vector<poderIDLE> _actualizaciones, Logger& log);

  std::string v_id;
  int v_nivel = 0;
  bool v_bloqueado = false;
  unidadesIDLE v_efectoBase;
  unidadesIDLE v_efectoActual;
  float v_duracion = 0;
  float v_inicioDuracion = 0;
  mecanica v_mecanica = mecanica::toqueBase;
  std::vector<poderIDLE> v_actualizaciones;

 private:
  void AnotarActualizaciones(Logger& log) const;
};

}  // namespace puntos
