#pragma once
// The page's accessible mirror of the canvas, for screen readers and the
// browser's own keyboard focus: the buttons a player can tap now, as real
// buttons in the page (visually hidden), named by their labels; in a match
// on the player's turn, the board's free lines as buttons too; and an ARIA
// live region that tells each line drawn, the scores, whose turn it is and
// the end ("La CPU dibujó una línea; tú 3, CPU 2; tu turno"). Pressing a
// mirrored button does what a tap on it does.

#include <memory>
#include <string>
#include <vector>

#include "app/EscenaJuego.h"

namespace puntos {

class Engine;

class Espejo {
 public:
  explicit Espejo(Engine& engine) : engine_(engine) {}

  // Brings the page's mirror up to date; cheap to call every frame (it looks
  // at the scene a few times a second).
  void Actualizar(double ahoraMs);

 private:
  Engine& engine_;
  std::unique_ptr<EscenaJuego> escena_;  // the scene's references, found once
  double ultimo_ = -1e9;
  std::string activos_;               // the shown buttons at the last hit test
  double probado_ = -1e9;             // when the hit test last ran
  std::vector<std::string> alcance_;  // the buttons a tap reached then
  std::string publicado_;             // the signature of what was last sent to the page
  int lineas_ = -1;                   // lines drawn at the last look, -1 outside a match
  int turno_ = -1;
  int lado_ = -1;       // the board's dots a side at the last look
  bool nuevo_ = false;  // a new board, not told yet
  bool fin_ = false;
};

// Presses the button the scene registers under `nombre` (JS:
// Module._puntos_espejo_pulsar); draws line (i, j, lado) for the player
// (Module._puntos_espejo_linea).
void UsarEspejoEn(Engine& engine);

}  // namespace puntos
