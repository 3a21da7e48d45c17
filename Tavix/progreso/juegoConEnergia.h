#pragma once
// juegoConEnergia: an energy pool. Each play consumes a unit; units come back
// one per recharge period up to a limit, also while the game is closed. The
// pool keeps its units and the moment of the next recharge in the preference
// store under "juegoEnergia" + idVersionJuego + idEnergia (the record is
// described in EnergiaDatos), counts the recharge down on a label and sends
// "recargaEnergiaCompleta" to its own object after every change of the units
// by setEnergia, a recharge or the catch-up at load (its own receiver does
// nothing, so others on the object may react).
//
// Time is the engine's wall clock (engine.Service<Calendar>()), in UTC.
//
// States: full (no repeating call) or recharging (the repeating call
// "calcularEnergia" every second). Consuming below the limit starts
// recharging; reaching the limit stops it.
//
// Beyond the plain rules:
//  - The catch-up at load counts the whole periods since the stored moment
//    in 64 bits and caps them before adding, so a moment far in the past (the
//    zero date of a new player) simply fills the pool. It keeps the part of a
//    period already waited: the next recharge is the next period boundary
//    after now, not a whole period from now. When the pool is still below
//    its limit after the catch-up, recharging goes on at once (the countdown
//    shows, and the next consumption keeps that moment).
//  - A clock set back grants nothing: the stored moment is kept, and units
//    come only when the clock passes it.
//  - A period that is not a positive number of seconds would divide by zero:
//    the pool then never recharges by time, and says so in one log line.
//  - A limit below 0 or not a number counts as 0.
// Main thread only.

#include <cstdint>
#include <string>

#include "Tavix/progreso/EnergiaDatos.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class juegoConEnergia final : public ComponentOf<juegoConEnergia> {
 public:
  static constexpr std::string_view kPrefijoClave = "juegoEnergia";

  juegoConEnergia();

  std::string idVersionJuego;          // empty: not persisted
  std::string idEnergia;               // the pool's name
  float tiempoRecargaEnSegundos = 60;  // the recharge period
  float limiteDeEnergia = 5;           // its integer part is the cap
  Ref<Text> textoEspera;               // shows the time to the next recharge; may be empty
  std::int32_t energiaActual = 0;
  UtcTime recarga = Calendar::kZero;  // the next recharge, UTC
  float esperaParaRecargaEnSegundos = 0;

  void Start() override;

  // Adds units, capped at the limit; sends "recargaEnergiaCompleta".
  void setEnergia(std::int32_t _energiaExtra);
  // Takes one unit and saves; false, nothing changed or saved, with none.
  bool consumirEnergia();
  void consumirEnergiaDev() { consumirEnergia(); }
  std::int32_t getEnergiaActual() const { return energiaActual; }
  // The repeating call while recharging.
  void calcularEnergia();
  // Writes the record; false when nothing was stored.
  bool guardar();
  // Reads the record, then catches up with the time that passed.
  void cargar();
  std::string toStringDatos() const;
  EnergiaDatos::Lectura fromStringDatos(std::string_view _datos);

  void recargaEnergiaCompleta() {}

  std::string clave() const { return std::string(kPrefijoClave) + idVersionJuego + idEnergia; }
  // The integer part of the limit (0 for a negative or NaN limit).
  std::int32_t tope() const;

 private:
  UtcTime Ahora() const;
  // The period in milliseconds, or 0 (logged once) when it is not usable.
  std::int64_t PeriodoMs();
  void Recargando();
  void Recomendacion();

  bool periodoAvisado_ = false;
};

}  // namespace puntos
