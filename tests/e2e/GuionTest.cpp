// The script runner as the --open screens use it: a tap on a button of a
// panel that has just opened lands where the panel is drawn once laid out,
// not where its rectangles were before the layout pass.
#include "app/Guion.h"
#include "app/escena/ReferenciasEscena.h"
#include "app/piezas/Piezas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

using piezas::Elemento;
using piezas::Imagen;

class GuionE2E : public JuegoE2E {
 protected:
  // Runs `pasos` as the game's script until they are done (at most 10 s).
  void Correr(std::vector<Guion::Paso> pasos) {
    Guion& g = engine().scene().CreateObject("Guion").AddComponent<Guion>(std::move(pasos));
    for (int k = 0; k < 600 && !g.terminado(); ++k) Fotograma();
    ASSERT_TRUE(g.terminado());
    Pasar(0.5);
    EXPECT_FALSE(log().Contains("guion:")) << log().Lines().back();
  }
};

TEST_F(GuionE2E, APanelsButtonIsTappedWhereTheLayoutPutsItNotWhereItWasBefore) {
  Abrir();
  // A panel never laid out: its button sits low in a stack, and before the
  // first layout pass its rectangle is a small box at the screen's centre.
  Scene& s = engine().scene();
  SceneObject& panel = Elemento(s, "PanelPrueba", e.lienzo->owner());
  Imagen(panel, "panel", Color::FromRgb(0x202020), true);
  panel.AddComponent<VerticalStack>(0.f);
  Elemento(s, "Relleno", panel).AddComponent<LayoutElement>(400.f, 1300.f);
  SceneObject& abajo = Elemento(s, "Abajo", panel);
  abajo.AddComponent<LayoutElement>(400.f, 200.f);
  Imagen(abajo, "boton", Color::FromRgb(0xE69F00), true);
  int pulsado = 0;
  abajo.AddComponent<Button>().onClick.AddListener([&pulsado] { ++pulsado; });
  panel.SetActive(false);
  // The menu's Arcade button opens it.
  e.Boton("Principal/Arcade").onClick.AddListener([&panel] { panel.SetActive(true); });
  s.FindComponent<ReferenciasEscena>(true)->escena.botones["Prueba/Abajo"] = abajo.GetComponent<Button>();

  Correr({guion::Tocar("Principal/Arcade"), guion::Tocar("Prueba/Abajo")});
  EXPECT_EQ(pulsado, 1);
}

}  // namespace
}  // namespace puntos::testing
