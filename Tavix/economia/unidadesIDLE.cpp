/*
 * Does arithmetic on numbers held as a base and a power of 1000. The operators bring both operands
 * to a common exponent, or combine the exponents in 64 bits, and nearly all results pass through
 * Normal, which settles the base and clamps the exponent. Comparison looks at the exponent first
 * and so relies on operands in normal form. The text functions write and read the two fields as
 * they are.
 */
#include "Tavix/economia/unidadesIDLE.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace puntos {

namespace {

constexpr double kTope = 99999;
constexpr double kPiso = 100;
constexpr std::int64_t kMaxExp = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMinExp = std::numeric_limits<std::int32_t>::min();

}  // namespace

double unidadesIDLE::potencia(std::int64_t n) {
  // Rounding to float is part of the results: factors from 1000^0 to 1000^3 stay exact, but 1000^4
  // becomes 999999995904.
  return static_cast<double>(static_cast<float>(std::pow(1000.0, static_cast<double>(n))));
}

unidadesIDLE unidadesIDLE::Normal(double base, std::int64_t e) {
  // Infinity would stay above kTope after every division and climb to the exponent limit, so bases
  // that are not finite skip the loop.
  if (std::isfinite(base)) {
    if (base == 0) return {0, 0};
    // Each rule moves the base three digits; a double has about 600 digits of
    // range, so at most a few hundred steps are ever taken.
    for (;;) {
      // 150050 at exponent 0 becomes 150.05 at 1; going the other way, 0.5 at exponent 2 becomes
      // 500 at 1.
      if (base > kTope) {
        if (e >= kMaxExp) return {kTope, static_cast<std::int32_t>(kMaxExp)};
        base /= 1000;
        ++e;
        if (base < kPiso) break;  // it came from (99999, 100000): at rest
      } else if (base < kPiso && e >= 1) {
        const double mayor = base * 1000;
        if (mayor > kTope || !std::isfinite(mayor)) break;  // (99.999, 100): at rest
        base = mayor;
        --e;
      } else {
        break;
      }
    }
  }
  // A product can arrive with an exponent past the limit and a base that needs no scaling, such as
  // 10000, so the clamp inside the loop never sees it.
  if (e > kMaxExp) return {std::isnan(base) ? base : kTope, static_cast<std::int32_t>(kMaxExp)};
  if (e < kMinExp) return {0, 0};
  return {base, static_cast<std::int32_t>(e)};
}

unidadesIDLE& unidadesIDLE::calcularNotacion(unidadesIDLE& _unidad) {
  _unidad = Normal(_unidad.v_base, _unidad.v_exponente);
  return _unidad;
}

int unidadesIDLE::comparar(const unidadesIDLE& a, const unidadesIDLE& b) {
  // For normal, non-negative operands the exponent decides: 100 at exponent 1 is 100000, already
  // above 99999 at exponent 0. Raw operands can mislead it: 1 at exponent 1 ranks above 5000 at
  // exponent 0.
  if (a.v_exponente != b.v_exponente) return a.v_exponente > b.v_exponente ? 1 : -1;
  if (a.v_base > b.v_base) return 1;
  if (a.v_base < b.v_base) return -1;
  return 0;
}

unidadesIDLE operator+(const unidadesIDLE& a, const unidadesIDLE& b) {
  const bool bMayor = unidadesIDLE::comparar(b, a) > 0;
  const unidadesIDLE& L = bMayor ? b : a;
  const unidadesIDLE& S = bMayor ? a : b;
  const std::int64_t d = std::int64_t{L.v_exponente} - S.v_exponente;
  // At a gap of 5, a larger base of 100 is worth 100 × 1000^5 = 1e17 in the smaller one's units,
  // against at most 99999 for a normal base, so the smaller is dropped.
  if (d >= 5) return unidadesIDLE::Normal(L.v_base, L.v_exponente);
  // Works in the smaller exponent: 150 at 1 plus 500 at 0 is 150000 + 500 = 150500, which Normal
  // turns into 150.5 at 1.
  return unidadesIDLE::Normal(L.v_base * unidadesIDLE::potencia(d) + S.v_base, S.v_exponente);
}

unidadesIDLE operator-(const unidadesIDLE& a, const unidadesIDLE& b) {
  // Subtraction stops at zero: 3 - 5 gives 0, not a negative number.
  if (unidadesIDLE::comparar(a, b) <= 0) return {0, 0};
  const std::int64_t d = std::int64_t{a.v_exponente} - b.v_exponente;
  if (d >= 5) return unidadesIDLE::Normal(a.v_base, a.v_exponente);
  return unidadesIDLE::Normal(a.v_base * unidadesIDLE::potencia(d) - b.v_base, b.v_exponente);
}

unidadesIDLE operator*(const unidadesIDLE& a, const unidadesIDLE& b) {
  return unidadesIDLE::Normal(a.v_base * b.v_base, std::int64_t{a.v_exponente} + b.v_exponente);
}

unidadesIDLE operator/(const unidadesIDLE& a, const unidadesIDLE& b) {
  const std::int64_t d = std::int64_t{a.v_exponente} - b.v_exponente;
  // 500 at exponent 0 divided by 250 at exponent 1 is 500 × 0.001 / 250, about 0.002, kept at
  // exponent 0.
  if (d < 0) return {static_cast<double>(static_cast<float>(a.v_base * unidadesIDLE::potencia(d) / b.v_base)), 0};
  return unidadesIDLE::Normal(a.v_base / b.v_base, d);
}

float unidadesIDLE::toFloat() const {
  if (v_exponente > 30) return std::numeric_limits<float>::max();
  return static_cast<float>(v_base * potencia(v_exponente));
}

int unidadesIDLE::GetHashCode() const {
  // The hash of a double is its two 32-bit halves XORed; equal numbers hash
  // equal, so 0 and -0 share one hash.
  const double base = v_base == 0 ? 0.0 : v_base;
  const auto bits = std::bit_cast<std::uint64_t>(base);
  const auto hashBase =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
  // Hashes the stored fields, as operator== compares them: 1000 at exponent 0 and 1 at exponent 1
  // are different keys.
  return hashBase ^ v_exponente;
}

namespace {

std::string TextoDouble(double v) {
  char buf[64];
  // The shortest text of a double takes at most 24 characters, so the buffer suffices.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, ptr) : std::string("0");
}

}  // namespace

std::string unidadesIDLE::ToString() const {
  return "[unidadesIDLE: v_base=" + TextoDouble(v_base) + ", v_exponente=" + std::to_string(v_exponente) + "]";
}

std::string unidadesIDLE::toStringText(const unidadesIDLE& _unidad) {
  return TextoDouble(_unidad.v_base) + "-" + std::to_string(_unidad.v_exponente);
}

std::optional<unidadesIDLE> unidadesIDLE::leerTexto(std::string_view text) {
  std::size_t corte = std::string_view::npos;
  // Starting at 1 leaves a leading minus to the base. In 1e-05-0 the "-" after the "e" is passed
  // over, so the pieces are 1e-05 and 0.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '-' && text[i - 1] != 'e' && text[i - 1] != 'E') {
      corte = i;
      break;
    }
  }
  if (corte == std::string_view::npos) return std::nullopt;
  const std::string_view base = text.substr(0, corte);
  const std::string_view exponente = text.substr(corte + 1);
  unidadesIDLE u;
  auto [pb, eb] = std::from_chars(base.data(), base.data() + base.size(), u.v_base);
  // The end pointer must reach the end of the piece, so 12x-1 is refused instead of being read as
  // 12.
  if (eb != std::errc{} || pb != base.data() + base.size()) return std::nullopt;
  auto [pe, ee] = std::from_chars(exponente.data(), exponente.data() + exponente.size(), u.v_exponente);
  if (ee != std::errc{} || pe != exponente.data() + exponente.size() || exponente.empty()) return std::nullopt;
  return u;
}

unidadesIDLE unidadesIDLE::fromStringText(std::string_view _text) { return leerTexto(_text).value_or(unidadesIDLE{}); }

}  // namespace puntos
