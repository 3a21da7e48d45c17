// The kit gallery as a person uses it: the index lists every page, a card
// opens its page, the back button and Escape return to the index, and every
// page builds and runs without an error.
#include <gtest/gtest.h>

#include "app/Screens.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {
namespace {

class GaleriaTest : public ::testing::Test {
 protected:
  GaleriaTest() {
    engine.SetScreenSize({540, 960});
    anterior = engine.logger().SetSink([this](LogLevel nivel, std::string_view linea) {
      if (nivel == LogLevel::Error) errores.emplace_back(linea);
    });
  }
  // The pages' log views chain to this sink: they go before it does.
  ~GaleriaTest() override {
    engine.scene().Clear();
    engine.logger().SetSink(anterior);
  }

  void Abrir(const std::string& pantalla) {
    std::string error;
    ASSERT_TRUE(OpenScreen(engine, pantalla, error)) << error;
    engine.Advance(0.1);
  }

  // Taps the centre of the object named `nombre`, which must be what the
  // pointer reaches there.
  void Tocar(const std::string& nombre) {
    SceneObject* o = engine.scene().Find(nombre);
    ASSERT_NE(o, nullptr) << nombre;
    const Vec2 punto = o->GetComponent<RectTransform>()->rect().center();
    Vec2 mundo;
    SceneObject* arriba = UiRaycaster().Raycast(engine, punto, mundo);
    // A label inside the button passes the tap up to it.
    while (arriba && arriba != o && arriba->transform().parent()) arriba = &arriba->transform().parent()->owner();
    ASSERT_EQ(arriba, o) << "tapping " << nombre;
    engine.input().Tap(punto, 1);
    engine.Advance(0.1);
  }

  void Escape() {
    engine.input().KeyDown(Key::Escape);
    engine.Step();
    engine.input().KeyUp(Key::Escape);
    engine.Advance(0.1);
  }

  Engine engine;
  Logger::Sink anterior;
  std::vector<std::string> errores;
};

TEST_F(GaleriaTest, EveryPageOpensFromItsCardAndReturns) {
  ASSERT_FALSE(PaginasGaleria().empty());
  Abrir("galeria");
  for (const EntradaGaleria* p : PaginasGaleria()) {
    SCOPED_TRACE(p->nombre);
    Tocar(p->nombre);
    EXPECT_EQ(engine.sceneName(), "galeria/" + p->nombre);
    Tocar("Volver");
  }
  EXPECT_EQ(engine.sceneName(), "galeria/indice");
}

TEST_F(GaleriaTest, EscapeGoesBackToTheIndexThenCloses) {
  const std::string pagina = PaginasGaleria().front()->nombre;
  Abrir("galeria:" + pagina);
  EXPECT_NE(engine.scene().Find("Volver"), nullptr);
  Escape();
  EXPECT_EQ(engine.sceneName(), "galeria/indice");
  EXPECT_FALSE(engine.quitRequested());
  Escape();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(GaleriaTest, EveryPageRunsWithoutErrors) {
  for (const EntradaGaleria* p : PaginasGaleria()) {
    SCOPED_TRACE(p->nombre);
    errores.clear();
    Abrir("galeria:" + p->nombre);
    engine.Advance(2);
    for (const std::string& l : errores) ADD_FAILURE() << l;
  }
}

TEST_F(GaleriaTest, AnUnknownPageIsRefusedWithThePagesThereAre) {
  std::string error;
  EXPECT_FALSE(OpenScreen(engine, "galeria:nada", error));
  EXPECT_NE(error.find("no page \"nada\""), std::string::npos) << error;
  EXPECT_NE(error.find(PaginasGaleria().front()->nombre), std::string::npos) << error;
}

TEST(EnvolverTexto, CutsAtSpacesOrInsideLongWords) {
  struct Caso {
    const char* texto;
    std::size_t columnas;
    const char* esperado;
  };
  const Caso casos[] = {
      {"corto", 10, "corto"},
      {"uno dos tres", 7, "uno dos\ntres"},
      {"abcdefghij", 4, "abcd\nefgh\nij"},
      {"a\nbcdef", 3, "a\nbcd\nef"},
      {"ñañañaña", 4, "ñaña\nñaña"},  // characters, not bytes
      {"", 5, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(EnvolverTexto(c.texto, c.columnas), c.esperado) << c.texto;
}

}  // namespace
}  // namespace puntos
