// The opponent against the real board: every move it answers must be a line
// the board still has, and a match played by two opponents ends with a
// winner report like a match of touches.

#include "board/PuntoDatos.h"
#include "game/HeuristicaPuntosYRayas.h"
#include "tests/board/EscenaTablero.h"

namespace puntos::testing {
namespace {

class HeuristicaContraTablero : public EscenaTablero {
 protected:
  bool Libre(const JugadaDatos& j) {
    const PuntoDatos celda = tablero->Puntos.at(j.x).at(j.y)->Datos();
    return RayaDeNumero(j.raya) == Raya::LADO ? !celda.EstaLadoActivo() && j.x < tablero->x - 1
                                              : !celda.EstaArribaActivo() && j.y < tablero->y - 1;
  }
};

TEST_F(HeuristicaContraTablero, TwoOpponentsPlayAWholeMatchWithUndrawnLinesOnly) {
  const struct {
    int n;
    Dificultad seat0, seat1;
  } matches[] = {
      {4, Dificultad::Dificil, Dificultad::Facil},
      {6, Dificultad::Normal, Dificultad::Dificil},
      {9, Dificultad::Dificil, Dificultad::Dificil},
  };
  for (const auto& m : matches) {
    SCOPED_TRACE(m.n);
    auto& seat0 = juegoObjeto->AddComponent<HeuristicaPuntosYRayas>(std::make_shared<StdRandomSource>(m.n));
    auto& seat1 = juegoObjeto->AddComponent<HeuristicaPuntosYRayas>(std::make_shared<StdRandomSource>(m.n + 1));
    juego->finales.clear();
    Construir(m.n);
    seat0.DificultadSelecionada = m.seat0;
    seat1.DificultadSelecionada = m.seat1;

    const int lines = 2 * m.n * (m.n - 1);
    int played = 0;
    while (!PuntoDatos::VerificarFinDeJuego(tablero->Registros(), m.n, m.n) && played <= lines) {
      auto& who = tablero->Turno() == 0 ? seat0 : seat1;
      const JugadaDatos j = who.CalculatJugada(tablero->Registros(), "");
      ASSERT_TRUE(Libre(j)) << j.x << "," << j.y << "," << j.raya;
      const Vec2 at{static_cast<float>(j.x), static_cast<float>(j.y)};
      RayaDeNumero(j.raya) == Raya::LADO ? tablero->ToqueLado(at) : tablero->ToqueArriba(at);
      ++played;
    }
    EXPECT_EQ(played, lines);
    EXPECT_EQ(tablero->PuntosJugador()[0] + tablero->PuntosJugador()[1], (m.n - 1) * (m.n - 1));
    engine.Advance(2.1, 30);
    ASSERT_EQ(juego->finales.size(), 1u);

    // With nothing left to draw every level answers (0, 0, 0).
    const JugadaDatos none = seat0.CalculatJugada(tablero->Registros(), "");
    EXPECT_EQ(std::tie(none.x, none.y, none.raya), std::make_tuple(0, 0, 0));
    scene().Destroy(seat0);
    scene().Destroy(seat1);
    engine.Step();
  }
}

}  // namespace
}  // namespace puntos::testing
