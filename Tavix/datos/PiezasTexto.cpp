/*
 * Cuts stored text and turns its pieces into int32 values. Partir gives views into the caller's
 * text, so that text must outlive them, and Entero refuses a whole piece rather than keep the
 * digits read so far.
 */
#include "Tavix/datos/PiezasTexto.h"

#include <limits>

namespace puntos::piezas {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::vector<std::string_view> Partir(std::string_view texto, char separador) {
  std::vector<std::string_view> partes;
  for (;;) {
    const std::size_t at = texto.find(separador);
    // With no separator left, `at` is npos and substr takes the whole remainder as the last piece.
    partes.push_back(texto.substr(0, at));
    if (at == std::string_view::npos) return partes;
    texto.remove_prefix(at + 1);
  }
}

std::optional<std::int32_t> Entero(std::string_view t) {
  while (!t.empty() && EsBlanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && EsBlanco(t.back())) t.remove_suffix(1);
  bool negativo = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;
  // Accumulated as a negative number, whose range reaches the int32 minimum.
  std::int64_t valor = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    valor = valor * 10 - (c - '0');
    // Checking after each digit also keeps valor far from the int64 limits, however long the text
    // is.
    if (valor < std::int64_t{kMin}) return std::nullopt;
  }
  if (!negativo) {
    // 2147483648 passes the loop, since its negative fits, but is refused here without a minus
    // sign.
    if (-valor > std::int64_t{kMax}) return std::nullopt;
    return static_cast<std::int32_t>(-valor);
  }
  return static_cast<std::int32_t>(valor);
}

std::int32_t SumaSaturada(std::int32_t a, std::int32_t b) {
  const std::int64_t s = std::int64_t{a} + b;
  return s > kMax ? kMax : s < kMin ? kMin : static_cast<std::int32_t>(s);
}

bool SinSeparadores(std::string_view texto, std::string_view separadores) {
  return texto.find_first_of(separadores) == std::string_view::npos;
}

}  // namespace puntos::piezas
