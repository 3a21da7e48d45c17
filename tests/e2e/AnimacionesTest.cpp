// What moves on screen as the player plays: a closed box's face grows into
// place instead of appearing at once.
#include "app/escena/CrecerCajas.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class Animaciones : public JuegoE2E {
 protected:
  // The local 4 x 4 match, three lines round box (0, 0) drawn: the fourth closes it.
  void HastaLaCuartaLinea() {
    Tocar("Principal/Multijugador");
    Tocar("Multijugador/Tamano4");
    for (const Linea& l : {Linea{0, 0, Raya::LADO}, Linea{0, 0, Raya::ARRIBA}, Linea{1, 0, Raya::ARRIBA}})
      TocarLinea(l);
  }
  // The box face's look of `skin` in cell (0, 0).
  SceneObject& Cara(const std::string& skin) {
    for (const Ref<SceneObject>& look : Celda(0, 0).VisualCompleto)
      if (look->GetComponent<ItemSpawnV2>()->Id == skin) return *look;
    throw std::logic_error("no look " + skin);
  }
};

TEST_F(Animaciones, AClosedBoxGrowsFromItsCentreToItsFullFace) {
  Abrir();
  HastaLaCuartaLinea();
  const std::string skin = tablero().VisualJugadorSeleccionada[1];
  const Vec3 llena = Cara(skin).transform().localScale;
  TocarLinea({0, 1, Raya::LADO});
  ASSERT_EQ(Celda(0, 0).EstaPuntoCompleto(), skin);
  SceneObject& cara = Cara(skin);
  ASSERT_TRUE(cara.activeSelf());
  const float alPrincipio = cara.transform().localScale.x;
  EXPECT_LT(alPrincipio, 0.5f * llena.x) << "the face starts small";
  Pasar(CrecerCajas::kCrecer / 2);
  const float aMitad = cara.transform().localScale.x;
  EXPECT_GT(aMitad, alPrincipio);
  EXPECT_LT(aMitad, llena.x);
  Pasar(CrecerCajas::kCrecer);
  EXPECT_EQ(cara.transform().localScale, llena) << "and ends exactly at its size";
}

}  // namespace
}  // namespace puntos::testing
