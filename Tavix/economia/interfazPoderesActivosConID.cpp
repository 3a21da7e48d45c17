/*
 * Keeps one icon copy per active power, keyed by the power's id. Start fills the table from id to
 * icon number; adding goes through that table and then the catalogue, and records the copy in
 * v_listaPoderesActivos, where progress updates and removal look it up.
 */
#include "Tavix/economia/interfazPoderesActivosConID.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Scene.h"

namespace puntos {

void interfazPoderesActivosConID::Start() {
  v_listaIconoPoder["defaul"] = 100;
  v_listaIconoPoder["toque Extra"] = 101;
  v_listaIconoPoder["mxs"] = 102;
}

void interfazPoderesActivosConID::agregarPoderActivo(const std::string& _id) {
  if (v_listaPoderesActivos.contains(_id)) {
    log().Warning("interfazPoderesActivosConID: ya activo " + _id);
    return;
  }
  auto it = v_listaIconoPoder.find(_id);
  // An unknown id borrows the number of "defaul"; the literal 100 below covers a power added
  // before Start has filled the table.
  if (it == v_listaIconoPoder.end()) it = v_listaIconoPoder.find("defaul");
  const int numero = it != v_listaIconoPoder.end() ? it->second : 100;
  const contenedorDeObjetos* iconos = v_contenedorIconos.Get();
  SceneObject* plantilla = iconos ? iconos->buscarPorID(numero) : nullptr;
  // Leaving before anything is recorded keeps the id inactive, so it can be added again later.
  if (!plantilla) {
    log().Warning("interfazPoderesActivosConID: sin icono " + std::to_string(numero) + " para " + _id);
    return;
  }
  SceneObject& copia = scene().Instantiate(*plantilla, &owner());
  copia.SetActive(true);  // templates may be kept switched off
  v_listaPoderesActivos[_id] = copia;
}

void interfazPoderesActivosConID::actualizarProgresoPoderActivo(const std::string& _id, float _progreso) {
  auto it = v_listaPoderesActivos.find(_id);
  if (it == v_listaPoderesActivos.end()) return;
  if (SceneObject* icono = it->second.Get())
    icono->BroadcastMessage(mensajes::kActualizarPorsionVisibleDeLaImagen, _progreso, SendOptions::DontRequireReceiver);
}

void interfazPoderesActivosConID::eliminarPoderActivo(const std::string& _id) {
  log().Info("trato de eliminar " + _id);
  auto it = v_listaPoderesActivos.find(_id);
  if (it == v_listaPoderesActivos.end()) return;
  // The entry is erased even when its reference no longer gives an object; otherwise the id would
  // stay active and could not be added again.
  if (SceneObject* icono = it->second.Get()) scene().Destroy(*icono);
  v_listaPoderesActivos.erase(it);
}

}  // namespace puntos
