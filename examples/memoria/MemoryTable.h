#pragma once
// MemoryTable: the memory game on screen. It builds the table (a title, the
// cards in a grid, the counters, a button for a new game) on a canvas that
// follows the window's shape, turns a tapped card, turns two different cards
// down again after a short look, and pays the kit's inventory coins for a
// finished game. Texts come from the kit's translations (idiomaV2), the coins
// from its inventory (inventarioOfflineV5), kept in the engine's preference
// store between runs.

#include <cstdint>
#include <string>
#include <vector>

#include "MemoryGame.h"
#include "Tavix/inventario/inventarioOfflineV5.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace memoria {

class MemoryTable final : public puntos::ComponentOf<MemoryTable> {
 public:
  static constexpr int kPairs = 8;
  static constexpr double kLook = 0.8;  // seconds two different cards stay up
  static constexpr std::int32_t kCoinsPerGame = 10;

  MemoryTable();

  // Builds the table on `scene`, in `language` when it is one of the
  // translations (else the device's or the stored choice), with a shuffle
  // fixed by `seed`.
  static MemoryTable& Build(puntos::Scene& scene, const std::string& language, std::uint32_t seed);

  const MemoryGame& game() const { return game_; }
  // The object of card `i` (what a tap must hit).
  puntos::SceneObject& card(int i) const { return *cards_.at(static_cast<std::size_t>(i)).object; }

  // A tap on card `i`.
  void Tap(int i);
  // The delayed call that turns two different cards down.
  void HideCards();
  // Deals a new game.
  void NewGame();

 private:
  struct Card {
    puntos::SceneObject* object = nullptr;
    puntos::Image* back = nullptr;
    puntos::Text* symbol = nullptr;
  };
  void Show();

  MemoryGame game_{kPairs, 1};
  std::uint32_t seed_ = 1;
  std::vector<Card> cards_;
  puntos::Text* counters_ = nullptr;
  puntos::Text* coins_ = nullptr;
  puntos::inventarioOfflineV5* inventory_ = nullptr;
};

}  // namespace memoria
