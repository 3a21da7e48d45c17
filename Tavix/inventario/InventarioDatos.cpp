/*
 * Keeps balances, item counts and equipped places, and turns them into one text record and back.
 * The operations that add or equip refuse ids containing the record's separators, which lets
 * toStringDatos write without escaping and fromStringDatos split without ambiguity. Reading
 * replaces the whole value field by field and counts what it had to drop in the returned Lectura.
 */
#include "Tavix/inventario/InventarioDatos.h"

#include <optional>
#include <vector>

#include "Tavix/datos/PiezasTexto.h"

namespace puntos {
namespace {

using piezas::Partir;
using piezas::SumaSaturada;

// One "id-value" piece: its id, its value (absent without "-") and whether
// parts after the second were left out.
struct Pieza {
  std::string_view id;
  std::optional<std::string_view> valor;
  bool recortada = false;
};

// Splits at the first two hyphens: "7-3-9" gives id "7", value "3" and recortada true. "7" has no
// value at all, whereas "7-" has an empty one; among the equipped places the first is dropped and
// the second can load.
Pieza PartirPieza(std::string_view pieza) {
  const std::size_t guion = pieza.find('-');
  if (guion == std::string_view::npos) return {pieza, std::nullopt, false};
  std::string_view resto = pieza.substr(guion + 1);
  const std::size_t otro = resto.find('-');
  return {pieza.substr(0, guion), resto.substr(0, otro), otro != std::string_view::npos};
}

}  // namespace

bool InventarioDatos::IdValido(std::string_view id) { return id.find_first_of(";|-") == std::string_view::npos; }

void InventarioDatos::agregarDinero(std::int32_t _dineroExtra) { v_dinero = SumaSaturada(v_dinero, _dineroExtra); }

void InventarioDatos::agregarDineroEspecial(std::int32_t _dineroExtra) {
  v_dineroEspecial = SumaSaturada(v_dineroEspecial, _dineroExtra);
}

bool InventarioDatos::agregarItem(std::string_view _id, std::int32_t _cantidadUnidades) {
  if (!IdValido(_id) || _cantidadUnidades < 0) return false;
  // The answer of Agregar is not passed on, so true means that the arguments were valid, not that
  // a new entry was made.
  v_itemInventario.Agregar(std::string(_id), _cantidadUnidades);
  return true;
}

bool InventarioDatos::agregarItem(std::string_view _id) {
  if (!IdValido(_id)) return false;
  if (std::int32_t* cantidad = v_itemInventario.Buscar(_id)) {
    *cantidad = SumaSaturada(*cantidad, 1);
  } else {
    v_itemInventario.Agregar(std::string(_id), 1);
  }
  return true;
}

std::int32_t InventarioDatos::getCantidadItem(std::string_view _id) const {
  const std::int32_t* cantidad = v_itemInventario.Buscar(_id);
  // -1 tells an item without an entry from one that is recorded with count 0.
  return cantidad ? *cantidad : -1;
}

std::string InventarioDatos::getItemEquipado(std::string_view idLugar) const {
  const std::string* item = v_itemEquipados.Buscar(idLugar);
  return item ? *item : std::string(kLugarSinRegistro);
}

std::string_view InventarioDatos::equiparItem(std::string_view idLugar, std::string_view idItem) {
  if (!IdValido(idLugar) || !IdValido(idItem)) return kIdNoValido;
  std::string* actual = v_itemEquipados.Buscar(idLugar);
  if (!actual) {
    v_itemEquipados.Agregar(std::string(idLugar), std::string(idItem));
    return kAgregadoEnNuevoLugar;
  }
  // Taken before the overwrite, since actual points at the stored text. A place holding "vacio"
  // answers kEquipadoEnVacio; one holding "7" answers kRemplazado, even when "7" is put there
  // again.
  const bool eraVacio = *actual == kVacio;
  *actual = idItem;
  return eraVacio ? kEquipadoEnVacio : kRemplazado;
}

std::string InventarioDatos::toStringDatos() const {
  std::string out = std::to_string(v_dinero);
  out += ';';
  out += std::to_string(v_dineroEspecial);
  out += ';';
  for (const auto& [id, cantidad] : v_itemInventario) {
    out += id;
    out += '-';
    out += std::to_string(cantidad);
    out += '|';
  }
  out += ';';
  for (const auto& [lugar, item] : v_itemEquipados) {
    out += lugar;
    out += '-';
    out += item;
    out += '|';
  }
  // No ";" follows the last field: it would open a fifth one, which a read counts in
  // camposSobrantes.
  return out;
}

InventarioDatos::Lectura InventarioDatos::fromStringDatos(std::string_view _datos) {
  Lectura lectura;
  const std::vector<std::string_view> campos = Partir(_datos, ';');
  if (campos.size() < 4) lectura.camposFaltantes = static_cast<int>(4 - campos.size());
  if (campos.size() > 4) lectura.camposSobrantes = static_cast<int>(campos.size() - 4);
  // Lets a short record read as if padded with empty fields: "150" gives 150 coins,
  // camposFaltantes 3 and dineroEspecialLeido false.
  const auto campo = [&](std::size_t k) { return k < campos.size() ? campos[k] : std::string_view(); };

  const std::optional<std::int32_t> dinero = piezas::Entero(campo(0));
  const std::optional<std::int32_t> especial = campos.size() > 1 ? piezas::Entero(campo(1)) : std::nullopt;
  v_dinero = dinero.value_or(0);
  v_dineroEspecial = especial.value_or(0);
  lectura.dineroLeido = dinero.has_value();
  lectura.dineroEspecialLeido = especial.has_value();

  v_itemInventario.Vaciar();
  if (campos.size() > 2) {
    for (std::string_view texto : Partir(campos[2], '|')) {
      if (texto.empty()) continue;
      const Pieza pieza = PartirPieza(texto);
      const std::optional<std::int32_t> cantidad = pieza.valor ? piezas::Entero(*pieza.valor) : std::nullopt;
      // The count is checked before Agregar, so a bad piece does not claim its id: "1-x|1-9|"
      // loads 9 and drops one piece, while "1-5|1-9|" keeps 5 and drops the second.
      if (!cantidad || *cantidad < 0 || !v_itemInventario.Agregar(std::string(pieza.id), *cantidad)) {
        ++lectura.entradasDescartadas;
        continue;
      }
      if (pieza.recortada) ++lectura.entradasRecortadas;
    }
  }

  v_itemEquipados.Vaciar();
  if (campos.size() > 3) {
    for (std::string_view texto : Partir(campos[3], '|')) {
      if (texto.empty()) continue;
      const Pieza pieza = PartirPieza(texto);
      if (!pieza.valor || !v_itemEquipados.Agregar(std::string(pieza.id), std::string(*pieza.valor))) {
        ++lectura.entradasDescartadas;
        continue;
      }
      if (pieza.recortada) ++lectura.entradasRecortadas;
    }
  }
  return lectura;
}

}  // namespace puntos
