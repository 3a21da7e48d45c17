// What the match tells the player: the seats' names and whose turn it is on
// the score tiles, each seat's last line marked, a new line growing from its
// first dot, the pause panel that resumes the same match, the question before
// a restart throws closed boxes away, and a challenge's place in the ladder.
#include <set>
#include <tuple>

#include "app/escena/MarcaUltimaLinea.h"
#include "app/escena/NivelEnEscalera.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class PartidaInforma : public JuegoE2E {
 protected:
  void EmpezarArcade(int lado) {
    Tocar("Principal/Arcade");
    Tocar("Arcade/a" + std::to_string(lado));
    ASSERT_EQ(Lado(), lado);
  }

  // Plays the player's seat (the computer its own) until some box is closed
  // and it is the player's turn again.
  void JugarHastaCajas() {
    while (tablero().PuntosJugador()[0] + tablero().PuntosJugador()[1] == 0 || tablero().Turno() != 0 ||
           tablero().TurnoBloqueado) {
      ASSERT_LT(engine().time(), 300) << "no box closed";
      ASSERT_FALSE(e.finJuego->activeInHierarchy());
      if (tablero().Turno() == 0 && !tablero().TurnoBloqueado) TocarLinea(ElegirLinea());
      else Fotograma();
    }
  }

  void Escape() {
    engine().input().KeyDown(Key::Escape);
    Fotograma();
    engine().input().KeyUp(Key::Escape);
    Fotograma();
  }

  const Text& Nombre(int asiento) {
    return *e.marcador->FindChild("Cabecera")
                ->FindChild("Asientos")
                ->FindChild("Asiento" + std::to_string(asiento + 1))
                ->FindChild("Nombre")
                ->GetComponent<Text>();
  }
  // The seats whose tile is framed as the seat in turn.
  std::vector<int> Enmarcados() {
    std::vector<int> out;
    SceneObject& fila = *e.marcador->FindChild("Cabecera")->FindChild("Asientos");
    for (int k = 0; k < 4; ++k) {
      SceneObject& asiento = *fila.FindChild("Asiento" + std::to_string(k + 1));
      if (asiento.FindChild("Turno")->activeInHierarchy()) out.push_back(k);
    }
    return out;
  }

  MarcaUltimaLinea& Marcas() { return *e.juego->GetComponent<MarcaUltimaLinea>(); }
  static MarcaUltimaLinea::Linea Como(const Linea& l) { return {l.i, l.j, l.raya == Raya::ARRIBA}; }
  // The line the computer drew: the one more drawn line since `antes`.
  Linea Nueva(const std::vector<Linea>& antes) {
    std::set<std::tuple<int, int, int>> libres;
    for (const Linea& l : LineasLibres()) libres.insert({l.i, l.j, static_cast<int>(l.raya)});
    for (const Linea& l : antes)
      if (!libres.count({l.i, l.j, static_cast<int>(l.raya)})) return l;
    throw std::logic_error("no new line");
  }
  // Where seat k's mark sits, and where line l's bar sits, in the world.
  Vec2 Donde(int asiento) {
    const Vec3 p = Marcas().marcas.at(static_cast<std::size_t>(asiento)).raiz->transform().position();
    return {p.x, p.y};
  }
  Vec2 Barra(const Linea& l) {
    const Punto& c = Celda(l.i, l.j);
    const Vec3 p = (l.raya == Raya::ARRIBA ? c.Arriba : c.Lado)->transform().position();
    return {p.x, p.y};
  }
  // How much of a drawn line's look shows along its length.
  float Largo(const Linea& l) {
    const Punto& c = Celda(l.i, l.j);
    for (const auto& look : l.raya == Raya::ARRIBA ? c.VisualArriba : c.VisualLado)
      if (look->activeSelf())
        return l.raya == Raya::ARRIBA ? look->transform().localScale.y : look->transform().localScale.x;
    return 0;
  }

  // What a paused match must keep.
  struct Estado {
    std::vector<std::tuple<int, int, int>> libres;
    std::array<std::int32_t, 4> puntos{};
    int turno = 0;
    std::string combo;
    bool operator==(const Estado&) const = default;
  };
  Estado Foto() {
    Estado s;
    for (const Linea& l : LineasLibres()) s.libres.emplace_back(l.i, l.j, static_cast<int>(l.raya));
    for (std::size_t k = 0; k < 4; ++k) s.puntos[k] = tablero().PuntosJugador()[k];
    s.turno = tablero().Turno();
    s.combo = e.ui->getCombo();
    return s;
  }
};

TEST_F(PartidaInforma, SeatTilesNameTheSeatsAndFrameTheSeatInTurn) {
  Abrir();
  EmpezarArcade(6);
  if (tablero().Turno() == 1) Pasar(0.5);
  EXPECT_EQ(Nombre(0).text, "Tú");
  EXPECT_EQ(Nombre(1).text, "CPU");
  EXPECT_EQ(Enmarcados(), std::vector<int>{0});
  TocarLinea(ElegirLinea());
  ASSERT_EQ(tablero().Turno(), 1);
  EXPECT_EQ(Enmarcados(), std::vector<int>{1});
  Pasar(0.5);
  EXPECT_EQ(Enmarcados(), std::vector<int>{0});

  // The combo label keeps the last run after the turn passes.
  JugarHastaCajas();
  const std::string combo = e.ui->getCombo();
  EXPECT_NE(combo, "x00");
  for (const Linea& l : LineasLibres()) {
    bool cierra = false;
    for (const Caja& c : l.Cajas(tablero())) cierra = cierra || Lados(c.i, c.j) == 3;
    if (cierra) continue;
    TocarLinea(l);
    break;
  }
  ASSERT_EQ(tablero().Turno(), 1);
  EXPECT_EQ(e.ui->getCombo(), combo);

  // A local match names the players by number, and the frame follows the turns.
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  Tocar("Principal/Multijugador");
  Tocar("Multijugador/Jugadores3");
  Tocar("Multijugador/Tamano5");
  EmpezarNueva();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Nombre(k).text, "Jugador " + std::to_string(k + 1));
  for (int k = 0; k < 3; ++k) {
    const int turno = tablero().Turno();
    EXPECT_EQ(Enmarcados(), std::vector<int>{turno});
    TocarLinea(ElegirLinea());
  }
}

TEST_F(PartidaInforma, EachSeatsLastLineStaysMarkedUntilItsNextLine) {
  Abrir();
  EmpezarArcade(6);
  if (tablero().Turno() == 1) Pasar(0.5);
  MarcaUltimaLinea& marcas = Marcas();
  EXPECT_FALSE(marcas.marcas[0].raiz->activeSelf());

  // The player's line: marked with a glow, growing from its first dot.
  const Linea propia = ElegirLinea();
  TocarLinea(propia);
  EXPECT_EQ(marcas.UltimaDe(0), Como(propia));
  EXPECT_TRUE(marcas.marcas[0].raiz->activeInHierarchy());
  EXPECT_TRUE(marcas.marcas[0].brillo->owner().activeInHierarchy());
  EXPECT_LT((Donde(0) - Barra(propia)).Length(), 1e-3f);
  EXPECT_LT(Largo(propia), 0.5f);
  Pasar(0.15);
  EXPECT_FLOAT_EQ(Largo(propia), 1);

  // The computer's answer gets a mark of its own; the player's stays.
  std::vector<Linea> antes = LineasLibres();
  Pasar(0.3);
  ASSERT_EQ(tablero().Turno(), 0);
  const Linea suya = Nueva(antes);
  EXPECT_EQ(marcas.UltimaDe(1), Como(suya));
  EXPECT_LT((Donde(1) - Barra(suya)).Length(), 1e-3f);
  EXPECT_EQ(marcas.UltimaDe(0), Como(propia));
  EXPECT_LT((Donde(0) - Barra(propia)).Length(), 1e-3f);
  // The glow fades; the outline stays.
  Pasar(1);
  EXPECT_FALSE(marcas.marcas[0].brillo->owner().activeInHierarchy());
  EXPECT_TRUE(marcas.marcas[0].contorno->owner().activeInHierarchy());

  // The player's next line moves the player's mark only.
  const Linea otra = ElegirLinea();
  TocarLinea(otra);
  EXPECT_EQ(marcas.UltimaDe(0), Como(otra));
  EXPECT_LT((Donde(0) - Barra(otra)).Length(), 1e-3f);
  EXPECT_EQ(marcas.UltimaDe(1), Como(suya));

  // A new match starts without marks.
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  EmpezarNueva();
  Fotograma();
  EXPECT_FALSE(marcas.marcas[0].raiz->activeSelf());
  EXPECT_EQ(marcas.UltimaDe(0), MarcaUltimaLinea::Linea{});
}

TEST_F(PartidaInforma, PauseThenResumeContinuesTheSameMatch) {
  Abrir();
  EmpezarArcade(6);
  JugarHastaCajas();
  // Give the turn to the computer, whose answer is due in 0.35 s.
  TocarLinea(ElegirLinea());
  while (tablero().Turno() == 0 && !tablero().TurnoBloqueado) TocarLinea(ElegirLinea());
  const Estado antes = Foto();

  // The back key pauses into the pause panel; nothing moves behind it.
  Escape();
  EXPECT_TRUE(e.pausa->activeInHierarchy());
  EXPECT_TRUE(tablero().GamePlayPause);
  Pasar(2);
  EXPECT_EQ(Foto(), antes);
  EXPECT_THROW(TocarLinea(ElegirLinea()), std::runtime_error);

  // Resume: the same lines, scores and turn, and the computer answers.
  Tocar("Pausa/Continuar");
  EXPECT_FALSE(e.pausa->activeInHierarchy());
  EXPECT_FALSE(tablero().GamePlayPause);
  EXPECT_EQ(Foto(), antes);
  Pasar(0.5);
  EXPECT_LT(LineasLibres().size(), antes.libres.size());

  // The menu button pauses as well, and the back key on the panel resumes.
  for (int k = 0; k < 600 && tablero().Turno() != 0; ++k) Fotograma();
  ASSERT_EQ(tablero().Turno(), 0);
  const Estado luego = Foto();
  Tocar("Marcador/Menu");
  EXPECT_TRUE(e.pausa->activeInHierarchy());
  Escape();
  EXPECT_FALSE(e.pausa->activeInHierarchy());
  EXPECT_EQ(Foto(), luego);
  const std::size_t libres = LineasLibres().size();
  TocarLinea(ElegirLinea());
  EXPECT_EQ(LineasLibres().size(), libres - 1);

  // Left paused under the main menu, the match is one tap away from there too.
  for (int k = 0; k < 600 && tablero().Turno() != 0; ++k) Fotograma();
  const Estado despues = Foto();
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  EXPECT_TRUE(e.principal->activeInHierarchy());
  Pasar(1);
  Tocar("Principal/Continuar");
  EXPECT_FALSE(e.principal->activeInHierarchy());
  EXPECT_FALSE(tablero().GamePlayPause);
  EXPECT_EQ(Foto(), despues);
}

TEST_F(PartidaInforma, TheMainMenuOffersToResumeOnlyAPausedMatch) {
  Abrir();
  EXPECT_FALSE(Visible("Principal/Continuar"));
  EmpezarArcade(4);
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  EXPECT_TRUE(Visible("Principal/Continuar"));
  // Another match started anew replaces the paused one: nothing left to
  // resume once it ends.
  Tocar("Principal/Multijugador");
  Tocar("Multijugador/Tamano4");
  EmpezarNueva();
  while (!e.finJuego->activeInHierarchy()) {
    ASSERT_LT(engine().time(), 200);
    if (tablero().TurnoBloqueado) Fotograma();
    else TocarLinea(ElegirLinea());
  }
  Tocar("Fin/Menu");
  EXPECT_FALSE(Visible("Principal/Continuar"));
}

TEST_F(PartidaInforma, RestartAsksOnceBoxesAreClosed) {
  Abrir();
  EmpezarArcade(6);
  // No box yet: the restart goes straight to a fresh board.
  if (tablero().Turno() == 1) Pasar(0.5);
  TocarLinea(ElegirLinea());
  Tocar("Marcador/Reiniciar");
  EXPECT_FALSE(e.preguntaReinicio->activeInHierarchy());
  EXPECT_LE(LineasDibujadas(), 1);

  // With boxes closed it asks, the match paused meanwhile; No keeps it.
  JugarHastaCajas();
  const Estado antes = Foto();
  Tocar("Marcador/Reiniciar");
  EXPECT_TRUE(e.preguntaReinicio->activeInHierarchy());
  EXPECT_TRUE(tablero().GamePlayPause);
  Tocar("Reinicio/No");
  EXPECT_FALSE(e.preguntaReinicio->activeInHierarchy());
  EXPECT_FALSE(tablero().GamePlayPause);
  EXPECT_EQ(Foto(), antes);

  // From the pause panel: No goes back to the panel, Yes restarts.
  Tocar("Marcador/Menu");
  Tocar("Pausa/Reiniciar");
  EXPECT_TRUE(e.preguntaReinicio->activeInHierarchy());
  Escape();
  EXPECT_FALSE(e.preguntaReinicio->activeInHierarchy());
  EXPECT_TRUE(e.pausa->activeInHierarchy());
  EXPECT_TRUE(tablero().GamePlayPause);
  EXPECT_EQ(Foto(), antes);
  Tocar("Pausa/Reiniciar");
  Tocar("Reinicio/Si");
  EXPECT_FALSE(e.preguntaReinicio->activeInHierarchy());
  EXPECT_FALSE(e.pausa->activeInHierarchy());
  EXPECT_FALSE(tablero().GamePlayPause);
  EXPECT_EQ(LineasDibujadas(), 0);
  EXPECT_EQ(e.ui->getPuntosJugador1(), "00");
  EXPECT_EQ(e.controlador->NivelActual, "a6");
}

TEST_F(PartidaInforma, AChallengeShowsItsPlaceInTheLadder) {
  Abrir();
  EmpezarArcade(6);
  const SceneObject& fila = *e.marcador->FindChild("Cabecera")->FindChild("Nivel");
  EXPECT_FALSE(fila.activeInHierarchy());
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");

  // The 6 x 6 list's first level opens the ladder.
  Tocar("Principal/Desafios");
  Tocar("Desafios/6x6");
  TocarObjeto(TarjetasDesafio().at(0)->owner());
  EmpezarNueva();
  Fotograma();
  ASSERT_EQ(e.controlador->NivelActual, "1");
  EXPECT_TRUE(fila.activeInHierarchy());
  EXPECT_EQ(fila.GetComponent<Text>()->text, "Nivel 1 de 46 · 6x6");
}

TEST(NivelEnEscalera, PlacesLevelsBySizeThenListOrder) {
  JuegoPuntosYRayas c;
  c.ReglasDesafios = {{"6x6", "1,2,16"}, {"10x10", "9,10"}, {"7x7", "3,4"}};
  const std::vector<std::tuple<std::string, int, std::string>> casos = {
      {"1", 1, "6x6"}, {"16", 3, "6x6"}, {"3", 4, "7x7"}, {"10", 7, "10x10"}, {"99", 0, ""}, {"", 0, ""}};
  for (const auto& [id, lugar, tamano] : casos) {
    std::string t;
    EXPECT_EQ(NivelEnEscalera::Lugar(c, id, &t), std::make_pair(lugar, 7)) << id;
    EXPECT_EQ(t, tamano) << id;
  }
}

}  // namespace
}  // namespace puntos::testing
