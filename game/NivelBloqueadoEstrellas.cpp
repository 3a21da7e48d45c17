/*
 * Converts a level's progress record to and from its one-line text and keeps it in the preference
 * store. Leer goes through LeerTexto and FromStringDatos, Guardar through ToStringDatos, and both
 * sides build the key with Clave, so a saved record is found again under the same version prefix
 * and id. Malformed text never stops a read: it falls back to 0 stars and is reported through a
 * flag.
 */
#include "game/NivelBloqueadoEstrellas.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "platform/data/PreferenceStore.h"

namespace puntos {

namespace {

// The text cut at every ",", empty fields kept.
std::vector<std::string_view> Partes(std::string_view texto) {
  // Holds at least one field on return, even for empty text, which is why FromStringDatos may use
  // partes[0] unchecked.
  std::vector<std::string_view> out;
  for (;;) {
    const auto coma = texto.find(',');
    // On the last field coma is npos, so substr takes all that is left.
    out.push_back(texto.substr(0, coma));
    if (coma == std::string_view::npos) return out;
    texto.remove_prefix(coma + 1);
  }
}

// A decimal int32 with optional surrounding blanks and sign, or 0.
std::int32_t LeerEntero(std::string_view texto) {
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) texto.remove_prefix(1);
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.remove_suffix(1);
  // from_chars accepts a leading "-" but not "+", so the plus is dropped first.
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  std::int32_t valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // The whole text must be the number: "5x", an empty field or a value beyond int32 gives 0.
  if (texto.empty() || error != std::errc{} || fin != texto.data() + texto.size()) return 0;
  return valor;
}

}  // namespace

std::string NivelBloqueadoEstrellas::ToStringDatos() const { return Bloqueado + "," + std::to_string(Estrellas); }

bool NivelBloqueadoEstrellas::FromStringDatos(std::string_view _Datos) {
  const auto partes = Partes(_Datos);
  Bloqueado = std::string(partes[0]);
  // Fields after the second are ignored, so "no,5,9" reads as "no" with 5 stars.
  Estrellas = partes.size() < 2 ? 0 : LeerEntero(partes[1]);
  return partes.size() >= 2;
}

std::string NivelBloqueadoEstrellas::Clave(std::string_view versionJuego, std::string_view idNivel) {
  std::string clave(versionJuego);
  clave += "Nivel";
  clave += idNivel;
  return clave;
}

std::string NivelBloqueadoEstrellas::LeerTexto(const PreferenceStore& store, std::string_view versionJuego,
                                               std::string_view idNivel) {
  return store.GetString(Clave(versionJuego, idNivel), kSinRegistro);
}

NivelBloqueadoEstrellas NivelBloqueadoEstrellas::Leer(const PreferenceStore& store, std::string_view versionJuego,
                                                      std::string_view idNivel, bool* danado) {
  NivelBloqueadoEstrellas datos;
  const bool sano = datos.FromStringDatos(LeerTexto(store, versionJuego, idNivel));
  if (danado) *danado = !sano;
  return datos;
}

bool NivelBloqueadoEstrellas::Guardar(PreferenceStore& store, std::string_view versionJuego,
                                      std::string_view idNivel) const {
  return store.SetString(Clave(versionJuego, idNivel), ToStringDatos());
}

std::int32_t NivelBloqueadoEstrellas::EstrellasDePuntaje(std::int32_t puntaje) {
  // Scores run in blocks of three, one per difficulty: 5 gives (5 - 1) % 3 + 1 = 2 stars, and 6
  // gives 3.
  return puntaje >= 1 ? (puntaje - 1) % 3 + 1 : 0;
}

}  // namespace puntos
