#include "app/ConstructorJuego.h"

namespace puntos {

void ConstructorJuego::Arcade() {
  SceneObject& p = Panel("ArcadeMenu");
  Titulo(p, "arcade");
  Subtitulo(p, "elegirTamano");
  for (int n = 4; n <= 15; ++n) {
    const int k = n - 4;
    const std::string id = "a" + std::to_string(n);
    SceneObject& tarjeta =
        TarjetaNivel(id, p, 110 + static_cast<float>(k % 3) * 300, 380 + static_cast<float>(k / 3) * 260);
    auto* nivel = tarjeta.GetComponent<BotonNivelBloqueadoConEstrellas>();
    nivel->Id = id;
    nivel->Duenio = e_.juego;
    e_.botones["Arcade/" + id] = tarjeta.GetComponent<Button>();
  }
  Volver("Arcade", p);
  e_.arcade = p;
  e_.controlador->ArcadeMenu = p;
}

void ConstructorJuego::EnlazarArcade() {
  const EscenaJuego& e = e_;

  // Arcade: the cards call the controller themselves.
  Al("Arcade/Volver", [p = e.arcade] { Ocultar(p); });
}

}  // namespace puntos
