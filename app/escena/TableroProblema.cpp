/*
 * Plays one puzzle: Cargar sets out the position as UI pieces, then lines are drawn by turns until
 * the try is decided. A tap reaches JugarJugador, and Update draws the computer's line once its
 * delay has passed. Both go through Dibujar, which changes the position, the pieces, the counts
 * and the turn together, and then through Juzgar, which may call Terminar. The piece lists share
 * the numbering of the position's lines and boxes, so an index into one is valid in the others.
 */
#include "app/escena/TableroProblema.h"

#include <algorithm>
#include <string>

#include "board/PositionSolver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

namespace {
// For lines and boxes that belong to no seat: those already in the position, and the bars of
// undrawn lines until Dibujar gives them a seat's skin.
constexpr const char* kSkinNeutro = "5000";
}  // namespace

// Places a piece by fractions of its parent with no pixel offsets, so it scales with the
// rectangle. Pieces ignore touches unless the caller turns raycastTarget back on, so a dot or bar
// can't cover a line's target.
Image& TableroProblema::Pieza(SceneObject& padre, const std::string& nombre, Vec2 min, Vec2 max,
                              const std::string& sprite, Color color) {
  SceneObject& o = scene().CreateObject(nombre, &padre);
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = min;
  rt.anchorMax = max;
  rt.offsetMin = rt.offsetMax = {0, 0};
  Image& img = o.AddComponent<Image>(sprite);
  img.color = color;
  img.raycastTarget = false;
  return img;
}

void TableroProblema::Cargar(const Problema& p) {
  // The pieces hang from one container, so a new puzzle replaces that single object. The lists are
  // emptied with it, as their indices must start again at 0.
  if (SceneObject* viejas = piezas_.Get()) scene().Destroy(*viejas);
  lineas_.clear();
  barras_.clear();
  cajas_.clear();
  tablero_.emplace(Problemas::Tablero(p));
  meta_ = p.cajas;
  // Only boxes closed during the try count towards the goal, not those the position starts with.
  cajasJugador_ = cajasRival_ = 0;
  turnoJugador_ = true;
  empezado_ = false;
  estado_ = Estado::Jugando;

  SceneObject& piezas = scene().CreateObject("Piezas", &owner());
  piezas.AddComponent<RectTransform>().Stretch();
  piezas_ = piezas;
  const CoachBoard& b = *tablero_;
  const std::int32_t w = b.Width(), h = b.Height();
  // Fractions of the (square) rectangle: the dots on a grid inside a margin.
  const float margen = 0.06f;
  // The longer side sets the spacing: 3 by 2 boxes give d = 0.88 / 3, about 0.293, and the shorter
  // side leaves room free at the top.
  const float d = (1.f - 2 * margen) / static_cast<float>(std::max(w, h));
  const auto x = [&](float i) { return margen + i * d; };
  // Rows count up from the bottom; the rectangle's fractions down from the top.
  const auto y = [&](float j) { return 1.f - margen - j * d; };
  // Half the bar's thickness, the dot's full size, half the target's width, and the target's
  // distance from each dot. As 0.21 exceeds 0.2, targets meeting at a dot stay 0.01 d apart.
  const float grosor = d * 0.06f, punto = d * 0.2f, toque = d * 0.2f, extremo = d * 0.21f;

  // Boxes are numbered column by column from the bottom: with h = 2, box 5 is column 2, row 1.
  for (std::int32_t box = 0; box < b.BoxCount(); ++box) {
    const float i = static_cast<float>(box / h), j = static_cast<float>(box % h);
    Image& cara = Pieza(piezas, "Caja" + std::to_string(box), {x(i) + grosor, y(j + 1) + grosor},
                        {x(i + 1) - grosor, y(j) - grosor}, "cara-" + std::string(kSkinNeutro), Color{1, 1, 1, 0.9f});
    cara.owner().SetActive(b.Sides(box) == 4);
    cajas_.emplace_back(cara);
  }
  const std::int32_t horizontales = w * (h + 1);
  const Ref<TableroProblema> yo(this);
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    const bool horizontal = l < horizontales;
    const std::int32_t k = horizontal ? l : l - horizontales;
    const float i = static_cast<float>(horizontal ? k / (h + 1) : k / h);
    const float j = static_cast<float>(horizontal ? k % (h + 1) : k % h);
    const Vec2 min = horizontal ? Vec2{x(i), y(j) - grosor} : Vec2{x(i) - grosor, y(j + 1)};
    const Vec2 max = horizontal ? Vec2{x(i + 1), y(j) + grosor} : Vec2{x(i) + grosor, y(j)};
    Image& barra =
        Pieza(piezas, "Raya" + std::to_string(l), min, max, "barra-" + std::string(kSkinNeutro), Color{1, 1, 1, 1});
    barra.owner().SetActive(b.Drawn(l));
    barras_.emplace_back(barra);
    if (b.Drawn(l)) {
      // An empty entry keeps the list in step with the line numbers.
      lineas_.emplace_back();
      continue;
    }
    // An undrawn line: a faint bar, and a touch target wider than the bar
    // that stops short of the dots, so neighbouring targets barely meet.
    const Vec2 tmin = horizontal ? Vec2{x(i) + extremo, y(j) - toque} : Vec2{x(i) - toque, y(j + 1) + extremo};
    const Vec2 tmax = horizontal ? Vec2{x(i + 1) - extremo, y(j) + toque} : Vec2{x(i) + toque, y(j) - extremo};
    Image& objetivo = Pieza(piezas, "Linea" + std::to_string(l), tmin, tmax, "boton", Color{1, 1, 1, 0});
    objetivo.raycastTarget = true;
    // The guide is a fraction of the target, not of the board: 0.06 / 0.4 = 0.15 either side of
    // the middle, which is exactly the thickness of the real bar.
    Pieza(objetivo.owner(), "Guia",
          horizontal ? Vec2{0, 0.5f - grosor / (2 * toque)} : Vec2{0.5f - grosor / (2 * toque), 0},
          horizontal ? Vec2{1, 0.5f + grosor / (2 * toque)} : Vec2{0.5f + grosor / (2 * toque), 1},
          "barra-" + std::string(kSkinNeutro), Color{1, 1, 1, 0.22f});
    // The listener holds a Ref and checks it, so a tap does nothing once this component is gone.
    objetivo.owner().AddComponent<Button>().onClick.AddListener([yo, l] {
      if (TableroProblema* t = yo.Get()) t->JugarJugador(l);
    });
    lineas_.emplace_back(objetivo.owner());
  }
  for (std::int32_t j = 0; j <= h; ++j)
    for (std::int32_t i = 0; i <= w; ++i) {
      const float fi = static_cast<float>(i), fj = static_cast<float>(j);
      Pieza(piezas, "Punto", {x(fi) - punto / 2, y(fj) - punto / 2}, {x(fi) + punto / 2, y(fj) + punto / 2},
            "boton-redondo", Color{0.96f, 0.95f, 0.92f, 1});
    }
  if (alCambiar) alCambiar();
}

// Gives nullptr for a line outside the board, a drawn one, or before the first Cargar, when the
// list is empty.
SceneObject* TableroProblema::Linea(std::int32_t linea) const {
  if (linea < 0 || static_cast<std::size_t>(linea) >= lineas_.size()) return nullptr;
  return lineas_[static_cast<std::size_t>(linea)].Get();
}

// Needs a loaded board and an undrawn line within range; the callers see to both.
std::int32_t TableroProblema::Dibujar(std::int32_t linea, int asiento) {
  CoachBoard& b = *tablero_;
  const std::int32_t cerradas = b.Draw(linea);
  const std::string& skin = asiento == 0 ? skinJugador : skinRival;
  if (Image* barra = barras_[static_cast<std::size_t>(linea)].Get()) {
    barra->sprite = "barra-" + skin;
    barra->owner().SetActive(true);
  }
  if (SceneObject* objetivo = Linea(linea)) objetivo->SetActive(false);
  lineas_[static_cast<std::size_t>(linea)] = {};
  // This line was undrawn until now, so a box beside it with four sides can only have been closed
  // by it.
  for (const std::int32_t box : b.BoxesOf(linea)) {
    if (box == CoachBoard::kNoBox || b.Sides(box) != 4) continue;
    if (Image* cara = cajas_[static_cast<std::size_t>(box)].Get()) {
      cara->sprite = "cara-" + skin;
      cara->owner().SetActive(true);
    }
  }
  (asiento == 0 ? cajasJugador_ : cajasRival_) += cerradas;
  // The turn passes only when no box was closed; otherwise the same seat draws again.
  if (cerradas == 0) turnoJugador_ = asiento != 0;
  return cerradas;
}

bool TableroProblema::JugarJugador(std::int32_t linea) {
  if (!tablero_ || estado_ != Estado::Jugando || !turnoJugador_) return false;
  if (linea < 0 || linea >= tablero_->LineCount() || tablero_->Drawn(linea)) return false;
  if (!empezado_) {
    empezado_ = true;
    if (alEmpezar) alEmpezar();
  }
  Dibujar(linea, 0);
  // Counted from the player's latest line, so the computer waits the full delay before its first
  // answer.
  proximaJugada_ = engine().time() + retardo;
  // Judging comes before alCambiar, so that listener already sees the final state; alTerminar
  // therefore runs first.
  Juzgar();
  if (alCambiar) alCambiar();
  return true;
}

void TableroProblema::Juzgar() {
  const CoachBoard& b = *tablero_;
  if (cajasJugador_ >= meta_) return Terminar(true);
  if (b.UndrawnCount() == 0) return Terminar(false);
  // The computer's lines are the best defence, so the player's reach only
  // shrinks on the player's own lines: judged when the turn passes.
  if (turnoJugador_) return;
  // Here the computer is to move, so the value is its margin over the boxes still open. With 5
  // open and a value of 1 it takes 3 and the player (5 - 1) / 2 = 2; a player with 1 box and a
  // goal of 4 can reach only 3 and has lost.
  PositionSolver solver(b);
  const std::int32_t abiertas = b.BoxCount() - b.ClosedCount();
  const std::int32_t alcance = (abiertas - solver.Value()) / 2;
  if (cajasJugador_ + alcance < meta_) Terminar(false);
}

void TableroProblema::Terminar(bool resuelto) {
  // The state changes before the listener is called, which already stops further lines from
  // JugarJugador and Update.
  estado_ = resuelto ? Estado::Resuelto : Estado::Fallado;
  for (const Ref<SceneObject>& l : lineas_)
    if (SceneObject* o = l.Get()) o->SetActive(false);
  if (alTerminar) alTerminar(resuelto);
}

// Draws at most one line per call. When it closes a box the turn stays with the computer, and the
// next line follows after another delay.
void TableroProblema::Update() {
  if (!tablero_ || estado_ != Estado::Jugando || turnoJugador_ || engine().time() < proximaJugada_) return;
  PositionSolver solver(*tablero_);
  const std::vector<std::int32_t> mejores = solver.BestLines();
  if (mejores.empty()) return;
  Dibujar(mejores.front(), 1);
  proximaJugada_ = engine().time() + retardo;
  Juzgar();
  if (alCambiar) alCambiar();
}

}  // namespace puntos
