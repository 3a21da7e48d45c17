/*
 * Holds one tournament's data, converts it to and from text through TorneoDatos, and keeps a
 * running count of league seconds in the preferences. The text path goes from the fields through
 * Datos to toString, and back through fromString, which overwrites the same fields. The checked
 * setters refuse what the text could not carry, so data entered through them survives the round
 * trip. The time counter is independent of that text and is persisted on its own at every tick.
 */
#include "Tavix/progreso/torneoTavix.h"

#include "Tavix/Mensajes.h"
#include "Tavix/progreso/TextoDuracion.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {
torneoTavix::torneoTavix() { receive(mensajes::kActualizarDuracionTorneo, &torneoTavix::ActualizarDuracionTorneo); }

void torneoTavix::Start() {
  // The current value is the default, so an absent key leaves the count as it was. The load must
  // precede the repeating call, whose first tick would otherwise store a count that ignores the
  // saved one.
  ContTiempoLigaActual = engine().preferences().GetFloat(kClaveTiempo, ContTiempoLigaActual);
  InvokeRepeating(mensajes::kActualizarDuracionTorneo, 0, 1);
}

void torneoTavix::ActualizarDuracionTorneo() {
  ContTiempoLigaActual += 1;
  engine().preferences().SetFloat(kClaveTiempo, ContTiempoLigaActual);
}

void torneoTavix::ReiniciarContadorTiempo() {
  ContTiempoLigaActual = 0;
  // Stored at once, so a restart before the next tick does not bring the old time back.
  engine().preferences().SetFloat(kClaveTiempo, 0);
}

std::string torneoTavix::DuracionTorneoString() const { return TextoDuracion(ContTiempoLigaActual); }

// Works on a copy, so writing the text leaves the component's own fields intact even when entries
// are left out.
TorneoDatos torneoTavix::Datos() const {
  TorneoDatos d;
  d.nombre = nombre;
  d.nivelMinimo = nivelMinimo;
  d.premios = premios;
  d.participantes = participantesTorneo;
  return d;
}

std::string torneoTavix::toString() const {
  int omitidos = 0;
  // Escribir reports through the pointer how many entries it dropped; the text is returned even
  // when that count is above 0.
  std::string texto = Datos().Escribir(&omitidos);
  if (omitidos > 0)
    log().Warning("torneoTavix: " + std::to_string(omitidos) +
                  " entries that would read back as others (a name holding '+', a prize holding '+', '-' or '*', "
                  "a participant empty or holding '+' or '-') were left out of the text of tournament '" +
                  nombre + "'");
  return texto;
}

// Replaces the four fields rather than merging: a piece that could not be read takes the value
// Leer left in the fresh object, not the previous one.
void torneoTavix::fromString(std::string_view _datos) {
  TorneoDatos d;
  const TorneoDatos::Lectura l = d.Leer(_datos);
  nombre = std::move(d.nombre);
  nivelMinimo = d.nivelMinimo;
  premios = std::move(d.premios);
  participantesTorneo = std::move(d.participantes);
  if (!l.completa())
    log().Warning("torneoTavix: the tournament text was partly unreadable (" + std::to_string(l.piezasFaltantes) +
                  " of 4 pieces missing, " + std::to_string(l.piezasSobrantes) + " extra pieces ignored, " +
                  (l.nivelLeido ? "" : "minimum level not a number (0), ") + std::to_string(l.premiosDescartados) +
                  " prizes skipped, " + std::to_string(l.premiosRecortados) + " prizes cut short); the rest was read");
}

// The constant false lets a setter log and refuse in a single return statement.
bool torneoTavix::Rechazado(std::string_view que, const std::string& texto) const {
  log().Warning("torneoTavix: " + std::string(que) + " '" + texto +
                "' refused: it holds '+', '-' or '*', which the tournament text cannot keep; nothing changed");
  return false;
}

bool torneoTavix::setNombre(const std::string& _nombre) {
  if (!TorneoDatos::TextoValido(_nombre)) return Rechazado("name", _nombre);
  nombre = _nombre;
  return true;
}

bool torneoTavix::agregarPremio(const std::string& _clave, const std::string& _valor) {
  // Key and value are both checked before Agregar touches the map, so a refusal leaves no
  // half-made prize.
  if (!TorneoDatos::TextoValido(_clave)) return Rechazado("prize key", _clave);
  if (!TorneoDatos::TextoValido(_valor)) return Rechazado("prize value", _valor);
  if (!premios.Agregar(_clave, _valor)) {
    log().Warning("torneoTavix: prize key '" + _clave + "' is already there; nothing changed");
    return false;
  }
  return true;
}

bool torneoTavix::agregarParticipante(const std::string& _nombre) {
  // An empty name is refused here too, being one of the entries toString would leave out. Repeated
  // names are accepted.
  if (_nombre.empty() || !TorneoDatos::TextoValido(_nombre)) return Rechazado("participant", _nombre);
  participantesTorneo.push_back(_nombre);
  return true;
}

}  // namespace puntos
