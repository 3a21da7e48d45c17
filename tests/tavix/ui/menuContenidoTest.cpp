// The panel that hides its content without deactivating it.

#include "Tavix/ui/menuContenido.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/tavix/ui/PanelFixture.h"

namespace puntos::testing {
namespace {

// Hides and shows a panel's content through the hideMenu and showMenu messages while the content
// object stays active, so alpha and touches change instead. The button lies inside the content and
// tells whether a tap gets through. The constructor hands the panel its content before the first
// step starts the components.
class menuContenidoTest : public PanelTest {
 protected:
  menuContenidoTest() {
    panel.contenido = &contenido;
    engine.Step();
  }
  SceneObject& panelObjeto = Element("panel", canvas, {});
  menuContenido& panel = panelObjeto.AddComponent<menuContenido>();
  SceneObject& contenido = Element("contenido", panelObjeto, {});
  Button& boton = MakeButton("boton", contenido, {100, 100, 200, 80});
};

TEST_F(menuContenidoTest, HiddenContentStaysActiveButShowsNothingAndTakesNoTouch) {
  int clicks = 0;
  boton.onClick.AddListener([&] { ++clicks; });
  panelObjeto.SendMessage("hideMenu");
  EXPECT_FALSE(panel.abierto());
  EXPECT_TRUE(contenido.activeInHierarchy());
  // Alpha is read at the content object, where 0 hides everything below it; the tap then checks
  // touches separately, since invisible content could still take them.
  EXPECT_EQ(CanvasGroup::AlphaAt(contenido), 0.f);
  Tap(Centre(boton));
  EXPECT_EQ(clicks, 0);
  panelObjeto.SendMessage("showMenu");
  EXPECT_TRUE(panel.abierto());
  EXPECT_EQ(CanvasGroup::AlphaAt(contenido), 1.f);
  Tap(Centre(boton));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace puntos::testing
