#include "app/escena/TableroAnimado.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

// Lists the lines of the grid once each, shuffles them and then plays them in that order to find
// seats and closed boxes. A grid of 3 by 3 dots gives 6 horizontal and 6 vertical lines around 4
// boxes.
std::vector<TableroAnimado::Raya> TableroAnimado::Partida(int columnas, int filas) {
  std::vector<Raya> rayas;
  for (int j = 0; j < filas; ++j)
    for (int i = 0; i + 1 < columnas; ++i) rayas.push_back({true, i, j, 0, {}});
  for (int j = 0; j + 1 < filas; ++j)
    for (int i = 0; i < columnas; ++i) rayas.push_back({false, i, j, 0, {}});
  // A fixed shuffle (a small linear congruential generator), so every round
  // and every screenshot plays the same match.
  std::uint32_t semilla = 20261224u;
  // Walks from the end, swapping each entry with one at or before it. The unsigned product wraps
  // by design, and the shift drops the low bits, which vary least in such a generator.
  for (std::size_t k = rayas.size(); k > 1; --k) {
    semilla = semilla * 1664525u + 1013904223u;
    std::swap(rayas[k - 1], rayas[(semilla >> 8) % k]);
  }
  const int anchoCajas = columnas - 1;
  const int numCajas = anchoCajas * (filas - 1);
  std::vector<int> lados(static_cast<std::size_t>(std::max(numCajas, 0)), 0);
  int asiento = 0;
  for (Raya& r : rayas) {
    r.asiento = asiento;
    // The boxes beside the line: above and below a horizontal one, left and
    // right of a vertical one (rows grow downward).
    std::vector<int> junto;
    // Boxes are numbered row by row. With 4 columns (3 boxes per row), the horizontal line at i 2,
    // j 1 touches box 2 above and box 5 below; a line on the border touches just one.
    if (r.horizontal) {
      if (r.j > 0) junto.push_back((r.j - 1) * anchoCajas + r.i);
      if (r.j + 1 < filas) junto.push_back(r.j * anchoCajas + r.i);
    } else {
      if (r.i > 0) junto.push_back(r.j * anchoCajas + r.i - 1);
      if (r.i + 1 < columnas) junto.push_back(r.j * anchoCajas + r.i);
    }
    for (int c : junto)
      if (++lados[static_cast<std::size_t>(c)] == 4) r.cajas.push_back(c);
    // A seat that closes a box plays again, so the turn passes only after a line that closes none.
    if (r.cajas.empty()) asiento = 1 - asiento;
  }
  return rayas;
}

int TableroAnimado::RayasEn(double segundos) const {
  const double ronda = periodo * static_cast<double>(partida_.size()) + pausa;
  if (ronda <= 0 || partida_.empty()) return 0;
  const double enRonda = std::fmod(std::max(segundos, 0.0), ronda);
  // Line k appears at k * periodo, hence the + 1: with a period of 0.5, second 1.2 gives 3 lines.
  // The cap holds the full count during the pause.
  return std::min(static_cast<int>(enRonda / periodo) + 1, static_cast<int>(partida_.size()));
}

Image& TableroAnimado::Pieza(const std::string& nombre, Vec2 min, Vec2 max, const std::string& sprite) {
  SceneObject& o = scene().CreateObject(nombre, &owner());
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = min;
  rt.anchorMax = max;
  // With zero offsets the anchors alone set the piece's edges, so it follows its parent's size.
  rt.offsetMin = rt.offsetMax = {0, 0};
  Image& img = o.AddComponent<Image>(sprite);
  img.raycastTarget = false;
  return img;
}

void TableroAnimado::Start() {
  // Leaves partida_ empty, which Update checks, and keeps the spacings below from dividing by
  // zero.
  if (columnas < 2 || filas < 2) return;
  partida_ = Partida(columnas, filas);
  const int anchoCajas = columnas - 1;
  const std::size_t numCajas = static_cast<std::size_t>(anchoCajas * (filas - 1));
  // The zeros are placeholders: all four sides of a box are in the match, so each box is closed
  // exactly once and gets its values below.
  duenioCaja_.assign(numCajas, 0);
  pasoCaja_.assign(numCajas, 0);
  for (std::size_t k = 0; k < partida_.size(); ++k)
    for (int c : partida_[k].cajas) {
      duenioCaja_[static_cast<std::size_t>(c)] = partida_[k].asiento;
      pasoCaja_[static_cast<std::size_t>(c)] = static_cast<int>(k);
    }

  // Fractions of this object's rectangle: dots sit on a grid with a margin
  // of half a dot; bars are a fifth of a dot's size thick.
  const float dx = 1.f / static_cast<float>(columnas - 1), dy = 1.f / static_cast<float>(filas - 1);
  const auto x = [&](float i) { return i * dx; };
  const auto y = [&](float j) { return j * dy; };
  // (The rectangle keeps the grid's proportions, so a fraction of the
  // spacing is as many pixels across as down.)
  const float grosorX = dx * 0.09f, grosorY = dy * 0.09f;
  // These are full sizes, while grosorX and grosorY are half a bar's thickness: a bar takes 0.18
  // of the spacing and a dot 0.22, enough to cover the bar ends.
  const float puntoX = dx * 0.22f, puntoY = dy * 0.22f;
  const auto skin = [&](int asiento) { return skins.empty() ? std::string("0") : skins[asiento % skins.size()]; };

  for (std::size_t c = 0; c < numCajas; ++c) {
    const float i = static_cast<float>(static_cast<int>(c) % anchoCajas), j = static_cast<float>(c / anchoCajas);
    // The inset of half a bar makes the face end where the surrounding bars begin.
    Image& img = Pieza("Caja" + std::to_string(c), {x(i) + grosorX, y(j) + grosorY},
                       {x(i + 1) - grosorX, y(j + 1) - grosorY}, "cara-" + skin(duenioCaja_[c]));
    cajas_.emplace_back(img);
  }
  for (std::size_t k = 0; k < partida_.size(); ++k) {
    const Raya& r = partida_[k];
    const float i = static_cast<float>(r.i), j = static_cast<float>(r.j);
    const Vec2 min = r.horizontal ? Vec2{x(i), y(j) - grosorY} : Vec2{x(i) - grosorX, y(j)};
    const Vec2 max = r.horizontal ? Vec2{x(i + 1), y(j) + grosorY} : Vec2{x(i) + grosorX, y(j + 1)};
    rayas_.emplace_back(Pieza("Raya" + std::to_string(k), min, max, "barra-" + skin(r.asiento)));
  }
  for (int j = 0; j < filas; ++j)
    for (int i = 0; i < columnas; ++i) {
      const float fi = static_cast<float>(i), fj = static_cast<float>(j);
      Image& dot = Pieza("Punto", {x(fi) - puntoX / 2, y(fj) - puntoY / 2}, {x(fi) + puntoX / 2, y(fj) + puntoY / 2},
                         "boton-redondo");
      dot.color = Color{0.96f, 0.95f, 0.92f, alfa};
    }
  // Rounds count from here, and the direct call gives the new pieces their opacity at once.
  inicio_ = engine().time();
  Update();
}

void TableroAnimado::Update() {
  if (partida_.empty()) return;
  const double ronda = periodo * static_cast<double>(partida_.size()) + pausa;
  // Reduced motion holds the board at the end of a round, before its rest.
  const double enRonda = sinAnimacion ? ronda - pausa : std::fmod(std::max(engine().time() - inicio_, 0.0), ronda);
  // A piece fades in over 0.15 s from the moment of its step.
  const auto visible = [&](int paso) {
    return static_cast<float>(std::clamp((enRonda - paso * static_cast<double>(periodo)) / 0.15, 0.0, 1.0));
  };
  for (std::size_t k = 0; k < rayas_.size(); ++k)
    if (rayas_[k]) rayas_[k]->color = Color{1, 1, 1, alfa * visible(static_cast<int>(k))};
  for (std::size_t c = 0; c < cajas_.size(); ++c)
    if (cajas_[c]) cajas_[c]->color = Color{1, 1, 1, alfa * 0.8f * visible(pasoCaja_[c])};
}

}  // namespace puntos
