#include "app/PantallaJuego.h"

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
  SceneObject& p = Panel("DespedidaMenu");
  SceneObject& contenido = Contenido(p, 40);
  Hueco(contenido);
  TituloApilado(contenido, "despedida");
  Traducido(Ancha("Pregunta", contenido, 160), "confirmarSalir", kLetraBoton, kGris).wrap = true;
  BotonApilado("Despedida", contenido, "Salir", "salir", kAcento, kTinta, 840, 140);
  BotonApilado("Despedida", contenido, "Calificar", "calificarYSalir", kPapel, kTinta, 840, 140);
  BotonApilado("Despedida", contenido, "Cancelar", "cancelar", kPizarraClara, kPapel, 840, 140);
  Hueco(contenido);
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
    1200, {{"despedida", "the question before quitting", SinArgumento, DesdeMenu({Tocar("Principal/Salir")})}});

}  // namespace
}  // namespace puntos::pantallas::despedida
