// The element rules page played as a person plays it: two element buttons
// decide a bout, the JSON buttons switch the printed sample, and the mesh
// switch hides and shows the figures while the speed button changes how
// fast they move.
#include <gtest/gtest.h>

#include "Tavix/elementos/ocultarMeshRenderYSkinedMesh.h"
#include "app/Screens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {
namespace {

// Opens the gallery's element page in a fresh engine for each test and works it only through taps
// at the centres of its buttons. Results are then read back from what the page holds: row texts,
// log lines, enabled renderers and images, and animator speeds. Objects are found by path, with
// this prefix for the page's rows, while the figures sit outside the canvas under their own root.
constexpr const char* kPagina = "Canvas/Columna/Pagina/";

class GaleriaElementosTest : public ::testing::Test {
 protected:
  GaleriaElementosTest() : capture(engine.logger()) {
    engine.SetScreenSize({540, 960});
    std::string error;
    EXPECT_TRUE(OpenScreen(engine, "galeria:elementos", error)) << error;
    engine.Advance(0.1);
  }
  // The body runs before the members are destroyed, so the page's objects go while the engine and
  // the log capture still exist.
  ~GaleriaElementosTest() override { engine.scene().Clear(); }

  // Taps the centre of the page's object `nombre`, which must be what the
  // pointer reaches there.
  void Tocar(const std::string& nombre) {
    SceneObject* o = engine.scene().Find(kPagina + nombre);
    ASSERT_NE(o, nullptr) << nombre;
    const Vec2 punto = o->GetComponent<RectTransform>()->rect().center();
    Vec2 mundo;
    // The ray may hit a child such as a label, so the walk climbs until it meets the wanted
    // object. If something else covers the button, the climb ends at that object's root and the
    // check below fails. That failure leaves only this helper, and the calling test goes on.
    SceneObject* arriba = UiRaycaster().Raycast(engine, punto, mundo);
    while (arriba && arriba != o && arriba->transform().parent()) arriba = &arriba->transform().parent()->owner();
    ASSERT_EQ(arriba, o) << "tapping " << nombre;
    engine.input().Tap(punto, 1);
    engine.Advance(0.1);
  }
  // A missing row gives a readable placeholder instead of a null access, and it then shows in the
  // failure message.
  std::string Texto(const std::string& fila) {
    SceneObject* o = engine.scene().Find(kPagina + fila + "/Texto");
    return o ? o->GetComponent<Text>()->text : "(no " + fila + ")";
  }
  int Encendidos() {
    int n = 0;
    for (auto* r : engine.scene().Find("Figuras")->GetComponentsInChildren<Renderer>(true)) n += r->enabled();
    return n;
  }
  int ImagenesVisibles() {
    int n = 0;
    // The row's own Image is its background, not a figure, so it is left out of the count.
    for (auto* i : engine.scene().Find(std::string(kPagina) + "Fila6")->GetComponentsInChildren<Image>())
      n += i->enabled() && &i->owner() != engine.scene().Find(std::string(kPagina) + "Fila6");
    return n;
  }

  Engine engine;
  LogCapture capture;
};

TEST_F(GaleriaElementosTest, TwoElementButtonsDecideABoutByTheRules) {
  // The advantage is seen from the first element: agua against planta gives -1, and the log line
  // then names planta as the winner.
  const struct {
    const char *a, *b, *ventaja, *linea;
  } casos[] = {
      {"agua", "planta", "(VentajaA -1)", "planta Vence A agua"},
      {"agua", "fuego", "(VentajaA 1)", "agua Vence A fuego"},
      {"planta", "planta", "(VentajaA 0)", "planta Neutral planta"},
  };
  for (const auto& c : casos) {
    Tocar(std::string("Fila2/") + c.a + "/Boton");
    // From the second case on, the row held a finished bout, so the first tap must also clear the
    // old result.
    EXPECT_EQ(Texto("Fila3").find("VentajaA"), std::string::npos) << "waits for the second element";
    Tocar(std::string("Fila2/") + c.b + "/Boton");
    EXPECT_NE(Texto("Fila3").find(c.ventaja), std::string::npos) << c.a << " vs " << c.b << ": " << Texto("Fila3");
    EXPECT_EQ(capture.Count(c.linea), 1);
  }
}

TEST_F(GaleriaElementosTest, TheJsonButtonsPrintEachSampleAPieceALine) {
  Tocar("Fila4/Boton2");
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with a brace on its own line.
  EXPECT_EQ(Texto("Fila5").rfind("}\n", 0), 0u) << Texto("Fila5");
  Tocar("Fila4/Boton1");
  EXPECT_NE(Texto("Fila5").find("\"monedas\":150}"), std::string::npos);
}

TEST_F(GaleriaElementosTest, TheMeshSwitchHidesAndShowsTheFiguresAndSpeedMovesThemFaster) {
  EXPECT_EQ(Encendidos(), 6);
  EXPECT_EQ(ImagenesVisibles(), 6);
  Tocar("Fila7/Boton2");
  EXPECT_EQ(Encendidos(), 0);
  EXPECT_EQ(ImagenesVisibles(), 0);
  // The switch turns off drawing, not the objects, which stay active.
  EXPECT_TRUE(engine.scene().Find("Figuras/agua")->activeInHierarchy()) << "the figures keep running";
  Tocar("Fila7/Boton1");
  EXPECT_EQ(Encendidos(), 6);
  EXPECT_EQ(ImagenesVisibles(), 6);

  Tocar("Fila7/Boton3");  // x2
  for (auto* a : engine.scene().Find("Figuras")->GetComponentsInChildren<Animator>()) EXPECT_FLOAT_EQ(a->speed, 2);
  EXPECT_NE(Texto("Fila8").find("2.0"), std::string::npos) << Texto("Fila8");
}

}  // namespace
}  // namespace puntos
