// The kit gallery's pages of the store, the idle numbers, the mounting points
// and the display widgets, used through taps on their buttons.
#include <gtest/gtest.h>

#include <string>

#include "Tavix/economia/numeroNotacionCientifica.h"
#include "Tavix/inventario/inventarioOfflineV5.h"
#include "Tavix/montaje/puntoDeMontaje.h"
#include "Tavix/tienda/botonComprarYMejorarItemV1.h"
#include "Tavix/tienda/tiendaConPestaniasTavix.h"
#include "Tavix/ui/barraProgresoUIConEfecto.h"
#include "Tavix/ui/botonNivelTorneoSprite.h"
#include "app/Screens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {
namespace {

// Drives the kit gallery's pages as a player would and checks what their components hold
// afterwards. Each test opens a page with Abrir, finds the page's components in the scene, and
// presses buttons by their visible label through Tocar, which fails if something else covers the
// button. State builds up inside a test, so the order of taps matters: every expected balance
// follows from the purchases before it. The engine and the log capture are shared by the helpers
// and the checks.
class GaleriaKitTest : public ::testing::Test {
 protected:
  GaleriaKitTest() : capture(engine.logger()) { engine.SetScreenSize({540, 960}); }
  // Clears the scene while the engine and the capture both still exist; members are destroyed only
  // after this body.
  ~GaleriaKitTest() override { engine.scene().Clear(); }

  void Abrir(const std::string& pagina) {
    std::string error;
    // An ASSERT here returns from the helper only, so the calling test carries on after the
    // failure.
    ASSERT_TRUE(OpenScreen(engine, "galeria:" + pagina, error)) << error;
    engine.Advance(0.2);
  }

  // Taps the button labelled `texto` (the n-th of that label), where the
  // pointer reaches it.
  void Tocar(const std::string& texto, int n = 0) {
    for (SceneObject* o : engine.scene().AllObjects(false)) {
      const Text* t = o->GetComponent<Text>();
      if (!t || t->text != texto) continue;
      // The label sits in its button or a little below it.
      SceneObject* b = o->parent();
      while (b && !b->GetComponent<Button>()) b = b->parent();
      // A label without a button above it does not use up a turn of n. With n = 1 the first match
      // is skipped and the second is tapped.
      if (!b || n-- > 0) continue;
      SceneObject& boton = *b;
      const Vec2 punto = boton.GetComponent<RectTransform>()->rect().center();
      Vec2 mundo;
      SceneObject* arriba = UiRaycaster().Raycast(engine, punto, mundo);
      // Kept before the climb to the parents, so that a failure names the object really hit.
      const std::string golpe = arriba ? arriba->name() : "nada";
      while (arriba && arriba != &boton && arriba->parent()) arriba = arriba->parent();
      ASSERT_EQ(arriba, &boton) << "tapping " << texto << " hits " << golpe;
      engine.input().Tap(punto, 1);
      engine.Advance(0.1);
      return;
    }
    // Also reached when the label exists but has fewer than n + 1 buttons.
    FAIL() << "no button " << texto;
  }

  // Whether a label on the page shows a text containing `parte`.
  bool TextoVisible(const std::string& parte) {
    for (SceneObject* o : engine.scene().AllObjects(false))
      if (const Text* t = o->GetComponent<Text>(); t && t->text.find(parte) != std::string::npos) return true;
    return false;
  }

  Engine engine;
  // Declared after the engine because its constructor takes the engine's logger.
  LogCapture capture;
};

TEST_F(GaleriaKitTest, TiendaCompraYMejoraConMonedas) {
  Abrir("tienda");
  auto* tienda = engine.scene().FindComponent<tiendaConPestaniasTavix>();
  auto* inventario = engine.scene().FindComponent<inventarioOfflineV5>();
  ASSERT_TRUE(tienda && inventario);
  EXPECT_EQ(inventario->getDinero(), 300);
  EXPECT_EQ(tienda->botonesActivos.size(), 4u);

  Tocar("40");  // the sword, level 3 -> 4
  EXPECT_EQ(inventario->getDinero(), 260);
  EXPECT_EQ(tienda->v_listaDeDatos.at("10")[3], "4");
  // The fraction is dropped: 260 - 99 = 161.
  Tocar("99.9");  // 99 coins
  EXPECT_EQ(inventario->getDinero(), 161);
  // Were a negative price accepted, the balance would rise to 211.
  Tocar("-50");  // refused, logged
  EXPECT_EQ(inventario->getDinero(), 161);
  EXPECT_TRUE(capture.Contains("precio no valido de 13"));
  Tocar("150");
  EXPECT_EQ(inventario->getDinero(), 11);
  Tocar("+100");
  // 11 + 100 = 111, still short of 150, so the balance stays put.
  Tocar("150");  // more than the coins left
  EXPECT_EQ(inventario->getDinero(), 111);

  Tocar("potions");
  EXPECT_EQ(tienda->pestaniaActual, "potions");
  // Stops the test here if the count differs, since index 1 is read next.
  ASSERT_EQ(tienda->botonesActivos.size(), 2u);
  EXPECT_FALSE(
      tienda->botonesActivos[1]->GetComponent<botonComprarYMejorarItemV1>()->v_botonComprarYMejorar->interactable);

  Tocar("buy");  // the purchase menu's item, 60 coins
  EXPECT_EQ(inventario->getDinero(), 51);
  EXPECT_EQ(inventario->getCantidadItem("1005"), 1);
}

TEST_F(GaleriaKitTest, ElContadorIdlePasaDe10A300) {
  Abrir("idle");
  auto* etiqueta = engine.scene().FindComponent<numeroNotacionCientifica>();
  ASSERT_NE(etiqueta, nullptr);
  engine.Advance(2, 30);
  EXPECT_EQ(etiqueta->v_notacion->text, "K") << "10^6 is (1000, 1)";
  engine.Advance(101, 30);
  // The second number counts powers of a thousand: (1, 100) is 1000^100, or 10^300.
  EXPECT_GT(unidadesIDLE::comparar(etiqueta->v_unidad, unidadesIDLE(1, 100)), 0);
  EXPECT_EQ(etiqueta->v_notacion->text, "x10");
  Tocar("/ 0");  // an infinite base, shown and still working
  Tocar("reset");
  EXPECT_EQ(etiqueta->v_unidad, unidadesIDLE(1, 0));
  Tocar("+150K");
  // 150.051 thousands, that is 150,051.
  EXPECT_EQ(etiqueta->v_unidad, unidadesIDLE(150.051, 1));
}

TEST_F(GaleriaKitTest, MontajeYBotones) {
  Abrir("montaje");
  Tocar("1504");
  EXPECT_TRUE(capture.Contains("sin plantilla para 1504"));
  Tocar("mixed");
  // Counts only the mounting points that hold an object; an empty one adds nothing.
  int montados = 0;
  for (auto* p : engine.scene().AllObjects(false))
    if (auto* m = p->GetComponent<puntoDeMontaje>(); m && m->objetoEquipable) ++montados;
  EXPECT_EQ(montados, 4) << "the three block points and the kind-9 point";

  Abrir("botones");
  auto* torneo = engine.scene().FindComponent<botonNivelTorneoSprite>();
  ASSERT_NE(torneo, nullptr);
  Tocar("unlock");
  EXPECT_EQ(torneo->v_SpriteRendererBloqueado->color.a, 0);
  Tocar("0.9>0.2");
  engine.Advance(1.2);
  // The icon buttons and the card are tapped on their images.
  const std::pair<const char*, const char*> toques[] = {{"cofre", "elegirPoder(\"cofre\")"},
                                                        {"Tarjeta", "OnClickIniciarNivel(\"nivel-12\")"}};
  for (const auto& [nombre, oido] : toques) {
    SceneObject* o = engine.scene().Find(nombre);
    ASSERT_NE(o, nullptr) << nombre;
    // Tapped without the raycast check of Tocar, so the text expected below is what shows the tap
    // arrived.
    engine.input().Tap(o->GetComponent<RectTransform>()->rect().center(), 1);
    engine.Advance(0.1);
    EXPECT_TRUE(TextoVisible(oido)) << nombre;
  }
  // Read last, well over a second after the tap on "0.9>0.2", when the bar must rest on the second
  // value.
  EXPECT_FLOAT_EQ(engine.scene().FindComponent<barraProgresoUIConEfecto>()->v_ImageBarraProgresoPrincipal->fillAmount(),
                  0.2f);
}

}  // namespace
}  // namespace puntos
