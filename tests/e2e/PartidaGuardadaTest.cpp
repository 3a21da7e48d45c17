// A match left unfinished when the game closes is offered on the main menu
// at the next start, "Continuar la partida", and comes back as it was.
#include <string>

#include "game/PartidaGuardada.h"
#include "platform/ui/Text.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class PartidaGuardadaE2E : public JuegoE2E {
 protected:
  std::string TableroTexto() { return tablero().Modelo().CadenaMinima(); }
  // The player's lines until `n` are drawn, waiting out the computer's turns.
  void JugarHasta(int n) {
    while (LineasDibujadas() < n) {
      ASSERT_LT(engine().time(), 100);
      if (tablero().Turno() != 0 || tablero().EsperandoOponente) Fotograma();
      else TocarLinea(ElegirLinea());
    }
    for (int k = 0; k < 120 && (tablero().Turno() != 0 || tablero().EsperandoOponente); ++k) Fotograma();
  }
};

TEST_F(PartidaGuardadaE2E, AnUnfinishedMatchIsOfferedAtTheNextStartAndComesBackAsItWas) {
  Abrir();
  EXPECT_FALSE(Visible("Principal/Continuar"));
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  JugarHasta(8);
  ASSERT_EQ(tablero().Turno(), 0);
  const std::string antes = TableroTexto();
  const auto puntos = tablero().PuntosJugador();
  const std::string rival = tablero().VisualJugadorSeleccionada[1];
  Cerrar();

  Reabrir();
  ASSERT_TRUE(Visible("Principal/Continuar"));
  const Text* texto = e.Boton("Principal/Continuar").owner().GetComponentInChildren<Text>();
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->text, "Continuar la partida");
  Tocar("Principal/Continuar");
  EXPECT_FALSE(e.principal->activeInHierarchy());
  EXPECT_EQ(Lado(), 5);
  EXPECT_EQ(TableroTexto(), antes);
  EXPECT_EQ(tablero().PuntosJugador(), puntos);
  EXPECT_EQ(tablero().Turno(), 0);
  EXPECT_EQ(tablero().VisualJugadorSeleccionada[1], rival);
  EXPECT_FALSE(tablero().GamePlayPause);

  // Played to its end, the match is not offered again.
  while (!e.finJuego->activeInHierarchy()) {
    ASSERT_LT(engine().time(), 300);
    if (tablero().Turno() != 0 || tablero().TurnoBloqueado || tablero().EsperandoOponente) Fotograma();
    else TocarLinea(ElegirLinea());
  }
  EXPECT_FALSE(PartidaGuardada::Hay(engine().preferences()));
  Cerrar();
  Reabrir();
  EXPECT_FALSE(Visible("Principal/Continuar"));
}

}  // namespace
}  // namespace puntos::testing
