/*
 * Steps through a recorded match and shows what each move was worth. Abrir takes the match from
 * the board's record, starts its analysis and builds the images of board and chart; Mostrar then
 * only recolours them for the cursor's position. Update runs the analysis in short slices, so the
 * match can be browsed meanwhile, with costs and margins held back until it is done. The same
 * Update moves the playback on. Without a reviewable match review_ stays null, and the methods
 * that need it return at once.
 */
#include "app/escena/VistaRevision.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "Tavix/idioma/textoIdiomaV2.h"
#include "app/piezas/Piezas.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

namespace {

// The coach's time per slice, and how long one frame keeps slicing: together
// well under a frame of 16 ms.
constexpr auto kPresupuestoPaso = std::chrono::milliseconds(5);
// A new slice may begin just before these 4 ms are up and then use its own 5, so a frame spends
// about 9 ms at most while slices keep to their budget.
constexpr auto kPresupuestoCuadro = std::chrono::milliseconds(4);

// Reference pixels of the board's square and the share left around the dots.
constexpr float kLadoTablero = 680;
constexpr float kBorde = 0.05f;

// Lines no one has drawn yet, faint enough to read as empty places.
const Color kSinDibujar = Color::FromRgb(0x2B2F3A, 0.12f);
const Color kPreestablecida = Color::FromRgb(0x9AA0A6);
// Indexed by seat, 0 or 1.
const Color kAsiento[2] = {Color::FromRgb(0xE69F00), Color::FromRgb(0x0072B2)};
// Marks a move that cost boxes, on the board and under the chart; kMejor marks the lines that
// would have been better.
const Color kPerdida = Color::FromRgb(0xD55E00);
const Color kMejor = Color::FromRgb(0x009E73);
// Chart bars whose margin is exact; kEstimada is for the others.
const Color kExacta = Color::FromRgb(0xE69F00);
const Color kEstimada = Color::FromRgb(0x9AA0A6, 0.55f);

// Position of dot k of 0 to n along a side, inside the border: with n = 4, dot 0 is at 0.05, dot 1
// at 0.275 and dot 4 at 0.95. n must not be 0.
float Fraccion(std::int32_t k, std::int32_t n) {
  return kBorde + (1 - 2 * kBorde) * static_cast<float>(k) / static_cast<float>(n);
}

Color ConAlfa(Color c, float a) {
  c.a = a;
  return c;
}

// A plus sign for a lead, as in "+3"; 0 and negative values stay as they are.
std::string ConSigno(std::int32_t v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }

}  // namespace

// Returns false, with the old review dropped, when the record gives nothing to review. The images
// must be built before Mostrar, which colours them.
bool VistaRevision::Abrir(const Tablero& tablero) {
  review_.reset();
  reproduciendo_ = false;
  graficoListo_ = false;
  partida_ = tablero.Registro.ParaRevisar(tablero.Modelo());
  if (!partida_) {
    lineas_.clear();
    return false;
  }
  lineas_ = partida_->lineas;
  review_ = std::make_shared<MatchReview>(partida_->inicio, lineas_, partida_->primerAsiento, kPresupuestoPaso);
  cursor_ = 0;
  ConstruirTablero();
  ConstruirGrafico();
  // Set silently, so that the slider's own listener doesn't answer a change made here.
  if (deslizador) deslizador->SetValueWithoutNotify(0);
  Mostrar();
  return true;
}

void VistaRevision::ConstruirTablero() {
  SceneObject* area = areaTablero.Get();
  if (!area) return;
  for (std::size_t k = 0; k < area->childCount(); ++k) scene().Destroy(area->child(k));
  lineasVista_.clear();
  cajasVista_.clear();
  const CoachBoard& b = partida_->inicio;
  const std::int32_t w = b.Width(), h = b.Height();
  // Spacing of the dots in reference pixels, used only for the thickness. With 6 boxes on the
  // longer side it is 612 / 6 = 102, giving bars of 12.24; with 4 it is 153, and 18.36 is cut to
  // 14.
  const float espacio = kLadoTablero * (1 - 2 * kBorde) / static_cast<float>(std::max(w, h));
  const float grosor = std::clamp(espacio * 0.12f, 4.f, 14.f);
  // Rows count up from the bottom while fractions run down from the top, so row 0 lies at 0.95.
  const auto fy = [h](std::int32_t j) { return 1 - Fraccion(j, h); };
  // Boxes under the lines, then the lines, then the dots on top.
  for (std::int32_t c = 0; c < b.BoxCount(); ++c) {
    // The box's first line serves as its bottom edge, whose first dot is the lower left corner.
    const Jugada abajo = b.ToJugada(b.LinesOf(c)[0]);
    SceneObject& o =
        piezas::Elemento(scene(), "Caja" + std::to_string(c), *area, {Fraccion(abajo.x, w), fy(abajo.y + 1)},
                         {Fraccion(abajo.x + 1, w), fy(abajo.y)}, {grosor, grosor}, {-grosor, -grosor});
    // Transparent until Mostrar finds an owner for the box.
    cajasVista_.emplace_back(piezas::Imagen(o, "", Color{0, 0, 0, 0}));
  }
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    const Jugada m = b.ToJugada(l);
    const std::string nombre = "Linea" + std::to_string(l);
    // A LADO line runs from x to x + 1; any other runs up from y to y + 1, and its upper dot has
    // the smaller fraction, so it goes first.
    SceneObject& o = m.z == Raya::LADO
                         ? piezas::Elemento(scene(), nombre, *area, {Fraccion(m.x, w), fy(m.y)},
                                            {Fraccion(m.x + 1, w), fy(m.y)}, {0, -grosor / 2}, {0, grosor / 2})
                         : piezas::Elemento(scene(), nombre, *area, {Fraccion(m.x, w), fy(m.y + 1)},
                                            {Fraccion(m.x, w), fy(m.y)}, {-grosor / 2, 0}, {grosor / 2, 0});
    lineasVista_.emplace_back(piezas::Imagen(o, "", kSinDibujar));
  }
  const float punto = grosor * 1.8f;
  for (std::int32_t i = 0; i <= w; ++i) {
    for (std::int32_t j = 0; j <= h; ++j) {
      // Both anchors are the same point, so the offsets alone give the dot its size, in pixels.
      SceneObject& o = piezas::Elemento(scene(), "Punto", *area, {Fraccion(i, w), fy(j)}, {Fraccion(i, w), fy(j)},
                                        {-punto / 2, -punto / 2}, {punto / 2, punto / 2});
      piezas::Imagen(o, "", Color::FromRgb(0x2B2F3A));
    }
  }
}

// Mirrors a fraction of the chart where the layout runs right to left, so that time follows the
// reading direction.
float VistaRevision::XGrafico(float f) const {
  const SceneObject* g = areaGrafico.Get();
  return g && Canvas::RightToLeftAt(*g) ? 1 - f : f;
}

void VistaRevision::ConstruirGrafico() {
  SceneObject* g = areaGrafico.Get();
  if (!g) return;
  for (std::size_t k = 0; k < g->childCount(); ++k) scene().Destroy(g->child(k));
  barras_.clear();
  marcasCosto_.clear();
  // The zero line across the middle.
  piezas::Imagen(piezas::Elemento(scene(), "Cero", *g, {0, 0.5f}, {1, 0.5f}, {0, -1}, {0, 1}), "",
                 Color::FromRgb(0xF4F1EA, 0.4f));
  // One column per line of the match. With no lines the loop doesn't run, so n = 0 never divides.
  const auto n = static_cast<std::int32_t>(lineas_.size());
  for (std::int32_t k = 0; k < n; ++k) {
    const float a = XGrafico(static_cast<float>(k) / static_cast<float>(n));
    const float b = XGrafico(static_cast<float>(k + 1) / static_cast<float>(n));
    // Mirroring swaps the edges: the first of 4 columns runs from 0 to 0.25, or from 1 to 0.75,
    // and the anchors need the smaller one first.
    const float izq = std::min(a, b), der = std::max(a, b);
    SceneObject& barra = piezas::Elemento(scene(), "Barra" + std::to_string(k), *g, {izq, 0.5f}, {der, 0.5f});
    barras_.emplace_back(piezas::Imagen(barra, "", Color{0, 0, 0, 0}));
    SceneObject& marca =
        piezas::Elemento(scene(), "Costo" + std::to_string(k), *g, {izq, 1}, {der, 1}, {0.5f, 8}, {-0.5f, 20});
    marcasCosto_.emplace_back(piezas::Imagen(marca, "", Color{0, 0, 0, 0}));
  }
  SceneObject& cursor = piezas::Elemento(scene(), "Cursor", *g, {0, 0}, {0, 1}, {-2, 0}, {2, 0});
  cursorGrafico_ = piezas::Imagen(cursor, "", Color::FromRgb(0xF4F1EA));
}

void VistaRevision::MostrarGrafico() {
  if (!review_ || !review_->Done()) return;
  const auto& moves = review_->Moves();
  // Starts at 1 so that a match whose margins are all 0 doesn't divide by zero.
  std::int32_t mayor = 1;
  for (const ReviewedMove& m : moves) mayor = std::max(mayor, std::abs(m.expectedMargin));
  for (std::size_t k = 0; k < moves.size() && k < barras_.size(); ++k) {
    const ReviewedMove& m = moves[k];
    Image* barra = barras_[k].Get();
    if (!barra) continue;
    // Half the box's height stands for the largest margin of the match.
    const float v = 0.5f * static_cast<float>(m.expectedMargin) / static_cast<float>(mayor);
    auto* rt = barra->owner().GetComponent<RectTransform>();
    // Positive margins rise above the middle and negative ones drop below it. With a largest
    // margin of 4, a margin of 2 spans 0.25 to 0.5, and one of -4 spans 0.5 to 1.
    rt->anchorMin.y = v >= 0 ? 0.5f - v : 0.5f;
    rt->anchorMax.y = v >= 0 ? 0.5f : 0.5f - v;
    // A margin of 0 shows as a thin mark on the zero line.
    rt->offsetMin = {0.5f, m.expectedMargin == 0 ? -2.f : 0.f};
    rt->offsetMax = {-0.5f, m.expectedMargin == 0 ? 2.f : 0.f};
    barra->color = m.exact ? kExacta : kEstimada;
    if (Image* marca = marcasCosto_[k].Get()) marca->color = m.cost > 0 ? kPerdida : Color{0, 0, 0, 0};
  }
  graficoListo_ = true;
}

// The cursor counts the moves already on the board: 0 is the start, n the whole match. Requests
// beyond either end stop there, and an empty match leaves the slider alone, avoiding 0 / 0.
void VistaRevision::Ir(std::int32_t jugada) {
  const std::int32_t n = Jugadas();
  cursor_ = std::clamp(jugada, 0, n);
  if (deslizador && n > 0) deslizador->SetValueWithoutNotify(static_cast<float>(cursor_) / static_cast<float>(n));
  Mostrar();
}

void VistaRevision::Reproducir() {
  if (!review_) return;
  reproduciendo_ = !reproduciendo_;
  // Playing from the end starts again from the beginning.
  if (reproduciendo_ && cursor_ >= Jugadas()) Ir(0);
  // Restarts the wait, so the first step comes a full pause after the press.
  ultimoPaso_ = engine().time();
  if (textoReproducir) textoReproducir->setTextoID(reproduciendo_ ? "pausar" : "reproducir");
}

// Rebuilds the position from the start every time, so going back needs no undoing. Until the
// analysis is done only the line and seat of each move are read; cost, margin and exactness wait
// for listo.
void VistaRevision::Mostrar() {
  if (!review_ || !partida_) return;
  const std::int32_t n = Jugadas();
  const auto& moves = review_->Moves();
  const bool listo = review_->Done();
  // The position after the cursor's moves, with the boxes each seat closed.
  CoachBoard b = partida_->inicio;
  // -1 means that no seat drew the line in the moves replayed.
  std::vector<std::int32_t> quien(static_cast<std::size_t>(b.LineCount()), -1);
  // -1 is an open box, 0 or 1 the seat that closed it, and 2 a box already closed at the start.
  std::vector<std::int32_t> duenio(static_cast<std::size_t>(b.BoxCount()), -1);
  for (std::int32_t c = 0; c < b.BoxCount(); ++c) {
    if (b.Sides(c) == 4) duenio[static_cast<std::size_t>(c)] = 2;
  }
  for (std::int32_t k = 0; k < cursor_; ++k) {
    const ReviewedMove& m = moves[static_cast<std::size_t>(k)];
    quien[static_cast<std::size_t>(m.line)] = m.seat;
    if (b.Draw(m.line) > 0) {
      for (std::int32_t c : b.BoxesOf(m.line)) {
        if (c != CoachBoard::kNoBox && b.Sides(c) == 4 && duenio[static_cast<std::size_t>(c)] < 0)
          duenio[static_cast<std::size_t>(c)] = m.seat;
      }
    }
  }
  // The last move shown, or null at the start, where there is no move to judge.
  const ReviewedMove* actual = cursor_ > 0 ? &moves[static_cast<std::size_t>(cursor_ - 1)] : nullptr;
  const bool perdio = listo && actual && actual->cost > 0;
  for (std::size_t l = 0; l < lineasVista_.size(); ++l) {
    Image* img = lineasVista_[l].Get();
    if (!img) continue;
    const auto line = static_cast<std::int32_t>(l);
    if (!b.Drawn(line)) {
      img->color = kSinDibujar;
    } else if (quien[l] < 0) {
      img->color = kPreestablecida;
    } else {
      img->color = kAsiento[quien[l]];
    }
    // Replaces the seat's colour just given to this line.
    if (actual && line == actual->line && perdio) img->color = kPerdida;
  }
  // Where the move lost boxes, the best line from the position before it. The best
  // line may draw the played line too, later on: that line keeps its mark.
  if (perdio) {
    // Later lines of the better play fade: 1, 0.8, 0.6, then 0.4 for the rest. The played line
    // isn't painted but still uses up a step.
    float alfa = 1;
    for (std::int32_t l : actual->bestLine) {
      Image* img = l != actual->line ? lineasVista_.at(static_cast<std::size_t>(l)).Get() : nullptr;
      if (img) img->color = ConAlfa(kMejor, alfa);
      alfa = std::max(0.4f, alfa - 0.2f);
    }
  }
  for (std::size_t c = 0; c < cajasVista_.size(); ++c) {
    Image* img = cajasVista_[c].Get();
    if (!img) continue;
    const std::int32_t d = duenio[c];
    img->color = d < 0 ? Color{0, 0, 0, 0} : d == 2 ? ConAlfa(kPreestablecida, 0.5f) : ConAlfa(kAsiento[d], 0.45f);
  }

  if (numeroJugada) numeroJugada->text = std::to_string(cursor_) + " / " + std::to_string(n);
  if (costo) costo->text = !listo || !actual ? "-" : std::to_string(actual->cost);
  // At the start there is no move yet, so the first move's exactness stands for the starting
  // margin's.
  const bool exacto = listo && (actual ? actual->exact : !moves.empty() && moves.front().exact);
  if (margen) {
    margen->text = !listo ? "-" : ConSigno(actual ? actual->expectedMargin : review_->StartMargin());
  }
  if (pieMargen) pieMargen->setTextoID(exacto ? "margenExacto" : "margenEstimado");
  if (cursorGrafico_ && n > 0) {
    auto* rt = cursorGrafico_->owner().GetComponent<RectTransform>();
    // The cursor stands at the end of the last shown move's column: after 3 of 4 moves at 0.75, or
    // 0.25 when mirrored.
    const float f = XGrafico(static_cast<float>(cursor_) / static_cast<float>(n));
    rt->anchorMin = {f, 0};
    rt->anchorMax = {f, 1};
  }
}

void VistaRevision::Update() {
  // Checked every frame, so the arrows follow a change of reading direction while the view is
  // open.
  const bool rtl = XGrafico(0) > 0.5f;
  if (flechaAnterior) flechaAnterior->text = rtl ? ">" : "<";
  if (flechaSiguiente) flechaSiguiente->text = rtl ? "<" : ">";
  if (!review_) return;
  if (!review_->Done()) {
    const auto hasta = std::chrono::steady_clock::now() + kPresupuestoCuadro;
    // Step comes before the clock check, so even a slow frame advances the analysis by one slice.
    while (review_->Step() && std::chrono::steady_clock::now() < hasta) {
    }
    if (rellenoProgreso) rellenoProgreso->SetFillAmount(static_cast<float>(review_->Progress()));
    if (review_->Done()) {
      // The frame that completes the analysis fills in the chart and redraws the current position,
      // now with its cost and margin.
      MostrarGrafico();
      Mostrar();
    }
  }
  // The two are equal only when the bar is in the wrong state, shown after the end or hidden
  // before it, so SetActive is called just on a change.
  if (barraProgreso && barraProgreso->activeSelf() == review_->Done()) barraProgreso->SetActive(!review_->Done());
  if (reproduciendo_ && engine().time() - ultimoPaso_ >= kPausaReproduccion) {
    ultimoPaso_ = engine().time();
    // The final position keeps its full pause before playback stops and the button offers to play
    // again.
    if (cursor_ >= Jugadas()) {
      reproduciendo_ = false;
      if (textoReproducir) textoReproducir->setTextoID("reproducir");
    } else {
      Siguiente();
    }
  }
}

}  // namespace puntos
