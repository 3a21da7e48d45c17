// Another match asked for while one is unfinished asks first, from every
// start of the menus: keeping the unfinished match brings it back as it was,
// and only starting anew drops it.
#include <functional>
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "game/PartidaGuardada.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class PreguntaPartidaE2E : public JuegoE2E {
 protected:
  struct Inicio {
    const char* nombre;
    std::function<void(PreguntaPartidaE2E&)> pedir;
    // Whether the new match is on screen once started anew.
    std::function<bool(PreguntaPartidaE2E&)> abierto;
  };

  static std::vector<Inicio> Inicios() {
    return {
        {"arcade", [](PreguntaPartidaE2E& t) { t.Tocar("Principal/Arcade"), t.Tocar("Arcade/a5"); },
         [](PreguntaPartidaE2E& t) { return t.Lado() == 5 && !t.tablero().GamePlayPause; }},
        {"challenge",
         [](PreguntaPartidaE2E& t) {
           t.Tocar("Principal/Desafios");
           t.Tocar("Desafios/6x6");
           t.TocarObjeto(t.TarjetasDesafio().at(0)->owner());
         },
         [](PreguntaPartidaE2E& t) { return t.e.controlador->NivelActual == "1" && !t.tablero().GamePlayPause; }},
        {"local match",
         [](PreguntaPartidaE2E& t) {
           t.Tocar("Principal/Multijugador");
           t.Tocar("Multijugador/Jugadores3");
           t.Tocar("Multijugador/Tamano5");
         },
         [](PreguntaPartidaE2E& t) { return t.Lado() == 5 && t.tablero().LimiteJugadores() == 3; }},
        // What the how-to-play story's last choice sends.
        {"tutorial",
         [](PreguntaPartidaE2E& t) {
           t.e.juego->SendMessage(mensajes::kJugarTutorial);
           t.Fotograma();
         },
         [](PreguntaPartidaE2E& t) { return t.Lado() == 4 && !t.tablero().GamePlayPause; }},
        {"puzzle",
         [](PreguntaPartidaE2E& t) {
           t.Tocar("Principal/Problemas");
           t.Tocar("Problemas/1");
         },
         [](PreguntaPartidaE2E& t) { return t.e.Panel("problema").activeInHierarchy(); }},
    };
  }

  // A 6 x 6 match against the computer with a few lines, left paused under
  // the main menu. A match an earlier case kept in the store is cleared first.
  void DejarPausada() {
    PartidaGuardada::Borrar(prefs());
    Tocar("Principal/Arcade");
    Tocar("Arcade/a6");
    ASSERT_FALSE(Visible("PreguntaPartida/Nueva")) << "asked with no match to leave";
    for (int k = 0; k < 3; ++k) {
      if (tablero().Turno() != 0 || tablero().EsperandoOponente) Pasar(1);
      TocarLinea(ElegirLinea());
    }
    Pasar(1);
    Tocar("Marcador/Menu");
    Tocar("Pausa/Menu");
    ASSERT_TRUE(Visible("Principal/Continuar"));
  }

  bool MenuAbierto() {
    for (const char* panel : {"principal", "arcade", "desafios", "desafiosSeleccionar", "multijugador", "problemas"})
      if (e.Panel(panel).activeInHierarchy()) return true;
    return false;
  }
};

TEST_F(PreguntaPartidaE2E, EveryStartAsksAndKeepingTheMatchBringsItBack) {
  for (const Inicio& inicio : Inicios()) {
    SCOPED_TRACE(inicio.nombre);
    Abrir();
    DejarPausada();
    const std::string antes = tablero().Modelo().CadenaMinima();
    inicio.pedir(*this);
    ASSERT_TRUE(Visible("PreguntaPartida/Seguir"));
    EXPECT_EQ(tablero().Modelo().CadenaMinima(), antes) << "changed before the answer";
    EXPECT_TRUE(tablero().GamePlayPause);

    Tocar("PreguntaPartida/Seguir");
    EXPECT_FALSE(e.preguntaPartida->activeInHierarchy());
    EXPECT_FALSE(MenuAbierto());
    EXPECT_EQ(Lado(), 6);
    EXPECT_EQ(tablero().Modelo().CadenaMinima(), antes);
    EXPECT_FALSE(tablero().GamePlayPause);
    EXPECT_TRUE(PartidaGuardada::Hay(prefs()));
  }
}

TEST_F(PreguntaPartidaE2E, EveryStartAsksAndStartingAnewDropsTheUnfinishedMatch) {
  for (const Inicio& inicio : Inicios()) {
    SCOPED_TRACE(inicio.nombre);
    Abrir();
    DejarPausada();
    inicio.pedir(*this);
    ASSERT_TRUE(Visible("PreguntaPartida/Nueva"));
    Tocar("PreguntaPartida/Nueva");
    EXPECT_FALSE(e.preguntaPartida->activeInHierarchy());
    EXPECT_TRUE(inicio.abierto(*this));
    EXPECT_FALSE(e.controlador->HayPartidaSinTerminar() && tablero().GamePlayPause)
        << "the dropped match is still offered";
    // Nothing of the 6 x 6 match is kept for the next start.
    std::string error;
    const auto guardada = PartidaGuardada::Cargar(prefs(), error);
    EXPECT_TRUE(!guardada || guardada->X != 6) << guardada->Nivel;
  }
}

TEST_F(PreguntaPartidaE2E, AMatchKeptFromAnEarlierRunIsAskedAboutToo) {
  Abrir();
  DejarPausada();
  const std::string antes = tablero().Modelo().CadenaMinima();
  Cerrar();

  // Kept: it comes back as it was.
  Reabrir();
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  ASSERT_TRUE(Visible("PreguntaPartida/Seguir"));
  Tocar("PreguntaPartida/Seguir");
  EXPECT_FALSE(MenuAbierto());
  EXPECT_EQ(Lado(), 6);
  EXPECT_EQ(tablero().Modelo().CadenaMinima(), antes);
  Cerrar();

  // Started anew: the stored match is gone, the new one is played.
  Reabrir();
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  EmpezarNueva();
  EXPECT_EQ(Lado(), 5);
  EXPECT_FALSE(PartidaGuardada::Hay(prefs()));
  Cerrar();
  Reabrir();
  EXPECT_FALSE(Visible("Principal/Continuar"));
}

}  // namespace
}  // namespace puntos::testing
