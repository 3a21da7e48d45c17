#pragma once
// IdentityVerifier: asks the identity service (the Firebase Authentication REST
// interface) whose ID token this is: POST <base>/identitytoolkit.googleapis.com/v1/
// accounts:lookup?key=<key> with {"idToken": token}. A 200 answer naming a user with a
// localId makes the token valid for that uid; any other answer refuses it; a transport
// failure or time-out reports the service unavailable. Blocks the calling thread for
// at most the time-out (libcurl easy interface, one handle per call).

#include <chrono>
#include <string>

#include "server/TokenVerifier.h"

namespace puntos::server {

class IdentityVerifier final : public TokenVerifier {
 public:
  // base: e.g. "http://127.0.0.1:9099" (no trailing "/"); key: the web API key.
  IdentityVerifier(std::string base, std::string key, std::chrono::milliseconds timeout = std::chrono::seconds(3));

  Verification Verify(std::string_view token) override;

  // The address that is asked, key included.
  const std::string& url() const { return url_; }

 private:
  std::string url_;
  std::chrono::milliseconds timeout_;
};

}  // namespace puntos::server
