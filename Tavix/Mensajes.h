#pragma once
// The names of the by-name messages of the kit that other parts send or receive too:
// the panels' open and close, the identity back end's reports and the quit buttons.
//
// Every sender and every receive() names a message through one of these constants, so
// a search for the constant finds both ends. The values are the names the components
// have always answered to; they stay as they are, spelling included.

#include <string_view>

namespace puntos::mensajes {

// Received by ControladorOnlinePuntosYCajas, EscenaOnline, FirebaseLoginBackEnd.
inline constexpr std::string_view kVerificarIdFirebase = "VerificarIdFirebase";

// Received by ControladorOnlinePuntosYCajas, FirebaseLoginBackEnd.
inline constexpr std::string_view kCerrarSession = "CerrarSession";
inline constexpr std::string_view kRegistroInternoBackEnd = "RegistroInternoBackEnd";

// Received by EscenaOnline, menu, menuContenido, menuV2.
inline constexpr std::string_view kHideMenu = "hideMenu";

// Received by JuegoFuncionesBasicas, JuegoPuntosYRayas.
inline constexpr std::string_view kOnClickCerrarJuegoQuit = "OnClickCerrarJuegoQuit";
inline constexpr std::string_view kOnClickCerrarJuegoYCalificar = "OnClickCerrarJuegoYCalificar";

// Received by JuegoOnlinePuntosYCajas.
inline constexpr std::string_view kRespuestaDialogo = "RespuestaDialogo";

}  // namespace puntos::mensajes
