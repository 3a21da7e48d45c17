#pragma once
// PartidaGuardada: the unfinished match kept in the preference store, so that
// quitting the game (or the game being killed) loses nothing: the board, the
// seats and their skins, the turn, the scores, the mode, the level and the
// current run of boxes.
//
// The record is one text under one key, so every save is a single store
// transaction: after a crash the store holds the previous record or the new
// one, never a mix. The text is versioned; a record that does not read (an
// unknown version, a field out of range, a board that does not match its
// size) is refused with the reason, and the caller logs it and drops it.
//
// Format: "1;mode;level;x;y;turn;seats;skin,skin,...;score,score,...;combo;
// best combo;board" with the board as its minimum board string.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

class PreferenceStore;

struct PartidaGuardada {
  // The store key of the record.
  static constexpr std::string_view kClave = "PartidaEnCurso";
  // Largest board side a record may hold (the game's boards are far smaller).
  static constexpr std::int32_t kLadoMaximo = 64;

  std::int32_t Modo = 0;                 // the controller's ModoJuego (never online)
  std::string Nivel;                     // "a" + size for arcade, the level id for a challenge
  std::int32_t X = 0;                    // dots along the first index
  std::int32_t Y = 0;                    // dots along the second index
  std::int32_t Turno = 0;                // the seat in turn
  std::int32_t LimiteJugadores = 2;      // seats, 2 to 4
  std::vector<std::string> Asientos;     // skin id per seat, LimiteJugadores of them
  std::array<std::int32_t, 4> Puntos{};  // boxes per seat
  std::int32_t ContCombo = 0;            // boxes of the current seat's run
  std::int32_t MejorCombo = 0;           // seat 0's longest run
  std::string Tablero;                   // the minimum board string, X * Y entries

  bool operator==(const PartidaGuardada&) const = default;

  // The record as its stored text.
  std::string Escribir() const;
  // The record of `texto`, or nullopt with the reason in `error`.
  static std::optional<PartidaGuardada> Leer(std::string_view texto, std::string& error);

  // Stores the record; false (the store has logged why) when it was refused.
  bool Guardar(PreferenceStore& store) const;
  // The stored record, nullopt when there is none. A record that does not
  // read is nullopt with the reason in `error` (empty when there is none).
  static std::optional<PartidaGuardada> Cargar(const PreferenceStore& store, std::string& error);
  // Whether a record is stored (read or not).
  static bool Hay(const PreferenceStore& store);
  // Removes the stored record; false when the removal was refused.
  static bool Borrar(PreferenceStore& store);
};

}  // namespace puntos
