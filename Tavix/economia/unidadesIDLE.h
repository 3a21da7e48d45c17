#pragma once
// unidadesIDLE: an idle-game quantity, v_base × 1000^v_exponente, for values
// far beyond the integers.
//
// Normal form (calcularNotacion and the operators): v_base ≤ 99999, and
// v_base ≥ 100 whenever v_exponente > 0. Two cases cannot reach it and are
// brought to rest instead of looping: a base strictly between 99999 and
// 100000 rests as 99.999… at the next exponent (as does 99.999… to 100 at a
// positive exponent), and an infinite or undefined base (after a division by
// a zero base) is left as it is. A zero base rests at exponent 0.
//
// Exponents are worked out in 64 bits: a result beyond the 32-bit exponent is
// held at the largest number (99999, INT32_MAX); one below it is 0.
//
// The operators work in double precision except that the factors 1000^d are
// computed in single precision, and division by a larger exponent gives a
// single-precision base at exponent 0 without normalising; callers rely on
// those exact values.
//
// Text form: the base as the shortest decimal text that reads back to the
// same double, always with "." as the decimal point, then "-", then the
// exponent: 150.05-1 for 150 050. A base may carry its own minus sign and an
// exponent part (1e-05-0), and the exponent its own sign (5--2); reading
// splits at the first "-" that is neither the first character nor right after
// an "e", so every text written reads back to the same number.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace puntos {

class unidadesIDLE {
 public:
  unidadesIDLE() = default;
  // Stored as given, not normalised.
  unidadesIDLE(double base, std::int32_t exponente) : v_base(base), v_exponente(exponente) {}

  double v_base = 0;
  std::int32_t v_exponente = 0;

  void setUnidad(const unidadesIDLE& _unidad) { *this = _unidad; }

  // Normalises `_unidad` in place and answers it.
  static unidadesIDLE& calcularNotacion(unidadesIDLE& _unidad);
  // 1 when the first is larger, -1 when the second is, 0 when equal: the larger
  // exponent wins, then the larger base.
  static int comparar(const unidadesIDLE& _unidad1, const unidadesIDLE& _unidad2);

  // The approximate value in single precision; the largest float beyond
  // exponent 30.
  float toFloat() const;
  bool esMayorACero() const { return v_base > 0; }
  int GetHashCode() const;
  // "[unidadesIDLE: v_base=…, v_exponente=…]"
  std::string ToString() const;

  static std::string toStringText(const unidadesIDLE& _unidad);
  // The number of a text form; (0, 0) for a text that is not one.
  static unidadesIDLE fromStringText(std::string_view _text);
  // The same, with none for a text that is not one.
  static std::optional<unidadesIDLE> leerTexto(std::string_view _text);

  // 1000^n in single precision, widened: the factor the operators use.
  static double potencia(std::int64_t n);

  friend unidadesIDLE operator+(const unidadesIDLE& a, const unidadesIDLE& b);
  friend unidadesIDLE operator-(const unidadesIDLE& a, const unidadesIDLE& b);
  friend unidadesIDLE operator*(const unidadesIDLE& a, const unidadesIDLE& b);
  friend unidadesIDLE operator/(const unidadesIDLE& a, const unidadesIDLE& b);
  friend bool operator>(const unidadesIDLE& a, const unidadesIDLE& b) { return comparar(a, b) > 0; }
  friend bool operator<(const unidadesIDLE& a, const unidadesIDLE& b) { return comparar(a, b) < 0; }
  friend bool operator==(const unidadesIDLE& a, const unidadesIDLE& b) {
    return a.v_exponente == b.v_exponente && a.v_base == b.v_base;
  }
  friend bool operator!=(const unidadesIDLE& a, const unidadesIDLE& b) { return !(a == b); }

 private:
  // A normalised number from a base and an exponent of any size.
  static unidadesIDLE Normal(double base, std::int64_t exponente);
};

}  // namespace puntos

template <>
struct std::hash<puntos::unidadesIDLE> {
  std::size_t operator()(const puntos::unidadesIDLE& u) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(u.GetHashCode()));
  }
};
