// Gallery page of the tabbed store: two tabs of items bought and upgraded
// with the inventory's coins, each button with its level and the bar to the
// next threshold; below it the purchase menu of one item with its
// requirements.
#include <string>
#include <vector>

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/inventario/inventarioOfflineV5.h"
#include "Tavix/montaje/iconoSpamTavix.h"
#include "Tavix/tienda/LecturaDatosTienda.h"
#include "Tavix/tienda/botonComprarYMejorarItemV1.h"
#include "Tavix/tienda/menuCompra.h"
#include "Tavix/tienda/tiendaConPestaniasTavix.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_tienda {
namespace {

using namespace galeria;

// The game's side of the store: a purchase raises the item's level; past the
// last threshold the item is no longer for sale. Before each tab the store's
// coins are refreshed from the inventory.
struct JuegoTienda : ComponentOf<JuegoTienda> {
  JuegoTienda() { receive(mensajes::kComprarMejorar, &JuegoTienda::comprarMejorar); }
  // Works on a reference into the store's own row, so the new level and sale state are there the
  // next time the store reads them. Field 3 holds the level, field 5 the thresholds and field 7
  // whether the item is for sale.
  void comprarMejorar(const std::string& id) {
    std::vector<std::string>& d = tienda->v_listaDeDatos.at(id);
    // A level that cannot be read counts as 0, so the purchase makes it 1.
    const int nivel = tienda::LeerEntero(d[3]).value_or(0) + 1;
    d[3] = std::to_string(nivel);
    const std::vector<int> umbrales = tienda::LeerUmbrales(d[5]);
    // The empty test must come first, since back() needs an element; an item without thresholds
    // stays for sale. Reaching the last threshold is enough: with "5;10;20" the purchase that
    // makes level 20 writes "False".
    if (!umbrales.empty() && nivel >= umbrales.back()) d[7] = "False";
    ultimo = "comprarMejorar(\"" + id + "\") -> level " + d[3];
  }
  // The purchase menu's buy button: pays the item's first price.
  void comprar(std::int32_t id) {
    // The menu is null until Construir has built the panel, and it may hold no item; a press is
    // ignored in both cases.
    if (!menu || !menu->v_itemActual) return;
    const int precio = menu->v_itemActual->v_costoMoneda1;
    // A balance equal to the price is enough: 60 coins pay a price of 60 and leave 0.
    if (inventario->getDinero() < precio) {
      ultimo = "comprar(" + std::to_string(id) + "): not enough coins";
      return;
    }
    inventario->agregarDinero(-precio);
    // The inventory knows items by text, so 1005 is stored as "1005".
    inventario->agregarItem(std::to_string(id));
    ultimo = "comprar(" + std::to_string(id) + ") paid " + std::to_string(precio);
  }
  // Not owned. Construir fills these in as it builds each part; comprarMejorar uses the store
  // without a null test, so it has to be set before a button can be tapped.
  tiendaConPestaniasTavix* tienda = nullptr;
  inventarioOfflineV5* inventario = nullptr;
  menuCompra* menu = nullptr;
  std::string ultimo = "nothing bought yet";
};

// On the purchase menu's panel, where its upward "comprar" starts.
struct CompraDelMenu : ComponentOf<CompraDelMenu> {
  CompraDelMenu() { receive(mensajes::kComprar, &CompraDelMenu::comprar); }
  // JuegoTienda sits on another object and does not listen for this message itself, so the call is
  // passed on by pointer.
  void comprar(std::int32_t id) { juego->comprar(id); }
  JuegoTienda* juego = nullptr;
};

struct RefrescoTienda : ComponentOf<RefrescoTienda> {
  RefrescoTienda() { receive(mensajes::kActualizarDatosPestanias, &RefrescoTienda::actualizar); }
  void actualizar() {
    // The store works on a copy of the balance, which is only as fresh as the last of these
    // messages. The store is looked up on this component's own object, so both must share it.
    if (auto* t = owner().GetComponent<tiendaConPestaniasTavix>()) t->dinero = inventario->getDinero();
  }
  inventarioOfflineV5* inventario = nullptr;
};

// The template of one store button: icon, name and information, level and
// bar, price on the buy button.
SceneObject& PlantillaBoton(Scene& s, SceneObject& padre) {
  SceneObject& t = Elemento(s, "BotonTienda", padre);
  // The template stays switched off; the store gets it as the model for its buttons.
  t.SetActive(false);
  t.AddComponent<LayoutElement>(-1.f, 118.f);
  Imagen(t, "", kFondoClaro);
  t.AddComponentWith<botonComprarYMejorarItemV1>([&](botonComprarYMejorarItemV1& b) {
    // With the row 118 high and margins of 8, the icon is a square: 110 - 8 = 102 wide and 118 -
    // 16 = 102 high.
    b.v_icono = Imagen(Elemento(s, "Icono", t, {0, 0}, {0, 1}, {8, 8}, {110, -8}), "");
    b.v_textNombre =
        Letrero(Elemento(s, "Nombre", t, {0, 0}, {0.62f, 0.5f}, {124, 4}, {0, 0}), "", 40, kPapel, TextAlignment::Left);
    b.v_textRequerimientosOInfoMejora =
        Letrero(Elemento(s, "Info", t, {0, 0.5f}, {0.4f, 1}, {124, 0}, {0, -4}), "", 30, kGris, TextAlignment::Left);
    b.v_textNivelMejoraActual = Letrero(Elemento(s, "Nivel", t, {0.4f, 0}, {0.62f, 1}, {0, 36}, {-10, -38}), "", 30,
                                        kGris, TextAlignment::Left);
    // Hangs from the bottom edge: 20 high, ending 14 above it. The level text stops at -38, 4
    // above the bar's top at -34.
    SceneObject& barra = Elemento(s, "Barra", t, {0.4f, 1}, {0.62f, 1}, {0, -34}, {-10, -14});
    Imagen(barra, "", kFondo);
    Image& relleno = Imagen(Elemento(s, "Relleno", barra), "", Color::FromRgb(0x009E73));
    b.v_imagenBarraProgresoMejora = relleno;
    SceneObject& comprar = Elemento(s, "Comprar", t, {0.64f, 0}, {1, 1}, {0, 14}, {-10, -14});
    Imagen(comprar, "boton", kPapel).raycastTarget = true;  // what the tap hits
    b.v_botonComprarYMejorar = comprar.AddComponent<Button>();
    SceneObject& precio = Elemento(s, "Precio", comprar, {0, 0}, {1, 1}, {8, 0}, {-8, 0});
    Imagen(Elemento(s, "Moneda", precio, {0, 0.15f}, {0.3f, 0.85f}), "moneda");
    b.v_textCostoMejora = Letrero(Elemento(s, "Texto", precio, {0.3f, 0}, {1, 1}), "", 40, kTinta);
  });
  return t;
}

void Construir(PaginaGaleria& p) {
  Scene& s = p.scene();
  SceneObject& duenio = p.Objeto("Juego");
  auto& inventario = duenio.AddComponent<inventarioOfflineV5>("GaleriaTienda");
  auto& juego = duenio.AddComponent<JuegoTienda>();
  juego.inventario = &inventario;
  // Coins are given only on a zero balance, so one that is already there is kept.
  if (inventario.getDinero() == 0) inventario.agregarDinero(300);

  p.Vivo([&inventario, &juego] { return "coins " + std::to_string(inventario.getDinero()) + "; " + juego.ultimo; }, 80,
         36);

  // Icons of the tab "weapons", by numeric id.
  SceneObject& iconos = Elemento(s, "IconosArmas", p.area());
  iconos.SetActive(false);
  auto& catalogo = iconos.AddComponent<contenedorDeObjetos>();
  // These ids must match those listed for the "weapons" tab below; "potions" gets no catalogue.
  const std::pair<int, const char*> icono[] = {{10, "estrella"}, {11, "cofre"}, {12, "icono-dificil"}, {13, "moneda"}};
  for (const auto& [id, sprite] : icono) {
    SceneObject& o = Elemento(s, sprite, iconos);
    o.AddComponent<iconoSpamTavix>(sprite);
    catalogo.objetos.push_back(o.AddComponent<itemSpawn>(id));
  }

  SceneObject* lista = nullptr;
  tiendaConPestaniasTavix* tienda = nullptr;
  // The tab buttons get their actions once the store exists.
  std::vector<Button*> pestanias = p.Botones({{"weapons", nullptr}, {"potions", nullptr}, {"+100", nullptr}}, 90);
  // Room for four buttons of 118 with three gaps of 10, 502 in all, which fits the longer tab.
  lista = &p.Fila(4 * 118 + 3 * 10);
  lista->AddComponent<VerticalStack>(10.f).alignment = LayoutAlign::Start;
  SceneObject& plantilla = PlantillaBoton(s, p.area());
  tienda = &lista->AddComponentWith<tiendaConPestaniasTavix>([&](tiendaConPestaniasTavix& t) {
    t.v_botonDeCompra = plantilla;
    t.v_contenedorBotonesDeCompra = *lista;
    // The owner is the object carrying JuegoTienda, whose handler takes comprarMejorar.
    t.setDuenio(&duenio);
    t.todosLosObjetos()["weapons"] = catalogo;
    t.listaDePestaniasConIds() = {{"weapons", {"10", "11", "12", "13"}}, {"potions", {"20", "21"}}};
    // Every id listed in a tab has its row here. The rows cover different cases: Potion is at
    // level 4 with a last threshold of 5, so one purchase ends its sale, while Elixir starts at 5
    // and already "False".
    t.actualizarTodosLosDatos({
        {"10", {"Sword", "40", "Short", "3", "", "5;10;20", "False", "True"}},
        {"11", {"Chest", "99.9", "Keeps", "7", "", "5;10;20", "False", "True"}},
        {"12", {"Fury", "150", "Fast", "0", "", "2;4", "False", "True"}},
        {"13", {"Free?", "-50", "Negative price", "1", "", "5", "False", "True"}},
        {"20", {"Potion", "25", "Heals", "4", "", "5", "False", "True"}},
        {"21", {"Elixir", "500", "Sold out", "5", "", "5", "True", "False"}},
    });
  });
  // Added to the store's object before the first tab is shown, so that tab already sees the
  // inventory's coins.
  lista->AddComponent<RefrescoTienda>().inventario = &inventario;
  juego.tienda = tienda;
  pestanias[0]->onClick.AddListener([tienda] { tienda->mostrarPestania("weapons"); });
  pestanias[1]->onClick.AddListener([tienda] { tienda->mostrarPestania("potions"); });
  // Showing the current tab again brings the new balance to its buttons.
  pestanias[2]->onClick.AddListener([tienda, &inventario] {
    inventario.agregarDinero(100);
    tienda->mostrarPestania(tienda->pestaniaActual);
  });
  tienda->mostrarPestania("weapons");

  // The purchase menu of one inventory item.
  SceneObject& panel = p.Fila(230);
  Imagen(panel, "panel", kPapel);
  SceneObject& titulo = Elemento(s, "Titulo", panel, {0, 0}, {0.6f, 0.3f}, {20, 10}, {0, 0});
  Letrero(titulo, "", 40, kTinta, TextAlignment::Left);
  SceneObject& descripcion = Elemento(s, "Descripcion", panel, {0, 0.3f}, {0.6f, 0.5f}, {20, 0}, {0, 0});
  Letrero(descripcion, "", 30, kTinta, TextAlignment::Left);
  SceneObject& requisitos = Elemento(s, "Requisitos", panel, {0, 0.5f}, {0.6f, 1}, {20, 0}, {0, -10});
  requisitos.AddComponent<VerticalStack>(2.f).alignment = LayoutAlign::Start;
  // Kept outside the requirements stack, so the template is not one of its rows.
  SceneObject& fila = Elemento(s, "Requisito", p.area());
  fila.SetActive(false);
  fila.AddComponent<LayoutElement>(-1.f, 34.f);
  Letrero(fila, "", 28, kGris, TextAlignment::Left);
  SceneObject& comprar = Elemento(s, "Comprar", panel, {0.62f, 0.5f}, {1, 1}, {0, 0}, {-16, -16});
  auto& compra = panel.AddComponentWith<menuCompra>([&](menuCompra& m) {
    // The item's title and description are plain text here, not text ids, hence noTraducir on both
    // labels.
    m.v_titulo = titulo.AddComponentWith<textoIdiomaV2>([](textoIdiomaV2& t) { t.noTraducir = true; });
    m.v_descripcion = descripcion.AddComponentWith<textoIdiomaV2>([](textoIdiomaV2& t) { t.noTraducir = true; });
    m.v_costoMoneda1 = Letrero(Elemento(s, "Costo1", panel, {0.62f, 0}, {0.81f, 0.5f}), "", 40, kTinta);
    m.v_costoMoneda2 = Letrero(Elemento(s, "Costo2", panel, {0.81f, 0}, {1, 0.5f}), "", 40, kGris);
    m.v_contenedorDeRequerimientos = requisitos;
    m.v_requerimientoPrefab = fila;
    // The button gets no action here; the purchase reaches the game as "comprar" through
    // CompraDelMenu.
    m.v_botonComprar = &p.Boton(comprar, "buy", nullptr);
  });
  juego.menu = &compra;
  panel.AddComponent<CompraDelMenu>().juego = &juego;
  MapaOrdenado<std::int32_t> necesita;
  necesita.Agregar("wood", 3);
  necesita.Agregar("iron", 1);
  // Comes last, once the labels, the row template and the button are in place. At 60 coins each, a
  // balance of 300 pays for five shields and the sixth is refused.
  compra.setItem(Item(1005, "Oak shield", "For level 3", 60, 2, necesita));
  p.Bitacora(130, 2);
}

// Initialising this constant is what registers the page; nothing reads its value.
[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"tienda", "tiendaConPestanias", "Tabbed store buying with coins", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_tienda
