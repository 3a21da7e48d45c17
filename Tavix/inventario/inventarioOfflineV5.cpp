/*
 * Carries out inventory operations by changing the in-memory value first, then writing its whole
 * record to the preference store, then, for balance changes, telling the scene object. The value
 * decides whether a change is valid; this layer turns a refusal into a log line and skips the
 * write. Loading runs the other way, from stored text through the value's reader to a message, and
 * depends on idVersionJuego being set beforehand because it forms the key.
 */
#include "Tavix/inventario/inventarioOfflineV5.h"

#include <utility>

#include "Tavix/Mensajes.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {
namespace {

constexpr std::string_view kSinIdentificador = "se recomienda usar un identificador de inventario para el juego";

}  // namespace

inventarioOfflineV5::inventarioOfflineV5() {
  receive(mensajes::kActualizarInterfaz, &inventarioOfflineV5::actualizarInterfaz);
  receive(mensajes::kInventarioOfflineV5Cargado, &inventarioOfflineV5::inventarioOfflineV5Cargado);
  receive(mensajes::kAgregarDinero, &inventarioOfflineV5::agregarDinero);
}

// Delegates to the default constructor so that the three message receivers are registered on this
// path too.
inventarioOfflineV5::inventarioOfflineV5(std::string _idVersionJuego, bool _cargaOnStart) : inventarioOfflineV5() {
  idVersionJuego = std::move(_idVersionJuego);
  cargaOnStart = _cargaOnStart;
}

void inventarioOfflineV5::Start() {
  if (cargaOnStart) cargar();
}

void inventarioOfflineV5::agregarDinero(std::int32_t _dineroExtra) {
  datos_.agregarDinero(_dineroExtra);
  // Saving comes before the message because delivery is synchronous: a receiver that reads the
  // store already finds the new balance. On an empty inventory, adding 150 writes "150;0;;". The
  // result of guardar is not checked, so the message goes out and the balance stays in memory even
  // when nothing was stored.
  guardar();
  SendMessage(mensajes::kActualizarInterfaz);
}

void inventarioOfflineV5::agregarDineroEspecial(std::int32_t _dineroExtra) {
  datos_.agregarDineroEspecial(_dineroExtra);
  guardar();
  SendMessage(mensajes::kActualizarInterfaz);
}

void inventarioOfflineV5::agregarItem(const std::string& _id, std::int32_t _cantidadUnidades) {
  if (!datos_.agregarItem(_id, _cantidadUnidades)) {
    Rechazado("agregarItem", "item '" + _id + "' count " + std::to_string(_cantidadUnidades));
    return;
  }
  guardar();
}

void inventarioOfflineV5::agregarItem(const std::string& _id) {
  if (!datos_.agregarItem(_id)) {
    Rechazado("agregarItem", "item '" + _id + "'");
    return;
  }
  guardar();
}

std::int32_t inventarioOfflineV5::getCantidadItem(const std::string& _id) const {
  log().Info("getCantidadItem " + _id);
  return datos_.getCantidadItem(_id);
}

std::string inventarioOfflineV5::equiparItem(const std::string& idLugar, const std::string& idItem) {
  // The view is compared by content with the refusal answer, and any other answer means the place
  // was written and must be saved.
  const std::string_view resultado = datos_.equiparItem(idLugar, idItem);
  if (resultado == InventarioDatos::kIdNoValido) {
    Rechazado("equiparItem", "place '" + idLugar + "' item '" + idItem + "'");
  } else {
    guardar();
  }
  return std::string(resultado);
}

bool inventarioOfflineV5::guardar() {
  if (idVersionJuego.empty()) {
    log().Warning(kSinIdentificador);
    return false;
  }
  return engine().preferences().SetString(clave(), toStringDatos());
}

void inventarioOfflineV5::cargar() {
  if (idVersionJuego.empty()) {
    log().Warning(kSinIdentificador);
  } else {
    const PreferenceStore& prefs = engine().preferences();
    // A record of another kind (a number under the key) cannot be read; the
    // inventory keeps what it has, and the next change writes a text there.
    if (prefs.HasKey(clave()) && !prefs.HasString(clave()))
      log().Warning("inventarioOfflineV5: the record under '" + clave() +
                    "' is not a text and was not read; it is rewritten at the next change");
    // The current record serves as the default, so a missing key reads the present state back
    // unchanged and counts as a complete read.
    const std::string registro = prefs.GetString(clave(), toStringDatos());
    const InventarioDatos::Lectura lectura = datos_.fromStringDatos(registro);
    if (!lectura.completa()) {
      log().Warning(
          "inventarioOfflineV5: the record under '" + clave() + "' was partly unreadable (" +
          (lectura.dineroLeido ? "" : "coins set to 0, ") +
          (lectura.dineroEspecialLeido ? "" : "special coins set to 0, ") + std::to_string(lectura.camposFaltantes) +
          " fields missing, " + std::to_string(lectura.camposSobrantes) + " extra fields ignored, " +
          std::to_string(lectura.entradasDescartadas) + " entries skipped, " +
          std::to_string(lectura.entradasRecortadas) + " entries cut short); it is rewritten at the next change");
    }
  }
  // Sent on both branches, so a listener waiting for the load is also notified when the identifier
  // is empty and nothing was read.
  SendMessage(mensajes::kInventarioOfflineV5Cargado);
}

void inventarioOfflineV5::Rechazado(std::string_view operacion, std::string_view detalle) {
  log().Warning("inventarioOfflineV5." + std::string(operacion) + " refused: " + std::string(detalle) +
                " (ids may not hold ';', '|' or '-', counts may not be negative); nothing changed");
}

}  // namespace puntos
