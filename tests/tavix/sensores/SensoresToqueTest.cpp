/*
 * Checks small components that react to a press on an object or to its start. They hang on the
 * middle object of a parent, button and child chain, where each has a listener writing its name
 * and the message into one shared log, so the log shows both who was reached and in what order. A
 * tap is queued on the input and handled in the next step; timed effects need the clock advanced
 * after that. Warnings are read from the engine's captured logger.
 */
#include "Tavix/sensores/DestruirEnMouseDown.h"
#include "Tavix/sensores/cambiarImagenEnClick.h"
#include "Tavix/sensores/enviarMensajeOnStart.h"
#include "Tavix/sensores/simpleClick2D.h"
#include "tests/tavix/sensores/SensoresFixture.h"

namespace puntos::testing {
namespace {

// padre > boton > hijo, each with a listener; the button has a collider
// around (100, 100).
class SensoresToqueTest : public ::testing::Test {
 protected:
  // The capture needs the engine's logger, so engine has to stay declared before capture: members
  // are initialised in that order.
  SensoresToqueTest() : capture(engine.logger()) {
    Scene& s = engine.scene();
    padre = &s.CreateObject("padre");
    padre->AddComponent<Oyente>(&registro, "padre");
    boton = &ObjetoConCaja(s, "boton", {100, 100}, {50, 50}, padre);
    boton->AddComponent<Oyente>(&registro, "boton");
    SceneObject& hijo = s.CreateObject("hijo", boton);
    hijo.AddComponent<Oyente>(&registro, "hijo");
  }
  void Tocar() {
    engine.input().Tap({100, 100}, 1);
    engine.Step();
  }
  Registro Tomar() { return std::exchange(registro, {}); }

  Engine engine;
  LogCapture capture;
  Registro registro;
  SceneObject* padre = nullptr;
  SceneObject* boton = nullptr;
};

TEST_F(SensoresToqueTest, APressDeliversByModeWithTheIdWhenAsked) {
  struct Caso {
    simpleClick2D::modoMensaje modo;
    bool usarID;
    Registro esperado;
  };
  using M = simpleClick2D::modoMensaje;
  auto& click = boton->AddComponent<simpleClick2D>();
  click.metedo = "Abrir";
  // The button's own listener comes first in each mode, followed by the parent or the child. One
  // component serves all the cases, so its mode, id and message name are read at the press, not
  // fixed at the start.
  for (const Caso& c : {Caso{M::hermano, false, {"boton:Abrir"}}, Caso{M::padre, false, {"boton:Abrir", "padre:Abrir"}},
                        Caso{M::hijos, false, {"boton:Abrir", "hijo:Abrir"}},
                        Caso{M::padre, true, {"boton:AbrirCon(7)", "padre:AbrirCon(7)"}}}) {
    click.modo = c.modo;
    click.usarID = c.usarID;
    // AbrirCon takes a text and Abrir takes nothing, so the name has to change together with
    // usarID.
    click.metedo = c.usarID ? "AbrirCon" : "Abrir";
    click.id = "7";
    Tocar();
    EXPECT_EQ(Tomar(), c.esperado) << static_cast<int>(c.modo);
  }
}

TEST_F(SensoresToqueTest, TheCoolDownLocksPressesUntilItEnds) {
  auto& click = boton->AddComponent<simpleClick2D>();
  click.metedo = "Abrir";
  click.CooldDownBloqueo = 1;
  Tocar();
  EXPECT_EQ(Tomar(), Registro{"boton:Abrir"});
  EXPECT_FALSE(click.activo);
  // The press at 0.5 s is ignored and does not extend the lock either: the button is free again by
  // 1.2 s, while a lock renewed at 0.5 would last until 1.5.
  engine.Advance(0.5);
  Tocar();
  EXPECT_TRUE(Tomar().empty());
  engine.Advance(0.7);
  EXPECT_TRUE(click.activo);
  Tocar();
  EXPECT_EQ(Tomar(), Registro{"boton:Abrir"});
}

TEST_F(SensoresToqueTest, TheDefaultMessageFindsItsOwnEmptyReceiver) {
  boton->AddComponent<simpleClick2D>();
  Tocar();
  EXPECT_TRUE(Tomar().empty());
  // The component itself receives its default message, so sending it reaches a receiver that does
  // nothing and no warning is logged.
  EXPECT_FALSE(capture.Contains("no receiver"));
}

TEST_F(SensoresToqueTest, AStartMessageGoesOutOnceInEachMode) {
  struct Caso {
    enviarMensajeOnStart::modoMensaje modo;
    Registro esperado;
  };
  using M = enviarMensajeOnStart::modoMensaje;
  for (const Caso& c : {Caso{M::hermano, {"boton:Hola"}}, Caso{M::padre, {"boton:Hola", "padre:Hola"}},
                        Caso{M::hijo, {"boton:Hola", "hijo:Hola"}}}) {
    // The fields are filled in while the component is being added, before its start sends the
    // message.
    auto& inicio = boton->AddComponentWith<enviarMensajeOnStart>([&](enviarMensajeOnStart& e) {
      e.mensaje = "Hola";
      e.modo = c.modo;
    });
    EXPECT_TRUE(Tomar().empty());  // not before it starts
    engine.Advance(0.05);
    EXPECT_EQ(Tomar(), c.esperado) << static_cast<int>(c.modo);
    // Just the component is destroyed, not the button, so the next case has a single sender on the
    // same objects.
    engine.scene().Destroy(inicio);
    engine.Step();
  }
  boton->AddComponentWith<enviarMensajeOnStart>([](enviarMensajeOnStart& e) {
    e.mensaje = "AbrirCon";
    e.usarID = true;
    e.id = "x";
    e.modo = M::hermano;
  });
  engine.Step();
  EXPECT_EQ(Tomar(), Registro{"boton:AbrirCon(x)"});
}

TEST_F(SensoresToqueTest, APressDestroysTheObjectAfterItsTime) {
  boton->AddComponent<DestruirEnMouseDown>().tiempoDestruir = 0.5f;
  // The reference turns false once its object is destroyed, so it can be tested afterwards, which
  // a plain pointer would not allow.
  Ref<SceneObject> ref(*boton);
  Tocar();
  engine.Advance(0.4);
  EXPECT_TRUE(ref);
  // 0.4 + 0.15 = 0.55 s passes the 0.5 s delay. Just the pressed object goes; its parent stays.
  engine.Advance(0.15);
  EXPECT_FALSE(ref);
  EXPECT_NE(engine.scene().Find("padre"), nullptr);
}

TEST_F(SensoresToqueTest, EachPressShowsTheNextSpriteRoundTheList) {
  auto& sprite = boton->AddComponent<Sprite>();
  sprite.sprite = "a";
  auto& cambio = boton->AddComponent<cambiarImagenEnClick>();
  cambio.sprite = {"a", "b", "c"};
  engine.Step();
  std::vector<std::string> vistos;
  // The index starts at 0, on the sprite already shown, so the presses go 1, 2, 0, 1: the first
  // one shows b, and the fourth has wrapped round to b again.
  for (int i = 0; i < 4; ++i) {
    Tocar();
    vistos.push_back(sprite.sprite);
  }
  EXPECT_EQ(vistos, (std::vector<std::string>{"b", "c", "a", "b"}));
  EXPECT_EQ(cambio.index_, 1);
}

TEST_F(SensoresToqueTest, AnImageChangeWithoutSpritesOrRendererIsHarmless) {
  auto& cambio = boton->AddComponent<cambiarImagenEnClick>();
  engine.Step();
  Tocar();
  // With an empty list there is no next sprite, so the press must leave the index at 0.
  EXPECT_EQ(cambio.index_, 0);
  EXPECT_TRUE(capture.Contains("has no sprite renderer"));
}

}  // namespace
}  // namespace puntos::testing
