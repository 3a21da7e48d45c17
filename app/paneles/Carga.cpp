/*
 * Builds the loading panel and hands its bar, percentage and button to the PantallaCarga component
 * that sits on it. Construir leaves that component in e_ and in the controller; Enlazar, which
 * must come after, passes taps on the button to it. The registered opening reaches the panel by
 * restarting a match.
 */
#include "app/PantallaJuego.h"
#include "platform/ui/LayoutElement.h"

namespace puntos::pantallas::carga {
namespace {

using namespace aperturas;

class PantallaDeCarga final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeCarga::Construir() {
  SceneObject& p = Panel("CargaMenu");
  PantallaCarga& carga = p.AddComponent<PantallaCarga>();
  SceneObject& contenido = Contenido(p);
  Hueco(contenido);
  TituloApilado(contenido, "cargando");
  SceneObject& barra = Pieza("Barra", contenido, 840, 60);
  Imagen(barra, "boton", kPizarraClara);
  SceneObject& relleno = Relleno("Relleno", barra);
  Image& lleno = Imagen(relleno, "boton", kAcento);
  // The bar grows by showing more of this image, not by resizing it: at 0 nothing is drawn, at 0.5
  // half.
  lleno.fillMethod = FillMethod::Horizontal;
  lleno.SetFillAmount(0);
  carga.CargandoImage = lleno;
  carga.PorcentajeText =
      TextoEn(Ancha("Porcentaje", contenido, 100), "00%", kLetraBoton, kPapel, TextAlignment::Center, FontStyle::Bold);
  Hueco(contenido, 0.4f);
  carga.ContinuarButton = BotonApilado("Carga", contenido, "Continuar", "jugar", kAcento, kTinta, 840, 140);
  Hueco(contenido);
  e_.carga = p;
  Registrar("carga", p, "");
  e_.pantallaCarga = carga;
  // The controller gets the component, while e_.carga above holds the panel object that Registrar
  // also takes.
  e_.controlador->CargaMenu = carga;
}

void PantallaDeCarga::Enlazar() {
  const EscenaJuego& e = e_;

  // Loading screen.
  Al("Carga/Continuar", [carga = e.pantallaCarga] {
    if (carga) carga->OnClickContinuar();
  });
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeCarga>(
    1100, {{"carga", "the loading screen of a restarted arcade 6 x 6 match: its bar, then its button", SinArgumento,
            [](Scene& s, std::string_view, const OpcionesPantalla& o) {
              // No box closed yet: the restart asks nothing and goes on behind the loading screen.
              ConstruirConGuion(s, o,
                                {Tocar("Principal/Arcade"), Tocar("Arcade/a6"), Esperar(0.5),
                                 Tocar("Marcador/Reiniciar"), Esperar(0.5)});
            }}});

}  // namespace
}  // namespace puntos::pantallas::carga
