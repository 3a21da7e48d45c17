#include "app/PantallaJuego.h"
#include "platform/services/DeviceService.h"

namespace puntos::pantallas::despedida {
namespace {

using namespace aperturas;

class PantallaDeDespedida final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeDespedida::Construir() {
  // A card of its own over the veiled menu.
  const Color velo{kPizarra.r, kPizarra.g, kPizarra.b, 0.9f};
  SceneObject& p = Panel("DespedidaMenu", velo);
  // Where the game cannot quit (a browser tab), quitting returns to the menu
  // and there is no rating on the way out: the card is a button shorter.
  const bool puedeSalir = s_.engine().Service<DeviceService>().canQuit();
  SceneObject& contenido = TarjetaPregunta(p, puedeSalir ? 920 : 750);
  const float ancho = kAncho - 2 * kMargen - 80;
  Traducido(Pieza("Titulo", contenido, ancho, 130), "despedida", kLetraTitulo, kPapel, TextAlignment::Center,
            FontStyle::Bold)
      .wrap = true;
  Traducido(Pieza("Pregunta", contenido, ancho, 160), "confirmarSalir", kLetraBoton, kGris).wrap = true;
  BotonApilado("Despedida", contenido, "Salir", "salir", kAcento, kTinta, 840, 140);
  Button& calificar = BotonApilado("Despedida", contenido, "Calificar", "calificarYSalir", kPapel, kTinta, 840, 140);
  if (!puedeSalir) calificar.owner().SetActive(false);
  BotonApilado("Despedida", contenido, "Cancelar", "cancelar", kPizarra, kPapel, 840, 140);
  e_.despedida = p;
  Registrar("despedida", p, "Despedida/Cancelar");
  e_.controlador->DespedidaMenu = p;
}

void PantallaDeDespedida::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Farewell.
  Al("Despedida/Salir", [c] {
    if (c) c->OnClickCerrarJuegoQuit();
  });
  Al("Despedida/Calificar", [c] {
    if (c) c->OnClickCerrarJuegoYCalificar();
  });
  Al("Despedida/Cancelar", [p = e.despedida] { Ocultar(p); });
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeDespedida>(
    1200, {{"despedida", "the question before quitting", SinArgumento,
            // The question is a panel that closes itself when it first starts,
            // so the tap waits for the scene's first frames, as a player's would.
            DesdeMenu({Esperar(0.2), Tocar("Principal/Salir")})}});

}  // namespace
}  // namespace puntos::pantallas::despedida
