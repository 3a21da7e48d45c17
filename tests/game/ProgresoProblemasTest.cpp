// The record of the puzzles in the preference store, the stars of a first-try
// solve, and the puzzle of the day by the device's local date.
#include "game/ProgresoProblemas.h"

#include <gtest/gtest.h>

#include <chrono>

#include "board/Problemas.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/services/Calendar.h"

namespace puntos {
namespace {

constexpr const char* kVersion = "PuntosV1";

TEST(ProgresoProblemas, StoredTextsReadBackAndDamagedOnesReadAsUntried) {
  struct Caso {
    const char* texto;
    ProgresoProblemas::Registro esperado;
  };
  const Caso casos[] = {
      {"1,1", {1, 1}},
      {"4,2", {4, 2}},
      {"3,0", {3, 0}},
      // Damaged: no comma, not a number, a sign, a solve after the tries, trailing text.
      {"", {}},
      {"3", {}},
      {"x,1", {}},
      {"-1,0", {}},
      {"2,3", {}},
      {"2,1 ", {}},
      {"99999999999,1", {}},
  };
  for (const Caso& c : casos) {
    MemoryPreferenceStore prefs;
    prefs.SetString(ProgresoProblemas::Clave(kVersion, 7), c.texto);
    EXPECT_EQ(ProgresoProblemas::Leer(prefs, kVersion, 7), c.esperado) << '"' << c.texto << '"';
  }
  EXPECT_EQ(ProgresoProblemas::Clave(kVersion, 7), "PuntosV1Problema7");
}

TEST(ProgresoProblemas, StarsOnlyForAFirstTrySolveAndTheFirstSolveStays) {
  MemoryPreferenceStore prefs;
  // Puzzle 1: solved on the first try.
  ProgresoProblemas::Empezar(prefs, kVersion, 1);
  const auto uno = ProgresoProblemas::Resolver(prefs, kVersion, 1);
  EXPECT_TRUE(uno.ConEstrellas());
  // Tried again later and solved again: still the first solve.
  ProgresoProblemas::Empezar(prefs, kVersion, 1);
  EXPECT_EQ(ProgresoProblemas::Resolver(prefs, kVersion, 1), (ProgresoProblemas::Registro{2, 1}));

  // Puzzle 2: failed once, solved on the second try: solved, no stars.
  ProgresoProblemas::Empezar(prefs, kVersion, 2);
  EXPECT_FALSE(ProgresoProblemas::Leer(prefs, kVersion, 2).Resuelto());
  ProgresoProblemas::Empezar(prefs, kVersion, 2);
  const auto dos = ProgresoProblemas::Resolver(prefs, kVersion, 2);
  EXPECT_TRUE(dos.Resuelto());
  EXPECT_FALSE(dos.ConEstrellas());

  // Another game version keeps its own record.
  EXPECT_EQ(ProgresoProblemas::Leer(prefs, "PuntosV2", 1), ProgresoProblemas::Registro{});
  EXPECT_EQ(ProgresoProblemas::ConEstrellas(prefs, kVersion), 1);
  EXPECT_EQ(prefs.GetString("PuntosV1Problema2"), "2,2");
}

TEST(ProgresoProblemas, TheDailyPuzzleFollowsTheLocalDate) {
  using namespace std::chrono;
  Calendar calendario;
  // 2027-01-05 23:30 UTC.
  const UtcTime t = sys_days{year{2027} / 1 / 5} + hours{23} + minutes{30};
  ManualWallClock& reloj = calendario.UseManualClock(t);
  const auto dia = [](year_month_day d) { return Problemas::DelDia(sys_days{d}.time_since_epoch().count()); };
  EXPECT_EQ(ProgresoProblemas::DelDia(calendario), dia(year{2027} / 1 / 5));
  // Two hours ahead of UTC it is already the 6th there.
  reloj.SetUtcOffset(hours{2});
  EXPECT_EQ(ProgresoProblemas::DelDia(calendario), dia(year{2027} / 1 / 6));
  EXPECT_NE(dia(year{2027} / 1 / 5), dia(year{2027} / 1 / 6));
  // A clock set back to before 1970 still names a puzzle.
  reloj.Set(sys_days{year{1969} / 12 / 31});
  EXPECT_LT(ProgresoProblemas::DelDia(calendario), Problemas::Todos().size());
}

}  // namespace
}  // namespace puntos
