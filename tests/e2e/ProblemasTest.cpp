// Puzzles: the list opened from the main menu, a puzzle played by taps against
// the computer's exact defence, its outcome told in the player's language, the
// stars of a first-try solve on the list, and a retry after a wrong line.
#include <chrono>

#include "app/PiezasEscena.h"
#include "app/escena/TableroProblema.h"
#include "board/PositionSolver.h"
#include "board/Problemas.h"
#include "platform/services/Calendar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class ProblemasE2E : public JuegoE2E {
 protected:
  SceneObject& Panel(const std::string& nombre) { return *e.paneles.at(nombre); }
  TableroProblema& TableroAbierto() {
    return *Descendiente(Panel("problema"), "Tablero").GetComponent<TableroProblema>();
  }
  std::string Texto(const std::string& panel, const std::string& pieza) {
    return Descendiente(Panel(panel), pieza).GetComponent<Text>()->text;
  }
  Image& Estrella(std::size_t numero) {
    return *Descendiente(Descendiente(Panel("problemas"), "Problema" + std::to_string(numero)), "Estrella")
                .GetComponent<Image>();
  }
  // Taps the line on the board, then lets the computer answer until the
  // player is to move again or the try is over.
  void TocarLineaDelProblema(std::int32_t linea) {
    TableroProblema& t = TableroAbierto();
    SceneObject* objetivo = t.Linea(linea);
    ASSERT_NE(objetivo, nullptr) << "line " << linea;
    TocarObjeto(*objetivo, "line " + std::to_string(linea));
    for (int k = 0; k < 200 && !t.TurnoJugador() && t.estado() == TableroProblema::Estado::Jugando; ++k) Pasar(0.1);
  }
  // Plays the rest of the try with best play, by taps.
  void JugarLoMejor() {
    TableroProblema& t = TableroAbierto();
    for (int k = 0; k < 60 && t.estado() == TableroProblema::Estado::Jugando; ++k) {
      ASSERT_TRUE(t.TurnoJugador());
      PositionSolver solver(*t.Posicion());
      TocarLineaDelProblema(solver.BestLines().front());
    }
  }
};

TEST_F(ProblemasE2E, SolvedOnTheFirstTryEarnsTheStarsOnTheList) {
  Abrir();
  Tocar("Principal/Problemas");
  EXPECT_TRUE(Panel("problemas").activeInHierarchy());
  EXPECT_EQ(Estrella(1).sprite, "estrella-vacia");
  Tocar("Problemas/1");
  EXPECT_FALSE(Panel("problemas").activeInHierarchy());
  const Problema& p = Problemas::Todos()[0];
  EXPECT_EQ(Texto("problema", "Titulo"), "Problema 1");
  EXPECT_EQ(Texto("problema", "Meta"), "Toma al menos " + std::to_string(p.cajas) + " cajas desde aquí");
  EXPECT_FALSE(Visible("Problema/Reintentar"));

  TocarLineaDelProblema(p.linea);
  JugarLoMejor();
  TableroProblema& t = TableroAbierto();
  EXPECT_EQ(t.estado(), TableroProblema::Estado::Resuelto);
  EXPECT_GE(t.CajasJugador(), p.cajas);
  EXPECT_EQ(Texto("problema", "Resultado"), "¡Resuelto al primer intento!");
  EXPECT_TRUE(Visible("Problema/Reintentar"));
  EXPECT_EQ(prefs().GetString("PuntosV1Problema1"), "1,1");

  Tocar("Problema/Volver");
  EXPECT_TRUE(Panel("problemas").activeInHierarchy());
  EXPECT_EQ(Estrella(1).sprite, "estrella");
  EXPECT_EQ(Estrella(1).color, estilo::kOro);
  EXPECT_EQ(Estrella(2).sprite, "estrella-vacia");

  // The stars stay after a restart.
  Reabrir();
  Tocar("Principal/Problemas");
  EXPECT_EQ(Estrella(1).color, estilo::kOro);
}

TEST_F(ProblemasE2E, AWrongLineFailsAndARetrySolvesWithoutStars) {
  Abrir();
  Tocar("Principal/Problemas");
  Tocar("Problemas/5");
  const Problema& p = Problemas::Todos()[4];
  TableroProblema& t = TableroAbierto();
  // Another line than the one best: the computer's defence keeps the boxes from the player.
  std::int32_t otra = -1;
  for (std::int32_t l = 0; l < t.Posicion()->LineCount() && otra < 0; ++l)
    if (l != p.linea && !t.Posicion()->Drawn(l) && !t.Posicion()->Closes(l)) otra = l;
  ASSERT_GE(otra, 0);
  TocarLineaDelProblema(otra);
  JugarLoMejor();
  EXPECT_EQ(t.estado(), TableroProblema::Estado::Fallado);
  EXPECT_LT(t.CajasJugador(), p.cajas);
  EXPECT_EQ(Texto("problema", "Resultado"), "Así no llegas a " + std::to_string(p.cajas) + " cajas. Prueba otra vez.");

  Tocar("Problema/Reintentar");
  TableroProblema& otraVez = TableroAbierto();
  EXPECT_EQ(otraVez.estado(), TableroProblema::Estado::Jugando);
  EXPECT_EQ(otraVez.CajasJugador(), 0);
  EXPECT_NE(otraVez.Linea(otra), nullptr);  // the board is set out anew
  TocarLineaDelProblema(p.linea);
  JugarLoMejor();
  EXPECT_EQ(otraVez.estado(), TableroProblema::Estado::Resuelto);
  EXPECT_EQ(Texto("problema", "Resultado"), "¡Resuelto!");
  Tocar("Problema/Volver");
  EXPECT_EQ(Estrella(5).sprite, "estrella");
  EXPECT_NE(Estrella(5).color, estilo::kOro);
  EXPECT_EQ(prefs().GetString("PuntosV1Problema5"), "2,2");
}

TEST_F(ProblemasE2E, TheDailyPuzzleFollowsTheDeviceDate) {
  using namespace std::chrono;
  Abrir();
  const sys_days dia{year{2027} / 1 / 5};
  engine().Service<Calendar>().UseManualClock(dia + hours{12});
  const std::size_t hoy = Problemas::DelDia(dia.time_since_epoch().count());
  Tocar("Principal/Problemas");
  const auto fondo = [&](std::size_t numero) {
    return Descendiente(Panel("problemas"), "Problema" + std::to_string(numero)).GetComponent<Image>()->color;
  };
  EXPECT_EQ(fondo(hoy + 1), estilo::kAcento);
  EXPECT_EQ(fondo((hoy + 1) % 30 + 1), estilo::kPapel);
  Tocar("Problemas/DelDia");
  EXPECT_EQ(Texto("problema", "Titulo"), "Problema " + std::to_string(hoy + 1));
}

}  // namespace
}  // namespace puntos::testing
