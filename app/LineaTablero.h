#pragma once
// LineaTablero: one line of the board, a cell and which of its two lines, and where a
// player finds it: the middle of its bar on the screen, and whether a press there
// reaches that line's touch zone. The scripted screens, the end-to-end tests and the
// match played with the mouse under Xvfb all tap lines through these, so they agree
// with each other and with the board's geometry.
//
// The board must have its cell views (Tablero::Puntos) for every call that reads the
// board; Lista() says when it has.

#include <vector>

#include "board/Jugada.h"
#include "board/PuntoDatos.h"
#include "platform/engine/Math.h"

namespace puntos {

class Camera;
class Engine;
class Tablero;

struct LineaTablero {
  int i = 0;
  int j = 0;
  Raya raya = Raya::LADO;

  friend bool operator==(const LineaTablero&, const LineaTablero&) = default;

  // Whether the board's cell views are all there (a board being rebuilt has none).
  static bool Lista(const Tablero& t);
  // Every undrawn line of the board, cell by cell (i outer, j inner), Lado first.
  static std::vector<LineaTablero> Libres(const Tablero& t);

  // Whether the line is drawn.
  bool Dibujada(const Tablero& t) const;
  // The boxes beside the line (one at the board's edge, else two).
  std::vector<Caja> Cajas(const Tablero& t) const;
  // The middle of the line's bar in world units.
  Vec2 EnMundo(const Tablero& t) const;
  // The same point on a screen of `pantalla` pixels seen through `camara`.
  Vec2 EnPantalla(const Tablero& t, const Camera& camara, Vec2 pantalla) const;
  // Whether a press at screen point `punto` reaches this line's touch zone: no UI
  // element over it, and the world collider hit (under the gesture area of a
  // zoomable board) is the zone of this very line.
  bool Alcanza(Engine& engine, Vec2 punto) const;
};

// The drawn sides of box (i, j), 0 to 4.
int LadosDibujados(const Tablero& t, int i, int j);

}  // namespace puntos
