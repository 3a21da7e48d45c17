#pragma once
// What the browser tests read of the running game, as JSON: where a named
// button is on the canvas (only when a tap there reaches it), which panels
// show, the coins and owned skins, and of the board where its free lines are,
// which lines are drawn, its lines and boxes as its minimum board string and
// how far the camera is zoomed.
// The tests then tap those places with real touch events; nothing here
// changes the game.

namespace puntos {

class Engine;

// The engine the probe reads (the page's own).
void UsarSondaEn(Engine& engine);

}  // namespace puntos
