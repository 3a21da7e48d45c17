#pragma once
// tiendaConPestaniasTavix: the kit's coin store with tabs. Showing a tab
// builds one purchase-or-upgrade button per item of the tab from the item
// data table (texts by position: 0 name, 1 price, 2 information, 3 level,
// 5 thresholds "5;10;20", 6 locked, 7 available; 4 is not used). A click on
// a button pays the price through the owner (the inventory) and asks the
// owner to apply the purchase ("agregarDinero" with minus the price, then
// "comprarMejorar" with the item id), then shows the tab again.
//
// Before each tab is built and after each purchase it sends
// "actualizarDatosPestanias" to its own object, so the game can refresh
// `dinero` and the tables.
//
// A purchase needs more coins than the price: equal coins are not enough.
// Nothing is paid for an item without readable data, a negative price, or an
// owner that does not answer both "agregarDinero" and "comprarMejorar": each
// is logged in one line. An item of a tab with fewer than eight data texts
// gets no button, also with a log line.

#include <map>
#include <string>
#include <vector>

#include "Tavix/montaje/contenedorDeObjetos.h"
#include "platform/engine/Component.h"

namespace puntos {

class tiendaConPestaniasTavix final : public ComponentOf<tiendaConPestaniasTavix> {
 public:
  using TablaDatos = std::map<std::string, std::vector<std::string>>;

  tiendaConPestaniasTavix();

  Ref<SceneObject> v_botonDeCompra;
  Ref<SceneObject> v_contenedorBotonesDeCompra;
  int dinero = 0;
  std::map<std::string, Ref<contenedorDeObjetos>> v_todosLosObjetos;
  Ref<SceneObject> v_duenio;
  std::map<std::string, std::vector<std::string>> v_listaDePestaniasConIds;
  TablaDatos v_listaDeDatos;
  std::string pestaniaActual;
  std::vector<Ref<SceneObject>> botonesActivos;

  static constexpr std::size_t kCamposPorItem = 8;

  auto& todosLosObjetos() { return v_todosLosObjetos; }
  SceneObject* duenio() const { return v_duenio.Get(); }
  void setDuenio(SceneObject* d) { v_duenio = d; }
  auto& listaDePestaniasConIds() { return v_listaDePestaniasConIds; }

  void actualizarTodosLosDatos(TablaDatos _datos) { v_listaDeDatos = std::move(_datos); }
  void mostrarPestania(const std::string& _id);
  void botonComprarMejorar(const std::string& _id);
  void actualizarDatosPestanias() {}
  int calcularCostoEnBaseANivel() const { return 0; }

 private:
  // The data of an item when it has every text, else null (logged).
  const std::vector<std::string>* Datos(const std::string& id);
};

}  // namespace puntos
