#pragma once
// The board of one puzzle (board/Problemas.h): its position drawn with the game's
// skins, the player's lines taken by touch and the computer's answers played by the
// exact solver of the position (PositionSolver), one line every `retardo` seconds.
// Whoever closes a box draws again, as in a match.
//
// The try ends as soon as its outcome is certain: won once the player has the boxes
// the puzzle asks for, lost once the best the player can still reach against the
// solver's defence falls short of them. The pieces are UI objects made below this
// object, laid out over its rectangle (which should be square), and rebuilt by
// every Cargar.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/CoachBoard.h"
#include "board/Problemas.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

class TableroProblema final : public ComponentOf<TableroProblema> {
 public:
  enum class Estado { Jugando, Resuelto, Fallado };

  float retardo = 0.45f;
  // The skins of the player's and the computer's lines and boxes.
  std::string skinJugador = "0";
  std::string skinRival = "1";
  // The player's first line of a try.
  std::function<void()> alEmpezar;
  // After every line drawn, and once the try ends.
  std::function<void()> alCambiar;
  std::function<void(bool resuelto)> alTerminar;

  // Sets out the puzzle anew: a fresh try with the player to move.
  void Cargar(const Problema& p);

  Estado estado() const noexcept { return estado_; }
  bool TurnoJugador() const noexcept { return turnoJugador_; }
  std::int32_t CajasJugador() const noexcept { return cajasJugador_; }
  std::int32_t CajasRival() const noexcept { return cajasRival_; }
  std::int32_t Meta() const noexcept { return meta_; }
  const CoachBoard* Posicion() const noexcept { return tablero_ ? &*tablero_ : nullptr; }
  // The touch target of an undrawn line (CoachBoard's numbering), else nullptr.
  SceneObject* Linea(std::int32_t linea) const;

  // Draws the player's line, as a tap on it does; false when it is not the
  // player's turn or the line is drawn or not on the board.
  bool JugarJugador(std::int32_t linea);

  void Update() override;

 private:
  // Draws a line for a seat (0 the player, 1 the computer) and colours the boxes it closed.
  std::int32_t Dibujar(std::int32_t linea, int asiento);
  // After a line that passed the turn or closed boxes: decides the try when it can.
  void Juzgar();
  void Terminar(bool resuelto);
  Image& Pieza(SceneObject& padre, const std::string& nombre, Vec2 min, Vec2 max, const std::string& sprite,
               Color color);

  std::optional<CoachBoard> tablero_;
  std::int32_t meta_ = 0;
  std::int32_t cajasJugador_ = 0, cajasRival_ = 0;
  bool turnoJugador_ = true;
  bool empezado_ = false;
  Estado estado_ = Estado::Jugando;
  double proximaJugada_ = 0;
  Ref<SceneObject> piezas_;
  std::vector<Ref<SceneObject>> lineas_;  // touch targets, by line
  std::vector<Ref<Image>> barras_;        // the bar of each line
  std::vector<Ref<Image>> cajas_;         // by box
};

}  // namespace puntos
