#pragma once
// A span of seconds as the kit's labels show it: hh:mm:ss, with the days
// first when there is a day or more ("1.02:03:04"), truncated toward zero to
// whole seconds, "-" before a negative span. Spans beyond what a 64-bit count
// of seconds holds, and NaN, show as "00:00:00".

#include <string>

namespace puntos {

std::string TextoDuracion(double segundos);

}  // namespace puntos
