// The element rules table and the log pretty printer: pure answers.
#include <gtest/gtest.h>

#include "Tavix/elementos/JsonTavix.h"
#include "Tavix/elementos/juegoConElementos.h"
#include "platform/engine/Engine.h"

namespace puntos::testing {
namespace {

class ReglasElementosTest : public ::testing::Test {
 protected:
  ReglasElementosTest() : capture(engine.logger()) {}
  Engine engine;
  LogCapture capture;
  juegoConElementos& reglas = engine.scene().CreateObject("Juego").AddComponent<juegoConElementos>(
      std::vector<Elemento>{{"fuego", "icono-fuego", {"planta"}}, {"Planta", "icono-planta", {"AGUA"}}});
};

TEST_F(ReglasElementosTest, TheFirstDecidingRuleNamesTheWinnerInTheCallersSpellingWhateverTheCase) {
  const struct {
    const char *a, *b, *ganador;
    int ventaja;
    const char* linea;
  } casos[] = {
      {"FUEGO", "planta", "FUEGO", 1, "FUEGO Vence A planta"}, {"planta", "Fuego", "Fuego", -1, "Fuego Vence A planta"},
      {"agua", "planta", "planta", -1, "planta Vence A agua"}, {"agua", "fuego", "", 0, "agua Neutral fuego"},
      {"fuego", "fuego", "", 0, "fuego Neutral fuego"},        {"roca", "agua", "", 0, "roca Neutral agua"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    capture.Clear();
    EXPECT_EQ(reglas.NombreGanador(c.a, c.b), c.ganador);
    EXPECT_EQ(reglas.GanaElementoA(c.a, c.b), c.ventaja == 1);
    EXPECT_EQ(reglas.GanaElementoB(c.a, c.b), c.ventaja == -1);
    EXPECT_EQ(reglas.VentajaA(c.a, c.b), c.ventaja);
    EXPECT_EQ(capture.Count(c.linea), 1);
  }
}

TEST_F(ReglasElementosTest, RulesAreReadInOrderAndAnEmptyNameNeverWinsForWantOfARule) {
  // Contradicting rules: the first one listed decides.
  reglas.ReglasElementos.push_back({"agua", "", {"fuego", "planta"}});
  EXPECT_EQ(reglas.NombreGanador("agua", "fuego"), "agua");
  EXPECT_EQ(reglas.NombreGanador("planta", "agua"), "planta");

  // No rule decides: the answer is empty, which is not A's empty name.
  EXPECT_FALSE(reglas.GanaElementoA("", "fuego"));
  EXPECT_FALSE(reglas.GanaElementoB("fuego", ""));
  EXPECT_EQ(reglas.VentajaA("", "fuego"), 0);
  // A table without rules decides nothing.
  reglas.ReglasElementos.clear();
  EXPECT_EQ(reglas.NombreGanador("fuego", "planta"), "");
}

TEST(JsonTavixTest, EachPieceGoesOnItsOwnLineIndentedByTheDepthOfItsBraces) {
  const struct {
    const char* label;
    const char* json;
    const char* salida;
  } casos[] = {
      {"the documented sample", R"({"a":1,"b":{"c":2}})", "\t{\"a\":1\n\t\t\"b\":{\"c\":2}}\n"},
      {"an array of objects", R"([{"a":1},{"b":2,"c":3}])", "\t[{\"a\":1}\n\t{\"b\":2\n\t\"c\":3}]\n"},
      {"no commas", "{}", "\t{}\n"},
      {"empty", "", "\n"},
      {"commas inside strings split too", R"({"t":"a,b"})", "\t{\"t\":\"a\n\tb\"}\n"},
      // Pieces count one brace of each kind, so this well-formed text closes
      // more than it opened; the depth stays at 0 instead of going negative.
      {"well-formed, more closed than opened", R"({"a":{"b":{"c":1,"d":2},"e":3},"f":4})",
       "\t{\"a\":{\"b\":{\"c\":1\n\t\"d\":2}\n\"e\":3}\n\"f\":4}\n"},
      {"a closing brace first", "}x,{y,z", "}x\n\t{y\n\tz\n"},
  };
  for (const auto& c : casos) EXPECT_EQ(JsonTavix::ToJsonPrettyLog(c.json), c.salida) << c.label;
}

}  // namespace
}  // namespace puntos::testing
