#pragma once
// torneoTavix: one tournament (league) of the kit - its name, the minimum
// level to enter, the prizes by rank and the participants - with a text form
// to store or transfer it (described in TorneoDatos), and the time played in
// the current league, counted second by second under the preference key
// "TextContadorTiempoJugadoTorneo" (a float shared by every tournament of
// the game).
//
// Contract:
//  - Fields in order: participantesTorneo, nombre, nivelMinimo, premios,
//    progresoActual, mejorResultado, ContTiempoLigaActual. progresoActual and
//    mejorResultado are the game's: nothing here changes them.
//  - When it starts it reads the league time (keeping its own when the key is
//    absent) and counts on from it every second, storing each new value.
//  - Names, keys and values holding "+", "-" or "*" cannot be written in the
//    text: setNombre, agregarPremio and agregarParticipante refuse them with
//    one log line; toString leaves out, with one log line, any entry set
//    directly in the fields that would read back as other entries.
//  - fromString replaces name, level, prizes and participants; pieces it
//    cannot read are skipped and reported in one log line.
// Main thread only.
//
// FIXME: the league time is a float, as stored: after about 194 days of play
// (2^24 s) adding a second no longer changes it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/progreso/TorneoDatos.h"
#include "platform/engine/Component.h"

namespace puntos {

class torneoTavix final : public ComponentOf<torneoTavix> {
 public:
  static constexpr std::string_view kClaveTiempo = "TextContadorTiempoJugadoTorneo";

  torneoTavix();

  std::vector<std::string> participantesTorneo;
  std::string nombre;
  std::int32_t nivelMinimo = 0;
  MapaOrdenado<std::string> premios;
  std::int32_t progresoActual = 0;
  std::int32_t mejorResultado = 0;
  float ContTiempoLigaActual = 0;

  void Start() override;

  std::string toString() const;
  void fromString(std::string_view _datos);
  // The league time as hh:mm:ss, the days first from a day on.
  std::string DuracionTorneoString() const;
  void ReiniciarContadorTiempo();
  // The repeating call: one second more, stored.
  void ActualizarDuracionTorneo();

  // Checked setters: false, nothing changed, for a text holding a separator
  // (or a repeated prize key).
  bool setNombre(const std::string& _nombre);
  bool agregarPremio(const std::string& _clave, const std::string& _valor);
  bool agregarParticipante(const std::string& _nombre);

 private:
  TorneoDatos Datos() const;
  bool Rechazado(std::string_view que, const std::string& texto) const;
};

// The kit's tournament participant: no fields and no behaviour.
class participanteTorneo final : public ComponentOf<participanteTorneo> {};

}  // namespace puntos
