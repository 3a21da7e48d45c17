// The loading screen PantallaCarga: its steps in time, its label format, the
// continue button.

#include <cmath>
#include <limits>

#include "Tavix/ui/PantallaCarga.h"
#include "tests/tavix/ui/PanelFixture.h"

namespace puntos::testing {
namespace {

TEST(FormatoPorcentaje, AtLeastTwoDigitsNoDecimalsThenPercent) {
  const struct {
    float valor;
    const char* texto;
  } cases[] = {
      {0, "00%"},    {4, "04%"},         {52, "52%"},   {100, "100%"},   {4.0000005f, "04%"}, {3.5f, "04%"},
      {4.4f, "04%"}, {95.99999f, "96%"}, {0.4f, "00%"}, {1234, "1234%"}, {-4, "-04%"},        {-0.4f, "00%"},
  };
  for (const auto& c : cases) EXPECT_EQ(PantallaCarga::formatoPorcentaje(c.valor), c.texto) << c.valor;
}

class PantallaCargaTest : public PanelTest {
 protected:
  PantallaCargaTest() {
    barra.fillMethod = FillMethod::Horizontal;
    carga.CargandoImage = barra;
    carga.PorcentajeText = etiqueta;
    carga.ContinuarButton = continuar;
    continuar.onClick.AddListener([this] { carga.OnClickContinuar(); });
  }

  struct Paso {
    double time;
    std::string label;
  };
  // Runs frames until `until`, noting each label change and when the
  // continue button became interactable.
  std::vector<Paso> Run(double until, double* enabledAt = nullptr) {
    std::vector<Paso> pasos;
    std::string last = etiqueta.text;
    auto note = [&] {
      if (etiqueta.text != last) pasos.push_back({engine.time(), last = etiqueta.text});
      if (enabledAt && *enabledAt < 0 && continuar.interactable) *enabledAt = engine.time();
    };
    if (engine.frameCount() == 0) {
      engine.Step();  // time 0: the screen starts
      note();
    }
    while (engine.time() < until - 1e-9) {
      Frames(1);
      note();
    }
    return pasos;
  }

  SceneObject& screen = Element("carga", canvas, {});
  Respuestas& respuestas = screen.AddComponent<Respuestas>(true);
  Image& barra = *Box("barra", screen, {40, 400, 460, 40}).GetComponent<Image>();
  Text& etiqueta = Element("porcentaje", screen, At({40, 460, 460, 40})).AddComponent<Text>();
  Button& continuar = MakeButton("continuar", screen, {170, 600, 200, 80});
  PantallaCarga& carga = screen.AddComponent<PantallaCarga>();
};

// The bar fills at one bar per second whatever the duration; the duration
// sets the size and the number of the steps.
TEST_F(PantallaCargaTest, StepsInTimeForEachDuration) {
  engine.Step();  // the screen starts
  for (float duracion : {1.2f, 3.0f, 0.6f}) {
    const int pasosEsperados = static_cast<int>(std::lround(30 / duracion));
    SCOPED_TRACE(duracion);
    carga.duracion = duracion;
    const double start = engine.time();
    carga.MostrarCarga();
    etiqueta.text.clear();
    double enabledAt = -1;
    const std::vector<Paso> pasos = Run(start + 1.2, &enabledAt);
    EXPECT_FLOAT_EQ(carga.frecuencia, duracion / 30);
    ASSERT_EQ(static_cast<int>(pasos.size()), pasosEsperados);
    for (int k = 0; k < pasosEsperados; ++k) {
      const float pct = 100.f * static_cast<float>(k + 1) * duracion / 30;
      EXPECT_EQ(pasos[k].label, PantallaCarga::formatoPorcentaje(pct)) << "step " << k;
      // Asked between frames, the first step comes with the next frame; the
      // others every step from the asking.
      const double due = k == 0 ? 1.0 / kFps : k * static_cast<double>(duracion) / 30;
      EXPECT_NEAR(pasos[k].time - start, due, 1e-6) << "step " << k;
    }
    EXPECT_EQ(pasos.back().label, "100%");
    EXPECT_NEAR(barra.fillAmount(), 1, 1e-5);
    EXPECT_NEAR(enabledAt - start, 1.0, 1e-6) << "the call after the full bar enables continue";
    EXPECT_FALSE(carga.IsInvoking("cargando"));
  }
}

TEST_F(PantallaCargaTest, DefaultDurationShowsFourPerCentSteps) {
  const std::vector<Paso> pasos = Run(1.2);
  ASSERT_EQ(pasos.size(), 25u);
  EXPECT_EQ(pasos[0].label, "04%");
  EXPECT_EQ(pasos[1].label, "08%");
  EXPECT_EQ(pasos[12].label, "52%");
  EXPECT_EQ(pasos[23].label, "96%");
  EXPECT_EQ(pasos[24].label, "100%");
  EXPECT_NEAR(pasos[24].time, 0.96, 1e-6);
}

TEST_F(PantallaCargaTest, ContinueAfterTheFullBarClosesTheScreen) {
  Run(0.9);
  Tap(Centre(continuar));
  EXPECT_TRUE(respuestas.events.empty()) << "the button is not interactable before the bar is full";
  Run(1.05);
  ASSERT_TRUE(continuar.interactable);
  Tap(Centre(continuar));
  EXPECT_EQ(respuestas.events, std::vector<std::string>{"hideMenu"});
}

TEST_F(PantallaCargaTest, ContinueBeforeTheFullBarStopsItWhereItIs) {
  Run(0.5);
  carga.OnClickContinuar();
  EXPECT_EQ(respuestas.events, std::vector<std::string>{"hideMenu"});
  const float fill = barra.fillAmount();
  const std::string label = etiqueta.text;
  Run(2);
  EXPECT_EQ(barra.fillAmount(), fill);
  EXPECT_EQ(etiqueta.text, label);
  EXPECT_FALSE(continuar.interactable);
}

TEST_F(PantallaCargaTest, RestartWhileFillingStartsAgainWithASingleCall) {
  Run(1.05);
  ASSERT_TRUE(continuar.interactable);
  carga.MostrarCarga();
  EXPECT_FALSE(continuar.interactable);
  EXPECT_EQ(barra.fillAmount(), 0);
  EXPECT_EQ(etiqueta.text, "100%") << "MostrarCarga does not write the label";
  Run(1.05 + 0.5);
  ASSERT_EQ(etiqueta.text, "52%");
  carga.MostrarCarga();
  // Asked between frames: the first step comes with the next frame, then at
  // +0.04, +0.08, ... +0.20: six steps. A second call left running would
  // double them.
  const double restart = engine.time();
  Run(restart + 0.2);
  EXPECT_EQ(etiqueta.text, "24%");
  double enabledAt = -1;
  Run(restart + 1.1, &enabledAt);
  EXPECT_NEAR(enabledAt - restart, 1.0, 1e-6);
}

// A duration that gives no positive step would never fill the bar.
TEST_F(PantallaCargaTest, ADurationWithoutStepShowsTheBarFull) {
  for (float duracion : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(duracion);
    capture.Clear();
    carga.duracion = duracion;
    carga.MostrarCarga();
    EXPECT_FLOAT_EQ(barra.fillAmount(), 1);
    EXPECT_EQ(etiqueta.text, "100%");
    EXPECT_TRUE(continuar.interactable);
    EXPECT_FALSE(carga.IsInvoking("cargando"));
    EXPECT_TRUE(capture.Contains("PantallaCarga"));
  }
}

TEST_F(PantallaCargaTest, WithoutABarTheContinueButtonIsEnabled) {
  carga.CargandoImage = nullptr;
  Run(0.1);
  EXPECT_TRUE(continuar.interactable);
  EXPECT_FALSE(carga.IsInvoking("cargando"));
}

}  // namespace
}  // namespace puntos::testing
