#pragma once
// The builder of the authored game scene: the world, the cell template, the
// game object and the canvas, then every registered screen in its layer
// (app/PantallaJuego.h; the screens' files are under app/paneles/), the
// online panels and the back key. Used by ConstruirEscenaJuego only.

#include "app/PantallaJuego.h"

namespace puntos {

// The scene's references, made before the building blocks that fill them.
struct EscenaEnConstruccion {
  EscenaJuego escena_;
};

class ConstructorJuego : private EscenaEnConstruccion, private PiezasEscena {
 public:
  ConstructorJuego(Scene& scene, const OpcionesEscena& opciones)
      : PiezasEscena(scene, escena_), opciones_(opciones), obra_(opciones) {}

  void Construir();

 private:
  void Mundo();
  void PlantillaCelda();
  void ObjetoJuego();
  void Lienzo();

  const OpcionesEscena& opciones_;
  ObraEscena obra_;
};

}  // namespace puntos
