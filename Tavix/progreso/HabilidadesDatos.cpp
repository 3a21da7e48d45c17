/*
 * Holds skill levels in two maps and turns them into one text and back. Both halves of the record
 * go through the same pair of local helpers, and the reader adds its skip counts for both into one
 * Lectura. Changes touch the unlocked map alone; the equipped map is filled by reading. Ids are
 * checked on unlocking, which is what lets the writer join them without escaping.
 */
#include "Tavix/progreso/HabilidadesDatos.h"

#include "Tavix/datos/PiezasTexto.h"

namespace puntos {
namespace {

// A "|" follows the last entry too, so cutting the text again yields an empty final piece, which
// Leer skips.
void Escribir(std::string& out, const MapaOrdenado<std::int32_t>& mapa) {
  for (const auto& [id, nivel] : mapa) {
    out += id;
    out += '-';
    out += std::to_string(nivel);
    out += '|';
  }
}

void Leer(std::string_view parte, MapaOrdenado<std::int32_t>& mapa, HabilidadesDatos::Lectura& lectura) {
  mapa.Vaciar();
  for (std::string_view pieza : piezas::Partir(parte, '|')) {
    if (pieza.empty()) continue;
    const std::size_t guion = pieza.find('-');
    if (guion == std::string_view::npos) {
      ++lectura.piezasDescartadas;
      continue;
    }
    // A negative level is written "id--3": the whole rest is the level when
    // it reads as one; otherwise only the part up to the next "-".
    const std::string_view resto = pieza.substr(guion + 1);
    // "fuego--3" is cut at index 5, leaving "-3", which reads as level -3. For "fuego-2-9" the
    // rest "2-9" is no number, so "2" is tried, the skill loads at level 2 and the piece counts as
    // cut short.
    std::optional<std::int32_t> nivel = piezas::Entero(resto);
    bool recortada = false;
    if (!nivel) {
      const std::string_view segunda = resto.substr(0, resto.find('-'));
      recortada = segunda.size() < resto.size();
      nivel = piezas::Entero(segunda);
    }
    // Agregar also fails on an id already in the map, so a repeated id is counted as discarded and
    // its first level stays.
    if (!nivel || !mapa.Agregar(std::string(pieza.substr(0, guion)), *nivel)) {
      ++lectura.piezasDescartadas;
      continue;
    }
    if (recortada) ++lectura.piezasRecortadas;
  }
}

}  // namespace

bool HabilidadesDatos::IdValido(std::string_view id) { return piezas::SinSeparadores(id, "-|;"); }

bool HabilidadesDatos::desbloquear(std::string_view id) {
  if (!IdValido(id)) return false;
  return desbloqueadas_.Agregar(std::string(id), 1);
}

bool HabilidadesDatos::mejorar(std::string_view id, std::int32_t incremento) {
  // Buscar gives a pointer to the stored level, so the sum is written in place and an unknown id
  // is never inserted.
  std::int32_t* nivel = desbloqueadas_.Buscar(id);
  if (!nivel) return false;
  *nivel = piezas::SumaSaturada(*nivel, incremento);
  return true;
}

std::int32_t HabilidadesDatos::nivel(std::string_view id) const {
  const std::int32_t* n = desbloqueadas_.Buscar(id);
  return n ? *n : 0;
}

std::int32_t HabilidadesDatos::nivelEquipada(std::string_view id) const {
  const std::int32_t* n = equipadas_.Buscar(id);
  return n ? *n : 0;
}

std::string HabilidadesDatos::toStringDatos() const {
  std::string out;
  Escribir(out, desbloqueadas_);
  out += ';';
  Escribir(out, equipadas_);
  return out;
}

HabilidadesDatos::Lectura HabilidadesDatos::fromStringDatos(std::string_view datos) {
  Lectura lectura;
  const std::vector<std::string_view> partes = piezas::Partir(datos, ';');
  lectura.sinSeparador = partes.size() < 2;
  if (partes.size() > 2) lectura.partesSobrantes = static_cast<int>(partes.size() - 2);
  Leer(partes[0], desbloqueadas_, lectura);
  // A missing second part is read as empty text, which still clears the equipped map.
  Leer(partes.size() >= 2 ? partes[1] : std::string_view(), equipadas_, lectura);
  return lectura;
}

}  // namespace puntos
