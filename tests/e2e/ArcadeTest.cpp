// A whole arcade match against the strongest computer, and playing again.
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class Arcade : public JuegoE2E {
 protected:
  // From the main menu: the difficulty button up to Dificil, then the 4 x 4 card.
  double EmpezarCuatroPorCuatroDificil() {
    Tocar("Principal/Dificultad");
    Tocar("Principal/Dificultad");
    Tocar("Principal/Arcade");
    Tocar("Arcade/a4");
    return engine().time();
  }
};

TEST_F(Arcade, FourByFourAgainstDificilPlayedToTheEnd) {
  Abrir();
  const double inicio = EmpezarCuatroPorCuatroDificil();
  EXPECT_EQ(prefs().GetString("dificultad", ""), "Dificil");
  EXPECT_EQ(e.heuristica->TextosDificultad.at(0)->text, "Difícil");

  // The board replaces the menus; the display starts at nothing.
  ASSERT_EQ(Lado(), 4);
  EXPECT_FALSE(e.principal->activeInHierarchy());
  EXPECT_FALSE(e.arcade->activeInHierarchy());
  EXPECT_EQ(LineasDibujadas(), 0);
  EXPECT_EQ(e.ui->getPuntosJugador1(), "00");
  EXPECT_EQ(e.ui->getPuntosJugador2(), "00");
  EXPECT_EQ(e.ui->getPuntosJugador3(), "");
  EXPECT_EQ(e.ui->getCombo(), "x00");
  const auto& vistas = e.controlador->VistaPreviaJugador;
  EXPECT_TRUE(vistas[0]->owner().activeSelf() && vistas[1]->owner().activeSelf());
  EXPECT_FALSE(vistas[2]->owner().activeSelf() || vistas[3]->owner().activeSelf());
  EXPECT_EQ(SkinMostrado(*vistas[0]), "1");
  EXPECT_EQ(SkinMostrado(*vistas[1]), tablero().VisualJugadorSeleccionada[1]);

  // The player's first line passes the turn: the indicator shows the computer.
  TocarLinea({0, 0, Raya::LADO});
  EXPECT_TRUE(Celda(0, 0).EstaLadoActivo());
  EXPECT_EQ(Encendidos(Celda(0, 0).VisualLado), std::vector<std::string>{"1"});
  EXPECT_EQ(tablero().Turno(), 1);
  EXPECT_EQ(SkinMostrado(*e.controlador->JugadorActual), tablero().VisualJugadorSeleccionada[1]);
  ComprobarRespuesta(0.35);
  EXPECT_EQ(SkinMostrado(*e.controlador->JugadorActual), "1");

  const Partida partida = JugarContraComputadora(inicio);
  const int p0 = tablero().PuntosJugador()[0], p1 = tablero().PuntosJugador()[1];
  ASSERT_EQ(p0 + p1, 9);
  ASSERT_EQ(LineasLibres().size(), 0u);

  // The end screen, against what the board shows.
  const double parte = p0 / 9.0;
  const int estrellas = EstrellasDe(parte);
  const int ganadas = estrellas > 0 ? 6 + estrellas : 0;  // first result on a4, Dificil base 6
  const UiFinJuego& fin = *e.fin;
  EXPECT_EQ(fin.getVictoriaDerrota(), p0 > p1 ? "¡Victoria!" : "Derrota");
  EXPECT_EQ(EstrellasFin(fin), estrellas);
  EXPECT_EQ(fin.EfectividadText->text, Porcentaje(parte));
  EXPECT_EQ(fin.TiempoText->text, Reloj(partida.fin - partida.inicio));
  EXPECT_EQ(fin.PuntosText->text, std::to_string(p0));
  EXPECT_EQ(fin.MejorComboText->text, std::to_string(partida.mejorRacha));
  EXPECT_EQ(fin.DineroText->text, std::to_string(ganadas));
  EXPECT_FALSE(fin.SiguienteDesafio->owner().activeSelf());
  EXPECT_EQ(e.inventario->getDinero(), 150 + ganadas);
  EXPECT_EQ(Registro("a4"), "no," + std::to_string(estrellas > 0 ? 6 + estrellas : 0));
  // The end report came 2 s after the last box.
  EXPECT_FALSE(e.banner->activeSelf());
  EXPECT_EQ(e.ui->getPuntosJugador1(), UiJuegoPuntosYRayas::FormatoPuntos(p0));

  // Back to the menu: the balance shows the coins won.
  Tocar("Fin/Menu");
  EXPECT_FALSE(e.finJuego->activeInHierarchy());
  EXPECT_TRUE(e.principal->activeInHierarchy());
  EXPECT_EQ(e.monedasPrincipal->text, std::to_string(150 + ganadas));
}

// A restart goes straight to the new board: no loading screen to wait for or
// tap through, and no banner left over the match.
TEST_F(Arcade, RestartPlaysTheSameBoardAgainAtOnce) {
  Abrir();
  EmpezarCuatroPorCuatroDificil();
  TocarLinea({1, 1, Raya::ARRIBA});
  Pasar(1);
  ASSERT_EQ(LineasDibujadas(), 2);

  // Restart from the in-match buttons: a fresh 4 x 4, played by touches at once.
  Tocar("Marcador/Reiniciar");
  EXPECT_EQ(Lado(), 4);
  EXPECT_EQ(LineasDibujadas(), 0);
  EXPECT_EQ(e.controlador->NivelActual, "a4");
  EXPECT_FALSE(e.banner->activeSelf());
  if (tablero().Turno() == 1) Pasar(0.5);
  const int antes = LineasDibujadas();
  TocarLinea(ElegirLinea());
  EXPECT_EQ(LineasDibujadas(), antes + 1);

  // Every third request shows the house advert over everything for a few
  // seconds; then the new board takes the player's lines with no other tap.
  Tocar("Marcador/Reiniciar");
  EXPECT_FALSE(e.anuncio->activeInHierarchy());
  Tocar("Marcador/Reiniciar");
  EXPECT_TRUE(e.anuncio->activeInHierarchy());
  EXPECT_FALSE(Visible("Marcador/Reiniciar"));
  Pasar(4.1);
  EXPECT_FALSE(e.anuncio->activeInHierarchy());
  EXPECT_FALSE(e.banner->activeSelf());
  EXPECT_LE(LineasDibujadas(), 1);  // at most the computer's first line
  if (tablero().Turno() == 1) Pasar(0.5);
  const int nuevas = LineasDibujadas();
  TocarLinea(ElegirLinea());
  EXPECT_EQ(LineasDibujadas(), nuevas + 1);
}

}  // namespace
}  // namespace puntos::testing
