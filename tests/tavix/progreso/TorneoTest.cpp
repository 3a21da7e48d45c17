// Tournaments: the text both ways, damaged texts, entries holding the
// separators, and the league clock across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavix/progreso/TorneoDatos.h"
#include "Tavix/progreso/torneoTavix.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace puntos {
namespace {

using Premios = std::vector<std::pair<std::string, std::string>>;
using Nombres = std::vector<std::string>;

TEST(TorneoDatos, TextBothWays) {
  // The text has four pieces joined by "+": name, minimum level, prizes and participants. A prize
  // is key-value closed by "*", and a participant is closed by "-".
  struct Caso {
    std::string texto, nombre;
    std::int32_t nivel;
    Premios premios;
    Nombres participantes;
  };
  // In "Copa+-3+oro-1*+ana-" the dash before 3 is a sign, as "-" separates nothing inside the
  // level piece. Empty lists still keep their "+", so the shortest text is "+0++".
  const std::vector<Caso> casos = {
      {"Liga1+5+1-100*2-50*+jugador1-jugador2-", "Liga1", 5, {{"1", "100"}, {"2", "50"}}, {"jugador1", "jugador2"}},
      {"Liga1+5++", "Liga1", 5, {}, {}},
      {"+0++", "", 0, {}, {}},
      {"Copa+-3+oro-1*+ana-", "Copa", -3, {{"oro", "1"}}, {"ana"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    TorneoDatos d;
    EXPECT_TRUE(d.Leer(c.texto).completa());
    EXPECT_EQ(d.nombre, c.nombre);
    EXPECT_EQ(d.nivelMinimo, c.nivel);
    EXPECT_EQ(d.premios.entradas(), c.premios);
    EXPECT_EQ(d.participantes, c.participantes);
    EXPECT_EQ(d.Escribir(), c.texto);
  }
}

TEST(TorneoDatos, DamagedTextsKeepWhatIsReadable) {
  struct Caso {
    std::string texto, nombre;
    std::int32_t nivel;
    Premios premios;
    Nombres participantes;
    // Pieces missing, pieces beyond the fourth, and prizes dropped.
    int faltantes, sobrantes, descartados;
    bool nivelLeido;
  };
  // An empty text still counts as one piece, an empty name, so it lacks three pieces just as
  // "Liga1" does. A missing level leaves nivelLeido true; only a level that is present but no
  // number, as "cinco", makes it false. Empty participant names are skipped without being counted.
  const std::vector<Caso> casos = {
      {"", "", 0, {}, {}, 3, 0, 0, true},
      {"Liga1", "Liga1", 0, {}, {}, 3, 0, 0, true},
      {"Liga1+5", "Liga1", 5, {}, {}, 2, 0, 0, true},
      {"Liga1+5+1-100*", "Liga1", 5, {{"1", "100"}}, {}, 1, 0, 0, true},
      {"Liga1+cinco++", "Liga1", 0, {}, {}, 0, 0, 0, false},
      {"Liga1+5+oro*1-100*+", "Liga1", 5, {{"1", "100"}}, {}, 0, 0, 1, true},       // a prize without "-"
      {"Liga1+5+1-100*1-5*+", "Liga1", 5, {{"1", "100"}}, {}, 0, 0, 1, true},       // a repeated key
      {"Liga1+5++ana--luis-+x+y", "Liga1", 5, {}, {"ana", "luis"}, 0, 2, 0, true},  // empty names, extra pieces
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    TorneoDatos d;
    // Old contents that no case expects, so reading must clear both lists even when the text lacks
    // those pieces.
    d.premios.Agregar("previo", "1");
    d.participantes = {"previo"};
    const TorneoDatos::Lectura l = d.Leer(c.texto);
    EXPECT_EQ(d.nombre, c.nombre);
    EXPECT_EQ(d.nivelMinimo, c.nivel);
    EXPECT_EQ(d.premios.entradas(), c.premios);
    EXPECT_EQ(d.participantes, c.participantes);
    EXPECT_EQ(l.piezasFaltantes, c.faltantes);
    EXPECT_EQ(l.piezasSobrantes, c.sobrantes);
    EXPECT_EQ(l.premiosDescartados, c.descartados);
    EXPECT_EQ(l.nivelLeido, c.nivelLeido);
  }
}

class Torneo : public ::testing::Test {
 protected:
  // Returns before any frame has run, so a test can still set the clock's fields before the
  // component starts.
  torneoTavix& Crear() {
    auto& t = engine.scene().CreateObject("Liga").AddComponent<torneoTavix>();
    engine.scene().CreateObject("Jugador").AddComponent<participanteTorneo>();
    return t;
  }
  Engine engine;
  LogCapture log{engine.logger()};
};

// Before: "Liga+1" as a name wrote "Liga+1+5++", which reads back as the
// tournament "Liga" of level 1 with other pieces.
TEST_F(Torneo, EntriesHoldingASeparatorAreRefused) {
  torneoTavix& t = Crear();
  EXPECT_TRUE(t.setNombre("Liga1"));
  t.nivelMinimo = 5;
  EXPECT_TRUE(t.agregarPremio("1", "100"));
  EXPECT_TRUE(t.agregarParticipante("ana"));
  // Each separator is tried in the name, in a prize's key and value, and in a participant, which
  // makes the four refusals counted below.
  for (const char* malo : {"a+b", "a-b", "a*b"}) {
    SCOPED_TRACE(malo);
    log.Clear();
    EXPECT_FALSE(t.setNombre(malo));
    EXPECT_FALSE(t.agregarPremio(malo, "1"));
    EXPECT_FALSE(t.agregarPremio("2", malo));
    EXPECT_FALSE(t.agregarParticipante(malo));
    EXPECT_EQ(log.Count("refused"), 4);
  }
  // A key already present is refused and keeps its first value: the text below still has 1-100.
  EXPECT_FALSE(t.agregarPremio("1", "7"));
  EXPECT_EQ(t.toString(), "Liga1+5+1-100*+ana-");
  // Set directly in the fields, they are left out of the text.
  log.Clear();
  // Writing to the fields passes by the checks of the setters, so toString has to filter again.
  // The name becomes empty, which is why the text starts with "+", and the three omissions share
  // one log line.
  t.nombre = "Liga+1";
  t.premios.Agregar("3-x", "1");
  t.participantesTorneo.push_back("luis-x");
  EXPECT_EQ(t.toString(), "+5+1-100*+ana-");
  EXPECT_EQ(log.Count("were left out"), 1);
}

TEST_F(Torneo, ADamagedTextIsReportedInOneLine) {
  torneoTavix& t = Crear();
  // Two faults in one text, a prize without "-" and no participants piece, are reported together.
  t.fromString("Liga1+5+oro*1-100*");
  EXPECT_EQ(t.nombre, "Liga1");
  EXPECT_EQ(t.premios.entradas(), (Premios{{"1", "100"}}));
  EXPECT_EQ(log.Count("partly unreadable"), 1);
}

TEST_F(Torneo, TheLeagueClockCountsOnFromTheStoredTimeAfterARestart) {
  engine.preferences().SetFloat(torneoTavix::kClaveTiempo, 3600);
  torneoTavix& t = Crear();
  engine.Step();
  // Ends halfway between two ticks, so small rounding in the frame times cannot change the count.
  engine.Advance(2.5);
  EXPECT_EQ(t.ContTiempoLigaActual, 3603);  // at once, then at 1 s and 2 s
  EXPECT_EQ(engine.preferences().GetFloat(torneoTavix::kClaveTiempo), 3603);
  EXPECT_EQ(t.DuracionTorneoString(), "01:00:03");
  t.ReiniciarContadorTiempo();
  // The fallback of -1 shows that the reset stored a 0 and did not just remove the key.
  EXPECT_EQ(engine.preferences().GetFloat(torneoTavix::kClaveTiempo, -1), 0);
  // 93784 s is 86400 + 2 * 3600 + 3 * 60 + 4, so the day is written in front of 02:03:04.
  t.ContTiempoLigaActual = 93784;
  EXPECT_EQ(t.DuracionTorneoString(), "1.02:03:04");
}

TEST_F(Torneo, WithNothingStoredTheClockStartsFromItsOwnValue) {
  torneoTavix& t = Crear();
  // Set before the first frame: with no stored time the start keeps this value and counts on from
  // it.
  t.ContTiempoLigaActual = 10;
  engine.Step();
  EXPECT_EQ(t.ContTiempoLigaActual, 11);  // the first second counts at once
  engine.Advance(1.05);
  EXPECT_EQ(t.ContTiempoLigaActual, 12);
}

}  // namespace
}  // namespace puntos
