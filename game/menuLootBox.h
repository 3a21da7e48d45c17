#pragma once
// menuLootBox: the loot-box panel. It shows the coins and the box credits,
// the buy panel, and one of three displays: nothing (Init), a closed box with
// the open button (ShowLootBoxClose), or the won skin with the claim button
// (ShowRewar). A reward stays on show until it is claimed: ShowLootBoxClose
// does nothing while one is.
//
// The won skin is shown by the mounting point under PuntoDeMontajeGO: the
// first component offering IPuntoDeMontaje on it or below (in this game the
// cell-view adapter, which shows a closed box in that skin).
//
// Init runs when the component starts, unless one of the three displays was
// already chosen (the controller switches the panel on and shows the closed
// box in the same frame, before the panel's Start).
//
// Beyond the panel's own fields, an optional buy button (ComprarButton) is
// interactable only while Coins >= CostoBox, so the player sees when a box
// cannot be bought; the game controller sets CostoBox to its price.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace puntos {

class menuLootBox final : public ComponentOf<menuLootBox> {
 public:
  menuLootBox();

  Ref<SceneObject> LootBoxClosed;     // the closed box
  Ref<SceneObject> Rewar;             // the reward
  Ref<Button> OpenBoxButton;          // opens a box
  Ref<Button> GetRewarButton;         // claims the shown reward
  Ref<SceneObject> BuyPanel;          // buying a box with coins
  Ref<Text> CoinsText;                // may be absent
  Ref<Text> BoxContText;              // may be absent
  Ref<SceneObject> PuntoDeMontajeGO;  // the mounting point of the won skin is on it or below
  std::int32_t ContBoxes = 0;
  std::int32_t ContCoins = 0;
  bool CanShowBuyPanel = false;
  bool CanSeeRewar = false;    // true while a reward is on show
  Ref<Button> ComprarButton;   // the buy panel's buy button, may be absent
  std::int32_t CostoBox = 50;  // the price the buy button is checked against

  void Start() override;

  // Properties: setting one also updates its widget.
  std::int32_t getBoxes() const { return ContBoxes; }
  void setBoxes(std::int32_t value);
  std::int32_t getCoins() const { return ContCoins; }
  void setCoins(std::int32_t value);
  bool getShowBuyPanel() const { return CanShowBuyPanel; }
  void setShowBuyPanel(bool value);

  // Hides the box, the reward and both buttons; no reward on show.
  void Init();
  // The closed box and the open button, unless a reward is on show.
  void ShowLootBoxClose();
  // The reward (skin Id on the mounting point) and the claim button.
  void ShowRewar(const std::string& Id);
  // Ends the reward's show: the closed box again while credits remain, else nothing.
  void OnClickClaimRewar();

 private:
  bool mostrado_ = false;  // a display has been chosen
};

}  // namespace puntos
