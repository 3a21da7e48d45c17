// What moves on screen as the player plays: a closed box's face grows into
// place instead of appearing at once; the accessibility settings (text size,
// reduced motion) kept across starts and applied.
#include "app/escena/AjustesAccesibilidad.h"
#include "app/escena/CrecerCajas.h"
#include "app/escena/TableroAnimado.h"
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

TEST_F(Animaciones, TextSizeIsChosenInTheSettingsAndKeptForTheNextStart) {
  Abrir();
  EXPECT_EQ(e.lienzo->textScale, 1.f);
  Tocar("Principal/Ajustes");
  Tocar("Ajustes/Accesibilidad");
  for (const int t : {150, 125}) {
    Tocar("Accesibilidad/Tamano" + std::to_string(t));
    EXPECT_EQ(e.lienzo->textScale, static_cast<float>(t) / 100) << t;
    EXPECT_EQ(prefs().GetInt(AjustesAccesibilidad::kClaveTexto), t);
  }
  Tocar("Accesibilidad/Volver");
  EXPECT_TRUE(Visible("Ajustes/Volver"));
  Reabrir();
  EXPECT_EQ(e.lienzo->textScale, 1.25f);

  // A stored size that is none of the three reads as 100 %.
  prefs().SetInt(AjustesAccesibilidad::kClaveTexto, 400);
  Reabrir();
  EXPECT_EQ(e.lienzo->textScale, 1.f);
}

TEST_F(Animaciones, ReducedMotionShowsAClosedBoxAndALineWholeAtOnce) {
  Abrir();
  // The menu's small board plays its match line by line: at the start its last
  // line is not drawn yet.
  const auto ultimaRayaDelMenu = [&] {
    SceneObject& tablero = *engine().scene().Find("TableroTitulo");
    return Descendiente(tablero, "Raya" + std::to_string(TableroAnimado::Partida(7, 3).size() - 1))
        .GetComponent<Image>()
        ->color.a;
  };
  EXPECT_EQ(ultimaRayaDelMenu(), 0.f);
  Tocar("Principal/Ajustes");
  Tocar("Ajustes/Accesibilidad");
  TocarObjeto(Descendiente(*engine().scene().Find("AccesibilidadMenu"), "Movimiento"));
  EXPECT_EQ(prefs().GetInt(AjustesAccesibilidad::kClaveMovimiento), 1);
  Reabrir();  // kept for the next start
  EXPECT_GT(ultimaRayaDelMenu(), 0.f) << "the menu's board shown finished, still";
  HastaLaCuartaLinea();
  const std::string skin = tablero().VisualJugadorSeleccionada[1];
  const Vec3 llena = Cara(skin).transform().localScale;
  TocarLinea({0, 1, Raya::LADO});
  EXPECT_EQ(Cara(skin).transform().localScale, llena) << "no growth";
  for (const Ref<SceneObject>& look : Celda(0, 1).VisualLado) {
    if (!look->activeSelf()) continue;
    EXPECT_EQ(look->transform().localScale.x, 1.f) << "the line whole at once";
  }
}

}  // namespace
}  // namespace puntos::testing
