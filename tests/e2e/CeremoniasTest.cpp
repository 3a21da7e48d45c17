// The shows around the game's screens: the loot box's opening, the end
// screen's stars one after another, the menu's board playing itself.
#include <set>

#include "Tavix/idioma/idiomaV2.h"
#include "app/escena/CeremoniaCaja.h"
#include "app/escena/EstrellasEnSecuencia.h"
#include "app/escena/TableroAnimado.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

// Plays the loot box on the running game through taps and passing time, then checks two other
// shows by calling their static functions directly, with no game open. The box test is one chain
// of states, locked, bought, shaking, opened and claimed, so each step needs the taps before it.
// The stars are checked as a size for a given star and time, and the menu's match as a finished
// list of moves.
class Ceremonias : public JuegoE2E {
 protected:
  CeremoniaCaja& Ceremonia() { return *e.lootBox->GetComponentInChildren<CeremoniaCaja>(true); }
};

TEST_F(Ceremonias, TheLootBoxStandsLockedUntilBoughtThenShakesAndOpensIntoTheNamedSkin) {
  Abrir();
  Tocar("Principal/LootBox");
  Fotograma();
  CeremoniaCaja& c = Ceremonia();
  EXPECT_TRUE(c.vista->activeSelf()) << "a locked box before one is bought";
  EXPECT_FALSE(e.menuCaja->LootBoxClosed->activeSelf());

  Tocar("LootBox/Comprar");
  Fotograma();
  EXPECT_FALSE(c.vista->activeSelf()) << "the panel's closed box takes its place";
  EXPECT_TRUE(e.menuCaja->LootBoxClosed->activeSelf());

  Tocar("LootBox/Abrir");
  Pasar(0.3);
  ASSERT_TRUE(e.menuCaja->Rewar->activeSelf());
  EXPECT_TRUE(c.cofre->owner().activeSelf()) << "the box shakes";
  EXPECT_EQ(c.velo->alpha, 0) << "the reward waits behind it";
  const float x = c.cofre->offsetMin.x;
  Pasar(0.05);
  EXPECT_NE(c.cofre->offsetMin.x, x) << "shaking moves it";

  // The 0.35 s since the tap comes on top of both phases' full lengths, so the show is over here
  // even if those constants change.
  Pasar(CeremoniaCaja::kSacudida + CeremoniaCaja::kApertura);
  EXPECT_FALSE(c.cofre->owner().activeSelf());
  EXPECT_EQ(c.velo->alpha, 1);
  // The expected name is worked out from the skin actually mounted, so the test holds whichever
  // one was drawn.
  const std::string skin = e.menuCaja->PuntoDeMontajeGO->GetComponent<Punto>()->EstaPuntoCompleto();
  const std::string nombre = idiomaV2::textoTraducido(engine(), CeremoniaCaja::IdNombre(skin));
  EXPECT_FALSE(nombre.empty());
  EXPECT_NE(nombre, CeremoniaCaja::IdNombre(skin)) << "every skin has a name";
  EXPECT_EQ(c.nombre->text, nombre);

  Tocar("LootBox/Reclamar");
  Fotograma();
  EXPECT_TRUE(c.vista->activeSelf()) << "no credit left: locked again";
}

TEST(EstrellasEnSecuenciaTest, EachStarGrowsPastItsSizeAndSettlesAfterTheOneBefore) {
  using E = EstrellasEnSecuencia;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const double empieza = E::kPrimera + E::kRetraso * k;
    EXPECT_EQ(E::Tamano(k, empieza - 0.01), 0);
    EXPECT_GT(E::Tamano(k, empieza + E::kCrecida * 0.7), 1.1f);
    EXPECT_EQ(E::Tamano(k, empieza + E::kCrecida), 1);
    if (k > 0) {
      // At this moment star k - 1 reaches its final size, so kRetraso has to leave room for a
      // whole kCrecida.
      EXPECT_EQ(E::Tamano(k, empieza - E::kRetraso + E::kCrecida), 0) << "waits for the star before";
    }
  }
}

TEST(TableroAnimadoTest, TheMenusMatchDrawsEveryLineOnceAndKeepsTheTurnAfterABox) {
  const int columnas = 7, filas = 3;
  const auto partida = TableroAnimado::Partida(columnas, filas);
  // A 7 by 3 grid of dots has 6 * 3 = 18 horizontal and 7 * 2 = 14 vertical lines, 32 moves in
  // all, around 6 * 2 = 12 boxes.
  ASSERT_EQ(partida.size(), std::size_t((columnas - 1) * filas + columnas * (filas - 1)));
  std::set<std::tuple<bool, int, int>> rayas;
  std::set<int> cajas;
  for (std::size_t k = 0; k < partida.size(); ++k) {
    const auto& r = partida[k];
    EXPECT_TRUE(rayas.insert({r.horizontal, r.i, r.j}).second) << "line drawn twice at step " << k;
    for (int c : r.cajas) EXPECT_TRUE(cajas.insert(c).second) << "box closed twice";
    if (k + 1 < partida.size()) {
      // Seats are 0 and 1, so 1 - asiento passes the turn.
      EXPECT_EQ(partida[k + 1].asiento, r.cajas.empty() ? 1 - r.asiento : r.asiento) << "step " << k;
    }
  }
  EXPECT_EQ(cajas.size(), std::size_t((columnas - 1) * (filas - 1)));
}

}  // namespace
}  // namespace puntos::testing
