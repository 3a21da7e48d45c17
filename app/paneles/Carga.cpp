/*
 * Builds the loading panel and hands its bar, percentage text and continue button to a
 * PantallaCarga component, which the button's action calls when pressed.
 */
#include "app/ConstructorJuego.h"
#include "platform/ui/LayoutElement.h"

namespace puntos {

void ConstructorJuego::Carga() {
  SceneObject& p = Panel("CargaMenu");
  PantallaCarga& carga = p.AddComponent<PantallaCarga>();
  SceneObject& contenido = Contenido(p);
  Hueco(contenido);
  TituloApilado(contenido, "cargando");
  SceneObject& barra = Pieza("Barra", contenido, 840, 60);
  Imagen(barra, "boton", kPizarraClara);
  SceneObject& relleno = Relleno("Relleno", barra);
  Image& lleno = Imagen(relleno, "boton", kAcento);
  lleno.fillMethod = FillMethod::Horizontal;
  // Starts empty to agree with the 00% label; an amount of 0.5 would fill 420 of the bar's 840
  // units.
  lleno.SetFillAmount(0);
  carga.CargandoImage = lleno;
  carga.PorcentajeText =
      TextoEn(Ancha("Porcentaje", contenido, 100), "00%", kLetraBoton, kPapel, TextAlignment::Center, FontStyle::Bold);
  Hueco(contenido, 0.4f);
  carga.ContinuarButton = BotonApilado("Carga", contenido, "Continuar", "jugar", kAcento, kTinta, 840, 140);
  Hueco(contenido);
  e_.carga = p;
  e_.pantallaCarga = carga;
  e_.controlador->CargaMenu = carga;
}

// Needs Carga() first: the component reference is copied when the action is bound.
void ConstructorJuego::EnlazarCarga() {
  const EscenaJuego& e = e_;

  // Loading screen.
  Al("Carga/Continuar", [carga = e.pantallaCarga] {
    if (carga) carga->OnClickContinuar();
  });
}

}  // namespace puntos
