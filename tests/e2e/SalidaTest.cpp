// Leaving: the farewell panel with quit, rate-and-quit and cancel; the
// in-match menu button; and the language button of the main menu.
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

TEST_F(JuegoE2E, FarewellCancelsOrQuits) {
  Abrir();
  Tocar("Principal/Salir");
  EXPECT_TRUE(e.despedida->activeInHierarchy());
  EXPECT_TRUE(Visible("Despedida/Calificar"));
  EXPECT_FALSE(Visible("Principal/Arcade"));
  Tocar("Despedida/Cancelar");
  EXPECT_FALSE(e.despedida->activeInHierarchy());
  Pasar(1);
  EXPECT_FALSE(engine().quitRequested());

  Tocar("Principal/Salir");
  Tocar("Despedida/Salir");
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_TRUE(engine().Service<DeviceService>().storePageRequests().empty());
}

// A browser tab cannot close itself: quitting there puts the main menu back,
// the game keeps running, and there is no rate-and-quit.
TEST_F(JuegoE2E, InABrowserQuitReturnsToTheMenuAndOffersNoRating) {
  plataforma_ = DevicePlatform::WebGL;
  Abrir();
  Tocar("Principal/Salir");
  EXPECT_TRUE(Visible("Despedida/Salir"));
  EXPECT_FALSE(Visible("Despedida/Calificar"));
  Tocar("Despedida/Salir");
  Pasar(1);
  EXPECT_FALSE(engine().quitRequested());
  EXPECT_FALSE(e.despedida->activeInHierarchy());
  EXPECT_TRUE(Visible("Principal/Arcade"));
}

TEST_F(JuegoE2E, RateAndQuitOpensTheStorePageThenQuitsHalfASecondLater) {
  Abrir();
  Tocar("Principal/Salir");
  Tocar("Despedida/Calificar");
  const auto& pedidos = engine().Service<DeviceService>().storePageRequests();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_NE(pedidos[0].find(engine().Service<DeviceService>().applicationId), std::string::npos) << pedidos[0];
  EXPECT_FALSE(engine().quitRequested());
  Pasar(0.4);
  EXPECT_FALSE(engine().quitRequested());
  Pasar(0.2);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(JuegoE2E, MenuButtonPausesTheMatchAndCanLeaveItUnderTheMainMenu) {
  Abrir();
  Tocar("Principal/Arcade");
  Tocar("Arcade/a6");
  ASSERT_EQ(Lado(), 6);
  if (tablero().Turno() == 1) Pasar(0.5);
  TocarLinea(ElegirLinea());
  ASSERT_EQ(tablero().Turno(), 1);
  const int lineas = LineasDibujadas();

  // The computer's move is due in 0.35 s; the pause panel comes first, and
  // its main-menu button leaves the match paused under the main menu.
  Tocar("Marcador/Menu");
  EXPECT_TRUE(e.pausa->activeInHierarchy());
  EXPECT_TRUE(tablero().GamePlayPause);
  Tocar("Pausa/Menu");
  EXPECT_FALSE(e.pausa->activeInHierarchy());
  EXPECT_TRUE(e.principal->activeInHierarchy());
  EXPECT_TRUE(tablero().GamePlayPause);
  Pasar(1);
  EXPECT_EQ(LineasDibujadas(), lineas);
  // The board is under the menu: a tap on a line reaches the menu, not the zone.
  EXPECT_THROW(TocarLinea(ElegirLinea()), std::runtime_error);

  // Another match from the menu asks first, over the menu, and changes
  // nothing until answered: keeping the paused match brings it back.
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  ASSERT_TRUE(Visible("PreguntaPartida/Seguir"));
  EXPECT_EQ(Lado(), 6);
  EXPECT_TRUE(tablero().GamePlayPause);
  EXPECT_EQ(LineasDibujadas(), lineas);
  Tocar("PreguntaPartida/Seguir");
  EXPECT_FALSE(e.preguntaPartida->activeInHierarchy());
  EXPECT_FALSE(e.arcade->activeInHierarchy());
  EXPECT_FALSE(e.principal->activeInHierarchy());
  EXPECT_EQ(Lado(), 6);
  EXPECT_FALSE(tablero().GamePlayPause);
  // The computer's move that was due plays now.
  Pasar(1);
  EXPECT_GT(LineasDibujadas(), lineas);

  // Started anew, the other match replaces the paused one.
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  EmpezarNueva();
  EXPECT_FALSE(e.preguntaPartida->activeInHierarchy());
  EXPECT_EQ(Lado(), 5);
  EXPECT_FALSE(tablero().GamePlayPause);
  EXPECT_LE(LineasDibujadas(), 1);
}

TEST_F(JuegoE2E, LanguageButtonChangesEveryLabelAndIsKept) {
  Abrir();
  const Text& arcade = *e.Boton("Principal/Arcade").owner().FindChild("Etiqueta")->GetComponent<Text>();
  const Text& tienda = *e.Boton("Principal/Tienda").owner().FindChild("Etiqueta")->GetComponent<Text>();
  EXPECT_EQ(tienda.text, "Tienda");
  EXPECT_EQ(e.heuristica->TextosDificultad.at(0)->text, "Fácil");

  Tocar("Principal/Idioma");
  EXPECT_EQ(idiomaV2::idiomaActual(engine()), "EN");
  EXPECT_EQ(prefs().GetString("idiomaV2", ""), "EN");
  EXPECT_EQ(tienda.text, "Store");
  EXPECT_EQ(arcade.text, idiomaV2::textoTraducido(engine(), "arcade"));
  EXPECT_EQ(e.heuristica->TextosDificultad.at(0)->text, idiomaV2::textoTraducido(engine(), "Facil"));
  // A panel that was closed shows the new language when it opens.
  Tocar("Principal/Ajustes");
  const Text& volver = *e.Boton("Ajustes/Volver").owner().FindChild("Etiqueta")->GetComponent<Text>();
  EXPECT_EQ(volver.text, idiomaV2::textoTraducido(engine(), "volver"));
  EXPECT_NE(volver.text, "Volver");
  Tocar("Ajustes/Volver");

  // And an end title in the new language.
  Tocar("Principal/Multijugador");
  Tocar("Multijugador/Tamano4");
  while (!e.finJuego->activeInHierarchy()) {
    ASSERT_LT(engine().time(), 200);
    if (tablero().TurnoBloqueado) Fotograma();
    else TocarLinea(ElegirLinea());
  }
  const std::string titulo = e.fin->getVictoriaDerrota();
  const bool ganador = tablero().GanadorId != "-1";
  EXPECT_EQ(titulo,
            ganador ? "Player " + std::to_string(std::stoi(tablero().GanadorId) + 1) + " wins!" : std::string("Draw!"));
}

}  // namespace
}  // namespace puntos::testing
