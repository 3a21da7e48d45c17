/*
 * Builds the card table as a tree of scene objects and keeps it in step with a MemoryGame. Build
 * creates the objects, stores pointers to the ones that change later, and wires the buttons to Tap
 * and NewGame. Those two and the delayed HideCards change game_ first and then call Show, which
 * repaints the cards and both counter lines from it. The game therefore holds the state, and the
 * screen is derived from it.
 */
#include "MemoryTable.h"

#include <array>

#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Translations.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StackLayout.h"

namespace memoria {
namespace {

using puntos::Color;
using puntos::SceneObject;
using puntos::Vec2;

constexpr float kWidth = 540, kHeight = 960;  // the canvas's reference size
const Color kFelt = Color::FromRgb(0x1E5B4A);
const Color kCardBack = Color::FromRgb(0x2B3A67);
const Color kCardFace = Color::FromRgb(0xF4EFE6);
const Color kInk = Color::FromRgb(0xF4EFE6);
const Color kButton = Color::FromRgb(0xE0A030);
// One symbol and colour a pair: told apart by shape as well as colour.
constexpr std::array<const char*, MemoryTable::kPairs> kSymbols = {"♠", "♥", "♦", "♣", "★", "●", "▲", "■"};
const std::array<Color, MemoryTable::kPairs> kColours = {
    Color::FromRgb(0x222222), Color::FromRgb(0xC62828), Color::FromRgb(0xE65100), Color::FromRgb(0x2E7D32),
    Color::FromRgb(0xF9A825), Color::FromRgb(0x6A1B9A), Color::FromRgb(0x1565C0), Color::FromRgb(0x00838F)};

// The object stretches over its parent by default. A positive `height` also adds a LayoutElement
// with that height as its minimum; the default of -1 adds none.
SceneObject& Element(puntos::Scene& scene, const std::string& name, SceneObject* parent, float height = -1) {
  SceneObject& o = scene.CreateObject(name, parent);
  o.AddComponent<puntos::RectTransform>().Stretch();
  if (height > 0) o.AddComponent<puntos::LayoutElement>(-1.f, height).minHeight = height;
  return o;
}

// The minimum font size is half the normal one, so a 64 label has a floor of 32. The returned text
// lets a caller keep a pointer to it or get back to its object through owner().
puntos::Text& Label(SceneObject& o, float size, Color colour, puntos::FontStyle style = puntos::FontStyle::Regular) {
  auto& t = o.AddComponent<puntos::Text>();
  t.fontSize = size;
  t.minFontSize = size / 2;
  t.color = colour;
  t.alignment = puntos::TextAlignment::Center;
  t.fontStyle = style;
  return t;
}

std::string Tr(puntos::Engine& engine, std::string_view id) { return puntos::idiomaV2::textoTraducido(engine, id); }

}  // namespace

// Invoke and CancelInvoke find the method by this string, so the name must be the same in all
// three places.
MemoryTable::MemoryTable() { receive("HideCards", &MemoryTable::HideCards); }

MemoryTable& MemoryTable::Build(puntos::Scene& scene, const std::string& language, std::uint32_t seed) {
  SceneObject& root = scene.CreateObject("Memoria");
  auto& idioma = root.AddComponent<puntos::idiomaV2>(std::string(kTranslations), std::vector<std::string>{"EN", "ES"});
  if (!language.empty()) idioma.onClickCambiarIdioma(language);
  auto& inventory = root.AddComponent<puntos::inventarioOfflineV5>("Memoria", true);
  MemoryTable& table = root.AddComponent<MemoryTable>();
  table.inventory_ = &inventory;
  table.seed_ = seed;
  // Dealt before the card loop below, which asks this game how many cards to create.
  table.game_ = MemoryGame(kPairs, seed);

  SceneObject& canvasObject = scene.CreateObject("Canvas");
  auto& canvas = canvasObject.AddComponent<puntos::Canvas>();
  canvas.referenceResolution = {kWidth, kHeight};
  canvas.scaleMode = puntos::CanvasScaleMode::MatchByShape;
  canvasObject.AddComponent<puntos::RectTransform>().Stretch();
  Element(scene, "Felt", &canvasObject).AddComponent<puntos::Image>("").color = kFelt;

  // One centred portrait column: title, hint, cards, counters, button.
  SceneObject& column = Element(scene, "Column", &canvasObject);
  auto& columnRect = *column.GetComponent<puntos::RectTransform>();
  // Both horizontal anchors sit at the centre and the offsets are -270 and 270, so the column
  // stays 540 units wide while its height follows the canvas.
  columnRect.anchorMin = {0.5f, 0};
  columnRect.anchorMax = {0.5f, 1};
  columnRect.offsetMin = {-kWidth / 2, 0};
  columnRect.offsetMax = {kWidth / 2, 0};
  auto& stack = column.AddComponent<puntos::VerticalStack>(16.f);
  stack.padding = puntos::Padding::Sides(32, 40);

  SceneObject& title = Element(scene, "Title", &column, 90);
  Label(title, 64, kInk, puntos::FontStyle::Bold);
  title.AddComponent<puntos::textoIdiomaV2>("title");
  SceneObject& hint = Element(scene, "Hint", &column, 44);
  Label(hint, 30, kInk);
  hint.AddComponent<puntos::textoIdiomaV2>("hint");

  // 16 cards in 4 columns make 4 rows: 4 * 110 plus 3 gaps of 12 is 476.
  SceneObject& grid = Element(scene, "Cards", &column, 476);
  auto& layout = grid.AddComponent<puntos::GridLayout>();
  layout.columns = 4;
  layout.cellSize = {104, 110};
  layout.spacing = {12, 12};
  for (int i = 0; i < table.game_.cards(); ++i) {
    Card c;
    c.object = &Element(scene, "Card" + std::to_string(i), &grid);
    c.back = &c.object->AddComponent<puntos::Image>("card");
    // `i` is captured by value because the loop variable is gone when a click arrives; `table` is
    // captured by reference, so it must outlive the button's clicks.
    c.object->AddComponent<puntos::Button>().onClick.AddListener([&table, i] { table.Tap(i); });
    c.symbol = &Label(Element(scene, "Symbol", c.object), 64, kInk, puntos::FontStyle::Bold);
    // Cards are added in index order, so cards_[i] shows card i of the game.
    table.cards_.push_back(c);
  }

  table.counters_ = &Label(Element(scene, "Counters", &column, 48), 32, kInk);
  table.coins_ = &Label(Element(scene, "Coins", &column, 48), 32, kButton, puntos::FontStyle::Bold);
  SceneObject& again = Element(scene, "NewGame", &column, 84);
  again.AddComponent<puntos::Image>("pill").color = kButton;
  again.AddComponent<puntos::Button>().onClick.AddListener([&table] { table.NewGame(); });
  Label(Element(scene, "Label", &again), 34, kCardBack, puntos::FontStyle::Bold)
      .owner()
      .AddComponent<puntos::textoIdiomaV2>("newGame");
  // Comes last because Show uses the cards, both counter texts and the inventory.
  table.Show();
  return table;
}

// Flip refuses taps while two cards wait, so no second HideCards is scheduled meanwhile. The coins
// are paid once per game: after the last pair every card is up and further taps are refused.
void MemoryTable::Tap(int i) {
  const MemoryGame::Turn turn = game_.Flip(i);
  if (turn == MemoryGame::Turn::Refused) return;
  if (turn == MemoryGame::Turn::Mismatch) Invoke("HideCards", kLook);
  if (turn == MemoryGame::Turn::Pair && game_.finished()) inventory_->agregarDinero(kCoinsPerGame);
  Show();
}

void MemoryTable::HideCards() {
  game_.Hide();
  Show();
}

void MemoryTable::NewGame() {
  // A hide left from the old game would cut short a look in the new one: mismatch at 0 s, new deal
  // at 0.2 s, new mismatch at 0.5 s, hidden at 0.8 s instead of 1.3 s.
  CancelInvoke("HideCards");
  // The seed is raised before use, so the first deal uses the seed given to Build and the next one
  // that seed plus 1.
  game_ = MemoryGame(kPairs, ++seed_);
  Show();
}

// Repaints everything, whatever changed. Faces run from 0 to kPairs - 1 because each game is dealt
// with kPairs, which keeps the symbol and colour lookups in range.
void MemoryTable::Show() {
  for (int i = 0; i < game_.cards(); ++i) {
    const Card& c = cards_[static_cast<std::size_t>(i)];
    const bool up = game_.up(i);
    c.back->color = up ? kCardFace : kCardBack;
    c.symbol->text = up ? kSymbols[static_cast<std::size_t>(game_.face(i))] : "?";
    c.symbol->color = up ? kColours[static_cast<std::size_t>(game_.face(i))] : kInk;
  }
  puntos::Engine& e = engine();
  counters_->text = Tr(e, "moves") + " " + std::to_string(game_.moves()) + "   " + Tr(e, "pairs") + " " +
                    std::to_string(game_.pairsFound()) + "/" + std::to_string(game_.cards() / 2);
  coins_->text = (game_.finished() ? Tr(e, "won") + "   " : std::string()) + Tr(e, "coins") + " " +
                 std::to_string(inventory_->getDinero());
}

}  // namespace memoria
