#pragma once
// The names of the by-name messages of the board: the touch that travels from a line's
// zone to its cell view and up to the board, the board's reports to the game
// controller, and the board's own delayed calls and button receivers.
//
// Every sender and every receive() names a message through one of these constants, so
// a search for the constant finds both ends. The values are the names the components
// have always answered to; they stay as they are, spelling included.

#include <string_view>

namespace puntos::mensajes {

// Received by JuegoOnlinePuntosYCajas, JuegoPuntosYRayas.
inline constexpr std::string_view kCambioTurno = "CambioTurno";

// Received by JuegoOnlinePuntosYCajas, Tablero.
inline constexpr std::string_view kToqueArriba = "ToqueArriba";
inline constexpr std::string_view kToqueLado = "ToqueLado";

// Received by JuegoPuntosYRayas.
inline constexpr std::string_view kActualizarInterfazJuego = "ActualizarInterfazJuego";

// Received by Punto.
inline constexpr std::string_view kToque = "Toque";

// Received by SensorPreview.
inline constexpr std::string_view kHideDelaye = "HideDelaye";

// Received by Tablero.
inline constexpr std::string_view kFinDeJuegoConDemora = "FinDeJuegoConDemora";
inline constexpr std::string_view kOnClickGamePlayContinue = "OnClickGamePlayContinue";
inline constexpr std::string_view kOnClickGamePlayPause = "OnClickGamePlayPause";
inline constexpr std::string_view kReiniciarTablero = "ReiniciarTablero";

}  // namespace puntos::mensajes
