#pragma once
// UiJuegoPuntosYRayas: the in-match display, five labels only: the boxes of
// each of up to four seats and the current run ("x03"). The game controller
// writes them from the board; Actualizar does the whole refresh in the
// display's formats (at least two digits: 7 -> "07", 100 -> "100"). The labels
// of seats beyond the board's seat count are left empty.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class UiJuegoPuntosYRayas final : public ComponentOf<UiJuegoPuntosYRayas> {
 public:
  Ref<Text> PuntosJugador1Text;  // seat 0
  Ref<Text> PuntosJugador2Text;  // seat 1
  Ref<Text> PuntosJugador3Text;  // seat 2
  Ref<Text> PuntosJugador4Text;  // seat 3
  Ref<Text> ComboText;           // the current run

  // Read and write the label texts ("" / skipped for an absent label).
  std::string getPuntosJugador1() const;
  void setPuntosJugador1(const std::string& texto);
  std::string getPuntosJugador2() const;
  void setPuntosJugador2(const std::string& texto);
  std::string getPuntosJugador3() const;
  void setPuntosJugador3(const std::string& texto);
  std::string getPuntosJugador4() const;
  void setPuntosJugador4(const std::string& texto);
  std::string getCombo() const;
  void setCombo(const std::string& texto);

  // Refreshes all five labels: seats 1 and 2 always, seat 3 when
  // limiteJugadores >= 3 and seat 4 when >= 4 (else ""), combo "x" + run,
  // its label shown only while the run is above 0.
  void Actualizar(const std::array<std::int32_t, 4>& puntosJugador, std::int32_t limiteJugadores,
                  std::int32_t contCombo);

  // A number with at least two digits ("00", "07", "12", "100"; "-01" below zero).
  static std::string FormatoPuntos(std::int32_t valor);
  // "x" + FormatoPuntos(run): "x00", "x03".
  static std::string FormatoCombo(std::int32_t contCombo);
};

}  // namespace puntos
