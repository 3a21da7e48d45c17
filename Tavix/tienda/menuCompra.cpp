/*
 * Fills the purchase panel from an Item and passes the buy click upwards. Awake resolves the
 * references and has to run before Start, which connects the buy button that Awake may have found.
 * setItem keeps its own copy of the item, and OnClickBottonComprar takes the id from that copy.
 * The totals come separately through setTotalMonedas, which stores and shows them without
 * comparing them with the prices.
 */
#include "Tavix/tienda/menuCompra.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Scene.h"

namespace puntos {

namespace {

// Fills only an empty reference, so one set by hand wins over the name lookup. When no object has
// the name the reference stays empty, and the code that uses it skips that label or button.
template <class T>
void Buscar(Ref<T>& campo, const Scene& scene, std::string_view nombre) {
  if (campo) return;
  if (SceneObject* o = scene.Find(nombre)) campo = o->GetComponent<T>();
}

void Poner(const Ref<Text>& label, int valor) {
  if (Text* t = label.Get()) t->text = std::to_string(valor);
}

}  // namespace

void menuCompra::Awake() {
  v_menu = owner().GetComponent<menu>();
  Buscar(v_titulo, scene(), "menuCompra_titulo_texto");
  Buscar(v_descripcion, scene(), "menuCompra_descripcion_texto");
  Buscar(v_costoMoneda1, scene(), "menuCompra_costo_moneda1_texto");
  Buscar(v_costoMoneda2, scene(), "menuCompra_costo_moneda2_texto");
  Buscar(v_totalMoneda1Texto, scene(), "menuCompra_total_moneda1_texto");
  Buscar(v_totalMoneda2Texto, scene(), "menuCompra_total_moneda2_texto");
  Buscar(v_botonComprar, scene(), "menuCompra_buttonComprar");
}

void menuCompra::Start() {
  if (Button* b = v_botonComprar.Get()) b->onClick.AddListener([this] { OnClickBottonComprar(); });
}

void menuCompra::setItem(const Item& _item) {
  v_itemActual = _item;
  if (textoIdiomaV2* t = v_titulo.Get()) t->setTextoID(_item.v_nombreID);
  if (textoIdiomaV2* t = v_descripcion.Get()) t->setTextoID(_item.v_descripcionID);
  Poner(v_costoMoneda1, _item.v_costoMoneda1);
  Poner(v_costoMoneda2, _item.v_costoMoneda2);
  // The old rows go before the template is checked, so without a template the panel has no rows
  // instead of those of the previous item.
  for (const Ref<SceneObject>& fila : v_listaRequetimientos)
    if (SceneObject* o = fila.Get()) scene().Destroy(*o);
  v_listaRequetimientos.clear();
  const SceneObject* plantilla = v_requerimientoPrefab.Get();
  if (!plantilla) return;
  for (const auto& [id, cantidad] : _item.v_requerimientos) {
    SceneObject& fila = scene().Instantiate(*plantilla);
    Transform& t = fila.transform();
    t.localPosition = {};
    t.localRotation = {};
    if (SceneObject* contenedor = v_contenedorDeRequerimientos.Get()) t.SetParent(&contenedor->transform());
    // Set after parenting, so the row ends with local scale 1 whatever SetParent did to it.
    t.localScale = {1, 1, 1};
    fila.SetActive(true);  // the template may be kept switched off
    if (Text* texto = fila.GetComponentInChildren<Text>(true)) texto->text = id + " " + std::to_string(cantidad);
    v_listaRequetimientos.emplace_back(fila);
  }
}

void menuCompra::setTotalMonedas(int _totalMoneda1, int _totalMoneda2) {
  v_totalMoneda1 = _totalMoneda1;
  v_totalMoneda2 = _totalMoneda2;
  Poner(v_totalMoneda1Texto, _totalMoneda1);
  Poner(v_totalMoneda2Texto, _totalMoneda2);
}

void menuCompra::OnClickBottonComprar() {
  if (v_itemActual) owner().SendMessageUpwards(mensajes::kComprar, static_cast<std::int32_t>(v_itemActual->v_id));
}

void menuCompra::showMenu() {
  if (menu* m = v_menu.Get()) m->showMenu();
}

void menuCompra::hideMenu() {
  if (menu* m = v_menu.Get()) m->hideMenu();
}

}  // namespace puntos
