/*
 * Builds the object in one pass, in the order given, choosing for each value between the escaping
 * loop here and nlohmann::json.
 */
#include "server/JsonTexto.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace puntos::server {

std::string StringObject(std::span<const Miembro> members) {
  std::size_t size = 2;
  // Only an estimate to spare reallocations; longer names or many escapes just make the string
  // grow.
  for (const auto& [name, value] : members) size += value.size() + 32;
  std::string out;
  out.reserve(size);
  out += '{';
  bool first = true;
  for (const auto& [name, value] : members) {
    if (!first) out += ',';
    first = false;
    out += '"';
    // Names are copied unescaped, so they must need no escaping.
    out += name;
    out += "\":";
    if (std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      out += nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      continue;
    }
    out += '"';
    // Runs of characters that need no escape are copied whole.
    std::size_t desde = 0;
    for (std::size_t k = 0; k < value.size(); ++k) {
      const char c = value[k];
      if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
      out.append(value, desde, k - desde);
      desde = k + 1;
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else {
        static const char* hex = "0123456789abcdef";
        out += "\\u00";
        out += hex[(c >> 4) & 0xf];
        out += hex[c & 0xf];
      }
    }
    out.append(value, desde);
    out += '"';
  }
  out += '}';
  return out;
}

}  // namespace puntos::server
