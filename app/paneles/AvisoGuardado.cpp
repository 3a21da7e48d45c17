#include "app/ConstructorJuego.h"
#include "game/AvisoProgresoNoGuardado.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos {

void ConstructorJuego::AvisoGuardado() {
  // Over everything and taking no touch: shown once when the store cannot
  // keep the player's progress. A strip along the bottom of the safe column,
  // above the banner's strip and clear of the balance at the top.
  SceneObject& aviso = Relleno("AvisoGuardado", *lienzo_);
  auto& columna = aviso.AddComponent<MarginBox>(kMargen);
  columna.maxWidth = kAncho - 2 * kMargen;
  columna.reservedBottom = kFranjaBanner;
  aviso.AddComponent<VerticalStack>().alignment = LayoutAlign::End;
  SceneObject& franja = Pieza("Franja", aviso, -1, 150);
  Imagen(franja, "", kAcento);
  Traducido(Elemento("Texto", franja, {0, 0}, {1, 1}, {20, 0}, {-20, 0}), "progresoNoGuardado", kLetraPequena, kTinta)
      .wrap = true;
  aviso.SetActive(false);
  lienzo_->AddComponent<AvisoProgresoNoGuardado>().Aviso = aviso;
  e_.avisoGuardado = aviso;
}

}  // namespace puntos
