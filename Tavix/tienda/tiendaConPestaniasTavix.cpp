/*
 * Builds the buttons of one store tab and carries out the purchases they ask for. mostrarPestania
 * requests fresh data, then replaces the buttons in botonesActivos with one per item that Datos
 * accepts. A click comes back as the message handled by botonComprarMejorar, which checks the
 * price, sends payment and purchase to v_duenio and rebuilds the current tab. dinero is only read
 * here, so the payment shows in it once it is refreshed from outside.
 */
#include "Tavix/tienda/tiendaConPestaniasTavix.h"

#include "Tavix/Mensajes.h"
#include "Tavix/tienda/LecturaDatosTienda.h"
#include "Tavix/tienda/botonComprarYMejorarItemV1.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Scene.h"

namespace puntos {

namespace {

// True when at least one component of the object has a receiver for the message, which lets a
// purchase be refused before anything is paid.
bool Responde(const SceneObject& o, std::string_view mensaje) {
  for (std::size_t i = 0; i < o.componentCount(); ++i)
    if (o.component(i).receivers().Has(mensaje)) return true;
  return false;
}

}  // namespace

tiendaConPestaniasTavix::tiendaConPestaniasTavix() {
  receive(mensajes::kBotonComprarMejorar, &tiendaConPestaniasTavix::botonComprarMejorar);
  receive(mensajes::kActualizarDatosPestanias, &tiendaConPestaniasTavix::actualizarDatosPestanias);
}

// The pointer leads into v_listaDeDatos and holds only while that entry is unchanged. The size
// check lets callers use positions 0 to 7 without testing them.
const std::vector<std::string>* tiendaConPestaniasTavix::Datos(const std::string& id) {
  auto it = v_listaDeDatos.find(id);
  if (it == v_listaDeDatos.end() || it->second.size() < kCamposPorItem) {
    log().Warning("tiendaConPestaniasTavix: datos incompletos de " + id);
    return nullptr;
  }
  return &it->second;
}

void tiendaConPestaniasTavix::mostrarPestania(const std::string& _id) {
  SendMessage(mensajes::kActualizarDatosPestanias);
  auto pestania = v_listaDePestaniasConIds.find(_id);
  // An unknown tab leaves the present buttons and pestaniaActual as they were, though the refresh
  // message has already gone out.
  if (pestania == v_listaDePestaniasConIds.end()) return;
  pestaniaActual = _id;
  for (const Ref<SceneObject>& b : botonesActivos)
    if (SceneObject* o = b.Get()) scene().Destroy(*o);
  botonesActivos.clear();

  const SceneObject* plantilla = v_botonDeCompra.Get();
  if (!plantilla) {
    log().Warning("tiendaConPestaniasTavix: sin plantilla de boton");
    return;
  }
  auto iconos = v_todosLosObjetos.find(_id);
  const contenedorDeObjetos* contenedor = iconos != v_todosLosObjetos.end() ? iconos->second.Get() : nullptr;
  // A copy of the list: refreshing the data may change the table.
  const std::vector<std::string> items = pestania->second;
  for (const std::string& item : items) {
    const std::vector<std::string>* d = Datos(item);
    if (!d) continue;
    SceneObject& copia = scene().Instantiate(*plantilla, v_contenedorBotonesDeCompra.Get());
    copia.SetActive(true);  // the template may be kept switched off
    if (auto* boton = copia.GetComponent<botonComprarYMejorarItemV1>()) {
      const std::optional<std::string> icono = contenedor ? contenedor->buscarIconoPorID(item) : std::nullopt;
      const auto& x = *d;
      // The arguments do not follow the table's order: level (3) goes before information (2), and
      // position 4 is skipped.
      boton->configurarBoton(item, x[0], icono, x[1], x[3], x[2], x[5], x[6], x[7]);
    }
    botonesActivos.emplace_back(copia);
  }
}

void tiendaConPestaniasTavix::botonComprarMejorar(const std::string& _id) {
  const std::vector<std::string>* d = Datos(_id);
  if (!d) return;
  const auto precio = tienda::LeerPrecio((*d)[1]);
  if (!precio) {
    log().Warning("tiendaConPestaniasTavix: precio no valido de " + _id + " (" + (*d)[1] + ")");
    return;
  }
  // A price of "99.9" reads as 99, so 100 coins buy the item and 99 do not.
  if (*precio >= dinero) return;
  SceneObject* duenio = v_duenio.Get();
  // Both receivers are checked before either message is sent: payment goes first, and coins could
  // otherwise be taken with no purchase applied.
  if (!duenio || !Responde(*duenio, "agregarDinero") || !Responde(*duenio, "comprarMejorar")) {
    log().Warning("tiendaConPestaniasTavix: nadie atiende la compra de " + _id);
    return;
  }
  duenio->SendMessage(mensajes::kAgregarDinero, static_cast<std::int32_t>(-*precio));
  duenio->SendMessage(mensajes::kComprarMejorar, _id);
  SendMessage(mensajes::kActualizarDatosPestanias);
  mostrarPestania(pestaniaActual);
}

}  // namespace puntos
