/*
 * Translates each SDL event into at most one engine action, then replays that action on the
 * engine's pointer input or its quit call. Map does the translation and is where state changes:
 * the last mouse position, which wheel events borrow, and the table of fingers now down. Apply
 * keeps no state. The sizes given to SetSizes scale both mouse and finger positions, so they must
 * be current before an event is mapped.
 */
#include "platform/render/sdl/SdlInputMapper.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace puntos {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    default: return std::nullopt;
  }
}

// Fields not passed here keep their defaults; Map fills in key, text or steps afterwards for the
// kinds that carry them.
InputAction Action(InputAction::Kind kind, int pointer = 0, Vec2 at = {}) {
  InputAction a;
  a.kind = kind;
  a.pointer = pointer;
  a.position = at;
  return a;
}

bool Repeats(Key key) {
  return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right || key == Key::Up ||
         key == Key::Down;
}

}  // namespace

// With a 540x960 window on a 1080x1920 drawable, (100, 50) becomes (200, 100). A window side of
// zero leaves that axis unscaled instead of dividing by it.
Vec2 SdlInputMapper::FromWindow(float x, float y) const {
  const float sx = window_.x > 0 ? drawable_.x / window_.x : 1;
  const float sy = window_.y > 0 ? drawable_.y / window_.y : 1;
  return {x * sx, y * sy};
}

// A known finger keeps its id whatever the event; an unknown one gets an id only when pressing,
// otherwise -1. The search starts at 1 and takes the first gap: with 1 and 3 in use, the new
// finger becomes 2.
int SdlInputMapper::PointerForFinger(SDL_FingerID finger, bool pressing) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!pressing) return -1;
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

std::optional<InputAction> SdlInputMapper::Map(const SDL_Event& e) {
  using K = InputAction::Kind;
  switch (e.type) {
    case SDL_QUIT: return Action(K::Quit);
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return Action(K::Quit);
      return std::nullopt;
    case SDL_MOUSEMOTION:
      // Returning before mouse_ is set keeps a touch from moving the place where the wheel turns.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      mouse_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return Action(K::Move, 0, mouse_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      mouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return Action(e.type == SDL_MOUSEBUTTONDOWN ? K::Press : K::Release, 0, mouse_);
    case SDL_MOUSEWHEEL: {
      // A purely horizontal scroll has y == 0 and gives no action.
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return std::nullopt;
      InputAction a = Action(K::Wheel, 0, mouse_);
      const float steps = static_cast<float>(e.wheel.y);
      a.steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
      return a;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The mirror case of SDL_TOUCH_MOUSEID: touches SDL makes up from the mouse would press a
      // second pointer.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      const int pointer = PointerForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (pointer < 0) return std::nullopt;  // a finger that went down before we looked
      const Vec2 at{e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y};
      if (e.type == SDL_FINGERUP) {
        // Erased only after the id was read, so the release still names its pointer and the id is
        // free for the next finger.
        fingers_.erase(e.tfinger.fingerId);
        return Action(K::Release, pointer, at);
      }
      return Action(e.type == SDL_FINGERDOWN ? K::Press : K::Move, pointer, at);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const std::optional<Key> key = KeyOf(e.key.keysym.sym);
      if (!key) return std::nullopt;
      // Only repeated downs are dropped; a key's release still goes through.
      if (e.type == SDL_KEYDOWN && e.key.repeat && !Repeats(*key)) return std::nullopt;
      InputAction a = Action(e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp);
      a.key = *key;
      return a;
    }
    case SDL_TEXTINPUT: {
      InputAction a = Action(K::Type);
      a.text = e.text.text;
      return a;
    }
    default: return std::nullopt;
  }
}

void SdlInputMapper::Apply(const InputAction& a, Engine& engine) {
  PointerInput& input = engine.input();
  switch (a.kind) {
    case InputAction::Kind::Press: input.Press(a.position, a.pointer); break;
    case InputAction::Kind::Move: input.Move(a.position, a.pointer); break;
    case InputAction::Kind::Release: input.Release(a.position, a.pointer); break;
    case InputAction::Kind::KeyDown: input.KeyDown(a.key); break;
    case InputAction::Kind::KeyUp: input.KeyUp(a.key); break;
    case InputAction::Kind::Type: input.Type(a.text); break;
    case InputAction::Kind::Wheel: input.Wheel(a.position, a.steps); break;
    case InputAction::Kind::Quit: engine.Quit(); break;
  }
}

}  // namespace puntos
