// The unfinished match kept in the store: its record reads back as written
// and a damaged one is refused; the controller keeps it after every line,
// drops it when the match ends or another one opens, never keeps an online
// match, and puts it back on the board as it was.

#include "game/PartidaGuardada.h"

#include <string>

#include "platform/data/MemoryPreferenceStore.h"
#include "tests/game/EscenaJuego.h"

namespace puntos::testing {
namespace {

using Modo = JuegoPuntosYRayas::ModoJuego;

PartidaGuardada Ejemplo() {
  PartidaGuardada p;
  p.Modo = 2;
  p.Nivel = "a3";
  p.X = 3;
  p.Y = 3;
  p.Turno = 2;
  p.LimiteJugadores = 3;
  p.Asientos = {"1", "0", "2"};
  p.Puntos = {1, 0, 0, 0};
  p.ContCombo = 1;
  p.MejorCombo = 1;
  // Box (0, 0) closed by seat 0, one more line by seat 1.
  p.Tablero = "1,1,1|1,no,no|no,no,no|no,0,no|no,1,no|no,no,no|no,no,no|no,no,no|no,no,no|";
  return p;
}

TEST(PartidaGuardadaRecord, ReadsBackAsWrittenThroughTheStore) {
  MemoryPreferenceStore store;
  std::string error;
  EXPECT_FALSE(PartidaGuardada::Cargar(store, error));
  EXPECT_EQ(error, "");

  const PartidaGuardada p = Ejemplo();
  ASSERT_TRUE(p.Guardar(store));
  EXPECT_TRUE(PartidaGuardada::Hay(store));
  const auto leida = PartidaGuardada::Cargar(store, error);
  ASSERT_TRUE(leida) << error;
  EXPECT_EQ(*leida, p);

  ASSERT_TRUE(PartidaGuardada::Borrar(store));
  EXPECT_FALSE(PartidaGuardada::Hay(store));
}

TEST(PartidaGuardadaRecord, ADamagedRecordIsRefusedWithItsReason) {
  const std::string bueno = Ejemplo().Escribir();
  const auto cambiar = [&](std::size_t campo, const std::string& valor) {
    std::string t = bueno;
    std::size_t desde = 0;
    for (std::size_t k = 0; k < campo; ++k) desde = t.find(';', desde) + 1;
    const std::size_t hasta = t.find(';', desde);
    return t.replace(desde, hasta == std::string::npos ? std::string::npos : hasta - desde, valor);
  };
  const struct {
    std::string texto;
    std::string motivo;
  } casos[] = {
      {"", "unknown version"},
      {cambiar(0, "2"), "unknown version"},
      {bueno.substr(0, bueno.rfind(';')), "11 fields instead of 12"},
      {cambiar(1, "3"), "mode '3'"},  // online is never kept
      {cambiar(3, "1"), "board size"},
      {cambiar(4, "x"), "board size"},
      {cambiar(5, "3"), "seats or turn"},  // a turn past the last seat
      {cambiar(6, "5"), "seats or turn"},
      {cambiar(7, "1,0"), "seat skins"},  // fewer skins than seats
      {cambiar(7, "1,,2"), "seat skins"},
      {cambiar(8, "1,0,0"), "scores"},
      {cambiar(8, "5,0,0,0"), "scores"},  // more boxes than the board has
      {cambiar(9, "-1"), "combo"},
      {cambiar(11, "no,no,no|"), "board string"},  // one entry for nine cells
      {bueno.substr(0, bueno.size() - 1), "board string"},
      {cambiar(11, std::string(Ejemplo().Tablero).replace(0, 6, "1,1")), "board string"},
  };
  for (const auto& caso : casos) {
    std::string error;
    EXPECT_FALSE(PartidaGuardada::Leer(caso.texto, error)) << caso.texto;
    EXPECT_EQ(error, caso.motivo) << caso.texto;
  }
}

class PartidaGuardadaJuego : public EscenaJuego {
 protected:
  std::optional<PartidaGuardada> Guardada() {
    std::string error;
    auto p = PartidaGuardada::Cargar(prefs(), error);
    EXPECT_EQ(error, "");
    return p;
  }
  // Plays the lines of `lineas` ("L" for Lado, "A" for Arriba, then i and j).
  void Jugar(std::initializer_list<std::tuple<char, int, int>> lineas) {
    for (auto [r, i, j] : lineas) r == 'L' ? Lado(i, j) : Arriba(i, j);
  }
};

TEST_F(PartidaGuardadaJuego, EveryLineIsKeptAndTheMatchComesBackAsItWas) {
  Empezar();
  controlador->OnClickCambiarLimiteJugadores(3);
  controlador->OnClickCrearTableroCuadradoMultijugador(4);
  EXPECT_FALSE(Guardada());  // nothing to keep before the first line
  tablero->FijarTurno(0);
  Jugar({{'L', 0, 0}, {'A', 0, 0}, {'A', 1, 0}});  // three seats, three lines
  ASSERT_TRUE(Guardada());
  EXPECT_EQ(Guardada()->Tablero, tablero->Modelo().CadenaMinima());
  Jugar({{'L', 0, 1}});  // seat 0 closes box (0, 0) and plays on
  const auto p = Guardada();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Modo, static_cast<int>(Modo::Multijugador));
  EXPECT_EQ(p->LimiteJugadores, 3);
  EXPECT_EQ(p->Turno, 0);
  EXPECT_EQ(p->Puntos[0], 1);
  EXPECT_EQ(p->ContCombo, 1);
  const std::string tableroAntes = tablero->Modelo().CadenaMinima();
  const std::vector<std::string> asientos(tablero->VisualJugadorSeleccionada.begin(),
                                          tablero->VisualJugadorSeleccionada.begin() + 3);

  // Another board on the screen (as a new start would have), then continue.
  tablero->ReiniciarTablero(3, 3);
  tablero->FijarLimiteJugadores(2);
  tablero->FijarTurno(1);
  controlador->ModoJuegoActual = Modo::arcade;
  controlador->PrincipalMenu.Get()->SetActive(true);
  ASSERT_TRUE(controlador->ContinuarPartida());
  engine.Step();

  EXPECT_EQ(tablero->x, 4);
  EXPECT_EQ(tablero->Modelo().CadenaMinima(), tableroAntes);
  EXPECT_EQ(Celda(0, 0).EstaPuntoCompleto(), asientos[0]);
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::Multijugador);
  EXPECT_EQ(tablero->LimiteJugadores(), 3);
  EXPECT_EQ(tablero->Turno(), 0);
  EXPECT_EQ(tablero->PuntosJugador()[0], 1);
  EXPECT_EQ(tablero->ContCombo(), 1);
  EXPECT_EQ(std::vector<std::string>(tablero->VisualJugadorSeleccionada.begin(),
                                     tablero->VisualJugadorSeleccionada.begin() + 3),
            asientos);
  EXPECT_FALSE(controlador->PrincipalMenu.Get()->activeSelf());
  // Play goes on from there: the line closes nothing and the turn passes.
  Lado(2, 3);
  EXPECT_EQ(tablero->Turno(), 1);
}

TEST_F(PartidaGuardadaJuego, AChallengeComesBackWithItsLevelAndTheComputersTurn) {
  Empezar();
  controlador->OnClickCargarDesafios("7x7");
  controlador->OnClickCargarNivel("3");
  tablero->FijarTurno(0);
  // A line beside no preset box: the turn passes to the computer.
  Lado(2, 6);
  ASSERT_TRUE(Guardada());
  const std::string tableroAntes = tablero->Modelo().CadenaMinima();

  controlador->OnClickCrearTableroCuadradoMultijugador(3);  // would drop it: put it back
  EXPECT_FALSE(Guardada());
  PartidaGuardada p;
  p.Modo = static_cast<int>(Modo::desafio);
  p.Nivel = "3";
  p.X = p.Y = 7;
  p.Turno = 1;
  p.Asientos = {"1", "0"};
  p.Tablero = tableroAntes;
  ASSERT_TRUE(p.Guardar(prefs()));
  niveles->proximo = 0;

  ASSERT_TRUE(controlador->ContinuarPartida());
  EXPECT_EQ(tablero->Modelo().CadenaMinima(), tableroAntes);
  EXPECT_EQ(controlador->NivelActual, "3");
  EXPECT_EQ(niveles->proximo, 4);
  // The computer's move comes, as after any line of the player's.
  engine.Advance(1, 100);
  EXPECT_NE(tablero->Modelo().CadenaMinima(), tableroAntes);
}

TEST_F(PartidaGuardadaJuego, TheEndOfTheMatchAnotherMatchOrOnlinePlayKeepNothing) {
  Empezar();
  controlador->OnClickCrearTableroCuadradoMultijugador(2);  // one box
  tablero->FijarTurno(0);
  Jugar({{'L', 0, 0}, {'A', 0, 0}});
  ASSERT_TRUE(Guardada());
  Jugar({{'A', 1, 0}, {'L', 0, 1}});  // the last box: the match is over
  EXPECT_FALSE(Guardada());

  controlador->OnClickCrearTableroCuadradoMultijugador(4);
  Lado(0, 0);
  ASSERT_TRUE(Guardada());
  controlador->OnClickCrearTableroCuadrado(5);
  EXPECT_FALSE(Guardada());

  Lado(0, 0);
  ASSERT_TRUE(Guardada());
  controlador->CrearTableroCuadradoOnline(4);
  EXPECT_FALSE(Guardada());
  Lado(1, 1);
  EXPECT_FALSE(Guardada());
}

TEST_F(PartidaGuardadaJuego, ADamagedRecordIsLoggedOnceAndDropped) {
  Empezar();
  controlador->OnClickCrearTableroCuadrado(4);
  const std::string antes = tablero->Modelo().CadenaMinima();
  prefs().SetString(PartidaGuardada::kClave, "1;0;a4;4;4;0;2;1,0;0,0,0,0;0;0;no,no|");

  EXPECT_FALSE(controlador->ContinuarPartida());
  EXPECT_EQ(capture.Count("the saved match does not read (board string)"), 1);
  EXPECT_FALSE(PartidaGuardada::Hay(prefs()));
  EXPECT_EQ(tablero->Modelo().CadenaMinima(), antes);
  // Nothing left: a second try logs nothing more.
  EXPECT_FALSE(controlador->ContinuarPartida());
  EXPECT_EQ(capture.Count("the saved match does not read"), 1);
}

}  // namespace
}  // namespace puntos::testing
