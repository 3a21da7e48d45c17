/*
 * Turns a share of the boxes into a score, pays its gain over the stored best and opens levels.
 * Registrar and Desbloquear read through Leer, which logs damage and tells them to repair the
 * record, while the first-run setup looks only at whether a text exists.
 */
#include "game/ProgresoNiveles.h"

#include <vector>

#include "platform/data/PreferenceStore.h"
#include "platform/engine/Logger.h"

namespace puntos {

std::int32_t ProgresoNiveles::EstrellasDeEfectividad(float efectividad) {
  // The limits are strict and tested from the top: exactly 0.7f gives 2 stars, and exactly 0.5f
  // gives none.
  if (efectividad > 0.7f) return 3;
  if (efectividad > 0.6f) return 2;
  if (efectividad > 0.5f) return 1;
  return 0;
}

// Steps of 3 keep the scores of the difficulties apart: 1 to 3, 4 to 6 and 7 to 9, so one star on
// a harder one beats three on an easier one.
std::int32_t ProgresoNiveles::BaseDificultad(Dificultad dificultad) {
  switch (dificultad) {
    case Dificultad::Normal: return 3;
    case Dificultad::Dificil: return 6;
    default: return 0;
  }
}

std::int32_t ProgresoNiveles::Puntaje(float efectividad, Dificultad dificultad) {
  const std::int32_t estrellas = EstrellasDeEfectividad(efectividad);
  // A share of 0.65 on Normal gives 3 + 2 = 5; a share of 0.4 on Dificil gives 0, not 6.
  return estrellas > 0 ? BaseDificultad(dificultad) + estrellas : 0;
}

bool ProgresoNiveles::Leer(std::string_view id, NivelBloqueadoEstrellas& registro) const {
  bool danado = false;
  registro = NivelBloqueadoEstrellas::Leer(prefs_, version_, id, &danado);
  if (danado) {
    log_.Warning("registro de nivel danado " + NivelBloqueadoEstrellas::Clave(version_, id) + ": '" +
                 NivelBloqueadoEstrellas::LeerTexto(prefs_, version_, id) + "', leido como " +
                 registro.ToStringDatos());
  }
  return !danado;
}

std::int32_t ProgresoNiveles::Registrar(std::string_view id, std::int32_t puntaje) {
  NivelBloqueadoEstrellas registro;
  const bool sano = Leer(id, registro);
  // Only the gain is paid: over a best of 2, a score of 5 returns 3, and a later 4 returns 0 and
  // writes nothing.
  const std::int32_t g = puntaje - registro.Estrellas;
  if (g <= 0) return 0;
  // A damaged record is written back whole; the level was just played, so it is open.
  if (!sano) registro.Bloqueado = "no";
  registro.Estrellas = puntaje;
  registro.Guardar(prefs_, version_, id);
  return g;
}

void ProgresoNiveles::Desbloquear(std::string_view id) {
  NivelBloqueadoEstrellas siguiente;
  const bool sano = Leer(id, siguiente);
  // A damaged record that reads locked is opened as a locked one is.
  const bool bloqueadoDanado = !sano && siguiente.Bloqueado == "si";
  if (bloqueadoDanado ||
      NivelBloqueadoEstrellas::LeerTexto(prefs_, version_, id) == NivelBloqueadoEstrellas::kSinRegistro) {
    prefs_.SetString(NivelBloqueadoEstrellas::Clave(version_, id), "no,0");
  }
}

bool ProgresoNiveles::DefinirNivelesDesbloqueados() {
  const std::string marca = version_ + "InicioCompleto";
  if (prefs_.GetInt(marca, 0) == 1) return false;
  log_.Info("defino niveles");
  // Twenty ids in all once the loop below adds its twelve.
  std::vector<std::string> ids = {"1", "3", "5", "7", "9", "11", "13", "15"};
  for (int n = 4; n <= 15; ++n) ids.push_back("a" + std::to_string(n));
  for (const std::string& id : ids) {
    // A record already there (stars won before the marker existed) stays.
    const std::string clave = NivelBloqueadoEstrellas::Clave(version_, id);
    if (prefs_.GetString(clave, "").empty()) prefs_.SetString(clave, "no,0");
  }
  prefs_.SetInt(marca, 1);
  return true;
}

}  // namespace puntos
