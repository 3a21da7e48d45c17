// The end screen (UiFinJuego) and the in-match display (UiJuegoPuntosYRayas).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/UiFinJuego.h"
#include "game/UiJuegoPuntosYRayas.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// Counts the "hideMenu" its panel object receives, as the kit's panel would answer it.
class PanelEspia : public ComponentOf<PanelEspia> {
 public:
  // Binds the message name to the method, so a "hideMenu" received here raises cerrado by one.
  PanelEspia() { receive("hideMenu", &PanelEspia::hideMenu); }
  void hideMenu() { ++cerrado; }
  int cerrado = 0;
};

class UiFinJuegoTest : public EngineTest {
 protected:
  // The spy and UiFinJuego sit on the same object, so a "hideMenu" sent to the panel reaches the
  // counter. The animator is on a child and is linked by reference.
  UiFinJuegoTest() {
    SceneObject& panel = scene().CreateObject("FinJuego");
    espia = &panel.AddComponent<PanelEspia>();
    fin = &panel.AddComponent<UiFinJuego>();
    auto label = [&](const char* nombre) -> Ref<Text> {
      return scene().CreateObject(nombre, &panel).AddComponent<Text>();
    };
    fin->VictoriaDerrotaText = label("Titulo");
    fin->SiguienteDesafio = scene().CreateObject("Siguiente", &panel).AddComponent<Button>();
    fin->TiempoText = label("Tiempo");
    fin->MejorComboText = label("MejorCombo");
    fin->PuntosText = label("Puntos");
    fin->EfectividadText = label("Efectividad");
    fin->NivelText = label("Nivel");
    fin->DineroText = label("Dinero");
    fin->Estrella1 = scene().CreateObject("Estrella1", &panel);
    fin->Estrella2 = scene().CreateObject("Estrella2", &panel);
    fin->Estrella3 = scene().CreateObject("Estrella3", &panel);
    SceneObject& anim = scene().CreateObject("Animacion", &panel);
    animador = &anim.AddComponent<Animator>();
    animador->AddState("Quieto");
    animador->AddState(UiFinJuego::kEstadoEstrellas);
    fin->AnimacionEstrellas = *animador;
    engine.Step();
  }
  // One character per star, first to third: "110" means the first two are active and the third is
  // not.
  std::string Encendidas() const {
    std::string s;
    for (const auto* e : {&fin->Estrella1, &fin->Estrella2, &fin->Estrella3}) s += (*e)->activeSelf() ? '1' : '0';
    return s;
  }

  PanelEspia* espia = nullptr;
  UiFinJuego* fin = nullptr;
  Animator* animador = nullptr;
};

// The cases run on one panel, so 0 after 3 also shows that lit stars go out. The values 4 and -1
// light none, yet EstrellasTotal keeps the number as given.
TEST_F(UiFinJuegoTest, EstrellasEnciendeLasPrimerasYReproduceLaAnimacion) {
  const struct {
    int n;
    const char* encendidas;
  } casos[] = {{3, "111"}, {0, "000"}, {2, "110"}, {1, "100"}, {4, "000"}, {-1, "000"}};
  for (const auto& c : casos) {
    // Without leaving the star state first, the check below could pass on the state left by the
    // previous case.
    animador->Play("Quieto");
    capture.Clear();
    fin->setEstrellas(c.n);
    EXPECT_EQ(fin->EstrellasTotal, c.n);
    EXPECT_EQ(Encendidas(), c.encendidas) << c.n;
    EXPECT_TRUE(animador->IsInState(UiFinJuego::kEstadoEstrellas)) << c.n;
    EXPECT_TRUE(capture.Contains("EstrellasTotal " + std::to_string(c.n)));
  }
}

TEST_F(UiFinJuegoTest, EfectoEstrellasRepiteLasEstrellasPuestas) {
  fin->setEstrellas(2);
  // These two changes turn "110" into "011", so EfectoEstrellas has to rebuild the pattern from
  // the stored total of 2.
  fin->Estrella1->SetActive(false);
  fin->Estrella3->SetActive(true);
  animador->Play("Quieto");
  fin->EfectoEstrellas();
  EXPECT_EQ(Encendidas(), "110");
  EXPECT_EQ(fin->EstrellasTotal, 2);
  EXPECT_TRUE(animador->IsInState(UiFinJuego::kEstadoEstrellas));
}

TEST_F(UiFinJuegoTest, LosCamposLlenanSusEtiquetas) {
  fin->setVictoriaDerrota("Victoria!!\n3");
  EXPECT_EQ(fin->getVictoriaDerrota(), "Victoria!!\n3");
  fin->setNivel("");
  // 187.6 seconds is 3 minutes and 7.6 seconds, with the fraction cut rather than rounded up to
  // 08. 0.64f is stored slightly below 0.64, so truncating a double product would give 63% instead
  // of 64%.
  fin->MostrarDatos(187.6, 4, 16, 0.64f, 2);
  EXPECT_EQ(fin->TiempoText->text, "00:03:07");
  EXPECT_EQ(fin->MejorComboText->text, "4");
  EXPECT_EQ(fin->PuntosText->text, "16");
  EXPECT_EQ(fin->EfectividadText->text, "64%");
  EXPECT_EQ(fin->DineroText->text, "2");
  EXPECT_EQ(fin->NivelText->text, "");
}

// No label, button, star or animator is assigned here, so each call has to cope with missing
// references; the star total is recorded all the same.
TEST_F(UiFinJuegoTest, SinEtiquetasNoFalla) {
  UiFinJuego& vacio = scene().CreateObject("Vacio").AddComponent<UiFinJuego>();
  vacio.MostrarDatos(5, 1, 1, 1, 1);
  vacio.setVictoriaDerrota("x");
  vacio.setEstrellas(3);
  vacio.OcultarSiguienteDesafio();
  EXPECT_EQ(vacio.getVictoriaDerrota(), "");
  EXPECT_EQ(vacio.EstrellasTotal, 3);
}

TEST_F(UiFinJuegoTest, SiguienteDesafioYCierreDelPanel) {
  // Hiding comes first, so the later check shows that MostrarSiguienteDesafio really turns the
  // button's object back on.
  fin->OcultarSiguienteDesafio();
  EXPECT_FALSE(fin->SiguienteDesafio->owner().activeSelf());
  fin->MostrarSiguienteDesafio();
  EXPECT_TRUE(fin->SiguienteDesafio->owner().activeSelf());
  fin->OcultarMenu();
  EXPECT_EQ(espia->cerrado, 1);
}

class UiJuegoTest : public EngineTest {
 protected:
  UiJuegoTest() {
    SceneObject& o = scene().CreateObject("Juego");
    ui = &o.AddComponent<UiJuegoPuntosYRayas>();
    auto label = [&](const char* nombre) -> Ref<Text> {
      // Labels start as "?", so an expected empty text shows that the seat was cleared, not just
      // left untouched.
      return scene().CreateObject(nombre, &o).AddComponent<Text>("?");
    };
    ui->PuntosJugador1Text = label("P1");
    ui->PuntosJugador2Text = label("P2");
    ui->PuntosJugador3Text = label("P3");
    ui->PuntosJugador4Text = label("P4");
    ui->ComboText = label("Combo");
  }
  std::array<std::string, 5> Textos() const {
    return {ui->getPuntosJugador1(), ui->getPuntosJugador2(), ui->getPuntosJugador3(), ui->getPuntosJugador4(),
            ui->getCombo()};
  }
  UiJuegoPuntosYRayas* ui = nullptr;
};

TEST_F(UiJuegoTest, ActualizarSegunLosAsientos) {
  // Scores are padded to two digits but not cut: 7 gives "07" and 100 stays "100". limite is the
  // number of seats shown, so {7, 12, 5, 5} with 2 fills two labels and ignores both fives.
  const struct {
    std::array<int, 4> puntos;
    int limite, combo;
    std::array<std::string, 5> textos;
  } casos[] = {
      {{0, 0, 0, 0}, 2, 0, {"00", "00", "", "", "x00"}},
      {{7, 12, 5, 5}, 2, 3, {"07", "12", "", "", "x03"}},  // seats 3 and 4 stay empty with two seats
      {{1, 2, 3, 0}, 3, 1, {"01", "02", "03", "", "x01"}},
      {{100, 2, 3, 4}, 4, 12, {"100", "02", "03", "04", "x12"}},
      {{100, 3, 3, 4}, 4, 0, {"100", "03", "03", "04", "x00"}},  // the run over: hidden again
  };
  for (const auto& c : casos) {
    ui->Actualizar(c.puntos, c.limite, c.combo);
    EXPECT_EQ(Textos(), c.textos) << c.limite;
    // The text is written even while the label is hidden: a combo of 0 gives "x00" with the
    // component disabled.
    EXPECT_EQ(ui->ComboText->enabled(), c.combo > 0) << "the combo label shows only during a run, " << c.combo;
  }
}

TEST_F(UiJuegoTest, PropiedadesLeenYEscribenLasEtiquetas) {
  ui->setCombo("x05");
  ui->setPuntosJugador3("09");
  EXPECT_EQ(ui->ComboText->text, "x05");
  EXPECT_EQ(ui->getPuntosJugador3(), "09");
  // From here the setter has no label to write to, and the getter must answer with an empty
  // string.
  ui->PuntosJugador4Text.Reset();
  ui->setPuntosJugador4("01");  // absent label: skipped
  EXPECT_EQ(ui->getPuntosJugador4(), "");
}

}  // namespace
}  // namespace puntos::testing
