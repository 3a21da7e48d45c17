// Loot boxes and the skin store: boxes bought with coins and granted for a
// watched video until every skin is owned, a skin equipped and worn in the
// next match; and the second start of the game reading everything back.
#include <set>

#include "app/escena/AvisoBreve.h"
#include "board/ColoresSkin.h"
#include "game/botonComprarItemV1.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class Tienda : public JuegoE2E {
 protected:
  Punto& Premio() { return *e.menuCaja->PuntoDeMontajeGO->GetComponent<Punto>(); }
  int Poseidos() {
    int n = 0;
    for (const std::string& id : SkinsDelJuego()) n += e.inventario->getCantidadItem(id) > 0;
    return n;
  }
  botonComprarItemV1& BotonSkin(const std::string& id) {
    return *e.Boton("Tienda/Skin" + id).owner().GetComponent<botonComprarItemV1>();
  }

  // With a credit on the panel: opens the box, checks the reward and claims it.
  std::string AbrirYReclamar() {
    const int creditos = e.menuCaja->getBoxes();
    const int antes = Poseidos();
    EXPECT_TRUE(Visible("LootBox/Abrir"));
    EXPECT_TRUE(e.menuCaja->LootBoxClosed->activeSelf());
    Tocar("LootBox/Abrir");
    const std::string ganado = SkinMostrado(Premio());
    EXPECT_TRUE(e.menuCaja->Rewar->activeSelf());
    EXPECT_FALSE(e.menuCaja->LootBoxClosed->activeSelf());
    EXPECT_EQ(e.inventario->getCantidadItem(ganado), 1) << ganado;
    EXPECT_EQ(Poseidos(), antes + 1);
    EXPECT_EQ(e.menuCaja->getBoxes(), creditos - 1);
    EXPECT_EQ(e.menuCaja->BoxContText->text, std::to_string(creditos - 1));
    Tocar("LootBox/Reclamar");
    EXPECT_FALSE(e.menuCaja->Rewar->activeSelf());
    EXPECT_EQ(e.menuCaja->LootBoxClosed->activeSelf(), creditos - 1 > 0);
    return ganado;
  }
};

TEST_F(Tienda, BoxesUntilEverySkinIsOwnedThenTheEquippedSkinIsWorn) {
  Abrir();
  Tocar("Principal/LootBox");
  ASSERT_TRUE(e.lootBox->activeInHierarchy());
  EXPECT_EQ(e.menuCaja->CoinsText->text, "150");
  EXPECT_EQ(e.menuCaja->BoxContText->text, "0");
  EXPECT_FALSE(e.menuCaja->LootBoxClosed->activeSelf());
  EXPECT_TRUE(e.menuCaja->BuyPanel->activeSelf());

  // Three boxes for the 150 coins of the first start; a fourth cannot be bought.
  std::set<std::string> ganados{"1"};
  for (int k = 0; k < 3; ++k) {
    Tocar("LootBox/Comprar");
    EXPECT_EQ(e.inventario->getDinero(), 100 - 50 * k);
    EXPECT_EQ(e.menuCaja->CoinsText->text, std::to_string(100 - 50 * k));
    ganados.insert(AbrirYReclamar());
  }
  EXPECT_FALSE(e.menuCaja->ComprarButton->interactable);
  Tocar("LootBox/Comprar");
  EXPECT_EQ(e.inventario->getDinero(), 0);
  EXPECT_EQ(e.menuCaja->getBoxes(), 0);

  // The rest come from watched videos: the house advert plays, then a credit.
  while (Poseidos() < static_cast<int>(SkinsDelJuego().size())) {
    ASSERT_LT(ganados.size(), SkinsDelJuego().size());
    Tocar("LootBox/Video");
    EXPECT_TRUE(e.anuncio->activeInHierarchy());
    EXPECT_FALSE(Visible("LootBox/Abrir"));
    Pasar(6.1);
    EXPECT_FALSE(e.anuncio->activeInHierarchy());
    EXPECT_EQ(e.menuCaja->getBoxes(), 1);
    EXPECT_FALSE(e.anuncios->videoListo());
    ganados.insert(AbrirYReclamar());
    Pasar(30);
  }
  EXPECT_EQ(ganados.size(), SkinsDelJuego().size());
  EXPECT_TRUE(log().Contains("disonibles 1"));

  // A box with every skin owned gives nothing and keeps the credit.
  Tocar("LootBox/Video");
  Pasar(6.1);
  Tocar("LootBox/Abrir");
  EXPECT_EQ(e.menuCaja->getBoxes(), 1);
  EXPECT_FALSE(e.menuCaja->Rewar->activeSelf());
  EXPECT_TRUE(log().Contains("disonibles 0"));
  Tocar("LootBox/Cerrar");
  EXPECT_FALSE(e.lootBox->activeInHierarchy());

  // The store: every skin open, the mark on "1"; equipping "7" moves it.
  Tocar("Principal/Tienda");
  for (const std::string& id : SkinsDelJuego()) {
    EXPECT_FALSE(BotonSkin(id).v_bloqueado) << id;
    EXPECT_EQ(BotonSkin(id).v_iconoBloqueo->color.a, 0) << id;
    EXPECT_EQ(BotonSkin(id).v_iconoEquipado->color.a, id == "1" ? 1 : 0) << id;
  }
  Tocar("Tienda/Skin7");
  EXPECT_EQ(e.inventario->getItemEquipado("SkinJugador"), "7");
  EXPECT_EQ(BotonSkin("7").v_iconoEquipado->color.a, 1);
  EXPECT_EQ(BotonSkin("1").v_iconoEquipado->color.a, 0);
  ASSERT_FALSE(Eventos("SkinJugador").empty());
  EXPECT_EQ(Eventos("SkinJugador").back().data.at("SkinId"), "7");
  Tocar("Tienda/Volver");

  // The next match: the player's preview and lines wear skin 7, the computer another.
  Tocar("Principal/Arcade");
  Tocar("Arcade/a4");
  EXPECT_EQ(SkinMostrado(*e.controlador->VistaPreviaJugador[0]), "7");
  EXPECT_NE(tablero().VisualJugadorSeleccionada[1], "7");
  if (tablero().Turno() == 1) Pasar(0.5);
  const Linea l = ElegirLinea();
  TocarLinea(l);
  const auto& looks = l.raya == Raya::LADO ? Celda(l.i, l.j).VisualLado : Celda(l.i, l.j).VisualArriba;
  EXPECT_EQ(Encendidos(looks), std::vector<std::string>{"7"});
}

// Whatever skin the player wears, the computer's looks far from it (for
// every common colour vision), over many draws.
// The video counts down the seconds to its reward, and the player may close it
// with its button or the back key: closed early it grants no box, and the
// video stays ready to be watched.
TEST_F(Tienda, AVideoCountsDownAndClosedEarlyGivesNoBox) {
  Abrir();
  Tocar("Principal/LootBox");
  Tocar("LootBox/Video");
  ASSERT_TRUE(e.anuncio->activeInHierarchy());
  EXPECT_EQ(e.anuncios->CuentaAtras->text, "Recompensa en 6 s");
  Pasar(2.5);
  EXPECT_EQ(e.anuncios->CuentaAtras->text, "Recompensa en 4 s");
  Tocar("Anuncio/Cerrar");
  EXPECT_FALSE(e.anuncio->activeInHierarchy());
  Pasar(5);
  EXPECT_EQ(e.menuCaja->getBoxes(), 0);
  EXPECT_TRUE(e.anuncios->videoListo());

  Tocar("LootBox/Video");
  engine().input().KeyDown(Key::Escape);
  Fotograma();
  engine().input().KeyUp(Key::Escape);
  Pasar(0.1);
  EXPECT_FALSE(e.anuncio->activeInHierarchy());
  EXPECT_TRUE(e.lootBox->activeInHierarchy());  // the back key closed only the advert
  EXPECT_EQ(e.menuCaja->getBoxes(), 0);

  // Watched to the end, it grants the box.
  Tocar("LootBox/Video");
  Pasar(6.1);
  EXPECT_EQ(e.menuCaja->getBoxes(), 1);
}

TEST_F(Tienda, TheComputerNeverWearsAColourCloseToThePlayers) {
  Abrir();
  for (const std::string& id : SkinsDelJuego()) {
    if (id == "5000") continue;
    e.inventario->agregarItem(id);
    e.controlador->equiparStore(id);
    ASSERT_EQ(tablero().VisualJugadorSeleccionada[0], id);
    std::set<std::string> vistos;
    for (int k = 0; k < 40; ++k) {
      e.controlador->InicializarJuego();
      const std::string rival = tablero().VisualJugadorSeleccionada[1];
      EXPECT_TRUE(LejosDeTodas(rival, {id})) << id << " against " << rival;
      EXPECT_NE(rival, "5000");
      vistos.insert(rival);
    }
    EXPECT_GT(vistos.size(), 1u) << "a draw, not a fixed answer, for " << id;
  }
}

TEST_F(Tienda, LockedSkinsStayLockedAndCannotBeEquipped) {
  Abrir();
  Tocar("Principal/Tienda");
  for (const std::string& id : SkinsDelJuego()) EXPECT_EQ(BotonSkin(id).v_bloqueado, id != "1") << id;
  Tocar("Tienda/Skin3");
  EXPECT_EQ(e.inventario->getItemEquipado("SkinJugador"), "1");
  EXPECT_TRUE(Eventos("SkinJugador").empty());
  // The tap says where locked skins come from; the owned one says nothing.
  AvisoBreve& aviso = *engine().scene().FindComponent<AvisoBreve>(true);
  EXPECT_EQ(aviso.Mostrado(), "Consigue este aspecto en una caja de premios.");
  Pasar(AvisoBreve::kSegundos + 0.2);
  Tocar("Tienda/Skin1");
  EXPECT_EQ(aviso.Mostrado(), "");

  // The store's loot-box button opens the panel over it; a box won there
  // unlocks its button as soon as the panel closes.
  Tocar("Tienda/LootBox");
  Tocar("LootBox/Comprar");
  Tocar("LootBox/Abrir");
  const std::string ganado = SkinMostrado(Premio());
  Tocar("LootBox/Reclamar");
  Tocar("LootBox/Cerrar");
  EXPECT_TRUE(e.tienda->activeInHierarchy());
  EXPECT_FALSE(BotonSkin(ganado).v_bloqueado);
  Tocar("Tienda/Skin" + ganado);
  EXPECT_EQ(e.inventario->getItemEquipado("SkinJugador"), ganado);
}

TEST_F(Tienda, SecondStartReadsEverythingBack) {
  // First run: a challenge won, Normal chosen, English chosen, a skin won and equipped.
  Abrir(6);
  Tocar("Principal/Desafios");
  Tocar("Desafios/6x6");
  TocarObjeto(TarjetasDesafio().at(0)->owner());
  JugarContraComputadora(engine().time());
  ASSERT_EQ(Registro("1"), "no,2");
  Tocar("Fin/Menu");
  Tocar("Principal/Dificultad");
  Tocar("Principal/Ajustes");
  Tocar("Ajustes/IdiomaEN");
  EXPECT_EQ(idiomaV2::idiomaActual(engine()), "EN");
  Tocar("Ajustes/Volver");
  Tocar("Principal/LootBox");
  Tocar("LootBox/Comprar");
  Tocar("LootBox/Abrir");
  const std::string ganado = SkinMostrado(Premio());
  Tocar("LootBox/Reclamar");
  Tocar("LootBox/Cerrar");
  Tocar("Principal/Tienda");
  Tocar("Tienda/Skin" + ganado);
  Tocar("Tienda/Volver");
  const int monedas = e.inventario->getDinero();
  EXPECT_EQ(monedas, 150 + 2 - 50);
  Tocar("Principal/Salir");
  Tocar("Despedida/Salir");
  ASSERT_TRUE(engine().quitRequested());

  Reabrir();
  // Coins: what was left, and 150 more for this start.
  EXPECT_EQ(e.inventario->getDinero(), monedas + 150);
  EXPECT_EQ(e.monedasPrincipal->text, std::to_string(monedas + 150));
  // Skins: owned and equipped as left.
  EXPECT_EQ(tablero().VisualJugadorSeleccionada[0], ganado);
  Tocar("Principal/Tienda");
  for (const std::string& id : SkinsDelJuego()) {
    EXPECT_EQ(BotonSkin(id).v_bloqueado, id != "1" && id != ganado) << id;
    EXPECT_EQ(BotonSkin(id).v_iconoEquipado->color.a, id == ganado ? 1 : 0) << id;
  }
  Tocar("Tienda/Volver");
  // Difficulty and language.
  EXPECT_EQ(e.heuristica->DificultadSelecionada, Dificultad::Normal);
  EXPECT_EQ(e.heuristica->TextosDificultad.at(0)->text, "Normal");
  EXPECT_EQ(idiomaV2::idiomaActual(engine()), "EN");
  const Text& tienda = *e.Boton("Principal/Tienda").owner().FindChild("Etiqueta")->GetComponent<Text>();
  EXPECT_EQ(tienda.text, idiomaV2::textoTraducido(engine(), "tienda"));
  EXPECT_NE(tienda.text, "Tienda");
  // Level progress: level 1 with its stars, level 2 open, the rest as on the first start.
  Tocar("Principal/Desafios");
  Tocar("Desafios/6x6");
  const auto tarjetas = TarjetasDesafio();
  ASSERT_EQ(tarjetas.size(), 6u);
  EXPECT_EQ(EstrellasVisibles(*tarjetas[0]), 3);
  EXPECT_FALSE(Bloqueada(*tarjetas[1]));
  EXPECT_TRUE(Bloqueada(*tarjetas[2]));
  EXPECT_EQ(Registro("1"), "no,2");
  EXPECT_EQ(Registro("3"), "no,0");
  // The player's seat wears the equipped skin in the next match.
  Tocar("DesafiosSeleccionar/Volver");
  Tocar("Desafios/Volver");
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  EXPECT_EQ(SkinMostrado(*e.controlador->VistaPreviaJugador[0]), ganado);
}

// Boxes bought and not yet opened are still there after quitting, with the
// coins paid for them gone only once.
TEST_F(Tienda, BoughtBoxesSurviveARestart) {
  Abrir();
  Tocar("Principal/LootBox");
  Tocar("LootBox/Comprar");
  Tocar("LootBox/Comprar");
  EXPECT_EQ(e.menuCaja->BoxContText->text, "2");
  EXPECT_EQ(e.menuCaja->CoinsText->text, "50");
  Tocar("LootBox/Cerrar");
  Tocar("Principal/Salir");
  Tocar("Despedida/Salir");
  ASSERT_TRUE(engine().quitRequested());

  Reabrir();
  Tocar("Principal/LootBox");
  EXPECT_EQ(e.menuCaja->BoxContText->text, "2");
  EXPECT_EQ(e.menuCaja->CoinsText->text, "200");
  EXPECT_TRUE(e.menuCaja->LootBoxClosed->activeSelf());
  AbrirYReclamar();
  AbrirYReclamar();
  EXPECT_FALSE(Visible("LootBox/Abrir"));
  Tocar("LootBox/Cerrar");

  Reabrir(3);
  Tocar("Principal/LootBox");
  EXPECT_EQ(e.menuCaja->BoxContText->text, "0");
  EXPECT_EQ(Poseidos(), 3);
}

}  // namespace
}  // namespace puntos::testing
