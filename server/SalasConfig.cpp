/*
 * Turns the text of a rooms file into a SalasConfig, or throws at the first fault, so a caller
 * never gets a half-filled one. Leer loads the file and hands its text to Parse. Parse goes
 * through the rooms before the boards, since a board is checked against its room's limit.
 */
#include "server/SalasConfig.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace puntos::server {

namespace {

using nlohmann::json;

std::int64_t Int(const json& o, const char* name, std::int64_t lo, std::int64_t hi) {
  if (!o.contains(name) || !o[name].is_number_integer()) {
    throw std::runtime_error(std::string("member ") + name + " must be an integer");
  }
  const auto v = o[name].get<std::int64_t>();
  if (v < lo || v > hi) throw std::runtime_error(std::string("member ") + name + " is out of range");
  return v;
}

}  // namespace

SalasConfig SalasConfig::Parse(const std::string& text) {
  // With exceptions off, malformed text comes back as a discarded value, so it ends in the same
  // runtime_error as text that is no object.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object");
  if (!j.contains("salas") || !j["salas"].is_array()) throw std::runtime_error("\"salas\" must be an array");
  SalasConfig c;
  std::map<std::int64_t, int> maxLado;
  for (const json& s : j["salas"]) {
    if (!s.is_object()) throw std::runtime_error("every room must be an object");
    Sala sala;
    sala.id = Int(s, "id", 1, 999'999'999);
    if (!s.contains("nombre_codigo") || !s["nombre_codigo"].is_string()) {
      throw std::runtime_error("member nombre_codigo must be a string");
    }
    sala.nombre_codigo = s["nombre_codigo"].get<std::string>();
    sala.regla_max_tablero = static_cast<int>(Int(s, "regla_max_tablero", 2, 100));
    sala.regla_max_tiempo_jugada = static_cast<int>(Int(s, "regla_max_tiempo_jugada", 0, 1'000'000));
    sala.regla_min_puntos = static_cast<int>(Int(s, "regla_min_puntos", 0, 1'000'000));
    sala.regla_min_tiempo_activo = static_cast<int>(Int(s, "regla_min_tiempo_activo", 0, 1'000'000));
    sala.max_tableros = static_cast<int>(Int(s, "max_tableros", 0, 1'000'000));
    if (s.contains("max_tableros_por_jugador")) {
      c.tablerosPorJugador[sala.id] = static_cast<int>(Int(s, "max_tableros_por_jugador", 0, 1'000'000));
    }
    // The map serves twice: a failed emplace reveals a repeated id, and the boards below look up
    // their room's limit in it.
    if (!maxLado.emplace(sala.id, sala.regla_max_tablero).second) {
      throw std::runtime_error("room id " + std::to_string(sala.id) + " appears twice");
    }
    c.salas.push_back(sala);
  }
  if (j.contains("tableros")) {
    if (!j["tableros"].is_array()) throw std::runtime_error("\"tableros\" must be an array");
    std::set<std::int64_t> ids;
    for (const json& t : j["tableros"]) {
      if (!t.is_object()) throw std::runtime_error("every board must be an object");
      TableroOnline b;
      b.id = Int(t, "id", 1, 999'999'999);
      b.sala_id = Int(t, "sala_id", 1, 999'999'999);
      auto room = maxLado.find(b.sala_id);
      if (room == maxLado.end()) throw std::runtime_error("board " + std::to_string(b.id) + " names an unknown room");
      // With a limit of 13, sides of 2 to 13 pass and 14 is out of range; the two sides may
      // differ.
      b.x = static_cast<int>(Int(t, "x", 2, room->second));
      b.y = static_cast<int>(Int(t, "y", 2, room->second));
      if (!ids.insert(b.id).second) throw std::runtime_error("board id " + std::to_string(b.id) + " appears twice");
      c.tableros.push_back(b);
    }
  }
  return c;
}

SalasConfig SalasConfig::Leer(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the rooms file " + path);
  std::ostringstream text;
  text << in.rdbuf();
  // Only Parse's errors get the path put in front; the failure to open above already names it.
  try {
    return Parse(text.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("rooms file " + path + ": " + e.what());
  }
}

}  // namespace puntos::server
