// Fuzz target for the JSON mapper: arbitrary bytes read into records of every
// field kind (and the identity service's user record); whatever reads must
// write back and read again to the same record, and an escaped string must
// parse back to its text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/identidad/FirebaseWebAuthUserTavix.h"
#include "platform/net/JsonMapper.h"

namespace {

using puntos::JsonField;

struct Hoja {
  std::string texto;
  int entero = 0;
  long long largo = 0;
  double real = 0;
  bool si = false;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"texto", &Hoja::texto}, JsonField{"entero", &Hoja::entero},
                      JsonField{"largo", &Hoja::largo}, JsonField{"real", &Hoja::real}, JsonField{"si", &Hoja::si}};
  }
  bool operator==(const Hoja&) const = default;
};

struct Arbol {
  std::string id;
  Hoja hoja;
  std::vector<Hoja> Items;
  std::vector<std::string> textos;
  std::vector<std::vector<int>> tabla;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"id", &Arbol::id}, JsonField{"hoja", &Arbol::hoja}, JsonField{"Items", &Arbol::Items},
                      JsonField{"textos", &Arbol::textos}, JsonField{"tabla", &Arbol::tabla}};
  }
  bool operator==(const Arbol&) const = default;
};

bool SameUser(const puntos::FirebaseWebAuthUserTavix& a, const puntos::FirebaseWebAuthUserTavix& b) {
  return a.kind == b.kind && a.idToken == b.idToken && a.email == b.email && a.expiresIn == b.expiresIn &&
         a.localId == b.localId && a.displayName == b.displayName;
}

// Reads `text` into R; when it reads, the written form must read back equal.
template <class R, class Eq>
void RoundTrip(std::string_view text, Eq equal) {
  R first;
  try {
    first = puntos::FromJson<R>(text);
  } catch (const puntos::JsonError&) {
    return;
  }
  const std::string written = puntos::ToJson(first);
  const R second = puntos::FromJson<R>(written);  // must not throw
  if (!equal(first, second)) std::abort();
  if (puntos::ToJson(second) != written) std::abort();
}

bool ValidUtf8(std::string_view s) {
  try {
    (void)nlohmann::json(std::string(s)).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<Hoja>(text, [](const Hoja& a, const Hoja& b) { return a == b; });
  RoundTrip<Arbol>(text, [](const Arbol& a, const Arbol& b) { return a == b; });
  RoundTrip<puntos::FirebaseWebAuthUserTavix>(text, SameUser);
  // The list wrapping of the game-server client.
  RoundTrip<Arbol>("{ \"Items\": " + std::string(text) + "}", [](const Arbol& a, const Arbol& b) { return a == b; });

  const std::string quoted = puntos::JsonString(text);
  const std::string back = puntos::ParseJson(quoted).get<std::string>();
  if (ValidUtf8(text) && back != text) std::abort();
  return 0;
}
