// The controller's engine-free rules: when the computer plays
// (AgendaOponente), the progress over the levels (ProgresoNiveles) and the
// loot boxes (CajasBotin), each tested as a value on an in-memory store.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/AgendaOponente.h"
#include "game/CajasBotin.h"
#include "game/ProgresoNiveles.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/engine/Logger.h"
#include "tests/board/RandomDraws.h"

namespace puntos::testing {
namespace {

using Vencimiento = AgendaOponente::Vencimiento;

TEST(AgendaOponenteTest, SchedulesOnlyTheConfiguredSeatOnceAfterTheRightPause) {
  struct Caso {
    std::int32_t asiento;
    bool contra;
    std::int32_t turno, combo;
    bool pendiente;
    std::optional<double> espera;
  };
  const Caso casos[] = {
      {1, true, 1, 0, false, AgendaOponente::kEspera},       // the turn has just passed to it
      {1, true, 1, 2, false, AgendaOponente::kEsperaCombo},  // it closed a box and plays again
      {1, true, 0, 0, false, std::nullopt},                  // the player's seat
      {1, true, 1, 0, true, std::nullopt},                   // one pending move at a time
      {1, false, 1, 0, false, std::nullopt},                 // a local or online match
      {0, true, 0, 0, false, AgendaOponente::kEspera},       // the computer configured at seat 0
      {0, true, 1, 0, false, std::nullopt},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(AgendaOponente(c.asiento).AlCambiarTurno(c.contra, c.turno, c.combo, c.pendiente), c.espera)
        << "seat " << c.asiento << " turn " << c.turno << " combo " << c.combo;
  }
}

TEST(AgendaOponenteTest, ADueMovePlaysIsAskedAgainWhilePausedOrIsDropped) {
  const AgendaOponente agenda;
  EXPECT_EQ(agenda.AlVencer(true, 1, false, false), Vencimiento::Jugar);
  // Paused mid-match: asked again rather than left to the player.
  EXPECT_EQ(agenda.AlVencer(true, 1, true, false), Vencimiento::Reintentar);
  // Finished: the board refuses the move, nothing is asked again.
  EXPECT_EQ(agenda.AlVencer(true, 1, true, true), Vencimiento::Jugar);
  // The match changed hands since the call was scheduled.
  EXPECT_EQ(agenda.AlVencer(true, 0, false, false), Vencimiento::Descartar);
  EXPECT_EQ(agenda.AlVencer(false, 1, false, false), Vencimiento::Descartar);
}

class ProgresoNivelesTest : public ::testing::Test {
 protected:
  MemoryPreferenceStore prefs;
  Logger log;
  LogCapture captura{log};
  ProgresoNiveles progreso{prefs, log, "v1"};
  std::string Registro(const std::string& id) { return prefs.GetString("v1Nivel" + id, ""); }
};

TEST_F(ProgresoNivelesTest, TheStarScoreFollowsTheShareAndTheDifficulty) {
  struct Caso {
    float e;
    Dificultad d;
    std::int32_t estrellas, puntaje;
  };
  const Caso casos[] = {
      {0.71f, Dificultad::Facil, 3, 3},  {0.7f, Dificultad::Normal, 2, 5},  {0.64f, Dificultad::Facil, 2, 2},
      {0.6f, Dificultad::Dificil, 1, 7}, {0.5f, Dificultad::Dificil, 0, 0}, {1.f, Dificultad::Dificil, 3, 9},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ProgresoNiveles::EstrellasDeEfectividad(c.e), c.estrellas) << c.e;
    EXPECT_EQ(ProgresoNiveles::Puntaje(c.e, c.d), c.puntaje) << c.e;
  }
}

TEST_F(ProgresoNivelesTest, OnlyABetterScorePaysItsGainAndIsKept) {
  prefs.SetString("v1Nivel1", "no,0");
  EXPECT_EQ(progreso.Registrar("1", 2), 2);
  EXPECT_EQ(Registro("1"), "no,2");
  EXPECT_EQ(progreso.Registrar("1", 6), 4);  // the gain over the old best
  EXPECT_EQ(progreso.Registrar("1", 3), 0);  // worse: nothing paid, the record stays
  EXPECT_EQ(Registro("1"), "no,6");
  // A damaged record reads 0 stars, is logged, and is written back whole and open.
  prefs.SetString("v1Nivel2", "roto");
  EXPECT_EQ(progreso.Registrar("2", 1), 1);
  EXPECT_EQ(Registro("2"), "no,1");
  EXPECT_TRUE(captura.Contains("registro de nivel danado v1Nivel2"));
}

TEST_F(ProgresoNivelesTest, UnlockingOpensALockedLevelAndKeepsAWonOne) {
  progreso.Desbloquear("2");  // never written: reads locked
  EXPECT_EQ(Registro("2"), "no,0");
  prefs.SetString("v1Nivel3", "no,5");
  progreso.Desbloquear("3");
  EXPECT_EQ(Registro("3"), "no,5");
  prefs.SetString("v1Nivel4", "si");  // damaged and locked
  progreso.Desbloquear("4");
  EXPECT_EQ(Registro("4"), "no,0");
}

TEST_F(ProgresoNivelesTest, TheFirstRunOpensTheFirstLevelsOnceAndKeepsRecordsThere) {
  prefs.SetString("v1Nivel3", "no,7");
  EXPECT_TRUE(progreso.DefinirNivelesDesbloqueados());
  for (const char* id : {"1", "5", "15", "a4", "a15"}) EXPECT_EQ(Registro(id), "no,0") << id;
  EXPECT_EQ(Registro("3"), "no,7");
  EXPECT_EQ(Registro("2"), "");
  prefs.SetString("v1Nivel1", "no,9");
  EXPECT_FALSE(progreso.DefinirNivelesDesbloqueados());
  EXPECT_EQ(Registro("1"), "no,9");
}

// An inventory of coins and skins, as the kit's keeps them.
class CarteraDePrueba final : public CajasBotin::Cartera {
 public:
  std::int32_t dinero = 0;
  std::map<std::string, int> skins;
  std::int32_t Dinero() const override { return dinero; }
  void AgregarDinero(std::int32_t monedas) override { dinero += monedas; }
  bool Conoce(const std::string& skin) const override { return skins.contains(skin); }
  void AgregarSkin(const std::string& skin) override { ++skins[skin]; }
};

class CajasBotinTest : public ::testing::Test {
 protected:
  MemoryPreferenceStore prefs;
  Logger log;
  CajasBotin cajas{prefs, "v1"};
  CarteraDePrueba cartera;
  std::int32_t creditos = 0;
};

TEST_F(CajasBotinTest, ABoxIsBoughtOnlyWithEnoughCoinsAndAFairPrice) {
  cartera.dinero = 120;
  EXPECT_TRUE(cajas.Comprar(cartera, 50, creditos));
  EXPECT_TRUE(cajas.Comprar(cartera, 50, creditos));
  EXPECT_FALSE(cajas.Comprar(cartera, 50, creditos));   // 20 coins left
  EXPECT_FALSE(cajas.Comprar(cartera, -50, creditos));  // it would pay the player
  EXPECT_EQ(cartera.dinero, 20);
  EXPECT_EQ(creditos, 2);
  EXPECT_EQ(prefs.GetInt("v1PuedeDesbloquearNuevoBox", -1), 2);
  EXPECT_EQ(cajas.LeerCreditos(), 2);
}

TEST_F(CajasBotinTest, OpeningGivesASkinNeverOwnedForOneCredit) {
  cartera.skins = {{"1", 1}, {"3", 0}};  // "3" was had once: not drawn again
  ScriptedSource azar({1});
  creditos = 1;
  EXPECT_EQ(cajas.Abrir(cartera, {"1", "2", "3", "4"}, azar, log, creditos), "4");
  EXPECT_EQ(cartera.skins["4"], 1);
  EXPECT_EQ(creditos, 0);
  EXPECT_EQ(prefs.GetInt("v1PuedeDesbloquearNuevoBox", -1), 0);
  // Without a credit, or with every skin owned, nothing is drawn or spent.
  EXPECT_EQ(cajas.Abrir(cartera, {"2"}, azar, log, creditos), std::nullopt);
  creditos = 1;
  EXPECT_EQ(cajas.Abrir(cartera, {"1", "4"}, azar, log, creditos), std::nullopt);
  EXPECT_EQ(creditos, 1);
}

TEST_F(CajasBotinTest, StoredCreditsNeverReadBelowZero) {
  prefs.SetInt("v1PuedeDesbloquearNuevoBox", -3);
  EXPECT_EQ(cajas.LeerCreditos(), 0);
}

}  // namespace
}  // namespace puntos::testing
