#pragma once
// JsonTexto: a JSON object whose members are all strings, written directly: the
// answers read most often are built this way instead of through a json value.
// Values holding bytes outside ASCII go through the JSON library, which replaces
// invalid UTF-8.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace puntos::server {

using Miembro = std::pair<const char*, std::string_view>;

std::string StringObject(std::span<const Miembro> members);
inline std::string StringObject(std::initializer_list<Miembro> members) {
  return StringObject(std::span<const Miembro>(members.begin(), members.size()));
}

}  // namespace puntos::server
