#pragma once
// HabilidadesDatos: the value behind the skills component habilidadesOfflineV5
// - the unlocked skills and the equipped skills, each a level by skill id in
// order of first insertion - and its one-text record. No engine here.
//
// The record, written by toStringDatos:
//   <id>-<level>|...;<id>-<level>|...
// the unlocked skills, ";", the equipped skills; levels are decimal integers.
// No skills at all is ";", and "fuego-2|hielo-1|;fuego-2|" holds two
// unlocked skills, one of them equipped.
//
// Ids holding "-", "|" or ";" cannot be written in that form: the operations
// refuse them, so whatever the value holds is written and read back exactly.
// Levels are held at the int32 limits instead of overflowing.
//
// Reading (fromStringDatos) replaces both maps and loads what it can:
//  - The text is cut at ";": the first part is the unlocked map, the second
//    the equipped map; parts after the second are ignored. A text without
//    ";" is read as the unlocked part, with no equipped skills.
//  - Each part is cut at "|"; empty pieces are skipped. Each other piece is
//    cut at its first "-": before it the id, after it the level (a decimal
//    int32, sign and blanks allowed), so a negative level "id--3" reads
//    back. When the rest is no number, the level is the part up to the next
//    "-" and the parts after it are ignored: the entry still loads.
//  - A piece without "-", or whose level is not a decimal int32, is skipped;
//    a repeated id keeps its first entry.
// The Lectura answer says what was skipped, so the caller can report it.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tavix/inventario/MapaOrdenado.h"

namespace puntos {

class HabilidadesDatos {
 public:
  // What a read did not take as it stood. All zero for a record the writer made.
  struct Lectura {
    bool sinSeparador = false;  // no ";": the equipped part was missing
    int partesSobrantes = 0;    // parts after the second, ignored
    int piezasDescartadas = 0;  // pieces without "-", with a bad level, or repeated
    int piezasRecortadas = 0;   // pieces with parts after the second, loaded anyway

    bool completa() const {
      return !sinSeparador && partesSobrantes == 0 && piezasDescartadas == 0 && piezasRecortadas == 0;
    }
  };

  // Whether `id` can be written in the record: it holds no "-", "|" or ";".
  static bool IdValido(std::string_view id);

  // Unlocks at level 1; false when already unlocked or the id is not valid.
  bool desbloquear(std::string_view id);
  // Adds `incremento` to the level of an unlocked skill (held at the int32
  // limits); false, nothing changed, for a locked skill.
  bool mejorar(std::string_view id, std::int32_t incremento);
  // The level, 0 when locked / not equipped.
  std::int32_t nivel(std::string_view id) const;
  std::int32_t nivelEquipada(std::string_view id) const;
  bool desbloqueada(std::string_view id) const { return desbloqueadas_.Contiene(id); }

  std::string toStringDatos() const;
  Lectura fromStringDatos(std::string_view datos);

  const MapaOrdenado<std::int32_t>& desbloqueadas() const { return desbloqueadas_; }
  const MapaOrdenado<std::int32_t>& equipadas() const { return equipadas_; }

  friend bool operator==(const HabilidadesDatos&, const HabilidadesDatos&) = default;

 private:
  MapaOrdenado<std::int32_t> desbloqueadas_;
  MapaOrdenado<std::int32_t> equipadas_;
};

}  // namespace puntos
