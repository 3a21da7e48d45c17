/*
 * Formats a number of seconds as a signed clock text, splitting off whole days first.
 */
#include "Tavix/progreso/TextoDuracion.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace puntos {

std::string TextoDuracion(double segundos) {
  // The cast to int64 is undefined for NaN, infinity and values past the type's range, so these
  // become 0 first.
  if (!std::isfinite(segundos) || std::fabs(segundos) >= 9.2e18) segundos = 0;
  // Spans between -1 and 0 truncate to zero and get no sign.
  const bool negativo = segundos <= -1;
  std::int64_t s = static_cast<std::int64_t>(std::trunc(std::fabs(segundos)));
  // 93784 seconds give 1 day and 7384 left over, shown as "1.02:03:04".
  const std::int64_t dias = s / 86400;
  s %= 86400;
  char texto[64];
  if (dias > 0)
    std::snprintf(texto, sizeof texto, "%s%lld.%02lld:%02lld:%02lld", negativo ? "-" : "", static_cast<long long>(dias),
                  static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60));
  else
    std::snprintf(texto, sizeof texto, "%s%02lld:%02lld:%02lld", negativo ? "-" : "", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return texto;
}

}  // namespace puntos
