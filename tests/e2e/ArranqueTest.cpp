// The first start of the game on a device, as the player sees it and as the
// preference store keeps it.
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

TEST_F(JuegoE2E, FirstStartGivesCoinsSkinOneAndOpensTheFirstLevels) {
  Abrir();

  // The main menu is up, with the balance of the first start.
  EXPECT_TRUE(e.principal->activeInHierarchy());
  EXPECT_EQ(e.monedasPrincipal->text, "150");
  EXPECT_TRUE(Visible("Principal/Arcade"));
  EXPECT_FALSE(e.arcade->activeInHierarchy());
  EXPECT_FALSE(e.finJuego->activeInHierarchy());

  // The inventory record: 150 coins, one item "1", equipped as the player's skin.
  const std::string inventario = prefs().GetString(std::string("inventarioOfflineV5") + kVersion, "");
  EXPECT_EQ(e.inventario->getDinero(), 150);
  EXPECT_EQ(e.inventario->getCantidadItem("1"), 1);
  EXPECT_EQ(e.inventario->getItemEquipado("SkinJugador"), "1");
  EXPECT_NE(inventario.find("150"), std::string::npos) << inventario;
  EXPECT_EQ(tablero().VisualJugadorSeleccionada.at(0), "1");
  // The computer wears a skin the template shows, never the player's nor the neutral one.
  const std::string rival = tablero().VisualJugadorSeleccionada.at(1);
  EXPECT_NE(rival, "1");
  EXPECT_NE(rival, "5000");
  EXPECT_NE(std::find(SkinsDelJuego().begin(), SkinsDelJuego().end(), rival), SkinsDelJuego().end());
  EXPECT_EQ(tablero().VisualJugadorDisponible, SkinsDelJuego());

  // The first challenge of every size and every arcade size are open; nothing else.
  for (const char* id : {"1", "3", "5", "7", "9", "11", "13", "15"}) EXPECT_EQ(Registro(id), "no,0") << id;
  for (const char* id : {"2", "4", "16", "44", "46"}) EXPECT_EQ(Registro(id), "") << id;
  for (int n = 4; n <= 15; ++n) EXPECT_EQ(Registro("a" + std::to_string(n)), "no,0") << n;

  // The arcade panel shows every size open, without stars, captioned by size.
  Tocar("Principal/Arcade");
  EXPECT_TRUE(e.arcade->activeInHierarchy());
  for (int n = 4; n <= 15; ++n) {
    const auto& tarjeta =
        *e.Boton("Arcade/a" + std::to_string(n)).owner().GetComponent<BotonNivelBloqueadoConEstrellas>();
    EXPECT_FALSE(Bloqueada(tarjeta)) << n;
    EXPECT_EQ(EstrellasVisibles(tarjeta), 0) << n;
    EXPECT_EQ(tarjeta.EtiquetaText->text, std::to_string(n) + "x" + std::to_string(n));
  }
  Tocar("Arcade/Volver");
  EXPECT_FALSE(e.arcade->activeInHierarchy());
  EXPECT_TRUE(Visible("Principal/Arcade"));
}

}  // namespace
}  // namespace puntos::testing
