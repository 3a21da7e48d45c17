#pragma once
// AgendaOponente: when the computer plays, as a value with no engine. The
// computer sits at a configured seat (1 unless the scene says otherwise).
// When the turn changes in a match against it, the controller asks
// AlCambiarTurno whether to schedule the computer's move and after how long;
// when that call comes due it asks AlVencer what to do with it.
//
//  - A move is scheduled only for the computer's seat, one at a time: after
//    kEspera (0.35 s) when the turn has just passed to it (no run), after
//    kEsperaCombo (0.8 s) when it has just closed a box and plays again.
//  - A due call is dropped when the match is no longer against the computer
//    or the seat in turn is no longer the computer's (a restart, another
//    mode); it is asked again kEspera later while the match is paused but
//    not finished, so that the computer's turn is never left to the player.

#include <cstdint>
#include <optional>

namespace puntos {

class AgendaOponente {
 public:
  static constexpr double kEspera = 0.35;
  static constexpr double kEsperaCombo = 0.8;

  // What to do with a due call of the computer's move.
  enum class Vencimiento { Jugar, Reintentar, Descartar };

  explicit AgendaOponente(std::int32_t asientoComputadora = 1) : asiento_(asientoComputadora) {}

  std::int32_t AsientoComputadora() const { return asiento_; }
  void FijarAsientoComputadora(std::int32_t asiento) { asiento_ = asiento; }
  bool EsDeLaComputadora(std::int32_t turno) const { return turno == asiento_; }

  // The delay after which to ask for the computer's move, or nothing: not
  // against the computer, not its seat, or a move already pending.
  std::optional<double> AlCambiarTurno(bool contraComputadora, std::int32_t turno, std::int32_t combo,
                                       bool pendiente) const {
    if (!contraComputadora || !EsDeLaComputadora(turno) || pendiente) return std::nullopt;
    return combo <= 0 ? kEspera : kEsperaCombo;
  }

  // A due call: play now, ask again after kEspera (paused mid-match), or drop it.
  Vencimiento AlVencer(bool contraComputadora, std::int32_t turno, bool pausada, bool bloqueada) const {
    if (!contraComputadora || !EsDeLaComputadora(turno)) return Vencimiento::Descartar;
    if (pausada && !bloqueada) return Vencimiento::Reintentar;
    return Vencimiento::Jugar;
  }

 private:
  std::int32_t asiento_;
};

}  // namespace puntos
