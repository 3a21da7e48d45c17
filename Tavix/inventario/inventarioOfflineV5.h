#pragma once
// inventarioOfflineV5: the player's inventory on this device - coins, special
// coins, a count per owned item, the item equipped in each named place - kept
// in an InventarioDatos (the value, its record and its reading rules are
// described there) and written through to the engine's preference store.
//
// Contract:
//  - Fields in order: idVersionJuego, cargaOnStart, then the value's
//    v_dinero, v_dineroEspecial, v_itemInventario, v_itemEquipados. The value
//    exists, empty, from construction, so other components may use the
//    inventory from their own Awake or Start on.
//  - Every operation that changes the inventory writes toStringDatos() under
//    "inventarioOfflineV5" + idVersionJuego before it returns (agregarItem
//    also when the count stays). An empty idVersionJuego logs
//    "se recomienda usar un identificador de inventario para el juego" and the
//    inventory works in memory only. An operation refused because an id holds
//    a separator or a count is negative changes and writes nothing, and logs
//    one line.
//  - agregarDinero and agregarDineroEspecial send "actualizarInterfaz" to the
//    own scene object after saving; cargar sends "inventarioOfflineV5Cargado"
//    there. The inventory receives both itself (doing nothing), so they always
//    have a receiver; it also receives "agregarDinero" with an int, which the
//    kit's tabbed store sends to pay a price.
//  - cargar reads the stored record (the current record when the key is
//    missing) and replaces the state with it; a record that was partly
//    unreadable is logged in one line. Loading writes nothing, so a damaged
//    record stays in the store until the next change.
//  - With cargaOnStart the inventory loads itself when it starts.
// Main thread only; messages are delivered synchronously.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tavix/inventario/InventarioDatos.h"
#include "platform/engine/Component.h"

namespace puntos {

class inventarioOfflineV5 final : public ComponentOf<inventarioOfflineV5> {
 public:
  // The preference key is this prefix followed by idVersionJuego.
  static constexpr std::string_view kPrefijoClave = "inventarioOfflineV5";

  inventarioOfflineV5();
  explicit inventarioOfflineV5(std::string _idVersionJuego, bool _cargaOnStart = false);

  // Tells this game's inventory apart from others in the same store; empty:
  // nothing is loaded or saved.
  std::string idVersionJuego;
  // Load when the component starts.
  bool cargaOnStart = false;

  void Start() override;

  // Adds coins (negative takes away; saturates at the int32 limits), saves,
  // sends "actualizarInterfaz".
  void agregarDinero(std::int32_t _dineroExtra);
  std::int32_t getDinero() const { return datos_.getDinero(); }
  // The same for special coins.
  void agregarDineroEspecial(std::int32_t _dineroExtra);
  std::int32_t getDineroEspecial() const { return datos_.getDineroEspecial(); }
  // Adds the item with that count if it has no entry (an entry keeps its
  // count); saves.
  void agregarItem(const std::string& _id, std::int32_t _cantidadUnidades);
  // One unit more, or a new entry with count 1; saves.
  void agregarItem(const std::string& _id);
  // The count, or -1 for an item never added. Logs "getCantidadItem <id>".
  std::int32_t getCantidadItem(const std::string& _id) const;
  // Whether the item has an entry, whatever its count.
  bool siTieneElItem(const std::string& _id) const { return datos_.siTieneElItem(_id); }
  // The item equipped in the place, or "lugarSinRegistro".
  std::string getItemEquipado(const std::string& idLugar) const { return datos_.getItemEquipado(idLugar); }
  // Equips; answers "agregadoEnNuevoLugar", "equipadoEnVacio" or "remplazado"
  // ("idNoValido" when refused); saves.
  std::string equiparItem(const std::string& idLugar, const std::string& idItem);
  // Writes the record under the key; false when nothing was stored (empty
  // idVersionJuego, or the store failed and logged why).
  bool guardar();
  // Loads the stored record, then sends "inventarioOfflineV5Cargado".
  void cargar();
  // The record of the current state.
  std::string toStringDatos() const { return datos_.toStringDatos(); }
  // Replaces the state in memory with the record's; writes nothing.
  InventarioDatos::Lectura fromStringDatos(std::string_view _datos) { return datos_.fromStringDatos(_datos); }

  // Receivers of the two messages; no behaviour of their own.
  void actualizarInterfaz() {}
  void inventarioOfflineV5Cargado() {}

  // "inventarioOfflineV5" + idVersionJuego.
  std::string clave() const { return std::string(kPrefijoClave) + idVersionJuego; }
  const InventarioDatos& datos() const { return datos_; }

 private:
  void Rechazado(std::string_view operacion, std::string_view detalle);

  InventarioDatos datos_;
};

}  // namespace puntos
