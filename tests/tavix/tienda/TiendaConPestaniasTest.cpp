// The tabbed store buying and upgrading with the inventory's coins, its
// buttons, the reading of its data texts, and the purchase menu.

#include <string>
#include <vector>

#include "Tavix/inventario/inventarioOfflineV5.h"
#include "Tavix/montaje/iconoSpamTavix.h"
#include "Tavix/tienda/LecturaDatosTienda.h"
#include "Tavix/tienda/botonComprarYMejorarItemV1.h"
#include "Tavix/tienda/menuCompra.h"
#include "Tavix/tienda/tiendaConPestaniasTavix.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

using Datos = std::vector<std::string>;

// The game's side of the store: applies a purchase by raising the item's
// level in the store's table, and keeps the store's coins current.
struct Juego : ComponentOf<Juego> {
  // The purchase reaches the game by message name, so the string given to receive must match the
  // one the store sends. While this component exists on the store's owner a purchase is attended.
  // One test destroys it to see a purchase that nobody answers.
  Juego() { receive("comprarMejorar", &Juego::comprarMejorar); }
  void comprarMejorar(const std::string& id) {
    compras.push_back(id);
    std::string& nivel = tienda->v_listaDeDatos.at(id)[3];
    // Position 3 of an item's data is its level, kept as text, so it is parsed, raised and written
    // back: "3" becomes "4", which the rebuilt button shows as "Nivel 4.". std::stoi throws on
    // text that is not a number, so an item bought through this handler needs a numeric level.
    nivel = std::to_string(std::stoi(nivel) + 1);
  }
  // Filled in by the fixture once the store exists, because the store is built later than this
  // component; a purchase before that would go through a null pointer.
  tiendaConPestaniasTavix* tienda = nullptr;
  std::vector<std::string> compras;
};
struct Refresco : ComponentOf<Refresco> {
  Refresco() { receive("actualizarDatosPestanias", &Refresco::actualizar); }
  void actualizar() {
    ++veces;
    // The store keeps its own copy of the coins. Copying them from the inventory here is what lets
    // a test see the spent amount in tienda->dinero after a purchase.
    owner().GetComponent<tiendaConPestaniasTavix>()->dinero = inventario->getDinero();
  }
  inventarioOfflineV5* inventario = nullptr;
  // Counts the refreshes, so a test can tell that showing one tab asks for one refresh.
  int veces = 0;
};

class TiendaTest : public UiTest {
 protected:
  // The order matters: the template and the catalogue come first because the store's setup refers
  // to them, and so does the owner object. The pointers back to the store are set last, when it
  // exists, and one step then runs so that the components can start before a test uses them.
  TiendaTest() {
    // The button template, switched off.
    SceneObject& plantilla = Element("boton", canvas, At({0, 0, 300, 100}));
    plantilla.SetActive(false);
    // The references name elements made under the template. The tests read different texts from
    // two buttons of one tab, so each button made from the template must end up with its own parts
    // and not share the template's.
    plantilla.AddComponentWith<botonComprarYMejorarItemV1>([&](botonComprarYMejorarItemV1& b) {
      b.v_icono = Box("icono", plantilla, {0, 0, 50, 50}).GetComponent<Image>();
      b.v_imagenBarraProgresoMejora = Box("barra", plantilla, {0, 60, 200, 10}).GetComponent<Image>();
      b.v_botonComprarYMejorar = Box("comprar", plantilla, {200, 0, 100, 50}).AddComponent<Button>();
      b.v_textNombre = Element("nombre", plantilla, At({60, 0, 100, 20})).AddComponent<Text>();
      b.v_textRequerimientosOInfoMejora = Element("info", plantilla, At({60, 20, 100, 20})).AddComponent<Text>();
      b.v_textCostoMejora = Element("costo", plantilla, At({60, 40, 100, 20})).AddComponent<Text>();
      b.v_textNivelMejoraActual = Element("nivel", plantilla, At({60, 60, 100, 20})).AddComponent<Text>();
    });
    SceneObject& iconos = scene().CreateObject("iconos");
    iconos.SetActive(false);
    catalogo = &iconos.AddComponent<contenedorDeObjetos>();
    // Only the two weapons get an icon. Item 20 is left out on purpose: its tab has no catalogue,
    // and its button must still be built, with an empty sprite.
    for (int id : {10, 11}) {
      SceneObject& o = scene().CreateObject("i" + std::to_string(id), &iconos);
      o.AddComponent<iconoSpamTavix>("espada" + std::to_string(id));
      catalogo->objetos.push_back(o.AddComponent<itemSpawn>(id));
    }

    // One object carries both the coins and the purchase handler, and setDuenio hands that object
    // to the store.
    SceneObject& duenio = scene().CreateObject("Juego");
    inventario = &duenio.AddComponent<inventarioOfflineV5>("t");
    juego = &duenio.AddComponent<Juego>();
    SceneObject& objetoTienda = Element("tienda", canvas, At({0, 0, 300, 600}));
    tienda = &objetoTienda.AddComponentWith<tiendaConPestaniasTavix>([&](tiendaConPestaniasTavix& t) {
      t.v_botonDeCompra = plantilla;
      t.v_contenedorBotonesDeCompra = objetoTienda;
      t.setDuenio(&duenio);
      t.todosLosObjetos()["armas"] = *catalogo;
      t.listaDePestaniasConIds() = {{"armas", {"10", "11"}}, {"pociones", {"20"}}};
      // The fields of a row go by position: 0 name, 1 price, 2 info text, 3 level, 5 thresholds,
      // and the last two are flags readable in any letter case. The pair False, True gives a
      // usable button and the pair true, False a disabled one.
      t.actualizarTodosLosDatos({
          {"10", {"Espada", "100", "Corta", "7", "", "5;10;20", "False", "True"}},
          {"11", {"Hacha", "99.9", "Pesada", "3", "", "5;10;20", "FALSE", "true"}},
          {"20", {"Pocion", "5", "Cura", "20", "", "5;10;20", "true", "False"}},
      });
    });
    // Refresco must sit on the store's own object, because its handler finds the store through
    // owner().
    refresco = &objetoTienda.AddComponent<Refresco>();
    refresco->inventario = inventario;
    juego->tienda = tienda;
    engine.Step();
  }
  // Null references in the store's list are skipped. The pointers hold only until the tab is built
  // again, so call this anew after a purchase or a change of tab.
  std::vector<botonComprarYMejorarItemV1*> Botones() const {
    std::vector<botonComprarYMejorarItemV1*> out;
    for (const Ref<SceneObject>& b : tienda->botonesActivos)
      if (b) out.push_back(b->GetComponent<botonComprarYMejorarItemV1>());
    return out;
  }
  void Dinero(int monedas) {
    // The inventory is reached by adding a difference, so the result is exact whatever it held:
    // going from 500 to 100 adds -400. The store's copy is set by hand as well, since no refresh
    // message is sent here.
    inventario->agregarDinero(monedas - inventario->getDinero());
    tienda->dinero = monedas;
  }

  SceneObject& canvas = MakeCanvas();
  contenedorDeObjetos* catalogo = nullptr;
  inventarioOfflineV5* inventario = nullptr;
  Juego* juego = nullptr;
  tiendaConPestaniasTavix* tienda = nullptr;
  Refresco* refresco = nullptr;
};

TEST_F(TiendaTest, UnaPestaniaConstruyeUnBotonPorItem) {
  tienda->mostrarPestania("armas");
  EXPECT_EQ(refresco->veces, 1) << "the game refreshes before the tab is built";
  EXPECT_EQ(tienda->pestaniaActual, "armas");
  const auto botones = Botones();
  ASSERT_EQ(botones.size(), 2u);
  const botonComprarYMejorarItemV1& espada = *botones[0];
  EXPECT_EQ(espada.owner().parent(), &tienda->owner());
  EXPECT_TRUE(espada.owner().activeInHierarchy());
  EXPECT_EQ(espada.id(), "10");
  EXPECT_EQ(espada.v_icono->sprite, "espada10");
  EXPECT_EQ(espada.v_textNombre->text, "Espada");
  EXPECT_EQ(espada.v_textCostoMejora->text, "100");
  EXPECT_EQ(botones[1]->v_textCostoMejora->text, "99.9") << "the price as written";
  EXPECT_EQ(espada.v_textNivelMejoraActual->text, "Nivel 7.");
  EXPECT_EQ(espada.v_textRequerimientosOInfoMejora->text, "Corta");
  EXPECT_EQ(espada.v_frecuenciaUpgrade, (std::vector<int>{5, 10, 20}));
  // Level 7 lies between the thresholds 5 and 10, so the bar shows (7 - 5) / (10 - 5) = 0.4.
  EXPECT_FLOAT_EQ(espada.v_imagenBarraProgresoMejora->fillAmount(), 0.4f);
  // Level 3 is below the first threshold, so the bar counts from zero: 3 / 5 = 0.6.
  EXPECT_FLOAT_EQ(botones[1]->v_imagenBarraProgresoMejora->fillAmount(), 0.6f);
  EXPECT_TRUE(espada.v_botonComprarYMejorar->interactable);
  EXPECT_EQ(capture.Count("boton 10 True"), 1);

  // Another tab replaces the buttons; an unknown tab keeps them.
  tienda->mostrarPestania("pociones");
  engine.Step();
  ASSERT_EQ(Botones().size(), 1u);
  const botonComprarYMejorarItemV1& pocion = *Botones()[0];
  EXPECT_FALSE(pocion.v_botonComprarYMejorar->interactable) << "not available: disabled";
  EXPECT_FLOAT_EQ(pocion.v_imagenBarraProgresoMejora->fillAmount(), 0) << "at the last threshold: empty";
  EXPECT_EQ(pocion.v_icono->sprite, "") << "the tab has no icon catalogue";
  tienda->mostrarPestania("escudos");
  engine.Step();
  EXPECT_EQ(tienda->pestaniaActual, "pociones");
  EXPECT_EQ(Botones().size(), 1u);
  // Counting the children, and not only the list, shows that the two weapon buttons have left the
  // scene too.
  EXPECT_EQ(tienda->owner().childCount(), 1u);
}

TEST_F(TiendaTest, ComprarPagaConElInventarioYMejora) {
  tienda->mostrarPestania("armas");
  engine.Step();  // the new buttons start and listen
  Dinero(100);
  // Equal coins are not enough; 99.9 costs 99.
  Botones()[0]->v_botonComprarYMejorar->onClick.Invoke();
  EXPECT_EQ(inventario->getDinero(), 100);
  EXPECT_TRUE(juego->compras.empty());
  Botones()[1]->v_botonComprarYMejorar->onClick.Invoke();
  // The price text "99.9" is cut to 99, so 100 coins are more than enough and 100 - 99 = 1
  // remains.
  EXPECT_EQ(inventario->getDinero(), 1);
  EXPECT_EQ(juego->compras, (std::vector<std::string>{"11"}));
  EXPECT_EQ(tienda->dinero, 1) << "refreshed after the purchase";
  engine.Step();
  ASSERT_EQ(Botones().size(), 2u) << "the tab is shown again";
  EXPECT_EQ(Botones()[1]->v_textNivelMejoraActual->text, "Nivel 4.");
  // The level went from 3 to 4, still below the first threshold of 5: 4 / 5 = 0.8.
  EXPECT_FLOAT_EQ(Botones()[1]->v_imagenBarraProgresoMejora->fillAmount(), 0.8f);
  EXPECT_EQ(tienda->owner().childCount(), 2u) << "the old buttons are gone";
}

TEST_F(TiendaTest, NadaSePagaSinPrecioValidoNiQuienAtiendaLaCompra) {
  tienda->mostrarPestania("armas");
  // With 500 coins a lack of money cannot be the reason for any of the refusals below.
  Dinero(500);
  const struct {
    const char* precio;
    const char* log;
  } malos[] = {{"-50", "precio no valido de 10 (-50)"},
               {"abc", "precio no valido de 10 (abc)"},
               {"", "precio no valido de 10 ()"}};
  for (const auto& m : malos) {
    // The price is changed in the table without showing the tab again: the purchase reads the
    // table when it is called, not the text on the button.
    tienda->v_listaDeDatos["10"][1] = m.precio;
    tienda->botonComprarMejorar("10");
    EXPECT_EQ(inventario->getDinero(), 500) << m.precio;
    EXPECT_EQ(capture.Count(m.log), 1) << m.precio;
  }
  EXPECT_TRUE(juego->compras.empty());

  // Nobody answers "comprarMejorar": the coins stay.
  tienda->v_listaDeDatos["10"][1] = "100";
  scene().Destroy(*juego);
  // The step lets the destruction of the handler take effect before the purchase is tried.
  engine.Step();
  tienda->botonComprarMejorar("10");
  EXPECT_EQ(inventario->getDinero(), 500);
  EXPECT_EQ(capture.Count("nadie atiende la compra de 10"), 1);
  // A store without an owner ends in the same refusal as an owner without a handler, so the count
  // of that log line goes from 1 to 2.
  tienda->setDuenio(nullptr);
  tienda->botonComprarMejorar("10");
  EXPECT_EQ(capture.Count("nadie atiende la compra de 10"), 2);
}

TEST_F(TiendaTest, DatosIncompletosNoDanBotonNiCompra) {
  // Two kinds of gap: a row cut short after the price, and below an id that has no row at all.
  // Each is logged and skipped, and the complete item 10 still gets its button.
  tienda->v_listaDeDatos["11"] = {"Hacha", "5"};
  tienda->listaDePestaniasConIds()["armas"].push_back("sinDatos");
  tienda->mostrarPestania("armas");
  ASSERT_EQ(Botones().size(), 1u);
  EXPECT_EQ(Botones()[0]->id(), "10");
  EXPECT_EQ(capture.Count("datos incompletos de 11"), 1);
  EXPECT_EQ(capture.Count("datos incompletos de sinDatos"), 1);
  // The short row does hold a readable price of 5, and 500 coins cover it, so the purchase is
  // refused for the missing fields alone.
  Dinero(500);
  tienda->botonComprarMejorar("11");
  EXPECT_EQ(inventario->getDinero(), 500);
}

TEST_F(TiendaTest, TextosIlegiblesDelBotonSeAnotan) {
  // Each unreadable field has its own fallback: the level "siete" counts as 0, the "x" is dropped
  // while 5 and 20 stay, and unreadable flags leave the button disabled. The button is built all
  // the same.
  tienda->v_listaDeDatos["10"] = {"Espada", "1", "", "siete", "", "5;x;20", "quizas", "si"};
  tienda->mostrarPestania("armas");
  const botonComprarYMejorarItemV1& b = *Botones()[0];
  EXPECT_EQ(b.v_nivelMejoraActual, 0);
  EXPECT_EQ(b.v_frecuenciaUpgrade, (std::vector<int>{5, 20}));
  EXPECT_FALSE(b.v_botonComprarYMejorar->interactable);
  EXPECT_EQ(capture.Count("nivel no numerico en 10 (siete)"), 1);
  EXPECT_EQ(capture.Count("umbrales no enteros en 10 (5;x;20)"), 1);
  EXPECT_EQ(capture.Count("marcas no legibles en 10 (quizas, si)"), 1);
}

TEST(LecturaDatosTiendaTest, PreciosUmbralesYRelleno) {
  // A price is cut towards zero, but the sign is judged before cutting: "-0.5" is refused although
  // it would cut to 0. "3000000000" is refused because an int32 ends at 2147483647. Exponents,
  // leading blanks and "nan" are refused too.
  const struct {
    const char* texto;
    std::optional<std::int32_t> precio;
  } precios[] = {{"100", 100},
                 {"99.9", 99},
                 {"0.5", 0},
                 {"0", 0},
                 {"-1", std::nullopt},
                 {"-0.5", std::nullopt},
                 {"1e3", std::nullopt},
                 {"3000000000", std::nullopt},
                 {" 5", std::nullopt},
                 {"nan", std::nullopt}};
  for (const auto& p : precios) EXPECT_EQ(tienda::LeerPrecio(p.texto), p.precio) << p.texto;

  EXPECT_EQ(tienda::LeerBool("tRuE"), true);
  EXPECT_EQ(tienda::LeerBool("False"), false);
  EXPECT_EQ(tienda::LeerBool("1"), std::nullopt);
  EXPECT_EQ(tienda::LeerUmbrales(""), std::vector<int>{});
  EXPECT_EQ(tienda::LeerUmbrales("5;10;20"), (std::vector<int>{5, 10, 20}));

  // The fill is the way from the threshold before the level to the next one above it, with zero
  // before the first. Level 10 starts a new stretch: (10 - 10) / (20 - 10) = 0. In the unsorted
  // list {5, 3, 10}, level 6 gives (6 - 3) / (10 - 3) = 3/7. An empty list, a level at or past the
  // last threshold and a negative level all give 0.
  const struct {
    int nivel;
    std::vector<int> umbrales;
    float relleno;
  } rellenos[] = {{7, {5, 10, 20}, 0.4f},   {3, {5, 10, 20}, 0.6f},
                  {20, {5, 10, 20}, 0},     {25, {5, 10, 20}, 0},
                  {10, {5, 10, 20}, 0},     {0, {}, 0},
                  {5, {5, 5, 10}, 0},       {3, {5, 5}, 0.6f},
                  {6, {5, 3, 10}, 3.f / 7}, {-2, {5}, 0}};
  for (const auto& r : rellenos) EXPECT_FLOAT_EQ(tienda::RellenoMejora(r.nivel, r.umbrales), r.relleno) << r.nivel;
}

class MenuCompraTest : public UiTest {
 protected:
  MenuCompraTest() {
    SceneObject& raiz = scene().CreateObject("juego");
    struct Comprador : ComponentOf<Comprador> {
      Comprador() { receive("comprar", &Comprador::comprar); }
      void comprar(std::int32_t id) { ids->push_back(id); }
      std::vector<int>* ids = nullptr;
    };
    // The pointer is set after the component is added, and comprar writes through it unchecked, so
    // this must come before any purchase message.
    raiz.AddComponent<Comprador>().ids = &comprados;
    // The labels found by name.
    for (const char* nombre : {"menuCompra_costo_moneda1_texto", "menuCompra_costo_moneda2_texto",
                               "menuCompra_total_moneda1_texto", "menuCompra_total_moneda2_texto"})
      scene().CreateObject(nombre, &raiz).AddComponent<Text>();
    // Nothing in the fixture assigns v_botonComprar, so the menu has to find this button by its
    // exact name, as it does the labels.
    scene().CreateObject("menuCompra_buttonComprar", &raiz).AddComponent<Button>();
    SceneObject& panel = scene().CreateObject("panel", &raiz);
    panel.AddComponent<menu>();
    filas = &scene().CreateObject("filas", &panel);
    // The row template is kept outside "filas", so the children counted there are only the rows
    // made for an item.
    SceneObject& fila = scene().CreateObject("fila", &raiz);
    fila.SetActive(false);
    scene().CreateObject("texto", &fila).AddComponent<Text>();
    compra = &panel.AddComponentWith<menuCompra>([&](menuCompra& m) {
      m.v_contenedorDeRequerimientos = *filas;
      m.v_requerimientoPrefab = fila;
    });
    engine.Step();
  }
  // Rows already marked for destruction may still hang under the container until a later step, so
  // they are left out.
  std::vector<std::string> Filas() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < filas->childCount(); ++i)
      if (!filas->child(i).destroying()) out.push_back(filas->child(i).GetComponentInChildren<Text>()->text);
    return out;
  }
  std::vector<int> comprados;
  SceneObject* filas = nullptr;
  menuCompra* compra = nullptr;
};

TEST_F(MenuCompraTest, MuestraElItemSusRequisitosYCompra) {
  ASSERT_TRUE(compra->v_costoMoneda1);
  ASSERT_TRUE(compra->v_botonComprar);
  EXPECT_TRUE(compra->v_menu);
  compra->v_botonComprar->onClick.Invoke();
  EXPECT_TRUE(comprados.empty()) << "no item shown yet";

  MapaOrdenado<std::int32_t> requisitos;
  requisitos.Agregar("madera", 3);
  requisitos.Agregar("hierro", 1);
  compra->setItem(Item(1005, "espada_nombre", "espada_desc", 120, 4, requisitos));
  EXPECT_EQ(compra->v_costoMoneda1->text, "120");
  EXPECT_EQ(compra->v_costoMoneda2->text, "4");
  // The rows keep the order in which the requirements were added, not the alphabetical one, which
  // would put hierro first.
  EXPECT_EQ(Filas(), (std::vector<std::string>{"madera 3", "hierro 1"}));

  MapaOrdenado<std::int32_t> otros;
  otros.Agregar("oro", 2);
  compra->setItem(Item(1006, "hacha_nombre", "hacha_desc", 80, 0, otros));
  engine.Step();
  EXPECT_EQ(Filas(), (std::vector<std::string>{"oro 2"})) << "only the second item's rows";
  EXPECT_EQ(filas->child(0).transform().localScale, (Vec3{1, 1, 1}));

  compra->setTotalMonedas(300, 7);
  EXPECT_EQ(compra->v_totalMoneda1Texto->text, "300");
  EXPECT_EQ(compra->v_totalMoneda2Texto->text, "7");
  compra->v_botonComprar->onClick.Invoke();
  // The click buys the item shown last: 1005 was replaced by 1006 before the button was pressed,
  // so its id is never sent.
  EXPECT_EQ(comprados, std::vector<int>{1006});

  compra->showMenu();
  EXPECT_TRUE(compra->v_menu->isOpen);
  compra->hideMenu();
  EXPECT_FALSE(compra->v_menu->isOpen);
}

}  // namespace
}  // namespace puntos::testing
