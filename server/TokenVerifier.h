#pragma once
// TokenVerifier: decides who sent a request from its ID token. The router asks it for
// every request; the real one asks the identity service, tests use a fake.

#include <string>
#include <string_view>
#include <utility>

namespace puntos::server {

struct Verification {
  enum class Outcome {
    kValid,       // the token belongs to `uid`
    kInvalid,     // the identity service refused the token
    kUnavailable  // the identity service could not be asked
  };
  Verification() = default;
  Verification(Outcome o, std::string u, std::string n = {}) : outcome(o), uid(std::move(u)), nombre(std::move(n)) {}

  Outcome outcome = Outcome::kInvalid;
  std::string uid;
  std::string nombre;  // the account's display name, when it has one
};

class TokenVerifier {
 public:
  virtual ~TokenVerifier() = default;
  // Whose token this is. Called from many threads at once.
  virtual Verification Verify(std::string_view token) = 0;
};

}  // namespace puntos::server
