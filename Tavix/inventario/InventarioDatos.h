#pragma once
// InventarioDatos: the value behind the inventory component inventarioOfflineV5
// - two balances (coins, special coins), a count per owned item and the item
// equipped in each named place - and its one-text record. No engine here: the
// component adds the preference store, the log and the messages.
//
// The record, written by toStringDatos:
//   <coins>;<special coins>;<item>-<count>|...;<place>-<item>|...
// decimal integers, one "id-value|" group per entry in map order; an empty
// inventory is "0;0;;", and 150 coins with item "1" equipped in "SkinJugador"
// is "150;0;1-1|;SkinJugador-1|".
//
// Ids that hold ";", "|" or "-" and negative counts cannot be written in that
// form, so the operations refuse them (they change nothing and answer so);
// whatever the value holds is therefore always written and read back exactly.
// Balances and counts saturate at the int32 limits instead of overflowing.
//
// Reading a record (fromStringDatos) replaces the whole value and loads what
// it can, each field on its own, so damage in one field never changes another:
//  - Fields are the pieces between ";". Fields after the fourth are ignored;
//    a missing field reads as empty (balance 0, no entries).
//  - A balance is a decimal int32 with an optional sign, blanks around it
//    allowed. Anything else (empty, letters, out of range) gives 0 for that
//    balance only.
//  - Fields 3 and 4 are split at "|"; empty pieces are skipped. Each other
//    piece is split at "-": the first part is the id, the second the value;
//    parts after the second are ignored (the entry still loads).
//  - An item piece whose count is missing or not a non-negative decimal int32
//    (letters, out of range) is skipped; a place piece without "-" is skipped.
//  - A repeated id keeps its first entry; later ones are skipped.
// The Lectura answer says what was skipped, so the caller can report it.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tavix/inventario/MapaOrdenado.h"

namespace puntos {

class InventarioDatos {
 public:
  // Answer of getItemEquipado for a place without an entry.
  static constexpr std::string_view kLugarSinRegistro = "lugarSinRegistro";
  // Item id that marks a place as explicitly empty.
  static constexpr std::string_view kVacio = "vacio";
  // Answers of equiparItem.
  static constexpr std::string_view kAgregadoEnNuevoLugar = "agregadoEnNuevoLugar";
  static constexpr std::string_view kEquipadoEnVacio = "equipadoEnVacio";
  static constexpr std::string_view kRemplazado = "remplazado";
  // Our own answer when a place or item id holds a separator: nothing changed.
  static constexpr std::string_view kIdNoValido = "idNoValido";

  // What a read skipped. All zero / true for a record the writer made.
  struct Lectura {
    bool dineroLeido = true;          // false: field 1 missing or not an int32, coins 0
    bool dineroEspecialLeido = true;  // false: field 2 the same, special coins 0
    int camposFaltantes = 0;          // of the four fields
    int camposSobrantes = 0;          // fields after the fourth, ignored
    int entradasDescartadas = 0;      // unreadable or repeated pieces of fields 3 and 4
    int entradasRecortadas = 0;       // pieces with parts after the second, loaded anyway

    bool completa() const {
      return dineroLeido && dineroEspecialLeido && camposFaltantes == 0 && camposSobrantes == 0 &&
             entradasDescartadas == 0 && entradasRecortadas == 0;
    }
  };

  // Whether `id` can be written in the record: it holds no ";", "|" or "-".
  static bool IdValido(std::string_view id);

  std::int32_t getDinero() const { return v_dinero; }
  std::int32_t getDineroEspecial() const { return v_dineroEspecial; }
  // Adds the amount (negative takes away, no lower bound), saturating at the
  // int32 limits.
  void agregarDinero(std::int32_t _dineroExtra);
  void agregarDineroEspecial(std::int32_t _dineroExtra);

  // Adds the item with that count when it has no entry; an existing entry
  // keeps its count. False, nothing changed, for an id holding a separator or
  // a negative count.
  bool agregarItem(std::string_view _id, std::int32_t _cantidadUnidades);
  // Count + 1 (saturating), or a new entry with count 1. False, nothing
  // changed, for an id holding a separator.
  bool agregarItem(std::string_view _id);
  // The count, or -1 for an item without an entry.
  std::int32_t getCantidadItem(std::string_view _id) const;
  bool siTieneElItem(std::string_view _id) const { return v_itemInventario.Contiene(_id); }

  // The item in the place, or kLugarSinRegistro.
  std::string getItemEquipado(std::string_view idLugar) const;
  // Puts the item in the place (owned or not) and answers kAgregadoEnNuevoLugar,
  // kEquipadoEnVacio or kRemplazado by what the place held before; kIdNoValido,
  // nothing changed, when either id holds a separator.
  std::string_view equiparItem(std::string_view idLugar, std::string_view idItem);

  // The record of this value.
  std::string toStringDatos() const;
  // Replaces this value with the one read from `_datos` (see the rules above).
  Lectura fromStringDatos(std::string_view _datos);

  const MapaOrdenado<std::int32_t>& itemInventario() const { return v_itemInventario; }
  const MapaOrdenado<std::string>& itemEquipados() const { return v_itemEquipados; }

  friend bool operator==(const InventarioDatos&, const InventarioDatos&) = default;

 private:
  std::int32_t v_dinero = 0;
  std::int32_t v_dineroEspecial = 0;
  MapaOrdenado<std::int32_t> v_itemInventario;
  MapaOrdenado<std::string> v_itemEquipados;
};

}  // namespace puntos
