// The skills record and component: the record both ways, the operations and
// what they store, and the reader's handling of damaged records.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Tavix/progreso/HabilidadesDatos.h"
#include "Tavix/progreso/habilidadesOfflineV5.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace puntos {
namespace {

using Entradas = std::vector<std::pair<std::string, std::int32_t>>;

// Records the writer makes, both ways.
TEST(HabilidadesDatos, RecordFormatBothWays) {
  // The same text is the input and the expected output, so a case here must already be in the form
  // the writer produces: unlocked entries, then ";", then equipped ones, each entry closed by "|".
  struct Caso {
    std::string registro;
    Entradas desbloqueadas, equipadas;
  };
  // The first "-" ends the id and a "-" right after it is the sign of the level, so "x--3" is x at
  // level -3. In "-1" nothing stands before the dash, which gives an empty id at level 1.
  const std::vector<Caso> casos = {
      {";", {}, {}},
      {"fuego-2|hielo-1|;fuego-2|", {{"fuego", 2}, {"hielo", 1}}, {{"fuego", 2}}},
      {"-1|x--3|;", {{"", 1}, {"x", -3}}, {}},
      {";agua-7|", {}, {{"agua", 7}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registro);
    HabilidadesDatos d;
    // The object is new for each case, so the text written back below can only come from what was
    // read here.
    const HabilidadesDatos::Lectura l = d.fromStringDatos(c.registro);
    EXPECT_TRUE(l.completa());
    // The entries are compared as a sequence, so reading must also keep the order they have in the
    // text.
    EXPECT_EQ(d.desbloqueadas().entradas(), c.desbloqueadas);
    EXPECT_EQ(d.equipadas().entradas(), c.equipadas);
    EXPECT_EQ(d.toStringDatos(), c.registro);
  }
}

// Damaged records: the bad pieces are skipped, the rest loads, and the
// report says what was skipped.
TEST(HabilidadesDatos, BadRecordsKeepWhatIsReadable) {
  // The counts go from the smallest damage to the largest: recortadas are entries kept with their
  // tail cut off, descartadas are entries dropped whole, and sobrantes are whole parts after the
  // second ";" part.
  struct Caso {
    std::string registro;
    Entradas desbloqueadas, equipadas;
    bool sinSeparador;
    int descartadas, recortadas, sobrantes;
  };
  // "fuego-2-9" keeps level 2 and counts as trimmed, while "fuego-2|fuego-5|" keeps level 2 and
  // counts the second entry as discarded. Without a ";" the whole text is taken as the unlocked
  // list.
  const std::vector<Caso> casos = {
      {"fuego|hielo-1|;", {{"hielo", 1}}, {}, false, 1, 0, 0},                // a piece without "-"
      {"fuego-x|hielo-1|;", {{"hielo", 1}}, {}, false, 1, 0, 0},              // a non-numeric level
      {"fuego-|hielo-1|;", {{"hielo", 1}}, {}, false, 1, 0, 0},               // an empty level
      {"fuego-99999999999|;", {}, {}, false, 1, 0, 0},                        // out of range
      {"fuego-2|hielo-1|", {{"fuego", 2}, {"hielo", 1}}, {}, true, 0, 0, 0},  // no ";"
      {"", {}, {}, true, 0, 0, 0},
      {"fuego-2|fuego-5|;", {{"fuego", 2}}, {}, false, 1, 0, 0},   // a repeated id keeps its first
      {"fuego-2-9|;", {{"fuego", 2}}, {}, false, 0, 1, 0},         // extra parts ignored
      {"a-1|;b-2|;c-3|", {{"a", 1}}, {{"b", 2}}, false, 0, 0, 1},  // a third part ignored
      {" fuego - +4 |;", {{" fuego ", 4}}, {}, false, 0, 0, 0},    // blanks and sign around a level
      {"||;|", {}, {}, false, 0, 0, 0},                            // empty pieces are nothing
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registro);
    HabilidadesDatos d;
    // An entry from before the read appears in no expected list, so reading must replace the
    // contents, even when the text is empty.
    d.desbloquear("previa");
    const HabilidadesDatos::Lectura l = d.fromStringDatos(c.registro);
    EXPECT_EQ(d.desbloqueadas().entradas(), c.desbloqueadas);
    EXPECT_EQ(d.equipadas().entradas(), c.equipadas);
    EXPECT_EQ(l.sinSeparador, c.sinSeparador);
    EXPECT_EQ(l.piezasDescartadas, c.descartadas);
    EXPECT_EQ(l.piezasRecortadas, c.recortadas);
    EXPECT_EQ(l.partesSobrantes, c.sobrantes);
  }
}

// Levels stop at the 32-bit limits, because signed overflow is undefined in C++. The minimum is
// added twice since the first addition only brings the maximum down to -1; the second would pass
// the lower limit and is held there.
TEST(HabilidadesDatos, LevelsHoldAtTheLimits) {
  HabilidadesDatos d;
  d.desbloquear("a");
  d.mejorar("a", std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(d.nivel("a"), std::numeric_limits<std::int32_t>::max());
  d.mejorar("a", std::numeric_limits<std::int32_t>::min());
  d.mejorar("a", std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(d.nivel("a"), std::numeric_limits<std::int32_t>::min());
}

class HabilidadesComponente : public ::testing::Test {
 protected:
  // No frame runs here, so a component made with cargarOnStart has not loaded yet. A test can
  // still store a record or add a listener before its own engine.Step().
  habilidadesOfflineV5& Crear(std::string id, bool cargarOnStart = false) {
    SceneObject& o = engine.scene().CreateObject("Jugador");
    return o.AddComponent<habilidadesOfflineV5>(std::move(id), cargarOnStart);
  }
  // The fallback text tells a key that was never written from one that holds an empty record.
  std::string Guardado(const std::string& clave) { return engine.preferences().GetString(clave, "(nada)"); }

  Engine engine;
  // Declared after the engine because it is built from the engine's logger; members are destroyed
  // in reverse order, so the capture goes first.
  LogCapture log{engine.logger()};
};

TEST_F(HabilidadesComponente, UpgradingALockedSkillUnlocksItFirst) {
  habilidadesOfflineV5& h = Crear("V1");
  EXPECT_EQ(h.getNivelHabilidad("fuego"), 0);
  EXPECT_FALSE(h.estaDesbloquearHabilidad("fuego"));
  // On a locked skill the call answers false and the 5 is not added: the skill is only unlocked,
  // at level 1. The same call repeated below answers true and gives 1 + 5 = 6.
  EXPECT_FALSE(h.mejorarHabilidad("fuego", 5));
  EXPECT_EQ(h.getNivelHabilidad("fuego"), 1);
  EXPECT_EQ(Guardado("habilidadesOfflineV5V1"), "fuego-1|;");
  EXPECT_TRUE(h.mejorarHabilidad("fuego", 5));
  EXPECT_EQ(h.getNivelHabilidad("fuego"), 6);
  h.desbloquearHabilidad("hielo");
  h.desbloquearHabilidad("fuego");  // already unlocked: stays at 6
  EXPECT_EQ(Guardado("habilidadesOfflineV5V1"), "fuego-6|hielo-1|;");
  EXPECT_EQ(h.getNivelHabilidadEquipada("fuego"), 0);
}

TEST_F(HabilidadesComponente, LoadsOnStartAndAnnounces) {
  // The record must be stored before the Step below, which is when the component loads it.
  engine.preferences().SetString("habilidadesOfflineV5V1", "fuego-2|hielo-1|;fuego-2|");
  habilidadesOfflineV5& h = Crear("V1", true);
  std::vector<std::string> oidos;
  struct Oyente final : ComponentOf<Oyente> {
    std::vector<std::string>* oidos = nullptr;
    Oyente() {
      receive("actualizarHabilidades", &Oyente::Habilidades);
      receive("actualizarEfectos", &Oyente::Efectos);
    }
    void Habilidades() { oidos->push_back("actualizarHabilidades"); }
    void Efectos() { oidos->push_back("actualizarEfectos"); }
  };
  // The listener is added before the first frame, as the messages are sent during the load. It
  // writes into a local list, so no frame may run after this test's body ends.
  h.owner().AddComponentWith<Oyente>([&](Oyente& o) { o.oidos = &oidos; });
  engine.Step();
  EXPECT_EQ(h.getNivelHabilidadEquipada("fuego"), 2);
  EXPECT_EQ(h.getNivelHabilidad("hielo"), 1);
  // Comparing the whole list also checks the order, skills before effects, and that each message
  // comes once.
  EXPECT_EQ(oidos, (std::vector<std::string>{"actualizarHabilidades", "actualizarEfectos"}));
}

TEST_F(HabilidadesComponente, WithoutAnIdNothingIsStoredButChangesHappen) {
  habilidadesOfflineV5& h = Crear("", true);
  engine.Step();
  h.desbloquearHabilidad("fuego");
  EXPECT_TRUE(h.mejorarHabilidad("fuego", 2));
  EXPECT_EQ(h.getNivelHabilidad("fuego"), 3);
  EXPECT_FALSE(engine.preferences().HasKey("habilidadesOfflineV5"));
  // One warning for the load at start, one for the unlock and one for the upgrade.
  EXPECT_EQ(log.Count("se recomienda usar un identificador de habilidades para el juego"), 3);
}

TEST_F(HabilidadesComponente, ADamagedRecordLoadsTheRestWithOneLogLine) {
  // Three kinds of damage in one record: "rayo" has no level, "hielo-x" has a level that is no
  // number, and the ";" is missing. They still give a single log line.
  engine.preferences().SetString("habilidadesOfflineV5V1", "fuego-3|rayo|hielo-x|viento-2|");
  habilidadesOfflineV5& h = Crear("V1");
  h.cargar();
  EXPECT_EQ(h.toStringDatos(), "fuego-3|viento-2|;");
  EXPECT_EQ(log.Count("partly unreadable"), 1);
  // Loading writes nothing: the damaged text stays until the next change.
  EXPECT_EQ(Guardado("habilidadesOfflineV5V1"), "fuego-3|rayo|hielo-x|viento-2|");
}

TEST_F(HabilidadesComponente, AnIdHoldingASeparatorIsRefused) {
  habilidadesOfflineV5& h = Crear("V1");
  // These are the three characters the record is built with; an id holding one would be split
  // differently when read back.
  for (const char* id : {"a-b", "a|b", "a;b"}) {
    SCOPED_TRACE(id);
    log.Clear();
    h.desbloquearHabilidad(id);
    EXPECT_FALSE(h.mejorarHabilidad(id, 1));
    EXPECT_FALSE(h.estaDesbloquearHabilidad(id));
    // The unlock and the upgrade are each refused with a log line; asking whether the skill is
    // unlocked adds none.
    EXPECT_EQ(log.Count("refused"), 2);
  }
  EXPECT_FALSE(engine.preferences().HasKey("habilidadesOfflineV5V1"));
}

}  // namespace
}  // namespace puntos
