/*
 * Builds the loot box panel and binds its buttons. Construir stacks the title, the balance, the
 * stage, the action button, the purchase panel and the close button, handing each display to the
 * component that drives it as it goes. menuLootBox holds the texts, buttons and reward objects,
 * CeremoniaCaja animates the stage, and the advert service takes the video button. Enlazar must
 * run afterwards, because it copies refs that Construir leaves in e_. Taps to open and buy go to
 * the controller, while claiming goes to menuLootBox. The registration at the end adds a scripted
 * run that buys and opens a box.
 */
#include "app/PantallaJuego.h"
#include "app/escena/CeremoniaCaja.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::lootbox {
namespace {

using namespace aperturas;

class PantallaDeLootBox final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeLootBox::Construir() {
  SceneObject& p = Panel("LootBoxMenu");
  menuLootBox& caja = p.AddComponent<menuLootBox>();
  SceneObject& contenido = Pila("Contenido", p, 30);
  // Dereferenced without a check: Pila has to supply the VerticalStack.
  auto& pila = *contenido.GetComponent<VerticalStack>();
  pila.padding = {kMargen, 110, kMargen, 40};
  pila.alignment = LayoutAlign::Start;
  // With stretching off, a row that should span the panel asks for it through ancho, and the
  // action row keeps its own 840.
  pila.stretchCross = false;
  // Returns its argument so that it can wrap a Pieza call in place. The object must already carry
  // a LayoutElement, as the pieces from Pieza do.
  const auto ancho = [](SceneObject& o) -> SceneObject& {
    o.GetComponent<LayoutElement>()->flexibleWidth = 1;
    return o;
  };
  Text& titulo = Traducido(ancho(Pieza("Titulo", contenido, -1, 150)), "cajaPremios", kLetraTitulo, kPapel,
                           TextAlignment::Center, FontStyle::Bold);
  titulo.wrap = true;

  // The balance: each caption before its figure, captions taking what the
  // figures leave and wrapping when they are long.
  SceneObject& cuentas = ancho(Pieza("Cuentas", contenido, -1, 110));
  cuentas.AddComponent<HorizontalStack>(20.f);
  const auto pie = [&](const std::string& nombre, const std::string& id) {
    SceneObject& o = Pieza(nombre, cuentas, -1, -1);
    // Both captions have the same weight, so they share equally whatever width the two figures
    // leave.
    o.GetComponent<LayoutElement>()->flexibleWidth = 1;
    Traducido(o, id, kLetraPequena, kGris, TextAlignment::Right).wrap = true;
  };
  pie("MonedasPie", "monedas");
  caja.CoinsText = TextoEn(Pieza("Monedas", cuentas, -1, -1), "0", 60, kOro, TextAlignment::Left, FontStyle::Bold);
  pie("CajasPie", "cajasPorAbrir");  // the credits not yet opened
  caja.BoxContText = TextoEn(Pieza("Cajas", cuentas, -1, -1), "0", 60, kPapel, TextAlignment::Left, FontStyle::Bold);

  // The closed box and the reward take turns on one stage.
  SceneObject& escenario = ancho(Pieza("Escenario", contenido, -1, 560));
  // A 420 square centred on the 560 high stage, which leaves 70 above and below it.
  SceneObject& cerrada = Elemento("CajaCerrada", escenario, {0.5f, 0.5f}, {0.5f, 0.5f}, {-210, -210}, {210, 210});
  Imagen(cerrada, "cofre", Color::FromRgb(0xB8763A));
  caja.LootBoxClosed = cerrada;
  SceneObject& premio = Relleno("Premio", escenario);
  Traducido(Elemento("Pie", premio, {0, 0}, {1, 0}, {0, 0}, {0, 130}), "nuevoAspecto", kLetraPequena + 8, kPapel).wrap =
      true;
  // The reward fills the stage's 560 from top to bottom: caption 0 to 130, skin cell 145 to 475,
  // name 480 to 560. Changing one of these heights or the stage's means moving the others, or they
  // overlap.
  SceneObject& montaje = Elemento("PuntoDeMontaje", premio, {0.5f, 0}, {0.5f, 0}, {-165, 145}, {165, 475});
  Punto& celda = CeldaVista(montaje);
  montaje.AddComponent<AdaptadorPuntoDemontajeAPunto>();
  Text& nombre = TextoEn(Elemento("Nombre", premio, {0, 1}, {1, 1}, {0, -80}, {0, 0}), "", kLetraPequena + 12, kOro,
                         TextAlignment::Center, FontStyle::Bold);
  // A long name may shrink by 12 from its starting size, and no further.
  nombre.minFontSize = kLetraPequena;
  caja.Rewar = premio;
  caja.PuntoDeMontajeGO = montaje;

  // The box's show around the panel's displays: locked before a box is
  // bought, shaking and bursting open when one is opened.
  CeremoniaCaja& ceremonia = escenario.AddComponent<CeremoniaCaja>();
  ceremonia.caja = caja;
  ceremonia.cerrada = cerrada;
  ceremonia.premio = premio;
  ceremonia.celda = celda;
  ceremonia.nombre = nombre;
  // The group sits on the reward's root, so caption, cell and name fade as one.
  ceremonia.velo = premio.AddComponent<CanvasGroup>();
  // Called last, once the six references above are set and the stage's children exist.
  ceremonia.Construir(escenario);

  // Open and claim take turns in one place.
  SceneObject& acciones = Pieza("Acciones", contenido, 840, 140);
  // Both buttons fill the same 840 by 140 piece and overlap exactly, so only one of them may be
  // active at a time.
  caja.OpenBoxButton = Boton("LootBox/Abrir", Relleno("Abrir", acciones), "abrir", false, kAcento, kTinta);
  caja.GetRewarButton = Boton("LootBox/Reclamar", Relleno("Reclamar", acciones), "aceptar", false, kAcento, kTinta);

  SceneObject& compra = ancho(Pieza("PanelCompra", contenido, -1, 330));
  Imagen(compra, "panel", kPizarraClara);
  auto& pilaCompra = compra.AddComponent<VerticalStack>(20.f);
  pilaCompra.padding = Padding::All(30);
  SceneObject& precio = Hilera("Precio", compra, 20);
  // A row from Hilera gets its LayoutElement here, whereas a piece from Pieza already has one to
  // fetch.
  precio.AddComponent<LayoutElement>(-1.f, 80.f);
  SceneObject& pieP = Pieza("Pie", precio, -1, -1);
  // Caption and price take equal halves, one aligned right and the other left, so they meet in the
  // middle of the row.
  pieP.GetComponent<LayoutElement>()->flexibleWidth = 1;
  Traducido(pieP, "precio", kLetraPequena, kGris, TextAlignment::Right);
  SceneObject& valor = Pieza("Valor", precio, -1, -1);
  valor.GetComponent<LayoutElement>()->flexibleWidth = 1;
  // The price is read once, while building, and no ref to this text is kept: a later change of
  // CostoBox does not reach it.
  TextoEn(valor, std::to_string(e_.controlador->CostoBox), 60, kOro, TextAlignment::Left, FontStyle::Bold);
  SceneObject& botones = Hilera("Botones", compra, 30);
  // The buttons take the height left in the panel: 330 less 60 of padding, the 80 price row and
  // the 20 gap, so 170.
  botones.AddComponent<LayoutElement>().flexibleHeight = 1;
  const auto boton = [&](const std::string& nombre, const std::string& id) -> Button& {
    SceneObject& o = Pieza(nombre, botones, 0, -1);
    o.GetComponent<LayoutElement>()->flexibleWidth = 1;
    Button& b = Boton("LootBox/" + nombre, o, id, false, kPapel, kTinta, kLetraPequena + 4);
    // The label is looked up by name, so this depends on Boton calling its child "Etiqueta".
    o.FindChild("Etiqueta")->GetComponent<Text>()->wrap = true;
    return b;
  };
  caja.ComprarButton = boton("Comprar", "comprarCaja");
  Button& video = boton("Video", "verVideo");
  caja.BuyPanel = compra;
  e_.anuncios->BotonVideo = video;

  Hueco(contenido);
  BotonApilado("LootBox", contenido, "Cerrar", "cerrar", kPizarraClara, kPapel, 840, 140);
  e_.lootBox = p;
  // The last argument is the button the back key stands for. It must match the key made from
  // "LootBox" and "Cerrar" just above.
  Registrar("lootBox", p, "LootBox/Cerrar");
  e_.menuCaja = caja;
  e_.controlador->LootBoxMenu = p;
}

// The handlers capture copies of the refs, not this or e, and the ones that call through a ref
// test it first. The keys must be those given to the buttons in Construir.
void PantallaDeLootBox::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Loot box: the video button is the advert service's own.
  Al("LootBox/Abrir", [c] {
    if (c) c->OnClickDesbloquearNuevoBox();
  });
  Al("LootBox/Reclamar", [m = e.menuCaja] {
    if (m) m->OnClickClaimRewar();
  });
  Al("LootBox/Comprar", [c] {
    if (c) c->OnClickComprarLootBox();
  });
  Al("LootBox/Cerrar", [p = e.lootBox] { Ocultar(p); });
}

// Only the initialiser's side effect matters: it registers the panel at program start, and nothing
// reads the constant.
[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeLootBox>(
    700, {{"lootbox", "a loot box bought with coins and opened: the skin won", SinArgumento,
           [](Scene& s, std::string_view, const OpcionesPantalla& o) {
             // The purchase comes before the opening so that there is a box to open, and the
             // script then waits half a second for the opening to play.
             ConstruirConGuion(
                 s, o, {Tocar("Principal/LootBox"), Tocar("LootBox/Comprar"), Tocar("LootBox/Abrir"), Esperar(0.5)});
           }}});

}  // namespace
}  // namespace puntos::pantallas::lootbox
