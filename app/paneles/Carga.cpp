#include "app/ConstructorJuego.h"

namespace puntos {

void ConstructorJuego::Carga() {
  SceneObject& p = Panel("CargaMenu");
  PantallaCarga& carga = p.AddComponent<PantallaCarga>();
  Titulo(p, "cargando", 640);
  SceneObject& barra = Centrada("Barra", p, 860, 840, 60);
  Imagen(barra, "boton", kPizarraClara);
  SceneObject& relleno = Relleno("Relleno", barra);
  Image& lleno = Imagen(relleno, "boton", kAcento);
  lleno.fillMethod = FillMethod::Horizontal;
  lleno.SetFillAmount(0);
  carga.CargandoImage = lleno;
  carga.PorcentajeText = TextoEn(Centrada("Porcentaje", p, 950, 400, 100), "00%", kLetraBoton, kPapel,
                                 TextAlignment::Center, FontStyle::Bold);
  carga.ContinuarButton = BotonGrande("Carga", p, "Continuar", "jugar", 1200, kAcento);
  e_.carga = p;
  e_.pantallaCarga = carga;
  e_.controlador->CargaMenu = carga;
}

void ConstructorJuego::EnlazarCarga() {
  const EscenaJuego& e = e_;

  // Loading screen.
  Al("Carga/Continuar", [carga = e.pantallaCarga] {
    if (carga) carga->OnClickContinuar();
  });
}

}  // namespace puntos
