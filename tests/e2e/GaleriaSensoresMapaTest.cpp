// The gallery's pages of the sensors and of the movers, used by taps, drags
// and pinches as a player would, and watched through what they show.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Screens.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {
namespace {

class GaleriaSensoresMapaTest : public ::testing::Test {
 protected:
  GaleriaSensoresMapaTest() : capture(engine.logger()) { engine.SetScreenSize({540, 960}); }
  ~GaleriaSensoresMapaTest() override { engine.scene().Clear(); }

  void Abrir(const std::string& pagina) {
    std::string error;
    ASSERT_TRUE(OpenScreen(engine, "galeria:" + pagina, error)) << error;
    engine.preferences().SetString("idiomaV2", "EN");
    std::string otra;
    ASSERT_TRUE(OpenScreen(engine, "galeria:" + pagina, otra)) << otra;  // now in English
    engine.Advance(0.2);
  }
  SceneObject& Objeto(const std::string& nombre) {
    for (SceneObject* o : engine.scene().AllObjects(false))
      if (o->name() == nombre) return *o;
    throw std::runtime_error("no object " + nombre);
  }
  // The centre of a UI object, which must be what a tap there reaches.
  Vec2 Centro(const std::string& nombre) {
    SceneObject& o = Objeto(nombre);
    const Vec2 p = o.GetComponent<RectTransform>()->rect().center();
    SceneObject* hit = UiRaycaster::HitAt(engine, p);
    EXPECT_EQ(hit, &o) << nombre << " is not what a tap reaches";
    return p;
  }
  // Taps the button whose label reads `texto`.
  void TocarBoton(const std::string& texto) {
    for (SceneObject* o : engine.scene().AllObjects(false)) {
      const Text* t = o->GetComponent<Text>();
      if (!t || t->text != texto || !o->parent()) continue;
      engine.input().Tap(o->parent()->GetComponent<RectTransform>()->rect().center(), 1);
      return;
    }
    ADD_FAILURE() << "no button " << texto;
  }
  bool TextoVisible(const std::string& parte) {
    for (SceneObject* o : engine.scene().AllObjects(false))
      if (const Text* t = o->GetComponent<Text>(); t && t->text.find(parte) != std::string::npos) return true;
    return false;
  }
  // Runs frames until `cond` holds or `segundos` pass.
  bool Hasta(const std::function<bool()>& cond, double segundos) {
    for (double t = 0; t < segundos; t += 0.05) {
      if (cond()) return true;
      engine.Advance(0.05);
    }
    return cond();
  }

  Engine engine;
  LogCapture capture;
};

TEST_F(GaleriaSensoresMapaTest, SensoresShowsTheDragThePinchTheCoolDownAndTheTrigger) {
  Abrir("sensores");
  const Vec2 pad = Centro("Almohadilla");
  engine.input().Press(pad, 1);
  engine.Advance(0.05);
  engine.input().Move(pad + Vec2{100, -40}, 1);
  engine.Advance(0.05);
  EXPECT_TRUE(TextoVisible("drag: right 100, up 40 (108 px)"));
  engine.input().Release(pad + Vec2{100, -40}, 1);
  engine.Advance(0.05);

  // Two fingers 60 px apart spread to 120: twice the zoom.
  engine.input().Press(pad - Vec2{30, 0}, 1);
  engine.input().Press(pad + Vec2{30, 0}, 2);
  engine.Advance(0.05);
  for (int i = 1; i <= 3; ++i) {
    engine.input().Move(pad - Vec2{30.f + 10 * static_cast<float>(i), 0}, 1);
    engine.input().Move(pad + Vec2{30.f + 10 * static_cast<float>(i), 0}, 2);
    engine.Advance(1.0 / 60);
  }
  engine.input().Release(pad - Vec2{60, 0}, 1);
  engine.input().Release(pad + Vec2{60, 0}, 2);
  engine.Advance(0.05);
  EXPECT_TRUE(TextoVisible("zoom x2.00"));

  // The cool-down: a second press 0.3 s later is refused, one after 1.2 s counts.
  const Vec2 boton = Centro("Boton");
  engine.input().Tap(boton, 1);
  engine.Advance(0.3);
  engine.input().Tap(boton, 1);
  engine.Advance(0.1);
  EXPECT_TRUE(TextoVisible("accepted 1 · refused 1 · locked"));
  engine.Advance(1.2);
  EXPECT_TRUE(TextoVisible("· ready"));
  engine.input().Tap(boton, 1);
  engine.Advance(0.1);
  EXPECT_TRUE(TextoVisible("accepted 2 · refused 1"));

  // The falling ball: the trigger's message shows.
  EXPECT_TRUE(Hasta([&] { return TextoVisible("Message: the ball entered"); }, 4));
  EXPECT_TRUE(Hasta([&] { return TextoVisible("Message: the ball left"); }, 2));
}

TEST_F(GaleriaSensoresMapaTest, MapaWalksToTheTappedStopCollectsCoinsAndTurns) {
  Abrir("mapa");
  EXPECT_TRUE(TextoVisible("at stop 1"));
  engine.input().Tap(Centro("Parada4"), 1);
  engine.Advance(0.1);
  EXPECT_TRUE(TextoVisible("walking to stop 2"));
  ASSERT_TRUE(Hasta([&] { return TextoVisible("at stop 4"); }, 6));
  EXPECT_LT((Objeto("Personaje").transform().position() - Objeto("Parada4").transform().position()).xy().Length(),
            0.01f);
  // Back one stop.
  engine.input().Tap(Centro("Parada3"), 1);
  ASSERT_TRUE(Hasta([&] { return TextoVisible("at stop 3"); }, 3));
  EXPECT_LT((Objeto("Personaje").transform().position() - Objeto("Parada3").transform().position()).xy().Length(),
            0.01f);

  // The walking player picks up coins.
  EXPECT_TRUE(Hasta([&] { return TextoVisible("coins 2"); }, 20));

  // The propeller stops and turns again.
  SceneObject& molino = Objeto("Molino");
  TocarBoton("Stop");
  engine.Advance(0.1);
  const float quieto = molino.transform().rotation();
  engine.Advance(0.5);
  EXPECT_EQ(molino.transform().rotation(), quieto);
  TocarBoton("Turn");
  engine.Advance(0.5);
  EXPECT_NE(molino.transform().rotation(), quieto);
}

}  // namespace
}  // namespace puntos
