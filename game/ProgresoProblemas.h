#pragma once
// ProgresoProblemas: the player's record of the puzzles (board/Problemas.h), kept in
// the preference store like the challenge ladder. Each puzzle has one text under
// VersionJuego + "Problema" + its number (1 to 30): "attempts,solvedOn", where
// attempts counts the tries begun (a try begins with the player's first line) and
// solvedOn is the try that first solved it (0 while unsolved). A puzzle solved on
// its first try earns its stars; a later solve counts as solved without them. A key
// never written, or a damaged text, reads as no tries at all.
//
// The puzzle of the day follows the device's local date (the engine's Calendar),
// so every player sees the same puzzle on the same calendar day.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace puntos {

class Calendar;
class PreferenceStore;

class ProgresoProblemas {
 public:
  struct Registro {
    std::int32_t intentos = 0;
    std::int32_t resueltoEn = 0;
    bool Resuelto() const noexcept { return resueltoEn > 0; }
    bool ConEstrellas() const noexcept { return resueltoEn == 1; }
    friend bool operator==(const Registro&, const Registro&) = default;
  };

  // VersionJuego + "Problema" + numero (numero counts from 1).
  static std::string Clave(std::string_view versionJuego, std::size_t numero);
  static Registro Leer(const PreferenceStore& store, std::string_view versionJuego, std::size_t numero);
  // A new try begins: the count goes up and is stored. Returns the record.
  static Registro Empezar(PreferenceStore& store, std::string_view versionJuego, std::size_t numero);
  // The current try solved the puzzle: the first solve is kept, later ones change nothing.
  static Registro Resolver(PreferenceStore& store, std::string_view versionJuego, std::size_t numero);
  // How many puzzles are solved with their stars.
  static std::int32_t ConEstrellas(const PreferenceStore& store, std::string_view versionJuego);

  // The index (from 0) of the puzzle of the local day.
  static std::size_t DelDia(const Calendar& calendario);
};

}  // namespace puntos
