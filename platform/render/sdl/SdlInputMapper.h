#pragma once
// Turns SDL events into engine input, as values first (InputAction) so that
// the mapping is testable without a window, then applies them.
//
//  - The mouse is pointer 0: motion moves it, the left button presses and
//    releases it. Mouse events that SDL makes up from touches are ignored,
//    so a finger is never also the mouse.
//  - Each finger is a pointer from 1 up: a new finger takes the lowest free
//    id and keeps it until it lifts. Finger positions (0..1 of the touch
//    surface) become drawable pixels.
//  - Window coordinates of mouse events are scaled to drawable pixels (the
//    two differ on high-density screens).
//  - Keys: Escape, Return (and keypad Enter), Backspace, Delete, the arrows,
//    Tab and Space; held-down repeats only for Backspace, Delete and the
//    arrows. SDL_TEXTINPUT is typed text.
//  - The wheel turns at the mouse's last position, positive away from the
//    player whichever way the system flips it.
//  - Quitting (last window closed or the window's close button) is Quit.

#include <map>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/engine/Math.h"
#include "platform/engine/PointerInput.h"

namespace puntos {

class Engine;

struct InputAction {
  enum class Kind { Press, Move, Release, KeyDown, KeyUp, Type, Wheel, Quit };
  Kind kind = Kind::Move;
  int pointer = 0;
  Vec2 position;
  Key key = Key::Escape;
  std::string text = {};
  float steps = 0;  // wheel turns
};

class SdlInputMapper {
 public:
  // Window size in SDL's window coordinates and in drawable pixels.
  void SetSizes(Vec2 window, Vec2 drawable) {
    window_ = window;
    drawable_ = drawable;
  }

  // What the event means to the engine, or nothing.
  std::optional<InputAction> Map(const SDL_Event& event);
  // Feeds one action to the engine.
  static void Apply(const InputAction& action, Engine& engine);

  // Fingers down now.
  std::size_t fingerCount() const { return fingers_.size(); }

 private:
  Vec2 FromWindow(float x, float y) const;
  int PointerForFinger(SDL_FingerID finger, bool pressing);

  Vec2 window_{540, 960};
  Vec2 drawable_{540, 960};
  std::map<SDL_FingerID, int> fingers_;
  Vec2 mouse_;  // the mouse's last position, drawable pixels
};

}  // namespace puntos
