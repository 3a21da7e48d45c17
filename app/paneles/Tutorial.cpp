#include "Tavix/historia/historiaXML.h"
#include "Tavix/ui/menuContenido.h"
#include "app/PantallaJuego.h"
#include "app/escena/AccionesTutorial.h"
#include "app/galeria/PanelHistoria.h"
#include "platform/data/PreferenceStore.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::tutorial {
namespace {

using namespace aperturas;

namespace {
// Set once the player has opened the how-to-play story: the main menu stops offering it.
constexpr const char* kClaveTutorialVisto = "tutorialVisto";
}  // namespace

class PantallaDeTutorial final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;

 private:
  Ref<controladorDeDialogo> dialogo_;
  Ref<historiaXML> historia_;
  Ref<SceneObject> sinHistoria_;
};

void PantallaDeTutorial::Construir() {
  // The main menu's entry, a row of its own just above the row of icons.
  SceneObject& menu = *e_.principal;
  SceneObject* columna = menu.FindChild("Contenido");
  SceneObject& filaEntrada = Hilera("FilaComoSeJuega", columna ? *columna : menu, 0);
  filaEntrada.AddComponent<LayoutElement>(-1.f, 86.f);
  filaEntrada.GetComponent<HorizontalStack>()->stretchCross = false;
  if (SceneObject* iconos = columna ? columna->FindChild("Iconos") : nullptr)
    filaEntrada.SetSiblingIndex(iconos->siblingIndex());
  Boton("Principal/ComoSeJuega", Pieza("ComoSeJuega", filaEntrada, 640, 86), "comoSeJuega", false, kPizarraClara,
        kPapel, kLetraPequena);
  // Once the menu stops offering it, the story stays in the settings' row of
  // further buttons.
  if (SceneObject* contenido = e_.ajustes ? e_.ajustes->FindChild("Contenido") : nullptr) {
    if (SceneObject* extras = contenido->FindChild("Extras")) {
      SceneObject& b = Pieza("ComoSeJuega", *extras, -1, -1);
      b.GetComponent<LayoutElement>()->flexibleWidth = 1;
      Boton("Ajustes/ComoSeJuega", b, "comoSeJuega", false, kPizarraClara, kPapel, kLetraPequena + 4);
    }
  }
  // The story over everything else, on a veil that keeps the menu's touches.
  SceneObject& panel = Relleno("Tutorial", *lienzo_);
  auto& historia = s_.CreateObject("Historia").AddComponent<historiaXML>(LeerHistoriaTutorial(s_.engine().logger()));
  MarcoPanelHistoria marco;
  marco.anclaMin = marco.anclaMax = {0.5f, 0.5f};
  marco.desdeMin = {-(kAncho / 2 - kMargen), -330};
  marco.desdeMax = {kAncho / 2 - kMargen, 330};
  marco.velo = true;
  controladorDeDialogo& dialogo = ConstruirPanelHistoria(s_, panel, historia, marco);
  historia_ = historia;
  // A story that could not be read leaves the card empty and without a way
  // out on touch: a short message and a close button take its place.
  if (SceneObject* tarjeta =
          panel.FindChild("Contenido") ? panel.FindChild("Contenido")->FindChild("Tarjeta") : nullptr) {
    // Clear of the portrait, which sits on the left or, right to left, on the right.
    SceneObject& sin = Elemento("SinHistoria", *tarjeta, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Traducido(Elemento("Texto", sin, {0, 0}, {1, 0.7f}, {290, 40}, {-290, 0}), "historiaNoDisponible",
              kLetraPequena + 8, kPapel)
        .wrap = true;
    Boton("Tutorial/CerrarAviso", Elemento("Boton", sin, {0.5f, 1}, {0.5f, 1}, {-260, -180}, {260, -50}), "cerrar",
          false, kAcento, kTinta);
    sin.SetActive(false);
    sinHistoria_ = sin;
  }
  dialogo.buscarJuegoAutomatico = false;
  dialogo.juego = e_.juego;
  // The back key closes the story: its button is active exactly while the story shows.
  SceneObject& cerrar = Elemento("Cerrar", panel, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  e_.botones["Tutorial/Cerrar"] = cerrar.AddComponent<Button>();
  panel.GetComponent<menuContenido>()->marcaAbierto = cerrar;
  Registrar("tutorial", cerrar, "Tutorial/Cerrar");
  auto& acciones = e_.juego->AddComponent<AccionesTutorial>();
  acciones.dialogo = dialogo;
  acciones.controlador = e_.controlador;
  dialogo_ = dialogo;
}

void PantallaDeTutorial::Enlazar() {
  Engine* engine = &s_.engine();
  SceneObject& entrada = e_.Boton("Principal/ComoSeJuega").owner();
  // Offered to a new player only; its row goes with it, so the menu's column closes up.
  const auto retirar = [fila = Ref<SceneObject>(entrada.parent()), boton = Ref<SceneObject>(&entrada)] {
    if (SceneObject* b = boton.Get()) b->SetActive(false);
    if (SceneObject* f = fila.Get()) f->SetActive(false);
  };
  if (engine->preferences().HasKey(kClaveTutorialVisto)) retirar();
  Al("Tutorial/Cerrar", [d = dialogo_] {
    if (controladorDeDialogo* dialogo = d.Get()) dialogo->ocultarDialogo();
  });
  Al("Tutorial/CerrarAviso", [d = dialogo_] {
    if (controladorDeDialogo* dialogo = d.Get()) dialogo->ocultarDialogo();
  });
  const auto abrir = [d = dialogo_, retirar, engine, h = historia_, sin = sinHistoria_] {
    controladorDeDialogo* dialogo = d.Get();
    if (!dialogo) return;
    if (SceneObject* aviso = sin.Get()) aviso->SetActive(!h || h->listaDeNodos.empty());
    PreferenceStore& prefs = engine->preferences();
    const std::string nombre = prefs.GetString("displayName", "");
    dialogo->NombreJugador = nombre.empty() ? idiomaV2::textoTraducido(dialogo->engine(), "jugador") : nombre;
    dialogo->mostrarDialogo();
    prefs.SetInt(kClaveTutorialVisto, 1);
    retirar();
  };
  Al("Principal/ComoSeJuega", abrir);
  if (e_.botones.contains("Ajustes/ComoSeJuega")) Al("Ajustes/ComoSeJuega", abrir);
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeTutorial>(
    1400, {{"tutorial", "the how-to-play story a new player is offered on the main menu", SinArgumento,
            DesdeMenu({Tocar("Principal/ComoSeJuega")})}});

}  // namespace
}  // namespace puntos::pantallas::tutorial
