/*
 * Turns an unfinished match into one line of text and back, and keeps that text under a single
 * preference key. Guardar passes what Escribir builds to the store; Cargar fetches the text and
 * hands it to Leer, which splits it at ";" and checks the fields in an order where later limits
 * rest on values already accepted. The separators nest: ";" between fields, "," inside a list or a
 * board entry, "|" after a board entry. Writing reports a bad id by throwing, while reading
 * reports a bad record through nullopt and a reason.
 */
#include "game/PartidaGuardada.h"

#include <charconv>
#include <stdexcept>

#include "platform/data/PreferenceStore.h"

namespace puntos {

namespace {

constexpr std::string_view kVersion = "1";
// The version plus eleven values, so the indices used in Leer run from 0 to 11 in the order
// Escribir appends them.
constexpr std::size_t kCampos = 12;

// Keeps empty pieces and returns at least one, even for empty text: "a||" gives "a", "" and "".
// The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> Separar(std::string_view texto, char separador) {
  std::vector<std::string_view> partes;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fin = texto.find(separador, inicio);
    if (fin == std::string_view::npos) {
      partes.push_back(texto.substr(inicio));
      return partes;
    }
    partes.push_back(texto.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
}

// The whole text must be the number, so "3x", "+3" and " 3" fail. A number outside the range is
// still written to valor, so a caller must drop the value on false.
bool Entero(std::string_view texto, std::int32_t minimo, std::int32_t maximo, std::int32_t& valor) {
  const char* fin = texto.data() + texto.size();
  const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
  return ec == std::errc() && ptr == fin && !texto.empty() && valor >= minimo && valor <= maximo;
}

// A skin or level id the record can hold: not empty, no separator.
bool Identificador(std::string_view texto) {
  return !texto.empty() && texto.find_first_of(";,|") == std::string_view::npos;
}

// Whether `tablero` is a minimum board string of exactly x * y entries of
// three owner texts each.
bool TableroValido(std::string_view tablero, std::int32_t x, std::int32_t y) {
  const std::vector<std::string_view> entradas = Separar(tablero, '|');
  const auto celdas = static_cast<std::size_t>(x) * static_cast<std::size_t>(y);
  // Every entry ends with "|": the piece after the last one is empty.
  if (entradas.size() != celdas + 1 || !entradas.back().empty()) return false;
  for (std::size_t k = 0; k < celdas; ++k) {
    const std::vector<std::string_view> campos = Separar(entradas[k], ',');
    if (campos.size() != 3) return false;
    for (std::string_view campo : campos) {
      if (!Identificador(campo)) return false;
    }
  }
  return true;
}

}  // namespace

std::string PartidaGuardada::Escribir() const {
  if (!Identificador(Nivel) && !Nivel.empty())
    throw std::invalid_argument("PartidaGuardada: the level id holds a separator");
  std::string texto(kVersion);
  const auto campo = [&texto](std::string_view valor) {
    texto += ';';
    texto += valor;
  };
  campo(std::to_string(Modo));
  campo(Nivel);
  campo(std::to_string(X));
  campo(std::to_string(Y));
  campo(std::to_string(Turno));
  campo(std::to_string(LimiteJugadores));
  std::string asientos;
  for (const std::string& skin : Asientos) {
    if (!Identificador(skin))
      throw std::invalid_argument("PartidaGuardada: a seat's skin id is empty or holds a separator");
    // An empty list marks the first seat; this works because an empty skin id has already thrown.
    if (!asientos.empty()) asientos += ',';
    asientos += skin;
  }
  campo(asientos);
  std::string puntos;
  // Writes four scores whatever the number of seats, as in "3,1,0,0"; Leer requires the same
  // count.
  for (std::size_t k = 0; k < Puntos.size(); ++k) {
    if (k) puntos += ',';
    puntos += std::to_string(Puntos[k]);
  }
  campo(puntos);
  campo(std::to_string(ContCombo));
  campo(std::to_string(MejorCombo));
  campo(Tablero);
  return texto;
}

std::optional<PartidaGuardada> PartidaGuardada::Leer(std::string_view texto, std::string& error) {
  const std::vector<std::string_view> campos = Separar(texto, ';');
  if (campos.empty() || campos[0] != kVersion) {
    error = "unknown version";
    return std::nullopt;
  }
  if (campos.size() != kCampos) {
    error = std::to_string(campos.size()) + " fields instead of " + std::to_string(kCampos);
    return std::nullopt;
  }
  PartidaGuardada p;
  // Online matches are kept by the game server, never here.
  if (!Entero(campos[1], 0, 2, p.Modo)) {
    error = "mode '" + std::string(campos[1]) + "'";
    return std::nullopt;
  }
  p.Nivel = std::string(campos[2]);
  if (!p.Nivel.empty() && !Identificador(p.Nivel)) {
    error = "level id";
    return std::nullopt;
  }
  if (!Entero(campos[3], 2, kLadoMaximo, p.X) || !Entero(campos[4], 2, kLadoMaximo, p.Y)) {
    error = "board size";
    return std::nullopt;
  }
  // The seat count is read before the turn, though it comes later in the text, because it sets the
  // turn's upper limit: with 2 seats the turn is 0 or 1.
  if (!Entero(campos[6], 2, 4, p.LimiteJugadores) || !Entero(campos[5], 0, p.LimiteJugadores - 1, p.Turno)) {
    error = "seats or turn";
    return std::nullopt;
  }
  for (std::string_view skin : Separar(campos[7], ',')) {
    if (!Identificador(skin)) {
      error = "seat skins";
      return std::nullopt;
    }
    p.Asientos.emplace_back(skin);
  }
  if (p.Asientos.size() != static_cast<std::size_t>(p.LimiteJugadores)) {
    error = "seat skins";
    return std::nullopt;
  }
  const std::vector<std::string_view> puntos = Separar(campos[8], ',');
  // A board of 3 x 3 dots has 4 boxes, the ceiling for each score and combo.
  const std::int32_t cajas = (p.X - 1) * (p.Y - 1);
  if (puntos.size() != p.Puntos.size()) {
    error = "scores";
    return std::nullopt;
  }
  for (std::size_t k = 0; k < puntos.size(); ++k) {
    if (!Entero(puntos[k], 0, cajas, p.Puntos[k])) {
      error = "scores";
      return std::nullopt;
    }
  }
  if (!Entero(campos[9], 0, cajas, p.ContCombo) || !Entero(campos[10], 0, cajas, p.MejorCombo)) {
    error = "combo";
    return std::nullopt;
  }
  if (!TableroValido(campos[11], p.X, p.Y)) {
    error = "board string";
    return std::nullopt;
  }
  p.Tablero = std::string(campos[11]);
  return p;
}

bool PartidaGuardada::Guardar(PreferenceStore& store) const { return store.SetString(kClave, Escribir()); }

std::optional<PartidaGuardada> PartidaGuardada::Cargar(const PreferenceStore& store, std::string& error) {
  // Cleared first so that nullopt with an empty reason means no record is stored.
  error.clear();
  if (!store.HasKey(kClave)) return std::nullopt;
  if (!store.HasString(kClave)) {
    error = "not a text";
    return std::nullopt;
  }
  return Leer(store.GetString(kClave), error);
}

bool PartidaGuardada::Hay(const PreferenceStore& store) { return store.HasKey(kClave); }

bool PartidaGuardada::Borrar(PreferenceStore& store) { return store.DeleteKey(kClave); }

}  // namespace puntos
