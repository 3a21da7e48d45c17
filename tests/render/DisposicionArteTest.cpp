// The layout both art backends draw from: which texture level and which grid
// a bar, a card and a stretched icon are laid with, checked without a
// renderer, so the browser's drawing is held to the same shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/arte/DisposicionArte.h"

namespace puntos::testing {
namespace {

using arte::PiezaArte;

const arte::Dibujo& Buscar(std::string_view id) {
  const arte::Dibujo* d = arte::BuscaDibujo(id);
  EXPECT_NE(d, nullptr) << id;
  return *d;
}

void ExpectRect(const Rect& r, const Rect& esperado) {
  EXPECT_FLOAT_EQ(r.x, esperado.x);
  EXPECT_FLOAT_EQ(r.y, esperado.y);
  EXPECT_FLOAT_EQ(r.width, esperado.width);
  EXPECT_FLOAT_EQ(r.height, esperado.height);
}

TEST(DisposicionArte, BarsAreLaidAlongTheirLongerSideWithQuarterTurnsTakenOut) {
  // A bar 100 x 10 (or 10 x 100) centred on (50, 5) or (5, 50).
  const Rect horizontal{0, 0, 100, 10}, vertical{0, 0, 10, 100};
  struct Caso {
    const char* nombre;
    Rect rect;
    float angle;
    Rect footprint;
    float drawnAngle;
    bool transpuesta;
  };
  const std::vector<Caso> casos = {
      {"horizontal", horizontal, 0, horizontal, 0, false},
      {"vertical", vertical, 0, vertical, 0, true},
      {"horizontal half turned", horizontal, 180, horizontal, 0, false},
      {"horizontal full turn", horizontal, 360, horizontal, 0, false},
      // A quarter turn swaps the footprint about the centre and draws unturned.
      {"horizontal quarter turned", horizontal, 90, {45, -45, 10, 100}, 0, true},
      {"horizontal turned back a quarter", horizontal, -90, {45, -45, 10, 100}, 0, true},
      {"vertical quarter turned", vertical, 270, {-45, 45, 100, 10}, 0, false},
      // Turned freely: a horizontal bar keeps its angle; a vertical one is laid
      // horizontal and turned a quarter more.
      {"horizontal turned freely", horizontal, 30, horizontal, 30, false},
      {"vertical turned freely", vertical, 30, {-45, 45, 100, 10}, 120, false},
  };
  const arte::Dibujo& barra = Buscar("barra-3");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<PiezaArte> piezas = arte::DisponerArte(barra, "barra-3", c.rect, c.angle, {1, 1, 1, 1});
    ASSERT_EQ(piezas.size(), 1u);
    const PiezaArte& p = piezas[0];
    EXPECT_EQ(p.textura, "barra-3");
    ExpectRect(p.rect, c.footprint);
    EXPECT_FLOAT_EQ(p.angle, c.drawnAngle);
    EXPECT_EQ(p.transpuesta, c.transpuesta);
    EXPECT_EQ(p.forma, arte::Forma::Barra);
    // Thickness 10: the 16-texel level (8, 16, 32, 64), 128 texels long. The
    // ends keep half a thickness each; the middle stretches.
    EXPECT_EQ(p.nivel, 1);
    const std::vector<int> grueso{0, 16}, largo{0, 8, 120, 128};
    const std::vector<float> ancho{0, 10}, tramo{0, 5, 95, 100};
    EXPECT_EQ(p.transpuesta ? p.su : p.sv, grueso);
    EXPECT_EQ(p.transpuesta ? p.sv : p.su, largo);
    EXPECT_EQ(p.transpuesta ? p.dx : p.dy, ancho);
    EXPECT_EQ(p.transpuesta ? p.dy : p.dx, tramo);
  }
}

TEST(DisposicionArte, TheBoardCardIsNinePiecesOverItsShadowWhichMayBeLeftOut) {
  const Color tinte{0.2f, 0.4f, 0.6f, 0.5f};
  const Rect card{100, 200, 400, 300};
  const std::vector<PiezaArte> piezas = arte::DisponerArte(Buscar("tablero"), "tablero", card, 0, tinte);
  ASSERT_EQ(piezas.size(), 2u);

  const PiezaArte& sombra = piezas[0];
  EXPECT_EQ(sombra.textura, "tablero:sombra");
  EXPECT_TRUE(sombra.opcional);
  // White, faded as the card is.
  EXPECT_FLOAT_EQ(sombra.tint.r, 1);
  EXPECT_FLOAT_EQ(sombra.tint.b, 1);
  EXPECT_FLOAT_EQ(sombra.tint.a, 0.5f);

  const PiezaArte& carta = piezas[1];
  EXPECT_EQ(carta.textura, "tablero");
  EXPECT_FALSE(carta.opcional);
  EXPECT_FLOAT_EQ(carta.tint.g, 0.4f);
  ExpectRect(carta.rect, card);
  // Corners of 300 * 0.035 + 4 = 14.5 pixels, at the smallest level whose
  // corner (a 2.25th of the texture) covers them: 18 << 1 = 36 texels.
  const float e = 14.5f;
  EXPECT_EQ(carta.forma, arte::Forma::Nueve);
  EXPECT_FLOAT_EQ(carta.esquina, e);
  EXPECT_EQ(carta.nivel, 1);
  EXPECT_EQ(carta.su, (std::vector<int>{0, 16, 20, 36}));
  EXPECT_EQ(carta.sv, carta.su);
  EXPECT_EQ(carta.dx, (std::vector<float>{0, e, 400 - e, 400}));
  EXPECT_EQ(carta.dy, (std::vector<float>{0, e, 300 - e, 300}));

  // The shadow reaches one corner beyond the card and sits a little low, its
  // soft edge two corners wide.
  ExpectRect(sombra.rect, {100 - e, 200 - e + 0.35f * e, 400 + 2 * e, 300 + 2 * e});
  EXPECT_EQ(sombra.dx, (std::vector<float>{0, 2 * e, 400 + 2 * e - 2 * e, 400 + 2 * e}));
}

TEST(DisposicionArte, StretchedArtIsOneWholeTextureAndItsOwnColourCountsAsWhite) {
  const arte::Dibujo& punto = Buscar("punto");
  ASSERT_TRUE(punto.propio.has_value());
  const Color propio{punto.propio->r, punto.propio->g, punto.propio->b, 0.75f};
  const std::vector<PiezaArte> piezas = arte::DisponerArte(punto, "punto", {10, 10, 40, 40}, 45, propio);
  ASSERT_EQ(piezas.size(), 1u);
  const PiezaArte& p = piezas[0];
  EXPECT_EQ(p.forma, arte::Forma::Estirada);
  EXPECT_FLOAT_EQ(p.angle, 45);
  // 40 pixels: the 64-texel level of 16, 32, 64, 128.
  EXPECT_EQ(p.nivel, 2);
  EXPECT_EQ(p.su, (std::vector<int>{0, 64}));
  EXPECT_EQ(p.dy, (std::vector<float>{0, 40}));
  EXPECT_FLOAT_EQ(p.tint.r, 1);
  EXPECT_FLOAT_EQ(p.tint.g, 1);
  EXPECT_FLOAT_EQ(p.tint.a, 0.75f);

  for (const Rect& vacio : {Rect{0, 0, 0, 10}, Rect{0, 0, 10, -1}}) {
    EXPECT_TRUE(arte::DisponerArte(punto, "punto", vacio, 0, propio).empty());
  }
}

}  // namespace
}  // namespace puntos::testing
