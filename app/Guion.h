#pragma once
// A script of what a player does on the game scene, run frame by frame by a
// component: taps on buttons (at the centre of their rectangle, after the UI
// raycaster confirms the button is what a finger would reach there), taps on
// lines (at the middle of the bar, converted to the screen by the main
// camera) and waits. The --open screens and the --demo mode are scripts, so
// a screenshot shows what a player reaches, not a state set by hand.
//
// A step is a function called once per frame until it returns true. A tap
// goes into the engine's input queue and is handled on the next frame, like
// a touch from the backend. A UI object is tapped only once it has been on
// screen through a whole frame: a panel opened this frame is laid out at the
// end of it, so before then its rectangles are not where it is drawn.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/EscenaJuego.h"
#include "app/LineaTablero.h"
#include "platform/engine/Component.h"

namespace puntos {

using LineaGuion = LineaTablero;

class Guion final : public ComponentOf<Guion> {
 public:
  using Paso = std::function<bool(Guion&)>;

  explicit Guion(std::vector<Paso> pasos) : pasos_(std::move(pasos)) {}

  void Update() override;

  bool terminado() const { return siguiente_ >= pasos_.size(); }
  const EscenaJuego& escena();

  // Taps a registered button; false (and nothing tapped) while it is not on
  // screen, not interactable or under another element.
  bool TocarBoton(const std::string& nombre);
  // Taps the centre of a UI object; false as above, and on the first frame
  // the object is seen on screen (it is not laid out yet).
  bool TocarObjeto(SceneObject& objeto);
  // Taps a line's touch zone; false when the zone is not what the point reaches.
  bool TocarLinea(const LineaGuion& linea);

  // The free lines of the board.
  std::vector<LineaGuion> LineasLibres();
  // A plain player's choice: a line that closes a box, else one that hands
  // no box over, else a free line drawn from the script's own sequence.
  std::optional<LineaGuion> ElegirLinea();
  int LineasTotales();

  // Whether the seat in turn may draw now (not paused, not locked, no panel over the board).
  bool PuedeJugar();

 private:
  // Whether `objeto` was on screen at this script's previous frame too, so a
  // layout pass has placed it since it appeared.
  bool Dispuesto(SceneObject& objeto);

  std::vector<Paso> pasos_;
  std::size_t siguiente_ = 0;
  // The object a tap waits for, and the frames it was first and last seen on screen.
  Ref<SceneObject> visto_;
  long vistoDesde_ = 0;
  long vistoHasta_ = 0;
  EscenaJuego escena_;
  bool conEscena_ = false;
  unsigned azar_ = 12345;
};

namespace guion {

// Taps the button; waits up to `limite` seconds for it to come on screen,
// then gives up with an error in the log.
Guion::Paso Tocar(std::string boton, double limite = 5);
// Waits `segundos` of engine time.
Guion::Paso Esperar(double segundos);
// Waits until `condicion` holds (at most `limite` seconds; then logs and goes on).
Guion::Paso Hasta(std::function<bool(const EscenaJuego&)> condicion, double limite, std::string que);
// Plays the match on the board: the seats in `asientos` (-1: every seat) draw
// the plain player's lines, one each `ritmo` seconds, until `basta` holds or
// the match ends. The computer plays its own seat.
Guion::Paso Jugar(std::vector<int> asientos, double ritmo, std::function<bool(Guion&)> basta);
// Plays `partidas` whole matches (0: for ever) as seat 0 against the
// computer, playing again from the end screen, then quits the engine.
Guion::Paso Demostracion(int partidas, double ritmo);

}  // namespace guion

}  // namespace puntos
