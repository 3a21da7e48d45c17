#pragma once
// ProgresoNiveles: the player's progress over the levels, with no engine:
// the star score of a finished match, the per-level records that keep the
// best score (NivelBloqueadoEstrellas under VersionJuego + "Nivel" + id), the
// coins a better score pays, the unlocking of the next challenge and the
// first run's open levels. It reads and writes the preference store it is
// given; the caller groups its writes in a transaction.
//
//  - Star score: 3 stars for a share of the boxes above 0.7, 2 above 0.6, 1
//    above 0.5, else none; the score is the difficulty's base (0 Facil, 3
//    Normal, 6 Dificil) plus the stars, or 0 without a star.
//  - A damaged record (no ",") reads with 0 stars, open unless it reads "si",
//    and is logged in one line wherever it is read.
//  - First run: the first challenge of every size and every arcade size
//    ("a4" to "a15") open, once; the marker VersionJuego + "InicioCompleto"
//    says it is done, so a first run cut short is done again whole. A record
//    already there stays.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/HeuristicaPuntosYRayas.h"
#include "game/NivelBloqueadoEstrellas.h"

namespace puntos {

class Logger;
class PreferenceStore;

class ProgresoNiveles {
 public:
  ProgresoNiveles(PreferenceStore& prefs, Logger& log, std::string versionJuego)
      : prefs_(prefs), log_(log), version_(std::move(versionJuego)) {}

  // The stars of seat 0's share of the boxes.
  static std::int32_t EstrellasDeEfectividad(float efectividad);
  // The star score's base of a difficulty.
  static std::int32_t BaseDificultad(Dificultad dificultad);
  // The star score of a match: 0 without a star, else base + stars.
  static std::int32_t Puntaje(float efectividad, Dificultad dificultad);

  // The level's record; false (and one log line) when it was damaged.
  bool Leer(std::string_view id, NivelBloqueadoEstrellas& registro) const;
  // Keeps `puntaje` as the level's best when it beats the record; returns the
  // coins that pays (the gain over the old best, 0 when it is not better).
  std::int32_t Registrar(std::string_view id, std::int32_t puntaje);
  // Opens level `id` when it is locked (or its record is missing, or damaged
  // and reading locked); a level already open or won keeps its record.
  void Desbloquear(std::string_view id);
  // The first run's open levels; false when they were already done.
  bool DefinirNivelesDesbloqueados();

  const std::string& VersionJuego() const { return version_; }

 private:
  PreferenceStore& prefs_;
  Logger& log_;
  std::string version_;
};

}  // namespace puntos
