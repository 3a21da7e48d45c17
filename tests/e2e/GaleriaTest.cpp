// The kit gallery as a person uses it: the index lists every page, a card
// opens its page, the back button and Escape return to the index, and every
// page builds and runs without an error.
#include <gtest/gtest.h>

#include "Tavix/progreso/juegoConEnergia.h"
#include "Tavix/progreso/personajeConNiveles.h"
#include "Tavix/progreso/torneoTavix.h"
#include "app/Screens.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/services/Calendar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {
namespace {

// A manual wall clock that moves with the engine's manual clock from a fixed
// moment: the energy page's countdown reads the time the test advanced,
// however slowly a loaded machine runs the frames.
class RelojDelMotor final : public WallClock {
 public:
  explicit RelojDelMotor(const Clock& motor) : motor_(motor) {}
  UtcTime Now() const override {
    return kInicio + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(motor_.Now()));
  }
  std::chrono::seconds UtcOffset(UtcTime) const override { return std::chrono::seconds{0}; }
  const Culture& culture() const override { return culture_; }

 private:
  static constexpr UtcTime kInicio = std::chrono::sys_days{std::chrono::year{2026} / 12 / 1};
  const Clock& motor_;
  Culture culture_ = Culture::UnitedStates();
};

class GaleriaTest : public ::testing::Test {
 protected:
  GaleriaTest() {
    engine.Service<Calendar>().SetClock(std::make_unique<RelojDelMotor>(engine.clock()));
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
    Tocar("Canvas/Columna/Volver");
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

// The progress pages' buttons reach their components: what a person sees
// change when pressing them.
TEST_F(GaleriaTest, TheProgressPagesButtonsDriveTheirComponents) {
  Abrir("galeria:habilidades");
  Tocar("Canvas/Columna/Pagina/Fila2/Boton2");  // upgrade fuego: unlocks it first
  Tocar("Canvas/Columna/Pagina/Fila2/Boton2");
  EXPECT_EQ(engine.preferences().GetString("habilidadesOfflineV5Galeria"), "fuego-2|;");

  Abrir("galeria:energia");
  auto* energia = engine.scene().FindComponent<juegoConEnergia>();
  ASSERT_NE(energia, nullptr);
  EXPECT_EQ(energia->getEnergiaActual(), 5);
  Tocar("Canvas/Columna/Pagina/Fila2/Boton1");  // consume
  EXPECT_EQ(energia->getEnergiaActual(), 4);
  engine.Advance(1.5);
  EXPECT_EQ(energia->textoEspera->text, "00:00:19");
  Tocar("Canvas/Columna/Pagina/Fila3/Boton1");  // restart 3 h later: a new start, caught up
  energia = engine.scene().FindComponent<juegoConEnergia>();
  EXPECT_EQ(energia->getEnergiaActual(), 5);
  Tocar("Canvas/Columna/Pagina/Fila3/Boton3");  // back to the unmoved clock

  Abrir("galeria:niveles");
  auto* niveles = engine.scene().FindComponent<personajeConNiveles>();
  ASSERT_NE(niveles, nullptr);
  Tocar("Canvas/Columna/Pagina/Fila2/Boton2");  // +250 XP
  EXPECT_EQ(niveles->v_nivelActual, 1);
  engine.Advance(1.1);
  EXPECT_EQ(niveles->v_nivelActual, 2);

  Abrir("galeria:torneo");
  auto* torneo = engine.scene().FindComponent<torneoTavix>();
  ASSERT_NE(torneo, nullptr);
  Tocar("Canvas/Columna/Pagina/Fila2/Boton1");  // play a round
  EXPECT_GT(torneo->progresoActual, 0);
  Tocar("Canvas/Columna/Pagina/Fila3/Boton1");  // a name holding "+": refused
  EXPECT_EQ(torneo->nombre, "Liga1");
  Tocar("Canvas/Columna/Pagina/Fila4/Boton1");  // store the text
  EXPECT_EQ(engine.preferences().GetString("galeriaTorneoTexto"), "Liga1+5+1-100*2-50*+jugador1-jugador2-");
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
