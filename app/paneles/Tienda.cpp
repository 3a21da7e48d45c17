/*
 * Builds the skin store and connects its two lower buttons. Each skin in the game's list becomes a
 * grid button whose botonComprarItemV1 receives the picture, lock and check mark it works with.
 * The panel is stored in e_.tienda and in the controller, and the main menu opens it from there
 * and then asks for a refresh.
 */
#include "app/PantallaJuego.h"
#include "app/escena/ExplicaBloqueo.h"
#include "app/escena/SaldoMonedas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::tienda {
namespace {

using namespace aperturas;

class PantallaDeTienda final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeTienda::Construir() {
  SceneObject& p = Panel("TiendaMenu");
  SceneObject& contenido = Contenido(p);
  // The balance, at the end of the column's first row.
  SceneObject& saldo = Ancha("Monedas", contenido, 80);
  auto& filaSaldo = saldo.AddComponent<HorizontalStack>(15.f);
  filaSaldo.alignment = LayoutAlign::End;
  // Keeps the coin at its own 60 instead of stretching it to the row's 80.
  filaSaldo.stretchCross = false;
  Imagen(Pieza("Moneda", saldo, 60, 60), "moneda", kOro);
  // A second balance component, separate from the main menu's but given the same inventory.
  auto& saldoComp = p.AddComponent<SaldoMonedas>();
  saldoComp.inventario = e_.inventario;
  saldoComp.etiqueta = TextoEn(Pieza("Cifra", saldo, -1, 80), "0", 56, kOro, TextAlignment::Right, FontStyle::Bold);
  TituloApilado(contenido, "tienda");
  SubtituloApilado(contenido, "aspectos");

  SceneObject& rejilla = Ancha("Rejilla", contenido, -1);
  auto& grid = rejilla.AddComponent<GridLayout>();
  // Four cells of 190 and three gaps of 30 make a row 850 wide.
  grid.columns = 4;
  grid.cellSize = {190, 190};
  grid.spacing = {30, 30};
  const std::vector<std::string>& skins = SkinsDelJuego();
  for (const std::string& id : skins) {
    // The id forms the names: "2" gives the object "Skin2", the sprite "cara-2" and the key
    // "Tienda/Skin2", so a new skin needs a face sprite named that way.
    SceneObject& b = Relleno("Skin" + id, rejilla);
    Imagen(b, "boton", kPizarraClara, true);
    Button& widget = Pulsador(b);
    auto& skin = b.AddComponent<botonComprarItemV1>();
    skin.v_id = id;
    skin.v_botonClick = widget;
    // Names the game object as owner, the one the skin buttons send their message to.
    b.AddComponent<tieneDuenio>().v_duenio = e_.juego;
    b.AddComponent<ExplicaBloqueo>("skinBloqueadoComo");
    SceneObject& icono = Elemento("Icono", b, {0, 0}, {1, 1}, {24, 24}, {-24, -24});
    skin.v_iconoItem = Imagen(icono, "cara-" + id, ColorDeSkin(id));
    SceneObject& candado = Elemento("Candado", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {-45, -45}, {45, 45});
    skin.v_iconoBloqueo = Imagen(candado, "candado", kPapel);
    SceneObject& marca = Elemento("Equipado", b, {1, 0}, {1, 0}, {-70, 10}, {-10, 70});
    Image& check = Imagen(marca, "check", kAcento);
    // Hidden by zero alpha while its object stays active, so no skin looks equipped before the
    // component has set its mark.
    check.color.a = 0;
    skin.v_iconoEquipado = check;
    e_.botones["Tienda/Skin" + id] = widget;
  }
  Hueco(contenido);
  BotonApilado("Tienda", contenido, "LootBox", "cajaPremios", kAcento, kTinta, 840, 140);
  VolverApilado("Tienda", contenido);
  // Must be set before the screens are wired, because the callbacks copy this Ref.
  e_.tienda = p;
  Registrar("tienda", p, "Tienda/Volver");
  e_.controlador->TiendaMenu = p;
}

void PantallaDeTienda::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Store: the skin buttons send "equiparStore" to the game object themselves.
  Al("Tienda/LootBox", [c] {
    if (c) c->OnClickMostrarLootBoxMenu();
  });
  // Hiding is enough, since the menu's store button shows this panel without hiding the menu.
  Al("Tienda/Volver", [p = e.tienda] { Ocultar(p); });
}

// Opens the store by tapping the menu's button, so the refresh tied to that button runs too.
[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeTienda>(
    600, {{"tienda", "the skin store", SinArgumento, DesdeMenu({Tocar("Principal/Tienda")})}});

}  // namespace
}  // namespace puntos::pantallas::tienda
