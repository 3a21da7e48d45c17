#include "app/ConstructorJuego.h"
#include "game/AvisoProgresoNoGuardado.h"

namespace puntos {

void ConstructorJuego::AvisoGuardado() {
  // Over everything and taking no touch: shown once when the store cannot
  // keep the player's progress. Along the bottom edge, clear of the balance
  // at the top and of the menu's buttons.
  SceneObject& aviso =
      Elemento("AvisoGuardado", *lienzo_, {0, 1}, {1, 1}, {kMargen, -kMargen - 150}, {-kMargen, -kMargen});
  Imagen(aviso, "", kAcento);
  Traducido(Relleno("Texto", aviso), "progresoNoGuardado", kLetraPequena, kTinta);
  aviso.SetActive(false);
  lienzo_->AddComponent<AvisoProgresoNoGuardado>().Aviso = aviso;
  e_.avisoGuardado = aviso;
}

}  // namespace puntos
