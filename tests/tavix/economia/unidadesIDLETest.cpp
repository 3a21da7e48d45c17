// Idle numbers: normal form, arithmetic, comparison, text form and hash.

#include "Tavix/economia/unidadesIDLE.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>

namespace puntos {
// Checks numbers held as a base times 1000 to an exponent: factors, arithmetic, normal form, the
// ends of the exponent range, ordering, text and hash. Arithmetic results come back in normal
// form, except a division by a number with a larger exponent; the text form keeps whatever base
// and exponent it is given. PrintTo sits in the type's own namespace because googletest finds it
// by argument lookup, and it makes failures show the number instead of its bytes.
inline void PrintTo(const unidadesIDLE& u, std::ostream* os) { *os << u.ToString(); }
}  // namespace puntos

namespace puntos::testing {
namespace {

using U = unidadesIDLE;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Compares exponent and base apart, so the same amount written another way, such as (5, 2) for
// (5000, 1), fails. The base may differ by a few last-place units.
void EsperaIgual(const U& dado, const U& esperado) {
  EXPECT_EQ(dado.v_exponente, esperado.v_exponente) << dado.ToString();
  EXPECT_DOUBLE_EQ(dado.v_base, esperado.v_base) << dado.ToString();
}

// The factor is 1000 to the exponent, rounded to a float. 1e9 fits exactly, while 1e12 becomes
// 999999995904 and 0.001 gains a tail that shows up in the division below.
TEST(unidadesIDLETest, FactoresEnPrecisionSimple) {
  EXPECT_EQ(U::potencia(0), 1);
  EXPECT_EQ(U::potencia(3), 1e9);
  EXPECT_EQ(U::potencia(4), 999999995904.0);
  EXPECT_EQ(U::potencia(-1), 0.0010000000474974513);
}

TEST(unidadesIDLETest, EjemplosDeLasOperaciones) {
  // A sum brings the smaller exponent to the larger: 50 is 0.05 thousands, so 150 + 0.05. 99999 +
  // 2 passes the upper limit and becomes (100.001, 1). A difference below zero ends at zero. A
  // product adds exponents and (5, 2) / (50, 0) subtracts them: 0.1 at exponent 2, then (100, 1).
  const struct {
    const char* que;
    U dado, esperado;
  } casos[] = {
      {"(150,1)+(50,0)", U(150, 1) + U(50, 0), U(150.05, 1)},
      {"(50,0)+(150,1)", U(50, 0) + U(150, 1), U(150.05, 1)},
      {"(100,6)+(3,0)", U(100, 6) + U(3, 0), U(100, 6)},
      {"(999,0)+(1,0)", U(999, 0) + U(1, 0), U(1000, 0)},
      {"(99999,0)+(2,0)", U(99999, 0) + U(2, 0), U(100.001, 1)},
      {"(5,0)-(7,0)", U(5, 0) - U(7, 0), U(0, 0)},
      {"(7,2)-(7,2)", U(7, 2) - U(7, 2), U(0, 0)},
      {"(150,2)-(50,1)", U(150, 2) - U(50, 1), U(149.95, 2)},
      {"(500,9)-(1,0)", U(500, 9) - U(1, 0), U(500, 9)},
      {"(200,1)*(300,1)", U(200, 1) * U(300, 1), U(60000, 2)},
      {"(2000,0)*(3000,0)", U(2000, 0) * U(3000, 0), U(6000, 1)},
      {"(50,0)/(2,1)", U(50, 0) / U(2, 1), U(static_cast<float>(50 * 0.0010000000474974513 / 2), 0)},
      {"(600,3)/(2,1)", U(600, 3) / U(2, 1), U(300, 2)},
      {"(5,2)/(50,0)", U(5, 2) / U(50, 0), U(100, 1)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EsperaIgual(c.dado, c.esperado);
  }
  // The division by a larger exponent keeps its single-precision base and
  // is not normalised.
  EXPECT_EQ((U(50, 0) / U(2, 1)).v_base, static_cast<double>(static_cast<float>(0.0250000011874)));
  EXPECT_EQ((U(5, 1) / U(2, 3)).v_exponente, 0);

  // Operands are not changed.
  const U a(150, 1), b(50, 0);
  (void)(a + b);
  EsperaIgual(a, U(150, 1));
  EsperaIgual(b, U(50, 0));
}

TEST(unidadesIDLETest, FormaNormal) {
  // Above 99999 the base is divided by 1000 and the exponent goes up; below 100 the reverse, while
  // the exponent is above 0. Both limits belong to the normal form. So (3e-5, 2) goes through
  // (0.03, 1) to (30, 0), and a zero base drops its exponent.
  const struct {
    U dado, esperado;
  } casos[] = {
      {U(123456, 0), U(123.456, 1)}, {U(5, 2), U(5000, 1)},        {U(5, 0), U(5, 0)},
      {U(0.25, 0), U(0.25, 0)},      {U(99999, 3), U(99999, 3)},   {U(100, 3), U(100, 3)},
      {U(1e12, 0), U(1000, 3)},      {U(3e-5, 2), U(30, 0)},       {U(0, 7), U(0, 0)},
      {U(0, kMax), U(0, 0)},         {U(1e-300, 0), U(1e-300, 0)},
  };
  for (auto c : casos) {
    SCOPED_TRACE(c.dado.ToString());
    U u = c.dado;
    EXPECT_EQ(&U::calcularNotacion(u), &u) << "in place";
    EsperaIgual(u, c.esperado);
  }
}

TEST(unidadesIDLETest, LosCasosSinFormaNormalTerminan) {
  // Bases the two rules pass back and forth, and bases no rule can bring to
  // normal form, come to rest at once.
  const struct {
    U dado, esperado;
  } casos[] = {
      {U(99999.5, 0), U(99.9995, 1)},
      {U(99999.5, 4), U(99.9995, 5)},
      {U(99.9995, 5), U(99.9995, 5)},
      {U(std::numeric_limits<double>::infinity(), 2), U(std::numeric_limits<double>::infinity(), 2)},
      {U(-5, 3), U(-5e9, 0)},
  };
  // 99999.5 is too big, yet a thousandth of it, 99.9995, is below 100 and would be scaled back; it
  // rests at the smaller one. A negative base also counts as below 100, so -5 runs down to
  // exponent 0 as -5e9.
  for (auto c : casos) {
    SCOPED_TRACE(c.dado.ToString());
    U u = c.dado;
    U::calcularNotacion(u);
    EsperaIgual(u, c.esperado);
    if (std::isfinite(u.v_base)) {
      EXPECT_LE(u.v_base, 99999);
    }
  }
  U nan(std::nan(""), 4);
  U::calcularNotacion(nan);
  EXPECT_TRUE(std::isnan(nan.v_base));
  EXPECT_EQ(nan.v_exponente, 4);

  // A division by a zero base: infinite or undefined, and it still returns.
  const U infinito = U(5, 2) / U(0, 0);
  EXPECT_TRUE(std::isinf(infinito.v_base));
  EXPECT_EQ(infinito.v_exponente, 2);
  EXPECT_TRUE(std::isnan((U(0, 0) / U(0, 0)).v_base));
  U negativoEnorme(-5, kMax);
  U::calcularNotacion(negativoEnorme);  // must not walk two billion exponents
  EXPECT_FALSE(negativoEnorme.esMayorACero());
}

TEST(unidadesIDLETest, ElExponenteNoDesborda) {
  // (99999, kMax) is the ceiling: 500 * 500 would need an exponent past kMax. In the next line the
  // exponents add up to kMax exactly, but 1000000 must still move up one.
  EsperaIgual(U(500, kMax) * U(500, 5), U(99999, kMax));
  EsperaIgual(U(500, kMax - 1) * U(2000, 1), U(99999, kMax));
  U enElTope(123456, kMax);
  U::calcularNotacion(enElTope);
  EsperaIgual(enElTope, U(99999, kMax));
  EsperaIgual(U(500, kMax) / U(2, -10), U(99999, kMax));
  // No overflow here: 10 is below 100 and moves down a step.
  EsperaIgual(U(5, kMax) + U(5, kMax), U(10000, kMax - 1));
  // An exponent under the smallest value ends at zero.
  EsperaIgual(U(1, std::numeric_limits<std::int32_t>::min()) * U(1, -1), U(0, 0));
  EXPECT_EQ((U(5, 3) / U(2, kMax)).v_exponente, 0);
}

TEST(unidadesIDLETest, ComparacionYValorAproximado) {
  // The exponent decides and the base breaks ties, which follows the amounts when both sides are
  // in normal form: (100, 2) is just above (99999, 1).
  const struct {
    U a, b;
    int resultado;
  } casos[] = {{U(1, 2), U(99999, 1), 1}, {U(5, 1), U(6, 1), -1}, {U(7, 3), U(7, 3), 0}, {U(0, 0), U(0, 0), 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
    EXPECT_EQ(U::comparar(c.a, c.b), c.resultado);
    EXPECT_EQ(U::comparar(c.b, c.a), -c.resultado);
    EXPECT_EQ(c.a > c.b, c.resultado > 0);
    EXPECT_EQ(c.a < c.b, c.resultado < 0);
    EXPECT_EQ(c.a == c.b, c.resultado == 0);
    EXPECT_EQ(c.a != c.b, c.resultado != 0);
  }
  EXPECT_TRUE(U(0.5, 0).esMayorACero());
  EXPECT_FALSE(U(0, 3).esMayorACero());

  EXPECT_EQ(U(1, 31).toFloat(), std::numeric_limits<float>::max());
  EXPECT_EQ(U(2, 3).toFloat(), 2e9f);
  EXPECT_EQ(U(150.05, 1).toFloat(), 150050.f);
  EXPECT_TRUE(std::isinf(U(1, 13).toFloat()));
  // 1000^20 is infinite as a float, and zero times infinity is undefined.
  EXPECT_TRUE(std::isnan(U(0, 20).toFloat()));
}

TEST(unidadesIDLETest, TextoLegibleYDeIdaYVuelta) {
  // Base and exponent may carry dashes of their own: in -2.5e-07--4 the third one separates them.
  // Nothing is normalised, so 150050 stays as it is.
  const struct {
    U u;
    const char* texto;
  } casos[] = {
      {U(150.05, 1), "150.05-1"}, {U(150050, 0), "150050-0"},
      {U(0, 0), "0-0"},           {U(99999, 12), "99999-12"},
      {U(1e-05, 0), "1e-05-0"},   {U(-5, 3), "-5-3"},
      {U(5, -2), "5--2"},         {U(0.1, 0), "0.1-0"},
      {U(1e20, 0), "1e+20-0"},    {U(-2.5e-7, -4), "-2.5e-07--4"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(U::toStringText(c.u), c.texto);
    const U leido = U::fromStringText(c.texto);
    EXPECT_EQ(leido.v_base, c.u.v_base);
    EXPECT_EQ(leido.v_exponente, c.u.v_exponente);
  }
  // Not a text form: (0, 0), and none from leerTexto.
  for (const char* malo :
       {"", "abc", "5", "5-", "-5", "5-x", "1,5-2", " 5-1", "5-1 ", "5-1-2", "5-99999999999", "+5-1"}) {
    SCOPED_TRACE(malo);
    EXPECT_FALSE(U::leerTexto(malo).has_value());
    EsperaIgual(U::fromStringText(malo), U(0, 0));
  }
  // Any base round-trips bit for bit, infinities and undefined included.
  std::mt19937_64 azar(7);
  for (int i = 0; i < 20000; ++i) {
    U u(std::bit_cast<double>(azar()), static_cast<std::int32_t>(azar()));
    // Raw bits give mostly extreme bases, so every third round takes an everyday one: up to about
    // 142857, scaled by 2^-20 to 2^19.
    if (i % 3 == 0)
      u.v_base = std::ldexp(static_cast<double>(azar() % 1000000) / 7, static_cast<int>(azar() % 40) - 20);
    const std::string texto = U::toStringText(u);
    const auto leido = U::leerTexto(texto);
    ASSERT_TRUE(leido.has_value()) << texto;
    ASSERT_EQ(leido->v_exponente, u.v_exponente) << texto;
    // Undefined is unequal even to itself, so it has its own check; other bases compare by bits,
    // which also tells -0 from 0.
    if (std::isnan(u.v_base)) ASSERT_TRUE(std::isnan(leido->v_base)) << texto;
    else ASSERT_EQ(std::bit_cast<std::uint64_t>(leido->v_base), std::bit_cast<std::uint64_t>(u.v_base)) << texto;
  }
}

TEST(unidadesIDLETest, HashYTextoDeDepuracion) {
  EXPECT_EQ(U(150.05, 1).GetHashCode(), U(150.05, 1).GetHashCode());
  // The two zeros compare equal but differ in the sign bit, so the hash cannot use the bits as
  // they are.
  EXPECT_EQ(U(0.0, 0).GetHashCode(), U(-0.0, 0).GetHashCode()) << "equal numbers hash equal";
  EXPECT_NE(U(150.05, 1).GetHashCode(), U(150.05, 2).GetHashCode());
  // The halves of the base XORed, then the exponent.
  EXPECT_EQ(U(1.0, 0).GetHashCode(), 0x3ff00000);
  EXPECT_EQ(U(1.0, 5).GetHashCode(), 0x3ff00000 ^ 5);
  std::unordered_set<U> vistos{U(1, 1), U(1, 1), U(2, 1)};
  EXPECT_EQ(vistos.size(), 2u);

  EXPECT_EQ(U(150.05, 1).ToString(), "[unidadesIDLE: v_base=150.05, v_exponente=1]");
  U copia;
  copia.setUnidad(U(3, 4));
  EsperaIgual(copia, U(3, 4));
}

}  // namespace
}  // namespace puntos::testing
