#pragma once
// IFirebaseLoginBackEnd: the hooks through which a game backend learns of the
// session. Each is also a by-name message of the same name sent to the
// identity client's scene object, so every component there with a receiver
// of that name hears it.

#include <string>

#include "Tavix/identidad/FirebaseWebAuthUserTavix.h"

namespace puntos {

class IFirebaseLoginBackEnd {
 public:
  virtual ~IFirebaseLoginBackEnd() = default;
  // The ID token was published (empty when signed out).
  virtual void VerificarIdFirebase(const std::string& Token) = 0;
  // An e-mail sign-up succeeded with this user.
  virtual void RegistroInternoBackEnd(const FirebaseWebAuthUserTavix& data) = 0;
  // The player signed out.
  virtual void CerrarSession() = 0;
};

}  // namespace puntos
