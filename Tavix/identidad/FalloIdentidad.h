#pragma once
// What kind of failure a refused or unanswered request to the identity
// service was, for a sentence the player can read in their language. The
// transport's and the service's own texts go to the log only.

#include <string_view>

namespace puntos {

struct HttpError;

enum class FalloIdentidad {
  SinRed,               // the device has no network
  ServicioInaccesible,  // no answer from the service
  ClaveIncorrecta,      // the password does not match the account
  CuentaDesconocida,    // no account with that e-mail
  CuentaExiste,         // a sign-up for an e-mail that has an account
  ClaveDebil,           // the service refused the new password as too weak
  DemasiadosIntentos,   // the service asks to wait before trying again
  ErrorServidor,        // any other refusal, or an answer that cannot be read
};

// The kind of `error`; `redDisponible` tells a device without a network from
// a service that did not answer.
FalloIdentidad ClasificarFallo(const HttpError& error, bool redDisponible);

// The translation id of the sentence that explains `fallo`.
std::string_view TextoFallo(FalloIdentidad fallo);

}  // namespace puntos
