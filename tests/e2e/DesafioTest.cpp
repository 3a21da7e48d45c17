// Challenges: the level list of one size with its locks and stars, a level
// won or lost against the computer, and what a win unlocks.
//
// The whole game is deterministic for a seed (the computer's choices, the
// skins drawn) and the player's strategy is fixed, so a seed gives one match.
// With the opponent as it is, seed 6 wins level "1" by 16 boxes to 9 (share
// 0.64, two stars) and seed 34 loses it by 12 to 13; should the opponent's
// play change, pick seeds that give those results again.
#include "app/escena/AvisoBreve.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

constexpr std::uint64_t kSemillaDosEstrellas = 6;
constexpr std::uint64_t kSemillaDerrota = 34;

class Desafio : public JuegoE2E {
 protected:
  // Main menu -> challenges -> 6x6: the list of the 6 x 6 levels.
  std::vector<BotonNivelBloqueadoConEstrellas*> AbrirLista6x6() {
    Tocar("Principal/Desafios");
    Tocar("Desafios/6x6");
    return TarjetasDesafio();
  }
  static std::vector<std::string> Ids(const std::vector<BotonNivelBloqueadoConEstrellas*>& tarjetas) {
    std::vector<std::string> ids;
    for (auto* t : tarjetas) ids.push_back(t->Id);
    return ids;
  }
};

TEST_F(Desafio, ListShowsTheFirstLevelOpenAndALockedCardDoesNothing) {
  Abrir();
  const auto tarjetas = AbrirLista6x6();
  EXPECT_FALSE(e.desafios->activeInHierarchy());
  EXPECT_TRUE(e.desafiosSeleccionar->activeInHierarchy());
  ASSERT_EQ(Ids(tarjetas), (std::vector<std::string>{"1", "2", "16", "17", "18", "19"}));
  for (std::size_t k = 0; k < tarjetas.size(); ++k) {
    EXPECT_EQ(Bloqueada(*tarjetas[k]), k != 0) << tarjetas[k]->Id;
    EXPECT_EQ(EstrellasVisibles(*tarjetas[k]), 0) << tarjetas[k]->Id;
    EXPECT_EQ(tarjetas[k]->EtiquetaText->text, std::to_string(k + 1));
  }

  // A locked card opens nothing and tells how to open it, for a while; an
  // open card says nothing.
  const AvisoBreve& aviso = *engine().scene().FindComponent<AvisoBreve>(true);
  EXPECT_EQ(aviso.Mostrado(), "");
  TocarObjeto(tarjetas[1]->owner());
  EXPECT_TRUE(e.desafiosSeleccionar->activeInHierarchy());
  EXPECT_TRUE(log().Contains("bloqueado 2"));
  EXPECT_EQ(e.controlador->NivelActual, "");
  EXPECT_EQ(aviso.Mostrado(), "Gana el desafío anterior para abrir este.");
  Pasar(AvisoBreve::kSegundos + 0.2);
  EXPECT_EQ(aviso.Mostrado(), "");

  // Back to the sizes, and another size rebuilds the list.
  Tocar("DesafiosSeleccionar/Volver");
  EXPECT_TRUE(e.desafios->activeInHierarchy());
  Tocar("Desafios/13x13");
  EXPECT_EQ(Ids(TarjetasDesafio()), (std::vector<std::string>{"15", "44", "45", "46"}));
  EXPECT_FALSE(Bloqueada(*TarjetasDesafio()[0]));
}

TEST_F(Desafio, WinWithTwoStarsPaysCoinsAndOpensTheNextLevel) {
  Abrir(kSemillaDosEstrellas);
  const auto tarjetas = AbrirLista6x6();
  TocarObjeto(tarjetas.at(0)->owner());
  const double inicio = engine().time();

  // The level's board: 6 x 6 with its preset lines in the neutral skin.
  ASSERT_EQ(Lado(), 6);
  EXPECT_EQ(e.controlador->NivelActual, "1");
  EXPECT_EQ(e.controlador->ModoJuegoActual, JuegoPuntosYRayas::ModoJuego::desafio);
  EXPECT_FALSE(e.desafiosSeleccionar->activeInHierarchy());
  EXPECT_FALSE(e.principal->activeInHierarchy());
  const int presets = LineasDibujadas();
  EXPECT_GT(presets, 0);
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      if (Celda(i, j).EstaLadoActivo()) {
        EXPECT_EQ(Encendidos(Celda(i, j).VisualLado), std::vector<std::string>{"5000"});
      }
      if (Celda(i, j).EstaArribaActivo()) {
        EXPECT_EQ(Encendidos(Celda(i, j).VisualArriba), std::vector<std::string>{"5000"});
      }
    }
  }

  const Partida partida = JugarContraComputadora(inicio);
  ASSERT_EQ(tablero().PuntosJugador()[0], 16);
  ASSERT_EQ(tablero().PuntosJugador()[1], 9);

  const UiFinJuego& fin = *e.fin;
  EXPECT_EQ(fin.getVictoriaDerrota(), "¡Victoria!");
  EXPECT_EQ(EstrellasFin(fin), 2);
  EXPECT_EQ(fin.EfectividadText->text, "64%");
  EXPECT_EQ(fin.DineroText->text, "2");  // Facil: star score 2, nothing before
  EXPECT_EQ(fin.TiempoText->text, Reloj(partida.fin - partida.inicio));
  EXPECT_EQ(fin.MejorComboText->text, std::to_string(partida.mejorRacha));
  EXPECT_EQ(e.inventario->getDinero(), 152);
  EXPECT_EQ(Registro("1"), "no,2");
  EXPECT_EQ(Registro("2"), "no,0");
  EXPECT_TRUE(Visible("Fin/Siguiente"));

  // The list shows level 1 with its stars in the Facil colour and level 2 open.
  Tocar("Fin/Menu");
  const auto despues = AbrirLista6x6();
  ASSERT_EQ(despues.size(), 6u);
  EXPECT_FALSE(Bloqueada(*despues[0]));
  EXPECT_EQ(EstrellasVisibles(*despues[0]), 3);
  EXPECT_EQ(despues[0]->EstrellaImagen[0]->color, BotonNivelBloqueadoConEstrellas::kColorFacil);
  EXPECT_FALSE(Bloqueada(*despues[1]));
  EXPECT_EQ(EstrellasVisibles(*despues[1]), 0);
  for (std::size_t k = 2; k < despues.size(); ++k) EXPECT_TRUE(Bloqueada(*despues[k])) << despues[k]->Id;

  // The newly opened card plays its level.
  TocarObjeto(despues[1]->owner());
  EXPECT_EQ(e.controlador->NivelActual, "2");
  EXPECT_EQ(Lado(), 6);
  EXPECT_FALSE(e.desafiosSeleccionar->activeInHierarchy());
}

TEST_F(Desafio, NextChallengeButtonLoadsTheFollowingLevel) {
  Abrir(kSemillaDosEstrellas);
  TocarObjeto(AbrirLista6x6().at(0)->owner());
  JugarContraComputadora(engine().time());
  ASSERT_EQ(e.fin->getVictoriaDerrota(), "¡Victoria!");

  Tocar("Fin/Siguiente");
  EXPECT_EQ(e.controlador->NivelActual, "2");
  EXPECT_FALSE(e.finJuego->activeInHierarchy());
  // The level is played by touches like the first, at once: no loading screen to tap through.
  JugarContraComputadora(engine().time());
  EXPECT_TRUE(e.finJuego->activeInHierarchy());
}

TEST_F(Desafio, LossEarnsNothingAndUnlocksNothing) {
  Abrir(kSemillaDerrota);
  TocarObjeto(AbrirLista6x6().at(0)->owner());
  JugarContraComputadora(engine().time());
  ASSERT_EQ(tablero().PuntosJugador()[0], 12);
  ASSERT_EQ(tablero().PuntosJugador()[1], 13);

  EXPECT_EQ(e.fin->getVictoriaDerrota(), "Derrota");
  EXPECT_EQ(EstrellasFin(*e.fin), 0);
  EXPECT_EQ(e.fin->DineroText->text, "0");
  EXPECT_EQ(e.fin->EfectividadText->text, "48%");
  EXPECT_FALSE(e.fin->SiguienteDesafio->owner().activeSelf());
  EXPECT_EQ(e.inventario->getDinero(), 150);
  EXPECT_EQ(Registro("1"), "no,0");
  EXPECT_EQ(Registro("2"), "");

  // Playing again reloads the same level.
  Tocar("Fin/Reiniciar");
  EXPECT_EQ(e.controlador->NivelActual, "1");
  EXPECT_EQ(Lado(), 6);
  EXPECT_FALSE(e.finJuego->activeInHierarchy());
}

}  // namespace
}  // namespace puntos::testing
