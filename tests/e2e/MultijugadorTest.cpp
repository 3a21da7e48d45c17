// Local matches for three and four seats on one device: every seat plays by
// touch and the computer never moves.
#include <set>

#include "board/ColoresSkin.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class Multijugador : public JuegoE2E, public ::testing::WithParamInterface<int> {};

TEST_P(Multijugador, EverySeatPlaysByTouchToTheEnd) {
  const int asientos = GetParam();
  Abrir();
  Tocar("Principal/Multijugador");
  EXPECT_TRUE(e.multijugador->activeInHierarchy());
  Tocar("Multijugador/Jugadores" + std::to_string(asientos));
  EXPECT_EQ(e.Boton("Multijugador/Jugadores" + std::to_string(asientos)).owner().GetComponent<Image>()->color,
            Color::FromRgb(0xE69F00));
  Tocar("Multijugador/Tamano4");

  ASSERT_EQ(Lado(), 4);
  EXPECT_EQ(tablero().LimiteJugadores(), asientos);
  EXPECT_FALSE(e.multijugador->activeInHierarchy());
  EXPECT_FALSE(e.principal->activeInHierarchy());
  const auto tableros = Eventos("NivelArcade");
  ASSERT_FALSE(tableros.empty());
  EXPECT_EQ(tableros.back().data.at("Tablero"), "4x4");

  // One preview and one score per seat, each seat in a skin of its own.
  const auto& vistas = e.controlador->VistaPreviaJugador;
  std::set<std::string> skins;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(vistas[k]->owner().activeSelf(), k < asientos) << k;
    if (k < asientos) {
      EXPECT_EQ(SkinMostrado(*vistas[k]), tablero().VisualJugadorSeleccionada[k]) << k;
      skins.insert(tablero().VisualJugadorSeleccionada[k]);
    }
  }
  EXPECT_EQ(skins.size(), static_cast<std::size_t>(asientos));
  EXPECT_EQ(skins.count("5000"), 0u);
  // Seats 2 and 3 share no colour with an earlier seat, for any kind of
  // colour vision.
  const std::vector<std::string>& elegidas = tablero().VisualJugadorSeleccionada;
  for (int k = 2; k < asientos; ++k) {
    EXPECT_TRUE(LejosDeTodas(elegidas[k], {elegidas.begin(), elegidas.begin() + k}))
        << "seat " << k << " wears " << elegidas[k];
  }
  EXPECT_EQ(e.ui->getPuntosJugador3(), "00");
  EXPECT_EQ(e.ui->getPuntosJugador4(), asientos == 4 ? "00" : "");

  // Seats take turns in order; a line that closes a box keeps the turn.
  int toques = 0;
  while (!e.finJuego->activeInHierarchy()) {
    ASSERT_LT(toques, 100);
    if (tablero().TurnoBloqueado) {
      Fotograma();
      continue;
    }
    const int turno = tablero().Turno();
    const int antes = tablero().PuntosJugador()[turno];
    const Linea l = ElegirLinea();
    TocarLinea(l);
    ++toques;
    // The line wears the skin of the seat that drew it.
    const auto& looks = l.raya == Raya::LADO ? Celda(l.i, l.j).VisualLado : Celda(l.i, l.j).VisualArriba;
    EXPECT_EQ(Encendidos(looks), std::vector<std::string>{tablero().VisualJugadorSeleccionada[turno]});
    if (!tablero().TurnoBloqueado) {
      const bool cerro = tablero().PuntosJugador()[turno] > antes;
      EXPECT_EQ(tablero().Turno(), cerro ? turno : (turno + 1) % asientos);
    }
    // Nobody answers for another seat.
    Pasar(1);
    EXPECT_EQ(LineasDibujadas(), toques);
  }
  EXPECT_EQ(toques, 24);

  // The end screen names the seat with most boxes, counted from 1, and its
  // table shows that seat's boxes and share of the 9.
  int mejor = 0, ganadores = 0, ganador = -1;
  for (int k = 0; k < asientos; ++k) mejor = std::max(mejor, tablero().PuntosJugador()[k]);
  for (int k = 0; k < asientos; ++k)
    if (tablero().PuntosJugador()[k] == mejor) ++ganadores, ganador = k;
  EXPECT_EQ(e.fin->getVictoriaDerrota(),
            ganadores == 1 ? "¡Gana el jugador " + std::to_string(ganador + 1) + "!" : std::string("¡Empate!"));
  EXPECT_EQ(e.fin->PuntosText->text, std::to_string(mejor));
  EXPECT_EQ(e.fin->EfectividadText->text, Porcentaje(mejor / 9.0));
  EXPECT_EQ(EstrellasFin(*e.fin), 0);
  EXPECT_EQ(e.fin->DineroText->text, "0");
  EXPECT_EQ(e.inventario->getDinero(), 150);
  EXPECT_EQ(e.ui->getPuntosJugador1(), UiJuegoPuntosYRayas::FormatoPuntos(tablero().PuntosJugador()[0]));
  EXPECT_EQ(e.ui->getPuntosJugador3(), UiJuegoPuntosYRayas::FormatoPuntos(tablero().PuntosJugador()[2]));

  // A review compares two seats: more have none.
  EXPECT_FALSE(Visible("Fin/Revisar"));

  // Playing again keeps the size and the seats.
  Tocar("Fin/Reiniciar");
  EXPECT_EQ(Lado(), 4);
  EXPECT_EQ(tablero().LimiteJugadores(), asientos);
  EXPECT_EQ(LineasDibujadas(), 0);
}

INSTANTIATE_TEST_SUITE_P(Asientos, Multijugador, ::testing::Values(3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Asientos"; });

}  // namespace
}  // namespace puntos::testing
