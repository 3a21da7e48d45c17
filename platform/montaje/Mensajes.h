#pragma once
// The names of the by-name messages that the board sends and the kit's components
// answer (neither may include the other): the frame-rate boost of a touch and the
// effects of a look.
//
// Every sender and every receive() names a message through one of these constants, so
// a search for the constant finds both ends. The values are the names the components
// have always answered to; they stay as they are, spelling included.

#include <string_view>

namespace puntos::mensajes {

// Received by ConfiguracionRendimientoV1.
inline constexpr std::string_view kMaxFPS = "MaxFPS";

// Received by PaginaBotones, Punto, efectoParticulas, efectoSonidoV1.
inline constexpr std::string_view kActivarEfecto = "activarEfecto";

// Received by efectoSonidoV1.
inline constexpr std::string_view kDesActivarEfecto = "desActivarEfecto";

}  // namespace puntos::mensajes
