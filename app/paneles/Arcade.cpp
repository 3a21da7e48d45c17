/*
 * Builds the panel of arcade board sizes, a grid of level cards above a back button, and
 * separately binds that button to hide the panel.
 */
#include "app/ConstructorJuego.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"

namespace puntos {

void ConstructorJuego::Arcade() {
  SceneObject& p = Panel("ArcadeMenu");
  SceneObject& contenido = Contenido(p);
  TituloApilado(contenido, "arcade");
  SubtituloApilado(contenido, "elegirTamano");
  SceneObject& rejilla = Ancha("Rejilla", contenido, -1);
  rejilla.GetComponent<LayoutElement>()->flexibleHeight = 1;
  auto& grid = rejilla.AddComponent<GridLayout>();
  grid.columns = 3;
  grid.cellSize = {260, 220};
  grid.spacing = {40, 40};
  // Ids run from a4 to a15: twelve cards, so four rows of three, 860 by 1000 with the gaps.
  for (int n = 4; n <= 15; ++n) {
    const std::string id = "a" + std::to_string(n);
    SceneObject& tarjeta = TarjetaNivel(id, rejilla);
    auto* nivel = tarjeta.GetComponent<BotonNivelBloqueadoConEstrellas>();
    nivel->Id = id;
    nivel->Duenio = e_.juego;
    e_.botones["Arcade/" + id] = tarjeta.GetComponent<Button>();
  }
  VolverApilado("Arcade", contenido);
  e_.arcade = p;
  e_.controlador->ArcadeMenu = p;
}

// Must run after Arcade(), because the back action copies e_.arcade at binding time.
void ConstructorJuego::EnlazarArcade() {
  const EscenaJuego& e = e_;

  // Arcade: the cards call the controller themselves.
  Al("Arcade/Volver", [p = e.arcade] { Ocultar(p); });
}

}  // namespace puntos
