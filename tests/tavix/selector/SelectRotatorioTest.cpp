// The rotary selector dragged with pointer events: steps, clicks, limits,
// wrapping, the cells of every mode, and values written from outside.

#include <climits>

#include "tests/tavix/selector/SelectorFixture.h"

namespace puntos::testing {
namespace {

using M = SelectRotatorio::modoSeleccion;
using Strings = std::vector<std::string>;

// The drum moves 80 px a slide, past the threshold of 300 / 5.5 = 54.5 px at once, so the 0.15 s
// that follows each drag event is enough for its step.
TEST_F(SelectorTest, EachDragEventStepsOnceWithAClickAndTheDrumReturnsToRest) {
  SelectRotatorio& s = MakeSelector("rotor", canvas, {100, 300, 200, 300}, M::contadorEnRango);
  Valores& valores = s.owner().AddComponent<Valores>();
  engine.Step();
  EXPECT_EQ(s.velocidadDesplazamiento, 80) << "960 / 12";
  // The middle cell shows the current index, with two neighbours on each side. At 0 there is
  // nothing below the range, so the upper two show valorVacio.
  EXPECT_EQ(Celdas(s), (Strings{"-", "-", "00", "01", "02"}));
  const Rect reposo = s._transform->rect();
  // Starting the selector already sends a value message, so the count is taken after the step and
  // subtracted below.
  const int antes = valores.mensajes;

  Arrastrar(s, 3);
  EXPECT_EQ(s.index, 3);
  // The value has no leading zero, although the cells show two digits.
  EXPECT_EQ(s.Value(), "3");
  EXPECT_EQ(Celdas(s), (Strings{"01", "02", "03", "04", "05"}));
  EXPECT_EQ(Clicks("rotor"), 3);
  EXPECT_EQ(valores.mensajes - antes, 3) << "every step reports";
  EXPECT_EQ(s._transform->rect().y, reposo.y);

  Arrastrar(s, 2, /*arriba=*/false);
  EXPECT_EQ(s.index, 1);
  EXPECT_EQ(Clicks("rotor"), 5);
}

TEST_F(SelectorTest, TheDrumSlidesUntilItHasTravelledPastTheThresholdBeforeStepping) {
  SelectRotatorio& s = MakeSelector("rotor", canvas, {100, 300, 200, 300}, M::contadorInfinito);
  s.velocidadDesplazamiento = 20;  // 300 / 5.5 = 54.5: three slides, then the step
  engine.Step();
  const float y0 = s._transform->rect().y;
  // The drag is written out here instead of using Arrastrar, so that the drum can be measured
  // between ticks. The first move starts the drag and the second sets the direction.
  Vec2 p = Centro(s);
  Press(p);
  Move({p.x, p.y - 12});
  Move({p.x, p.y - 16});
  std::vector<float> subida;
  // Screen y grows downwards, so the resting y minus the current one is positive while the drum
  // rises. 60 is the first sum past 54.5; the tick after it steps the index and puts the drum back
  // at 0.
  for (int tick = 0; tick < 4; ++tick) {
    Seconds(SelectRotatorio::kPeriodo);
    subida.push_back(y0 - s._transform->rect().y);
  }
  Release({p.x, p.y - 16});
  EXPECT_EQ(subida, (std::vector<float>{20, 40, 60, 0}));
  EXPECT_EQ(s.index, 1);
  // Holding still steps no more: the direction is set again only by a drag event.
  Seconds(1);
  EXPECT_EQ(s.index, 1);
}

// In this mode the index counts picked entries: 0 means none, and index n has entry n as its
// value. That value stands in the second cell, one above the middle, which is why A is in the
// middle at the start and E is second at the end.
TEST_F(SelectorTest, ListModeReachesEveryEntry) {
  SelectRotatorio& s = MakeSelector("lista", canvas, {100, 300, 200, 300}, M::lista, {"A", "B", "C", "D", "E"});
  engine.Step();
  EXPECT_EQ(s.index, 0);
  EXPECT_EQ(Celdas(s), (Strings{"-", "-", "A", "B", "C"}));
  EXPECT_EQ(s.Value(), "");
  Strings valores;
  for (int i = 0; i < 6; ++i) {
    Arrastrar(s, 1);
    valores.push_back(s.Value());
  }
  EXPECT_EQ(valores, (Strings{"A", "B", "C", "D", "E", "E"})) << "the last entry is the end";
  EXPECT_EQ(Celdas(s), (Strings{"D", "E", "-", "-", "-"}));
  s.setValue("C");
  // The refused write does not keep the position the drags had reached: the index is back at 0.
  EXPECT_EQ(s.index, 0) << "a list value cannot be written";
  EXPECT_TRUE(capture.Contains("set lista no esta definido"));
}

TEST_F(SelectorTest, TheEndsStopOrWrap) {
  const struct {
    bool circulo;
    bool arriba;
    int desde, hasta;
  } casos[] = {
      {false, true, 31, 31},
      {true, true, 31, 0},
      {false, false, 0, 0},
      {true, false, 0, 31},
  };
  for (const auto& c : casos) {
    SelectRotatorio& s = MakeSelector("rotor", canvas, {100, 300, 200, 300}, M::contadorEnRango);
    s.rotarEnCirculo = c.circulo;
    engine.Step();
    // Assigning the index does not redraw the cells, so actualizarLista has to follow before the
    // drag.
    s.index = c.desde;
    s.actualizarLista();
    Arrastrar(s, 1, c.arriba);
    EXPECT_EQ(s.index, c.hasta) << "wrap " << c.circulo << " up " << c.arriba;
    // The next pass puts a selector with the same name in the same place, so this one has to be
    // gone before the next drag.
    scene().Destroy(s.owner());
    engine.Step();
  }
}

TEST_F(SelectorTest, CellsOfEachMode) {
  const std::tm hoy = HoyLocal();
  // The cells run from index - 2 to index + 2. At INT_MAX the two after the middle would lie
  // beyond int, and at INT_MIN the two before it, so they show valorVacio instead of a wrapped
  // number.
  const struct {
    M modo;
    bool circulo;
    int index;
    Strings celdas;
  } casos[] = {
      {M::contadorInfinito, false, INT_MAX, {"2147483645", "2147483646", "2147483647", "-", "-"}},
      {M::contadorInfinito, false, INT_MIN, {"-", "-", "-2147483648", "-2147483647", "-2147483646"}},
      {M::contadorEnRango, false, 7, {"05", "06", "07", "08", "09"}},
      {M::contadorEnRango, false, 31, {"29", "30", "31", "-", "-"}},
      {M::meses, false, 12, {"10", "11", "12", "-", "-"}},
      {M::meses, true, 1, {"", "", "1", "2", "3"}},
      {M::anios, false, 1901, {"-", "-", "1901", "1902", "1903"}},
      {M::anios, false, 2099, {"2097", "2098", "2099", "-", "-"}},
  };
  for (const auto& c : casos) {
    SelectRotatorio& s = MakeSelector("rotor", canvas, {100, 300, 200, 300}, c.modo);
    s.rotarEnCirculo = c.circulo;
    engine.Step();
    // Month and year selectors start on today's date. tm_mon counts from 0, hence the + 1, and
    // tm_year counts from 1900.
    if (c.modo == M::meses) {
      EXPECT_EQ(s.index, hoy.tm_mon + 1);
    }
    if (c.modo == M::anios) {
      EXPECT_EQ(s.index, hoy.tm_year + 1900);
    }
    s.index = c.index;
    s.actualizarLista();
    EXPECT_EQ(Celdas(s), c.celdas) << static_cast<int>(c.modo) << " at " << c.index;
    scene().Destroy(s.owner());
    engine.Step();
  }
}

TEST_F(SelectorTest, DatesReachEveryShownValueAndNothingElse) {
  // Two drag events are sent in each case. From 11 the first reaches 12 and the second changes
  // nothing; the other cases start on an end and stay there for both.
  const struct {
    M modo;
    int desde;
    bool arriba;
    int hasta;
  } casos[] = {
      {M::meses, 11, true, 12},  // December can be picked
      {M::meses, 12, true, 12},  // and is the end
      {M::meses, 1, false, 1},  {M::anios, 2099, true, 2099}, {M::anios, 1901, false, 1901}, {M::dias, 31, true, 31},
  };
  for (const auto& c : casos) {
    SelectRotatorio& s = MakeSelector("rotor", canvas, {100, 300, 200, 300}, c.modo);
    engine.Step();
    s.index = c.desde;
    s.actualizarLista();
    Arrastrar(s, 2, c.arriba);
    EXPECT_EQ(s.index, c.hasta) << static_cast<int>(c.modo) << " from " << c.desde;
    scene().Destroy(s.owner());
    engine.Step();
  }
}

TEST_F(SelectorTest, WrittenValuesAreReadAsNumbersAndKeptInRange) {
  // The text is parsed first, then held to the range of the mode, then formatted. A failed parse
  // gives 0: for days that is below 1, so it becomes 1 with a warning, but the unbounded counter
  // accepts 0 silently.
  const struct {
    M modo;
    const char* formato;
    const char* escrito;
    int index;
    const char* valor;
    bool avisa;
  } casos[] = {
      {M::dias, "", "15", 15, "15", false},
      {M::dias, "D2", "7", 7, "07", false},
      {M::dias, "", "quince", 1, "1", true},  // not a number: 0, below the first day
      {M::dias, "", "40", 31, "31", true},
      {M::meses, "00", "13", 12, "12", true},
      {M::anios, "", "1850", 1901, "1901", true},
      {M::contadorEnRango, "", "32", 31, "31", true},
      {M::contadorInfinito, "", "-2147483648", INT_MIN, "-2147483648", false},
      {M::contadorInfinito, "", "99999999999", 0, "0", false},  // beyond 32 bits: not a number
  };
  for (const auto& c : casos) {
    SelectRotatorio& s = MakeSelector("rotor", canvas, {100, 300, 200, 300}, c.modo);
    s.formatoTexto = c.formato;
    engine.Step();
    // Messages logged while starting are dropped, so that the check below sees just those of
    // setValue.
    capture.Clear();
    s.setValue(c.escrito);
    EXPECT_EQ(s.index, c.index) << c.escrito;
    EXPECT_EQ(s.Value(), c.valor) << c.escrito;
    EXPECT_EQ(capture.Contains("fuera de rango"), c.avisa) << c.escrito;
    scene().Destroy(s.owner());
    engine.Step();
  }
}

TEST_F(SelectorTest, TheCounterDoesNotOverflowAtItsEnds) {
  SelectRotatorio& s = MakeSelector("rotor", canvas, {100, 300, 200, 300}, M::contadorInfinito);
  engine.Step();
  // Adding 1 to INT_MAX is undefined behaviour for a signed int, so both drag events must leave
  // the index alone; the same holds downwards from INT_MIN.
  s.setValue("2147483647");
  Arrastrar(s, 2);
  EXPECT_EQ(s.index, INT_MAX);
  s.setValue("-2147483648");
  Arrastrar(s, 2, /*arriba=*/false);
  EXPECT_EQ(s.index, INT_MIN);
}

TEST_F(SelectorTest, TheValueMessageStartsAtTheOwner) {
  SceneObject& duenio = Element("duenio", canvas, {});
  Valores& delDuenio = duenio.AddComponent<Valores>();
  SelectRotatorio& s = MakeSelector("rotor", duenio, {100, 300, 200, 300}, M::contadorEnRango);
  Valores& propios = s.owner().AddComponent<Valores>();
  // Set before the start, because the start sends the one message counted here. The selector's own
  // object is a child of duenio and gets nothing, so delivery does not go down from the owner.
  s.duenio = &duenio;
  engine.Step();
  EXPECT_EQ(delDuenio.mensajes, 1);
  EXPECT_EQ(propios.mensajes, 0);
}

}  // namespace
}  // namespace puntos::testing
