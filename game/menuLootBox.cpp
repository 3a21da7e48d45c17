/*
 * Switches a panel's objects between an empty display, a closed box and a reward, and copies two
 * counters to text widgets. Messages bound in the constructor lead to the display methods; each of
 * the three sets the same four objects when it acts, so nothing of the previous display is left
 * over. CanSeeRewar holds the reward against ShowLootBoxClose, and mostrado_ keeps Start from
 * resetting a display chosen earlier.
 */
#include "game/menuLootBox.h"

#include "game/Mensajes.h"
#include "platform/engine/Logger.h"
#include "platform/montaje/IPuntoDeMontaje.h"

namespace puntos {

namespace {

// An unset reference is skipped, so widgets missing from the panel do not stop the others from
// switching.
void Activo(const Ref<SceneObject>& objeto, bool activo) {
  if (objeto) objeto->SetActive(activo);
}
void Activo(const Ref<Button>& boton, bool activo) {
  if (boton) boton->owner().SetActive(activo);
}

}  // namespace

menuLootBox::menuLootBox() {
  receive(mensajes::kInit, &menuLootBox::Init);
  receive(mensajes::kShowLootBoxClose, &menuLootBox::ShowLootBoxClose);
  receive(mensajes::kShowRewar, &menuLootBox::ShowRewar);
  receive(mensajes::kOnClickClaimRewar, &menuLootBox::OnClickClaimRewar);
}

void menuLootBox::Start() {
  // A panel first switched on by the game controller has already been given
  // its display in the same frame; starting must not wipe it.
  if (!mostrado_) Init();
}

void menuLootBox::setBoxes(std::int32_t value) {
  ContBoxes = value;
  if (BoxContText) BoxContText->text = std::to_string(value);
}

// The buy button is recomputed here, not when CostoBox changes, so the price must be set first: at
// 50, 49 coins disable it and 50 enable it.
void menuLootBox::setCoins(std::int32_t value) {
  ContCoins = value;
  if (CoinsText) CoinsText->text = std::to_string(value);
  // Dimmed, not hidden, while the balance does not reach the price.
  if (ComprarButton) ComprarButton->interactable = ContCoins >= CostoBox;
}

void menuLootBox::setShowBuyPanel(bool value) {
  CanShowBuyPanel = value;
  Activo(BuyPanel, value);
}

void menuLootBox::Init() {
  mostrado_ = true;
  Activo(LootBoxClosed, false);
  Activo(Rewar, false);
  Activo(GetRewarButton, false);
  Activo(OpenBoxButton, false);
  CanSeeRewar = false;
}

void menuLootBox::ShowLootBoxClose() {
  if (CanSeeRewar) return;
  mostrado_ = true;
  Activo(LootBoxClosed, true);
  Activo(OpenBoxButton, true);
  Activo(Rewar, false);
  Activo(GetRewarButton, false);
}

void menuLootBox::ShowRewar(const std::string& Id) {
  mostrado_ = true;
  Activo(LootBoxClosed, false);
  Activo(OpenBoxButton, false);
  Activo(Rewar, true);
  Activo(GetRewarButton, true);
  if (PuntoDeMontajeGO) {
    if (auto* montaje = PuntoDeMontajeGO->GetComponentInChildren<IPuntoDeMontaje>(true)) montaje->montar(Id);
    else log().Warning("menuLootBox: sin punto de montaje para " + Id);
  }
  CanSeeRewar = true;
}

void menuLootBox::OnClickClaimRewar() {
  // Cleared first, since ShowLootBoxClose returns at once while it is set and the claimed reward
  // would stay on screen.
  CanSeeRewar = false;
  if (getBoxes() > 0) ShowLootBoxClose();
  else Init();
}

}  // namespace puntos
