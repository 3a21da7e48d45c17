#pragma once
// The layout check (puntos --check-layout): every --open screen in every
// language at the window sizes players use, built and scripted headless,
// then searched for what a player would see as broken:
//  - a label whose text does not fit its rectangle even at its minimum size;
//  - a text drawn smaller than 2.2 % of the window's short side;
//  - two widgets a finger can reach (the topmost thing at their centre) that
//    overlap;
//  - a reachable widget outside the window or reaching into a reserved strip
//    (the banner's);
//  - texts and controls drawn over one another where neither is part of the
//    other (a question over a button behind it), and a text or control hidden
//    under an opaque card that is no part of it (a hint over the scores);
//    what a panel veiling the whole window leaves under its veil is out of
//    play and not counted;
//  - while a board takes taps, a text or control over its lines (a banner);
//  - a text the screen's language does not give: the missing-text form
//    "[XX]id", a label whose id the language lacks, or a text of the default
//    language shown in another.
// Each problem names the objects; the run prefixes screen, language and size.
// Text is measured by the measurer `prepare` installs on each engine (the
// app's SDL fonts), so the check sees what the renderer draws.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace puntos {

class Engine;

struct LayoutCheckOptions {
  std::vector<std::string> screens;    // --open names; empty: every screen (with its sample argument)
  std::vector<std::string> languages;  // empty: every language of the game
  std::vector<Vec2> sizes;             // empty: the five sizes below
  std::vector<int> textSizes;          // empty: the text size setting's 100, 125 and 150 per cent
  std::function<void(Engine&)> prepare;
};

// 540 x 960, 1080 x 1920, 1280 x 720, 768 x 1024 and 360 x 640.
const std::vector<Vec2>& LayoutCheckSizes();

// One problem found on one built screen of the engine, as a line of text.
std::vector<std::string> LayoutProblems(Engine& engine);

// Runs the check, printing one line per problem and last
// "N screens checked, M problems"; returns M.
int CheckLayout(const LayoutCheckOptions& options, std::ostream& out);

}  // namespace puntos
