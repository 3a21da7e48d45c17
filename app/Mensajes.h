#pragma once
// The names of the by-name messages of the app's own components and gallery pages.
//
// Every sender and every receive() names a message through one of these constants, so
// a search for the constant finds both ends. The values are the names the components
// have always answered to; they stay as they are, spelling included.

#include <string_view>

namespace puntos::mensajes {

// Received by AccionesTutorial, PaginaHistoria.
inline constexpr std::string_view kJugarTutorial = "jugarTutorial";

// Received by Caida (galeria:sensores), sent by its sensorEnviaMensaje trigger.
inline constexpr std::string_view kEntro = "Entro";
inline constexpr std::string_view kSalio = "Salio";
// Received by PaginaBotones.
inline constexpr std::string_view kElegirPoder = "elegirPoder";

// Received by PaginaIdle.
inline constexpr std::string_view kCrecer = "crecer";
// Received by Pulsaciones (galeria:sensores), sent by its simpleClick2D button.
inline constexpr std::string_view kPulsado = "Pulsado";

}  // namespace puntos::mensajes
