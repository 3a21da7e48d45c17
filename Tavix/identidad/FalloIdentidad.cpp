/*
 * Sorts a failed HTTP request into a cause and gives that cause the id of a translatable sentence.
 * ClasificarFallo works from the status and the answer's text, TextoFallo from its result, and
 * neither keeps state between calls.
 */
#include "Tavix/identidad/FalloIdentidad.h"

#include <string>

#include "platform/net/HttpClient.h"

namespace puntos {

FalloIdentidad ClasificarFallo(const HttpError& error, bool redDisponible) {
  // Status 0 is read as no answer, so only the device's network state decides here.
  if (error.status == 0) return redDisponible ? FalloIdentidad::ServicioInaccesible : FalloIdentidad::SinRed;
  // The service names the refusal in its answer's error message.
  const auto dice = [&error](std::string_view codigo) { return error.text.find(codigo) != std::string::npos; };
  // The codes are searched as substrings, so extra words around one do no harm; a 5xx skips them
  // all.
  if (error.status >= 400 && error.status < 500) {
    if (dice("INVALID_PASSWORD") || dice("INVALID_LOGIN_CREDENTIALS")) return FalloIdentidad::ClaveIncorrecta;
    if (dice("EMAIL_NOT_FOUND") || dice("USER_NOT_FOUND")) return FalloIdentidad::CuentaDesconocida;
    if (dice("EMAIL_EXISTS")) return FalloIdentidad::CuentaExiste;
    if (dice("WEAK_PASSWORD")) return FalloIdentidad::ClaveDebil;
    // Tested last: a 429 whose text holds EMAIL_EXISTS gives CuentaExiste.
    if (dice("TOO_MANY_ATTEMPTS") || error.status == 429) return FalloIdentidad::DemasiadosIntentos;
  }
  return FalloIdentidad::ErrorServidor;
}

std::string_view TextoFallo(FalloIdentidad fallo) {
  switch (fallo) {
    case FalloIdentidad::SinRed: return "errorSinRed";
    case FalloIdentidad::ServicioInaccesible: return "errorServicioInaccesible";
    case FalloIdentidad::ClaveIncorrecta: return "errorClaveIncorrecta";
    case FalloIdentidad::CuentaDesconocida: return "errorCuentaDesconocida";
    case FalloIdentidad::CuentaExiste: return "errorCuentaExiste";
    case FalloIdentidad::ClaveDebil: return "errorClaveDebil";
    case FalloIdentidad::DemasiadosIntentos: return "errorDemasiadosIntentos";
    case FalloIdentidad::ErrorServidor: break;
  }
  return "errorServidor";
}

}  // namespace puntos
