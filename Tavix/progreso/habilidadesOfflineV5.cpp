/*
 * Connects the skill maps to the preference store. Changes are checked for a storable id, applied
 * in memory and then saved as one whole record under a key that includes idVersionJuego. Loading
 * goes the other way, replaces the maps and, depending on cargarOnStart, tells the other
 * components on the object.
 */
#include "Tavix/progreso/habilidadesOfflineV5.h"

#include "Tavix/Mensajes.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {
namespace {

constexpr std::string_view kSinIdentificador = "se recomienda usar un identificador de habilidades para el juego";

}  // namespace

void habilidadesOfflineV5::Start() {
  if (cargarOnStart) cargar();
}

void habilidadesOfflineV5::desbloquearHabilidad(const std::string& _id) {
  if (!Valido("desbloquearHabilidad", _id)) return;
  // desbloquear answers false for a skill already unlocked, so an unchanged state is not written
  // again.
  if (datos_.desbloquear(_id)) guardar();
}

bool habilidadesOfflineV5::mejorarHabilidad(const std::string& _id, std::int32_t _incrementoDeNivel) {
  if (!Valido("mejorarHabilidad", _id)) return false;
  const bool mejorada = datos_.mejorar(_id, _incrementoDeNivel);
  // The id has passed Valido, so a failed mejorar means the skill is locked and this call adds it.
  // Raising a locked "fuego" by 3 twice gives level 1, then 4.
  if (!mejorada) datos_.desbloquear(_id);
  guardar();
  return mejorada;
}

bool habilidadesOfflineV5::guardar() {
  if (idVersionJuego.empty()) {
    log().Warning(kSinIdentificador);
    return false;
  }
  return engine().preferences().SetString(clave(), toStringDatos());
}

void habilidadesOfflineV5::cargar() {
  if (idVersionJuego.empty()) {
    log().Warning(kSinIdentificador);
  } else {
    // The current state is the default, so with no stored record it is read back into itself and
    // nothing is lost.
    const std::string registro = engine().preferences().GetString(clave(), toStringDatos());
    const HabilidadesDatos::Lectura l = datos_.fromStringDatos(registro);
    if (!l.completa()) {
      log().Warning("habilidadesOfflineV5: the record under '" + clave() + "' was partly unreadable (" +
                    (l.sinSeparador ? "no ';', no equipped skills, " : "") + std::to_string(l.piezasDescartadas) +
                    " pieces skipped, " + std::to_string(l.piezasRecortadas) + " pieces cut short, " +
                    std::to_string(l.partesSobrantes) + " extra parts ignored); the rest was loaded");
    }
  }
  // Outside the branch above, so the messages go out even when an empty idVersionJuego meant
  // nothing was read.
  if (cargarOnStart) {
    SendMessage(mensajes::kActualizarHabilidades, SendOptions::DontRequireReceiver);
    SendMessage(mensajes::kActualizarEfectos, SendOptions::DontRequireReceiver);
  }
}

// Runs before datos_ is touched, so a refused id leaves both memory and store unchanged; operacion
// just names the caller in the log.
bool habilidadesOfflineV5::Valido(std::string_view operacion, const std::string& id) {
  if (HabilidadesDatos::IdValido(id)) return true;
  log().Warning("habilidadesOfflineV5." + std::string(operacion) + " refused: skill '" + id +
                "' holds '-', '|' or ';', which the record cannot keep; nothing changed");
  return false;
}

}  // namespace puntos
