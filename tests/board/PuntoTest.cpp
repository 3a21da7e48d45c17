/*
 * Tests the view of one board cell, the touch zones that feed it and a hover preview. The cell
 * tests work on a copy of the template outside any board and compare three things after each call:
 * the record's text, the looks switched on and the journal of effect calls. The touch tests build
 * a whole board and press zones, reading from the journal which requests reached the board. The
 * preview tests move the mouse and step the engine in tenths of a second, so they depend on the
 * exact order of frames.
 */
#include "board/Punto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/AdaptadorPuntoDemontajeAPunto.h"
#include "board/SensorPreview.h"
#include "tests/board/EscenaTablero.h"

namespace puntos::testing {
namespace {

using Ids = std::vector<std::string>;

// One cell view made from the template, outside any board.
class PuntoTest : public EscenaTablero {
 protected:
  // The template is copied, so no test alters the looks of the original. Hiding every look here
  // gives each test a start with nothing switched on, which the checks on the lit looks rely on.
  PuntoTest() {
    SceneObject& copia = scene().Instantiate(*plantilla);
    copia.SetActive(true);
    punto = copia.GetComponent<Punto>();
    punto->ocultarVisual();
  }
  Punto* punto;
};

TEST_F(PuntoTest, BarsAndFaceAreSizedToTheSpacing) {
  struct Case {
    float sx, sy;
    Vec3 ladoScale, ladoPos, arribaScale, arribaPos, caraScale, caraPos;
  };
  // Bars and face are half a unit shorter than the spacing and sit at its midpoint. With spacing 3
  // by 2, Lado is 3 - 0.5 = 2.5 long and centred at 1.5, and Arriba is 1.5 long and centred at 1.
  for (const Case& c : std::vector<Case>{
           {7, 7, {6.5f, 1, 1}, {3.5f, 0, 0}, {1, 6.5f, 1}, {0, 3.5f, 0}, {6.5f, 6.5f, 1}, {3.5f, 3.5f, 0}},
           {2.8f, 2.8f, {2.3f, 1, 1}, {1.4f, 0, 0}, {1, 2.3f, 1}, {0, 1.4f, 0}, {2.3f, 2.3f, 1}, {1.4f, 1.4f, 0}},
           {3, 2, {2.5f, 1, 1}, {1.5f, 0, 0}, {1, 1.5f, 1}, {0, 1, 0}, {2.5f, 1.5f, 1}, {1.5f, 1, 0}},
       }) {
    SCOPED_TRACE(c.sx);
    // ActualizarBarras leaves the depth scale of the face alone, so it is set to the 1 that the
    // table expects.
    punto->Completo->transform().localScale.z = 1;
    punto->EscalaX = c.sx;
    punto->EscalaY = c.sy;
    punto->ActualizarBarras();
    auto near = [](Vec3 a, Vec3 b) {
      return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) < 1e-5;
    };
    EXPECT_TRUE(near(punto->Lado->transform().localScale, c.ladoScale));
    EXPECT_TRUE(near(punto->Lado->transform().localPosition, c.ladoPos));
    EXPECT_TRUE(near(punto->Arriba->transform().localScale, c.arribaScale));
    EXPECT_TRUE(near(punto->Arriba->transform().localPosition, c.arribaPos));
    EXPECT_TRUE(near(punto->Completo->transform().localScale, c.caraScale));
    EXPECT_TRUE(near(punto->Completo->transform().localPosition, c.caraPos));
  }
  // The face keeps its own depth scale.
  punto->Completo->transform().localScale.z = 3;
  punto->ActualizarBarras();
  EXPECT_EQ(punto->Completo->transform().localScale.z, 3);
}

TEST_F(PuntoTest, ShowingAnOwnerSwitchesOnItsLookAndStartsItsEffect) {
  enum Op { Lado, Arriba, Caja };
  struct Case {
    Op op;
    std::string id;
    Ids on;  // looks switched on afterwards
    Journal effects;
    bool missing;  // "Id no encontrado " logged
  };
  // An id with a look of its own switches on that look; an unknown or empty one falls back to look
  // "0" and is logged, yet the record still keeps the id as given. Look "5000" is known but starts
  // no effect. A box stops its effect before starting it, while a line only starts it.
  for (const Case& c : std::vector<Case>{
           {Lado, "1", {"1"}, {"0,0 Lado_1.activarEfecto 5"}, false},
           {Lado, "5000", {"5000"}, {}, false},
           {Lado, "9", {"0"}, {}, true},
           {Arriba, "3", {"3"}, {"0,0 Arriba_3.activarEfecto 5"}, false},
           {Arriba, "", {"0"}, {}, true},
           {Caja, "2", {"2"}, {"0,0 Completo_2.desActivarEfecto", "0,0 Completo_2.activarEfecto 7"}, false},
           {Caja, "5000", {"5000"}, {}, false},
           {Caja, "7", {"0"}, {}, true},
       }) {
    SCOPED_TRACE(std::to_string(c.op) + " " + c.id);
    // One cell serves all rows, so looks and record are reset first. The journal and the log are
    // cleared after that, so that only the call under test can add entries to them.
    punto->ocultarVisual();
    *punto->PuntoDatosLocal = PuntoDatos();
    journal.clear();
    capture.Clear();
    const std::vector<Ref<SceneObject>>* looks = nullptr;
    switch (c.op) {
      case Lado:
        punto->LadoCompleto(c.id);
        EXPECT_EQ(punto->PuntoDatosLocal->LadoEstaCompleto, c.id);
        looks = &punto->VisualLado;
        break;
      case Arriba:
        punto->ArribaCompleto(c.id);
        EXPECT_EQ(punto->PuntoDatosLocal->ArribaEstaCompleto, c.id);
        looks = &punto->VisualArriba;
        break;
      case Caja:
        punto->PuntoCompleto(c.id);
        EXPECT_EQ(punto->EstaPuntoCompleto(), c.id);
        looks = &punto->VisualCompleto;
        break;
    }
    EXPECT_EQ(Encendidos(*looks), c.on);
    // The other lists are untouched.
    const int lists = !Encendidos(punto->VisualLado).empty() + !Encendidos(punto->VisualArriba).empty() +
                      !Encendidos(punto->VisualCompleto).empty();
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(journal, c.effects);
    EXPECT_EQ(capture.Count("Id no encontrado " + c.id), c.missing ? 1 : 0);
    EXPECT_EQ(capture.Lines().size(), c.missing ? 1u : 0u);  // no "no receiver" lines either
  }
}

TEST_F(PuntoTest, TheBoxFaceShowsOnlyItsLatestSkin) {
  // The face is not reset between sequences, so the first id of a sequence must also put out the
  // look left by the one before. The id "nada" has no look and ends as "0".
  for (const Ids& sequence : std::vector<Ids>{{"1", "2"}, {"2", "5000", "0"}, {"3", "nada"}}) {
    for (const std::string& id : sequence) punto->PuntoCompleto(id);
    const std::string last = sequence.back() == "nada" ? "0" : sequence.back();
    EXPECT_EQ(Encendidos(punto->VisualCompleto), (Ids{last}));
  }
}

TEST_F(PuntoTest, ACopyHasARecordOfItsOwnAndListsTheTemplateSkins) {
  Punto& molde = *plantilla->GetComponent<Punto>();
  molde.PuntoDatosLocal->LadoEstaCompleto = "1";
  SceneObject& otra = scene().Instantiate(*plantilla);
  Punto& copia = *otra.GetComponent<Punto>();
  // The pointers themselves are compared: sharing a record would let the "1" written to the
  // template show up in its copies.
  EXPECT_NE(copia.PuntoDatosLocal, molde.PuntoDatosLocal);
  EXPECT_NE(copia.PuntoDatosLocal, punto->PuntoDatosLocal);
  EXPECT_FALSE(copia.EstaLadoActivo());
  EXPECT_EQ(copia.SkinVisualDisponible(), kSkins);
  EXPECT_EQ(molde.SkinVisualDisponible(), kSkins);

  punto->setText(2, 5);
  EXPECT_EQ(punto->textMesh->text, "2-5");
  EXPECT_EQ(punto->textMesh->owner().parent(), &punto->owner());
}

TEST_F(PuntoTest, TheMountingAdapterShowsAWonSkinAsAClosedBox) {
  auto& adaptador = punto->owner().AddComponent<AdaptadorPuntoDemontajeAPunto>();
  adaptador.montar(std::string("2"));
  EXPECT_EQ(Encendidos(punto->VisualCompleto), (Ids{"2"}));
  // Only the text form closes the box. Mounting a number and unmounting both leave the skin "2" in
  // the looks and in the record.
  adaptador.montar(3);
  adaptador.desmontar();
  EXPECT_EQ(Encendidos(punto->VisualCompleto), (Ids{"2"}));
  EXPECT_EQ(punto->EstaPuntoCompleto(), "2");

  // Without a cell view on its object it does nothing.
  scene().CreateObject("suelto").AddComponent<AdaptadorPuntoDemontajeAPunto>().montar(std::string("1"));
}

// The touch filter, through presses on the zones of a 3 x 3 board.
class ToqueTest : public EscenaTablero {};

// Lado runs to the next column and Arriba to the next row, so on 3 x 3 dots column 2 has no Lado,
// row 2 has no Arriba and the corner (2, 2) has neither.
TEST_F(ToqueTest, AZoneAsksTheBoardOnlyForALineThatExistsAndIsNotDrawn) {
  struct Case {
    int i, j;
    Raya raya;
    std::string sent;  // empty: nothing
  };
  Construir(3, 2, /*empezar=*/false);  // idle: the board refuses, the filter still asks
  for (const Case& c : std::vector<Case>{
           {0, 0, Raya::LADO, "ToqueLado 0,0"},
           {1, 1, Raya::ARRIBA, "ToqueArriba 1,1"},
           {2, 0, Raya::LADO, ""},  // last column
           {2, 0, Raya::ARRIBA, "ToqueArriba 2,0"},
           {0, 2, Raya::ARRIBA, ""},  // last row
           {0, 2, Raya::LADO, "ToqueLado 0,2"},
           {2, 2, Raya::LADO, ""},  // corner
           {2, 2, Raya::ARRIBA, ""},
       }) {
    SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j) + (c.raya == Raya::LADO ? " Lado" : " Arriba"));
    journal.clear();
    Tocar(c.i, c.j, c.raya);
    // Presses may journal other events too, so only the entries that begin with "Toque" are
    // compared.
    Journal toques;
    for (const auto& e : journal)
      if (e.starts_with("Toque")) toques.push_back(e);
    EXPECT_EQ(toques, c.sent.empty() ? Journal{} : Journal{c.sent});
  }
}

TEST_F(ToqueTest, ADrawnLineIsNotAskedForAgainButTheOtherZoneOfItsCellStillWorks) {
  Construir(3);
  Tocar(1, 0, Raya::LADO);
  EXPECT_EQ(Celda(1, 0).Datos().LadoEstaCompleto, "0");
  EXPECT_EQ(Encendidos(Celda(1, 0).VisualLado), (Ids{"0"}));
  EXPECT_EQ(tablero->Turno(), 1);
  // Clearing here drops the messages and the effect of the first line, so everything read below
  // comes from the later presses.
  journal.clear();
  Tocar(1, 0, Raya::LADO);
  EXPECT_EQ(Mensajes(), Journal{});
  EXPECT_EQ(tablero->Turno(), 1);
  Tocar(1, 0, Raya::ARRIBA);
  EXPECT_EQ(Mensajes(), (Journal{"MaxFPS", "CambioTurno", "ToqueArriba 1,0"}));
  EXPECT_EQ(Celda(1, 0).Datos().ArribaEstaCompleto, "1");
  // The drawn lines started their seat's effect in that cell only.
  Journal efectos;
  for (const auto& e : journal)
    if (e.find("Efecto") != std::string::npos) efectos.push_back(e);
  // Seat 1 drew the Arriba line, hence skin 1. The refused second press on Lado must not restart
  // the effect of seat 0.
  EXPECT_EQ(efectos, (Journal{"1,0 Arriba_1.activarEfecto 5"}));
}

class SensorPreviewTest : public EngineTest {
 protected:
  SensorPreviewTest() {
    SceneObject& zona = scene().CreateObject("zona");
    zona.AddComponent<BoxCollider2D>().size = {20, 20};
    vista = &scene().CreateObject("vista");
    zona.AddComponent<SensorPreview>().preview = vista;
  }
  // Moves the mouse over the zone or away, and runs a frame.
  void Raton(bool encima) {
    // The zone is 20 by 20 around the origin, so the first point lies over it and the second well
    // outside.
    engine.input().Move(encima ? Vec2{0, 0} : Vec2{300, 300});
    engine.Advance(0.1, 10);
  }
  SceneObject* vista;
};

TEST_F(SensorPreviewTest, ShowsThePreviewWhileThePointerIsOverAndHidesItHalfASecondAfterLeaving) {
  // The first step must leave the preview hidden, although its object was created without being
  // switched off.
  engine.Step();
  EXPECT_FALSE(vista->activeSelf());
  Raton(true);
  EXPECT_TRUE(vista->activeSelf());
  Raton(false);
  // The checks fall 0, 0.1, 0.2 and 0.3 s after the frame that saw the pointer leave. The loop
  // ends at 0.4 s, and the single step after it reaches 0.5 s, when the preview goes off.
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(vista->activeSelf()) << k;
    engine.Advance(0.1, 10);
  }
  engine.Advance(0.1, 10);
  EXPECT_FALSE(vista->activeSelf());
}

TEST_F(SensorPreviewTest, ComingBackWithinHalfASecondBlinksThePreviewOffOnce) {
  engine.Step();
  Raton(true);
  Raton(false);  // the hide is due 0.5 s from here
  // Coming back does not cancel the pending hide. This frame ends 0.1 s after leaving, so the
  // samples below are taken at 0.1 to 0.6 s: the hide strikes in the fifth, at 0.5 s, and the next
  // frame shows the preview again because the pointer is still over the zone.
  Raton(true);
  std::vector<bool> shown;
  for (int k = 0; k < 6; ++k) {
    shown.push_back(vista->activeSelf());
    engine.Advance(0.1, 10);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, true}));
}

}  // namespace
}  // namespace puntos::testing
