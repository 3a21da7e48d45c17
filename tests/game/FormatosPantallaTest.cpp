// The number formats of the in-match display and the end screen.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/UiFinJuego.h"
#include "game/UiJuegoPuntosYRayas.h"

namespace puntos::testing {
namespace {

// A number and its text in both formats. The padding counts digits and leaves the sign out, so -1
// gives "-01", and numbers of three digits or more are not cut.
struct CasoEntero {
  int valor;
  const char* puntos;  // "00"
  const char* combo;   // "x" + "00"
};

TEST(FormatoPuntosYCombo, AlMenosDosDigitos) {
  // The smallest int has no positive counterpart in int, so a format that negated it before
  // padding would overflow.
  const CasoEntero casos[] = {
      {0, "00", "x00"},
      {3, "03", "x03"},
      {7, "07", "x07"},
      {12, "12", "x12"},
      {100, "100", "x100"},
      {-1, "-01", "x-01"},
      {std::numeric_limits<int>::min(), "-2147483648", "x-2147483648"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(UiJuegoPuntosYRayas::FormatoPuntos(c.valor), c.puntos) << c.valor;
    EXPECT_EQ(UiJuegoPuntosYRayas::FormatoCombo(c.valor), c.combo) << c.valor;
  }
}

TEST(FormatoEfectividad, CienMenosDosDecimasConPorcentaje) {
  // The share is multiplied by 99.8 and rounded, not cut: 0.5 gives 49.9 and so 50%. The pair
  // 0.005 and 0.006 lies on either side of half a percent.
  const struct {
    double efectividad;
    const char* texto;
  } casos[] = {
      {1.0, "100%"},                          // 99.8 rounds up
      {0.6667, "67%"},                        // 66.537
      {0.5, "50%"},                           // 49.9
      {0.0, "00%"},          {0.64f, "64%"},  // a float share as the board keeps it: 63.87
      {0.05, "05%"},                          // 4.99
      {0.005, "00%"},                         // 0.499
      {0.006, "01%"},                         // 0.5988
      {std::nan(""), "00%"}, {std::numeric_limits<double>::infinity(), "00%"},
  };
  for (const auto& c : casos) EXPECT_EQ(UiFinJuego::FormatoEfectividad(c.efectividad), c.texto) << c.efectividad;
}

TEST(FormatoTiempo, HorasMinutosSegundosSinFraccion) {
  // The fraction is dropped, so 3599.999 stays below the hour. 90061 is 25 * 3600 + 61, which
  // leaves one minute and one second. Non-finite times need their own answer, because C++ does not
  // define their conversion to an integer.
  const struct {
    double segundos;
    const char* texto;
  } casos[] = {
      {0, "00:00:00"},
      {0.99, "00:00:00"},
      {75, "00:01:15"},
      {187.6, "00:03:07"},
      {3599.999, "00:59:59"},
      {3600, "01:00:00"},
      {3725.4, "01:02:05"},
      {86399, "23:59:59"},
      {90061, "25:01:01"},  // a day and more: the hours keep counting
      {360000, "100:00:00"},
      {-5, "00:00:00"},  // a start time in the future
      {std::nan(""), "00:00:00"},
      {std::numeric_limits<double>::infinity(), "00:00:00"},
  };
  for (const auto& c : casos) EXPECT_EQ(UiFinJuego::FormatoTiempo(c.segundos), c.texto) << c.segundos;
}

}  // namespace
}  // namespace puntos::testing
