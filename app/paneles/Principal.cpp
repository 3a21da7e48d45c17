#include "app/PantallaJuego.h"
#include "app/escena/SaldoMonedas.h"
#include "app/escena/TableroAnimado.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::principal {
namespace {

using namespace aperturas;

class PantallaDePrincipal final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDePrincipal::Construir() {
  SceneObject& p = Panel("PrincipalMenu");
  p.GetComponent<menuV2>()->isOpen = true;

  // The coin balance, top right.
  SceneObject& saldo = Elemento("Monedas", p, {1, 0}, {1, 0}, {-380, kMargen}, {-kMargen, kMargen + 90});
  auto& filaSaldo = saldo.AddComponent<HorizontalStack>(15.f);
  filaSaldo.alignment = LayoutAlign::End;
  filaSaldo.stretchCross = false;
  Imagen(Pieza("Moneda", saldo, 70, 70), "moneda", kOro);
  Text& monedas = TextoEn(Pieza("Cifra", saldo, -1, 90), "0", 64, kOro, TextAlignment::Right, FontStyle::Bold);
  auto& saldoComp = p.AddComponent<SaldoMonedas>();
  saldoComp.inventario = e_.inventario;
  saldoComp.etiqueta = monedas;
  e_.monedasPrincipal = monedas;

  // Title, the stacked buttons, and the row of round icon buttons at the bottom.
  SceneObject& contenido = Pila("Contenido", p, 40);
  auto& pila = *contenido.GetComponent<VerticalStack>();
  pila.padding = {kMargen, 150, kMargen, 40};
  pila.alignment = LayoutAlign::Start;
  // A small board plays itself behind the title (drawn before it, outside the stack).
  // Its last row of dots ends clear of the first button.
  SceneObject& tableroTitulo = Elemento("TableroTitulo", contenido, {0.5f, 0}, {0.5f, 0}, {-330, 130}, {330, 350});
  tableroTitulo.AddComponent<LayoutElement>().ignoreLayout = true;
  tableroTitulo.AddComponent<TableroAnimado>();
  TextoEn(Pieza("Titulo", contenido, -1, 200), "Puntos", 150, kPapel, TextAlignment::Center, FontStyle::Bold);

  SceneObject& botones = Pila("Botones", contenido, 20);
  botones.GetComponent<VerticalStack>()->stretchCross = false;
  BotonApilado("Principal", botones, "Arcade", "arcade", kAcento, kTinta, 840, kAltoBotonMenu);
  BotonApilado("Principal", botones, "Desafios", "desafio", kPapel, kTinta, 840, kAltoBotonMenu);
  BotonApilado("Principal", botones, "Multijugador", "Multijugador", kPapel, kTinta, 840, kAltoBotonMenu);
  // The online button goes here, between multiplayer and the store (app/EscenaOnline.cpp).
  BotonApilado("Principal", botones, "Tienda", "tienda", kPapel, kTinta, 840, kAltoBotonMenu);
  BotonApilado("Principal", botones, "LootBox", "cajaPremios", kPapel, kTinta, 840, kAltoBotonMenu);
  Hueco(contenido);

  // Each icon's column is as wide as its caption needs (the row shares out
  // what is left), and a caption too long for the row wraps onto two lines.
  SceneObject& iconos = Hilera("Iconos", contenido, 10);
  iconos.AddComponent<LayoutElement>(-1.f, 320.f);
  auto icono = [&](const std::string& nombre, const std::string& sprite, const std::string& id) -> SceneObject& {
    SceneObject& columna = Pila(nombre + "Columna", iconos, 10);
    columna.GetComponent<VerticalStack>()->stretchCross = false;
    columna.GetComponent<VerticalStack>()->alignment = LayoutAlign::Start;
    columna.AddComponent<LayoutElement>().flexibleWidth = 1;
    SceneObject& b = Pieza(nombre, columna, 190, 190);
    Imagen(b, "boton-redondo", kPizarraClara, true);
    e_.botones["Principal/" + nombre] = Pulsador(b);
    SceneObject& img = Elemento("Icono", b, {0, 0}, {1, 1}, {40, 40}, {-40, -40});
    Imagen(img, sprite, kPapel);
    SceneObject& pie = Pieza("Pie", columna, -1, 110);
    Text& t = id.empty() ? TextoEn(pie, "", kLetraPequena, kPapel, TextAlignment::Top, FontStyle::Regular)
                         : Traducido(pie, id, kLetraPequena, kPapel, TextAlignment::Top);
    t.wrap = true;
    return b;
  };
  SceneObject& dificultad = icono("Dificultad", "icono-facil", "");
  obra_.iconosDificultad.emplace_back(dificultad.FindChild("Icono")->GetComponent<Image>());
  obra_.textosDificultad.emplace_back(dificultad.parent()->FindChild("Pie")->GetComponent<Text>());
  icono("Idioma", "icono-idioma", "nombreIdioma");
  icono("Ajustes", "icono-ajustes", "ajustes");
  icono("Salir", "icono-salir", "salir");
  e_.principal = p;
  Registrar("principal", p, "Principal/Salir");
  e_.controlador->PrincipalMenu = p;
}

void PantallaDePrincipal::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const Ref<HeuristicaPuntosYRayas> h = e_.heuristica;
  const Ref<idiomaV2> idioma = e_.idioma;
  const EscenaJuego& e = e_;
  Scene* escena = &s_;

  // Main menu.
  Al("Principal/Arcade", [c, p = e.arcade] {
    Mostrar(p);
    if (c) c->OnClickCargarArcadeTodos();
  });
  Al("Principal/Desafios", [p = e.desafios] { Mostrar(p); });
  Al("Principal/Multijugador", [p = e.multijugador] { Mostrar(p); });
  // The store is refreshed once open: its buttons answer broadcasts only then.
  Al("Principal/Tienda", [c, p = e.tienda] {
    Mostrar(p);
    if (c) c->ActualizarStore();
  });
  Al("Principal/LootBox", [c] {
    if (c) c->OnClickMostrarLootBoxMenu();
  });
  Al("Principal/Dificultad", [h] {
    if (h) h->OnClickCambiarDificultad();
  });
  // The language button steps through the languages in the resource's order.
  Al("Principal/Idioma", [idioma, h, escena] {
    idiomaV2* i = idioma.Get();
    if (!i || i->TraduccionDisponible.empty()) return;
    const auto& codigos = i->TraduccionDisponible;
    const auto actual = std::find(codigos.begin(), codigos.end(), idiomaV2::idiomaActual(i->engine()));
    const std::size_t siguiente = actual == codigos.end() ? 0 : (actual - codigos.begin() + 1) % codigos.size();
    i->onClickCambiarIdioma(codigos[siguiente]);
    RefrescarTextos(*escena, h);
  });
  Al("Principal/Ajustes", [p = e.ajustes] { Mostrar(p); });
  Al("Principal/Salir", [c] {
    if (c) c->OnClickBotonSalir();
  });
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDePrincipal>(
    200, {{"menu", "the main menu (the default)", SinArgumento,
           [](Scene& s, std::string_view, const OpcionesPantalla& o) { ConstruirConGuion(s, o, {}); }}});

}  // namespace
}  // namespace puntos::pantallas::principal
