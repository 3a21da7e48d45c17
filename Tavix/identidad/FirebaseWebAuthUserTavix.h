#pragma once
// FirebaseWebAuthUserTavix: the signed-in user as the identity service
// answers it. Filled by the JSON mapper; members missing from an answer stay
// empty. A user counts as signed in when idToken is not empty.

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct FirebaseWebAuthUserTavix {
  std::string kind;
  // The ID token: a credential, never logged.
  std::string idToken;
  std::string email;
  // Seconds the token stays valid.
  int expiresIn = 0;
  // The user's id.
  std::string localId;
  std::string displayName;

  bool haIniciadoSesion() const { return !idToken.empty(); }

  static constexpr auto JsonFields() {
    using U = FirebaseWebAuthUserTavix;
    return std::tuple{JsonField{"kind", &U::kind},       JsonField{"idToken", &U::idToken},
                      JsonField{"email", &U::email},     JsonField{"expiresIn", &U::expiresIn},
                      JsonField{"localId", &U::localId}, JsonField{"displayName", &U::displayName}};
  }
};

}  // namespace puntos
