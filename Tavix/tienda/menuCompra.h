#pragma once
// menuCompra: the purchase panel of one inventory item: translated title and
// description, the two prices, the player's two totals and one row per
// requirement. Its buy button sends "comprar" with the item's numeric id
// upwards; the game above it buys.
//
// Labels and the button left empty when authored are found by the names of
// their scene objects when the panel is created ("menuCompra_titulo_texto",
// "menuCompra_descripcion_texto", "menuCompra_costo_moneda1_texto",
// "menuCompra_costo_moneda2_texto", "menuCompra_total_moneda1_texto",
// "menuCompra_total_moneda2_texto", "menuCompra_buttonComprar"). Opening and
// closing go through the animated panel on the same object (which also
// answers the messages "showMenu" and "hideMenu").

#include <optional>
#include <vector>

#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/inventario/Item.h"
#include "Tavix/ui/menu.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace puntos {

class menuCompra final : public ComponentOf<menuCompra> {
 public:
  Ref<textoIdiomaV2> v_titulo;
  Ref<textoIdiomaV2> v_descripcion;
  Ref<Text> v_costoMoneda1;
  Ref<Text> v_costoMoneda2;
  Ref<Text> v_totalMoneda1Texto;
  Ref<Text> v_totalMoneda2Texto;
  Ref<SceneObject> v_contenedorDeRequerimientos;
  Ref<SceneObject> v_requerimientoPrefab;
  std::vector<Ref<SceneObject>> v_listaRequetimientos;
  std::optional<Item> v_itemActual;
  Ref<menu> v_menu;
  Ref<Button> v_botonComprar;
  int v_totalMoneda1 = 0;
  int v_totalMoneda2 = 0;

  void setItem(const Item& _item);
  void setTotalMonedas(int _totalMoneda1, int _totalMoneda2);
  // Sends "comprar" upwards with the shown item's id; nothing without an item.
  void OnClickBottonComprar();
  void showMenu();
  void hideMenu();

  void Awake() override;
  void Start() override;
};

}  // namespace puntos
