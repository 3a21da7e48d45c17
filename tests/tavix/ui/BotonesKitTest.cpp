// The kit's small components: the back key, platform hiding, quitting,
// rating and scene loading, driven by key and pointer presses.

#include "Tavix/ui/BotonBasico.h"
#include "Tavix/ui/ButtonHide.h"
#include "Tavix/ui/JuegoFuncionesBasicas.h"
#include "Tavix/ui/ObjetoHideGamePlay.h"
#include "Tavix/ui/OcultarEnGamePlay.h"
#include "Tavix/ui/ShowMenuOnBackButton.h"
#include "Tavix/ui/menuV2.h"
#include "platform/services/DeviceService.h"
#include "tests/tavix/ui/PanelFixture.h"

namespace puntos::testing {
namespace {

using Events = std::vector<std::string>;

class BotonesKitTest : public PanelTest {
 protected:
  // The service belongs to the engine, so a platform set through it holds until the test sets
  // another one.
  DeviceService& device() { return engine.Service<DeviceService>(); }
  // The key gets one step while down and one after its release. Without the release, a second call
  // could not count as a new press.
  void PressKey(Key key) {
    engine.input().KeyDown(key);
    engine.Step();
    engine.input().KeyUp(key);
    engine.Step();
  }
};

// The simple back panel holds the animated one, so the animated one answers
// "show" only if the simple one was activated first.
TEST_F(BotonesKitTest, EscapeActivatesTheSimplePanelThenOpensTheAnimatedOne) {
  // The test never switches this object off itself. That it is inactive after 0.2 seconds comes
  // from menuV2, and the check on it below makes sure that Escape has something to activate.
  SceneObject& v2 = Element("atras", canvas, {});
  v2.AddComponent<menuV2>();
  Panel animado = MakePanel("salir", v2);
  auto& back = scene().CreateObject("back").AddComponent<ShowMenuOnBackButton>();
  back.BackMenu = animado.panel;
  back.BackMenuV2 = v2;
  Seconds(0.2);
  ASSERT_FALSE(v2.activeSelf());

  engine.input().KeyDown(Key::Return);
  Seconds(0.2);
  EXPECT_FALSE(v2.activeSelf()) << "only the back key";
  EXPECT_FALSE(animado.panel.isOpen);

  PressKey(Key::Escape);
  EXPECT_TRUE(v2.activeSelf());
  EXPECT_TRUE(animado.panel.isOpen);
  EXPECT_EQ(animado.respuestas.events, Events{"show"});
  // The message "show" and isOpen are there at once, but the animator needs time to reach its
  // "Open" state.
  Seconds(1);
  EXPECT_TRUE(animado.animator.IsInState("Open"));

  // Nothing closes on the back key.
  PressKey(Key::Escape);
  EXPECT_TRUE(v2.activeSelf());
  EXPECT_TRUE(animado.panel.isOpen);
}

TEST_F(BotonesKitTest, EscapeSkipsEmptyReferences) {
  SceneObject& v2 = Element("atras", canvas, {});
  // This object has no menuV2 to switch it off, so the test does it by hand.
  v2.SetActive(false);
  Panel animado = MakePanel("salir", canvas);
  const struct { bool simple, animated; } cases[] = {{true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    // Both panels are put back by hand in each pass, because whatever the previous pass opened
    // stays open.
    v2.SetActive(false);
    animado.panel.isOpen = false;
    auto& back = scene().CreateObject("back").AddComponent<ShowMenuOnBackButton>();
    if (c.animated) back.BackMenu = animado.panel;
    if (c.simple) back.BackMenuV2 = v2;
    PressKey(Key::Escape);
    EXPECT_EQ(v2.activeSelf(), c.simple);
    EXPECT_EQ(animado.panel.isOpen, c.animated);
    // A component left over from an earlier pass would also answer Escape. The first one, for
    // example, would activate the simple panel in the second case, where it must stay off.
    scene().Destroy(back.owner());
  }
}

TEST_F(BotonesKitTest, ButtonHideKeepsTheButtonInPlaceButInvisibleAndInert) {
  // Only the flag of the running platform counts: the second row runs on Android with the other
  // two flags on and stays visible. Linux has no flag here, so even with all three on nothing is
  // hidden.
  const struct {
    DevicePlatform platform;
    bool webgl, android, ios;
    bool hidden;
  } cases[] = {
      {DevicePlatform::Android, false, true, false, true}, {DevicePlatform::Android, true, false, true, false},
      {DevicePlatform::Ios, false, false, true, true},     {DevicePlatform::WebGL, true, false, false, true},
      {DevicePlatform::Linux, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(DeviceService::PlatformName(c.platform)) + " webgl " + std::to_string(c.webgl) +
                 " android " + std::to_string(c.android) + " ios " + std::to_string(c.ios));
    device().SetPlatform(c.platform);
    Button& boton = MakeButton("boton", canvas, {100, 100, 200, 80});
    Image& image = *boton.owner().GetComponent<Image>();
    // A colour other than white shows both outcomes clearly: a hidden button turns to white with
    // zero alpha, and a visible one must keep exactly this colour.
    image.color = Color::FromRgb(0x56B4E9);
    int clicks = 0;
    boton.onClick.AddListener([&] { ++clicks; });
    auto& hide = boton.owner().AddComponent<ButtonHide>();
    hide.hideWebgl = c.webgl;
    hide.hideAndroid = c.android;
    hide.hideIos = c.ios;
    // The platform and the flags are set before this step, so they are in place when the component
    // starts.
    engine.Step();
    Tap(Centre(boton));
    // The object stays active in every case, so a tap without a click means that the button itself
    // no longer answers.
    EXPECT_TRUE(boton.owner().activeSelf());
    EXPECT_EQ(clicks, c.hidden ? 0 : 1);
    EXPECT_EQ(image.color, c.hidden ? (Color{1, 1, 1, 0}) : Color::FromRgb(0x56B4E9));
    // The next pass puts its button on the same spot, so the old one has to be gone before that
    // one is tapped.
    scene().Destroy(boton.owner());
    engine.Step();
  }
}

TEST_F(BotonesKitTest, ButtonHideWithoutButtonOrImageHidesWhatThereIs) {
  device().SetPlatform(DevicePlatform::Android);
  // This object has an image but no button, and the next has neither. The component must cope with
  // each missing part and still hide the one that is there.
  SceneObject& soloImagen = Box("soloImagen", canvas, {0, 0, 10, 10});
  soloImagen.AddComponent<ButtonHide>().hideAndroid = true;
  SceneObject& nada = scene().CreateObject("nada");
  nada.AddComponent<ButtonHide>().hideAndroid = true;
  engine.Step();
  EXPECT_EQ(soloImagen.GetComponent<Image>()->color, (Color{1, 1, 1, 0}));
  EXPECT_TRUE(nada.activeSelf());
}

TEST_F(BotonesKitTest, ObjetoHideGamePlayShowsTheObjectOnlyWhereItsFlagIsOff) {
  // The rows with defaults show that every flag but the editor's starts switched on. The last two
  // rows turn on just the flag of the running platform, which is enough to hide the object.
  const struct {
    DevicePlatform platform;
    bool defaults;  // else every flag is turned off but this platform's
    bool active;
  } cases[] = {
      {DevicePlatform::Linux, true, false},   {DevicePlatform::Android, true, false},
      {DevicePlatform::Ios, true, false},     {DevicePlatform::WebGL, true, false},
      {DevicePlatform::Windows, true, false}, {DevicePlatform::OSX, true, false},
      {DevicePlatform::Editor, true, true},   {DevicePlatform::Linux, false, false},
      {DevicePlatform::Editor, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(DeviceService::PlatformName(c.platform)) + (c.defaults ? " defaults" : " only its flag"));
    device().SetPlatform(c.platform);
    SceneObject& o = scene().CreateObject("o");
    auto& h = o.AddComponent<ObjetoHideGamePlay>();
    if (!c.defaults) {
      h.OcultarPlayEditor = c.platform == DevicePlatform::Editor;
      h.OcultarAndroid = h.OcultarIos = h.OcultarWebGL = h.OcultarWindows = h.OcultarOSX = false;
      h.OcultarLinux = c.platform == DevicePlatform::Linux;
    }
    engine.Step();
    EXPECT_EQ(o.activeSelf(), c.active);
  }
  // With the Linux flag off, the object shows on Linux.
  device().SetPlatform(DevicePlatform::Linux);
  SceneObject& o = scene().CreateObject("linux");
  // The flags of the other platforms keep their defaults, which are on, and still the object
  // shows: they have no say on Linux.
  o.AddComponent<ObjetoHideGamePlay>().OcultarLinux = false;
  engine.Step();
  EXPECT_TRUE(o.activeSelf());
}

TEST_F(BotonesKitTest, OcultarEnGamePlayHidesItsObjectWhenItStarts) {
  SceneObject& guia = scene().CreateObject("guia");
  guia.AddComponent<OcultarEnGamePlay>();
  // Adding the component changes nothing yet; the object goes off in the step that starts it.
  EXPECT_TRUE(guia.activeSelf());
  engine.Step();
  EXPECT_FALSE(guia.activeSelf());
}

TEST_F(BotonesKitTest, QuitAndRateButtons) {
  SceneObject& funciones = scene().CreateObject("funciones");
  auto& juego = funciones.AddComponent<JuegoFuncionesBasicas>();
  Button& salir = MakeButton("salir", canvas, {100, 100, 200, 80});
  Button& calificar = MakeButton("calificar", canvas, {100, 300, 200, 80});
  salir.onClick.AddListener([&] { juego.OnClickCerrarJuegoQuit(); });
  calificar.onClick.AddListener([&] { juego.OnClickCerrarJuegoYCalificar(); });
  engine.Step();

  // Rating opens the store page now and quits half a second later.
  Tap(Centre(calificar));
  EXPECT_EQ(device().storePageRequests(), Events{"appstream://org.puntos.Puntos"});
  EXPECT_TRUE(capture.Contains("appstream://org.puntos.Puntos"));
  // 0.49 seconds fall just short of the half second, and 0.02 more make 0.51, just past it.
  // Together the two checks pin the delay from both sides.
  Seconds(0.49);
  EXPECT_FALSE(engine.quitRequested());
  Seconds(0.02);
  EXPECT_TRUE(engine.quitRequested());

  // The first engine already has a quit request and a store page request, so the plain quit is
  // checked on a fresh one.
  Engine otro;
  otro.scene().CreateObject("f").AddComponent<JuegoFuncionesBasicas>().OnClickCerrarJuegoQuit();
  EXPECT_TRUE(otro.quitRequested());
  EXPECT_TRUE(otro.Service<DeviceService>().storePageRequests().empty());
}

TEST_F(BotonesKitTest, QuitButtonQuitsAtOnce) {
  auto& juego = scene().CreateObject("funciones").AddComponent<JuegoFuncionesBasicas>();
  Button& salir = MakeButton("salir", canvas, {100, 100, 200, 80});
  salir.onClick.AddListener([&] { juego.OnClickCerrarJuegoQuit(); });
  Tap(Centre(salir));
  // No time passes between the tap and this check, unlike the quit after rating, which waits.
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(device().storePageRequests().empty());
}

TEST_F(BotonesKitTest, BotonBasicoLoadsTheSceneByName) {
  // Counts how often the scene is built. It stays 0 after the failed load, so registering a scene
  // does not build it.
  int builds = 0;
  engine.RegisterScene("Juego", [&](Scene& s) {
    ++builds;
    s.CreateObject("tablero");
  });
  auto& basico = scene().CreateObject("basico").AddComponent<BotonBasico>();
  Button& desconocida = MakeButton("desconocida", canvas, {100, 100, 200, 80});
  Button& jugar = MakeButton("jugar", canvas, {100, 300, 200, 80});
  desconocida.onClick.AddListener([&] { basico.cargarScena("NoExiste"); });
  jugar.onClick.AddListener([&] { basico.cargarScena("Juego"); });

  Tap(Centre(desconocida));
  EXPECT_EQ(builds, 0);
  EXPECT_TRUE(capture.Contains("NoExiste"));
  EXPECT_NE(scene().Find("basico"), nullptr) << "the scene stays";

  // This load replaces the scene that holds basico and the buttons, so those references must not
  // be used after it.
  Tap(Centre(jugar));
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(engine.sceneName(), "Juego");
  EXPECT_NE(scene().Find("tablero"), nullptr);
  EXPECT_EQ(scene().Find("basico"), nullptr);
}

TEST_F(BotonesKitTest, BotonBasicoCerrarJuegoQuits) {
  // The quit request is there without a single step in between.
  scene().CreateObject("basico").AddComponent<BotonBasico>().cerrarJuego();
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace puntos::testing
