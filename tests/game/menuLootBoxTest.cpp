// The loot-box panel: its three displays, the won skin on the mounting point,
// the labels, and the buy button against the price.

#include "game/menuLootBox.h"

#include <gtest/gtest.h>

#include <string>

#include "Tavix/montaje/ContenedorObjetosV2.h"
#include "Tavix/montaje/PuntoDeMontajeV2.h"
#include "board/AdaptadorPuntoDemontajeAPunto.h"
#include "board/Punto.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

class MenuLootBoxTest : public EngineTest {
 protected:
  MenuLootBoxTest() {
    panel = &scene().CreateObject("LootBox");
    lb = &panel->AddComponent<menuLootBox>();
    lb->LootBoxClosed = scene().CreateObject("CajaCerrada", panel);
    lb->Rewar = scene().CreateObject("Premio", panel);
    lb->OpenBoxButton = scene().CreateObject("Abrir", panel).AddComponent<Button>();
    lb->GetRewarButton = scene().CreateObject("Reclamar", panel).AddComponent<Button>();
    lb->BuyPanel = scene().CreateObject("Comprar", panel);
    lb->ComprarButton = scene().CreateObject("BotonComprar", &*lb->BuyPanel).AddComponent<Button>();
    lb->CoinsText = scene().CreateObject("Monedas", panel).AddComponent<Text>();
    lb->BoxContText = scene().CreateObject("Cajas", panel).AddComponent<Text>();
    // The mounting point sits below the reward's holder, like the scene puts it.
    lb->PuntoDeMontajeGO = scene().CreateObject("Montaje", &*lb->Rewar);
    SceneObject& celda = scene().CreateObject("Celda", &*lb->PuntoDeMontajeGO);
    punto = &celda.AddComponent<Punto>();
    celda.AddComponent<AdaptadorPuntoDemontajeAPunto>();
  }
  // Which of closed box, open button, reward, claim button show.
  std::string Vista() const {
    std::string s;
    s += lb->LootBoxClosed->activeSelf() ? 'C' : '-';
    s += lb->OpenBoxButton->owner().activeSelf() ? 'A' : '-';
    s += lb->Rewar->activeSelf() ? 'P' : '-';
    s += lb->GetRewarButton->owner().activeSelf() ? 'R' : '-';
    return s;
  }

  SceneObject* panel = nullptr;
  menuLootBox* lb = nullptr;
  Punto* punto = nullptr;
};

TEST_F(MenuLootBoxTest, AlEmpezarNoMuestraNada) {
  engine.Step();
  EXPECT_EQ(Vista(), "----");
  EXPECT_FALSE(lb->CanSeeRewar);
}

TEST_F(MenuLootBoxTest, ElPanelAbiertoPorElControladorConservaLaCajaCerrada) {
  // The controller switches an inactive panel on and shows the closed box in
  // one go; the panel's first Start comes after that.
  panel->SetActive(false);
  engine.Step();
  panel->SetActive(true);
  lb->setBoxes(1);
  lb->ShowLootBoxClose();
  engine.Step();
  EXPECT_EQ(Vista(), "CA--");
}

TEST_F(MenuLootBoxTest, CicloDeCajaPremioYReclamo) {
  engine.Step();
  lb->setBoxes(2);
  lb->ShowLootBoxClose();
  EXPECT_EQ(Vista(), "CA--");

  // A box opened with credits left: the reward stays until claimed.
  lb->setBoxes(1);
  lb->ShowRewar("7");
  EXPECT_EQ(Vista(), "--PR");
  EXPECT_TRUE(lb->CanSeeRewar);
  EXPECT_EQ(punto->EstaPuntoCompleto(), "7");  // the won skin on the mounting point
  lb->ShowLootBoxClose();                      // a refresh of the panel
  EXPECT_EQ(Vista(), "--PR");
  lb->OnClickClaimRewar();
  EXPECT_EQ(Vista(), "CA--");

  // The last credit's box: claiming hides everything.
  lb->setBoxes(0);
  lb->ShowRewar("3");
  EXPECT_EQ(Vista(), "--PR");
  lb->OnClickClaimRewar();
  EXPECT_EQ(Vista(), "----");
  EXPECT_FALSE(lb->CanSeeRewar);
}

TEST_F(MenuLootBoxTest, SinPuntoDeMontajeElPremioSeMuestraIgual) {
  scene().Destroy(punto->owner());
  engine.Step();
  lb->ShowRewar("2");
  EXPECT_EQ(Vista(), "--PR");
  EXPECT_TRUE(capture.Contains("sin punto de montaje"));
}

TEST_F(MenuLootBoxTest, ElPremioLlegaACualquierPuntoDeMontaje) {
  // Any mounting point below PuntoDeMontajeGO shows the reward, not only the
  // cell-view adapter: here the kit's point with a catalogue of two looks.
  scene().Destroy(punto->owner());
  engine.Step();
  SceneObject& catalogo = scene().CreateObject("Catalogo");
  ContenedorObjetosV2& contenedor = catalogo.AddComponent<ContenedorObjetosV2>();
  for (const char* id : {"3", "7"}) {
    SceneObject& look = scene().CreateObject(std::string("look") + id, &catalogo);
    contenedor.Objetos.push_back(look.AddComponent<ItemSpawnV2>(id));
  }
  PuntoDeMontajeV2& kit = scene().CreateObject("PuntoKit", &*lb->PuntoDeMontajeGO).AddComponent<PuntoDeMontajeV2>();
  kit.contenedor = contenedor;
  lb->ShowRewar("7");
  ASSERT_TRUE(kit.objeto);
  EXPECT_EQ(kit.objeto->name(), "look7");
  EXPECT_FALSE(capture.Contains("sin punto de montaje"));
}

TEST_F(MenuLootBoxTest, EtiquetasYBotonDeCompraSegunElSaldo) {
  engine.Step();
  lb->CostoBox = 50;
  const struct {
    int monedas;
    bool puedeComprar;
  } casos[] = {{49, false}, {50, true}, {0, false}, {1000, true}};
  for (const auto& c : casos) {
    lb->setCoins(c.monedas);
    EXPECT_EQ(lb->CoinsText->text, std::to_string(c.monedas));
    EXPECT_EQ(lb->ComprarButton->interactable, c.puedeComprar) << c.monedas;
    EXPECT_TRUE(lb->ComprarButton->owner().activeSelf());  // dimmed, never hidden
  }
  lb->setBoxes(3);
  EXPECT_EQ(lb->BoxContText->text, "3");
  EXPECT_EQ(lb->getBoxes(), 3);
  lb->setShowBuyPanel(true);
  EXPECT_TRUE(lb->BuyPanel->activeSelf());
  lb->setShowBuyPanel(false);
  EXPECT_FALSE(lb->BuyPanel->activeSelf());
  EXPECT_FALSE(lb->getShowBuyPanel());
}

TEST_F(MenuLootBoxTest, SinEtiquetasNiBotonesGuardaLosValores) {
  menuLootBox& vacio = scene().CreateObject("Vacio").AddComponent<menuLootBox>();
  engine.Step();
  vacio.setCoins(10);
  vacio.setBoxes(1);
  vacio.ShowLootBoxClose();
  vacio.ShowRewar("1");
  EXPECT_EQ(vacio.getCoins(), 10);
  EXPECT_TRUE(vacio.CanSeeRewar);
}

}  // namespace
}  // namespace puntos::testing
