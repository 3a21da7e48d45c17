// The selector button: opening and closing the selector's panel by clicks
// and by itself after the idle time, and its label following the value.
// Also the date picker keeping the day within the month.

#include "Tavix/selector/SelectorFecha.h"
#include "Tavix/selector/botonConRollin.h"
#include "platform/ui/Button.h"
#include "tests/tavix/selector/SelectorFixture.h"
#include "tests/tavix/ui/PanelFixture.h"

namespace puntos::testing {
namespace {

using M = SelectRotatorio::modoSeleccion;
using Strings = std::vector<std::string>;

// The objects are reference members declared in the order they need each other, the label after
// its button, and all exist before the constructor body wires them together. The selector is made
// as a counter on purpose, so that a test can see the button turn it into a list. An idle time of
// 0 means the panel does not close by itself.
class BotonConRollinTest : public SelectorTest {
 protected:
  explicit BotonConRollinTest(float ocultar = 3) {
    SelectRotatorio& s = MakeSelector("rotor", panel, {100, 300, 200, 300}, M::contadorEnRango);
    selector = &s;
    boton.owner().AddComponentWith<botonConRollin>([&](botonConRollin& b) {
      b.boton = &boton;
      b.texto = &rotulo;
      b.rollinObj = &panel;
      b.etiquetaText = &etiqueta;
      b.textoEtiqueta = "Idioma";
      b.tiempoOcultarAutomatico = ocultar;
      b.listaOpcionesRoller = {"ES", "EN", "DE"};
    });
    rollin = boton.owner().GetComponent<botonConRollin>();
    engine.Step();
  }
  // The centre is (250, 840), well below the selector, which ends at y = 600, so the tap cannot
  // turn the drum.
  void Click() {
    const Rect r = boton.owner().GetComponent<RectTransform>()->rect();
    Tap({r.x + r.width / 2, r.y + r.height / 2});
  }

  SceneObject& panel = Element("panel", canvas, {});
  Respuestas& respuestas = panel.AddComponent<Respuestas>(true);
  Button& boton = Box("boton", canvas, {100, 800, 300, 80}).AddComponent<Button>();
  Text& rotulo = Element("rotulo", boton.owner(), {}).AddComponent<Text>();
  Text& etiqueta = Element("etiqueta", canvas, At({100, 200, 300, 60})).AddComponent<Text>();
  SelectRotatorio* selector = nullptr;
  botonConRollin* rollin = nullptr;
};

TEST_F(BotonConRollinTest, ClicksOpenAndCloseTheSelectorWhichStartsAgainEachTime) {
  // The button closes the panel when it starts, before any click.
  EXPECT_EQ(respuestas.events, (Strings{"hideMenu"}));
  EXPECT_EQ(selector->seleccion, M::lista) << "the button's selector lists its entries";
  EXPECT_EQ(Celdas(*selector), (Strings{"-", "-", "ES", "EN", "DE"}));
  Click();
  EXPECT_TRUE(rollin->activo);
  EXPECT_EQ(respuestas.events.back(), "showMenu");
  EXPECT_EQ(etiqueta.text, "Idioma");
  // The first step goes from no entry to ES and the second to EN; the label follows the value
  // while the panel is open.
  Arrastrar(*selector, 2);
  EXPECT_EQ(rotulo.text, "EN");
  EXPECT_EQ(rollin->Value(), "EN");
  Click();
  EXPECT_FALSE(rollin->activo);
  EXPECT_EQ(respuestas.events.back(), "hideMenu");
  // Opening again puts the list back at index 0, where no entry is picked, so the label loses the
  // EN it still had.
  Click();
  EXPECT_EQ(selector->index, 0);
  EXPECT_EQ(rotulo.text, "");
}

TEST_F(BotonConRollinTest, ClosesByItselfAfterTheIdleTimeFromTheLastValueChange) {
  Click();
  Seconds(2);
  Arrastrar(*selector, 1);
  // The idle time runs from this moment, not from the click. Counted from the click, the panel
  // would close about 1 s after the change and the check at 2.9 s would fail.
  const double cambio = rollin->ultimaIteracion;
  EXPECT_GT(cambio, 1.9);
  // Subtracting the current time allows for what the drag itself took, so the two checks fall 2.9
  // and 3.5 s after the change, on either side of the 3 s limit.
  Seconds(cambio + 2.9 - engine.time());
  EXPECT_TRUE(rollin->activo);
  Seconds(cambio + 3.5 - engine.time());
  EXPECT_FALSE(rollin->activo);
  EXPECT_EQ(respuestas.events.back(), "hideMenu");
  // Closing also cancels the pending call; otherwise it would go on running on a closed panel.
  EXPECT_FALSE(rollin->IsInvoking("ocultarAutomarico"));
}

class BotonSinCierreTest : public BotonConRollinTest {
 protected:
  BotonSinCierreTest() : BotonConRollinTest(0) {}
};

TEST_F(BotonSinCierreTest, WithoutAnIdleTimeItStaysOpenAndClosesOnlyWhenAsked) {
  Click();
  // 10 s is well past the 3 s that closes the panel in the other fixture.
  Seconds(10);
  EXPECT_TRUE(rollin->activo);
  rollin->ocultarManual();
  EXPECT_FALSE(rollin->activo);
  EXPECT_EQ(respuestas.events.back(), "hideMenu");
}

// Three selectors for day, month and year sit under the object that holds the date picker. The
// picker gets its pointers to them before the step that starts everything, since it shows today's
// date from the start.
class SelectorFechaTest : public SelectorTest {
 protected:
  SelectorFechaTest() {
    SceneObject& o = Element("fecha", canvas, {});
    dia = &MakeSelector("dia", o, {0, 300, 150, 300}, M::dias);
    mes = &MakeSelector("mes", o, {160, 300, 150, 300}, M::meses);
    anio = &MakeSelector("anio", o, {320, 300, 200, 300}, M::anios);
    fecha = &o.AddComponentWith<SelectorFecha>([&](SelectorFecha& f) {
      f.dia = dia;
      f.mes = mes;
      f.anio = anio;
      f.etiqueta = &etiqueta;
    });
    engine.Step();
  }
  SelectRotatorio *dia = nullptr, *mes = nullptr, *anio = nullptr;
  SelectorFecha* fecha = nullptr;
  Text& etiqueta = Element("etiqueta", canvas, At({0, 700, 540, 60})).AddComponent<Text>();
};

TEST_F(SelectorFechaTest, TheDayStaysWithinTheMonthOfTheYear) {
  const std::tm hoy = HoyLocal();
  // Three ints of at most 11 characters, two dashes and the terminator need 36 bytes, so 48 holds
  // whatever the numbers are.
  char esperado[48];
  std::snprintf(esperado, sizeof esperado, "%04d-%02d-%02d", hoy.tm_year + 1900, hoy.tm_mon + 1, hoy.tm_mday);
  EXPECT_EQ(fecha->Value(), esperado) << "starts on today";

  dia->setValue("31");
  mes->setValue("1");
  anio->setValue("2023");
  EXPECT_EQ(fecha->Value(), "2023-01-31");
  // Moving from January to February shortens the month under a selected 31, so the day drops to
  // 28. The day selector's own range shrinks too: its cells end at 28 and a further drag stays
  // there.
  Arrastrar(*mes, 1);
  EXPECT_EQ(fecha->Value(), "2023-02-28");
  EXPECT_EQ(etiqueta.text, "2023-02-28");
  EXPECT_EQ(Celdas(*dia), (Strings{"26", "27", "28", "-", "-"}));
  Arrastrar(*dia, 1);
  EXPECT_EQ(dia->index, 28) << "no 29 February in 2023";
  // 2024 is a leap year, so one more step reaches 29. Going on to 2025 changes just the year, yet
  // the day has to fall back to 28.
  Arrastrar(*anio, 1);
  Arrastrar(*dia, 1);
  EXPECT_EQ(fecha->Value(), "2024-02-29");
  Arrastrar(*anio, 1);
  EXPECT_EQ(fecha->Value(), "2025-02-28");
}

}  // namespace
}  // namespace puntos::testing
