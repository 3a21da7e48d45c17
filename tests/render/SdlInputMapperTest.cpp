/*
 * Feeds hand-built SDL events to an SdlInputMapper and checks the InputAction that comes back, or
 * that none does. Small builders fill the event union, the fixture gives each test a mapper with
 * known window and drawable sizes, and Map turns window units or finger fractions into drawable
 * pixels. The mapper carries state from call to call, namely which finger holds which pointer and
 * where the mouse last was, so the order of events within a test matters. Two tests go on through
 * Apply into an Engine and read pointers and wheel turns after a Step.
 */
#include "platform/render/sdl/SdlInputMapper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Engine.h"

namespace puntos {
namespace {

using Kind = InputAction::Kind;

// SDL_Event is a union, so only the member that belongs to `type` is filled: motion for
// SDL_MOUSEMOTION, button for the rest. A motion event drops the `button` argument.
// SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not in window units. The default
// touch id must differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A nonzero `repeat` stands for the key-down that SDL sends again while a key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

class SdlInputMapperTest : public ::testing::Test {
 protected:
  // A window of 540 x 960 window units drawn at twice the density.
  SdlInputMapperTest() { mapper.SetSizes({540, 960}, {1080, 1920}); }
  // GoogleTest builds a new fixture for each test, so no finger or mouse position is left over
  // from another one.
  SdlInputMapper mapper;
};

TEST_F(SdlInputMapperTest, MouseIsPointerZeroInDrawablePixelsAndOnlyTheLeftButtonPresses) {
  // The fixture's sizes give a factor of 2 on both axes, so 100,300 becomes 200,600 and the
  // window's far corner 540,960 becomes 1080,1920.
  const struct {
    const char* label;
    SDL_Event event;
    bool mapped;
    Kind kind;
    Vec2 at;
  } cases[] = {
      {"motion", Mouse(SDL_MOUSEMOTION, 10, 20), true, Kind::Move, {20, 40}},
      {"left press", Mouse(SDL_MOUSEBUTTONDOWN, 100, 300), true, Kind::Press, {200, 600}},
      {"left release", Mouse(SDL_MOUSEBUTTONUP, 540, 960), true, Kind::Release, {1080, 1920}},
      {"right button", Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), false, {}, {}},
      {"mouse made up from a touch",
       Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
       false,
       {},
       {}},
      {"motion made up from a touch", Mouse(SDL_MOUSEMOTION, 5, 5, 0, SDL_TOUCH_MOUSEID), false, {}, {}},
  };
  for (const auto& c : cases) {
    const auto action = mapper.Map(c.event);
    ASSERT_EQ(action.has_value(), c.mapped) << c.label;
    // The empty kind and place in the rejected rows are fillers and must not be compared.
    if (!action) continue;
    EXPECT_EQ(action->kind, c.kind) << c.label;
    EXPECT_EQ(action->pointer, 0) << c.label;
    EXPECT_EQ(action->position, c.at) << c.label;
  }
}

TEST_F(SdlInputMapperTest, FingersTakeTheLowestFreePointerFromOneAndKeepItUntilTheyLift) {
  // Each step builds on those before it. Fractions scale by the drawable size: 0.5 * 1080 = 540
  // and 0.25 * 1920 = 480. Finger 900 gets pointer 1 and finger 31 pointer 2, so the order of
  // touching counts, not the size of SDL's id.
  const struct {
    SDL_Event event;
    Kind kind;
    int pointer;
    Vec2 at;
  } steps[] = {
      {Finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f), Kind::Press, 1, {540, 480}},
      {Finger(SDL_FINGERDOWN, 31, 0.1f, 0.9f), Kind::Press, 2, {108, 1728}},
      {Finger(SDL_FINGERMOTION, 900, 0.75f, 0.5f), Kind::Move, 1, {810, 960}},
      {Finger(SDL_FINGERUP, 900, 0.75f, 0.5f), Kind::Release, 1, {810, 960}},
      // The freed id goes to the next finger; the second finger keeps its own.
      {Finger(SDL_FINGERDOWN, 5, 0, 0), Kind::Press, 1, {0, 0}},
      {Finger(SDL_FINGERMOTION, 31, 1, 1), Kind::Move, 2, {1080, 1920}},
  };
  int i = 0;
  for (const auto& s : steps) {
    const auto action = mapper.Map(s.event);
    ASSERT_TRUE(action) << "step " << i;
    EXPECT_EQ(action->kind, s.kind) << "step " << i;
    EXPECT_EQ(action->pointer, s.pointer) << "step " << i;
    EXPECT_EQ(action->position, s.at) << "step " << i;
    ++i;
  }
  // Fingers 31 and 5 are still down; 900 was lifted and must not be counted.
  EXPECT_EQ(mapper.fingerCount(), 2u);
  // A finger seen only after it went down, and touches SDL makes from the mouse, are left out.
  EXPECT_FALSE(mapper.Map(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f)));
  EXPECT_FALSE(mapper.Map(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
}

TEST_F(SdlInputMapperTest, KeysTextAndQuitting) {
  const struct {
    const char* label;
    SDL_Event event;
    bool mapped;
    Kind kind;
    Key key;
  } cases[] = {
      {"escape", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), true, Kind::KeyDown, Key::Escape},
      {"escape held down does not repeat", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1), false, {}, {}},
      {"backspace held down repeats", KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, 1), true, Kind::KeyDown, Key::Backspace},
      {"keypad enter is return", KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER), true, Kind::KeyDown, Key::Return},
      {"tab up", KeyEvent(SDL_KEYUP, SDLK_TAB), true, Kind::KeyUp, Key::Tab},
      {"space", KeyEvent(SDL_KEYDOWN, SDLK_SPACE), true, Kind::KeyDown, Key::Space},
      {"either shift, for Shift-Tab", KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT), true, Kind::KeyDown, Key::Shift},
      {"right shift up", KeyEvent(SDL_KEYUP, SDLK_RSHIFT), true, Kind::KeyUp, Key::Shift},
      {"left arrow", KeyEvent(SDL_KEYDOWN, SDLK_LEFT), true, Kind::KeyDown, Key::Left},
      {"a letter is text, not a key", KeyEvent(SDL_KEYDOWN, SDLK_a), false, {}, {}},
  };
  for (const auto& c : cases) {
    const auto action = mapper.Map(c.event);
    ASSERT_EQ(action.has_value(), c.mapped) << c.label;
    if (!action) continue;
    EXPECT_EQ(action->kind, c.kind) << c.label;
    EXPECT_EQ(action->key, c.key) << c.label;
  }

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL's text field is a fixed char array, so the copy is bounded by its size. The UTF-8 bytes
  // must come through unchanged.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ñá");
  const auto typed = mapper.Map(text);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->kind, Kind::Type);
  EXPECT_EQ(typed->text, "ñá");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // A window's close request has to end in the same action as SDL's own quit event.
  for (const SDL_Event& e : {quit, close}) {
    const auto action = mapper.Map(e);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->kind, Kind::Quit);
  }
}

TEST_F(SdlInputMapperTest, TwoFingersReachTheEngineAsTwoPressedPointers) {
  Engine engine;
  for (const SDL_Event& e : {Finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.75f, 0.5f)})
    SdlInputMapper::Apply(*mapper.Map(e), engine);
  engine.Step();
  auto pressed = engine.input().pressedPointers();
  // The checks below go by index, so sorting by pointer id frees them from the order in which the
  // engine lists its pointers.
  std::sort(pressed.begin(), pressed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0].first, 1);
  EXPECT_EQ(pressed[0].second, (Vec2{270, 960}));
  EXPECT_EQ(pressed[1].first, 2);
  EXPECT_EQ(pressed[1].second, (Vec2{810, 960}));

  // The release must carry finger id 11 again, as that is how the mapper finds the pointer to let
  // go.
  SdlInputMapper::Apply(*mapper.Map(Finger(SDL_FINGERUP, 11, 0.25f, 0.5f)), engine);
  engine.Step();
  EXPECT_EQ(engine.input().pressedCount(), 1);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The quit request shows at once, without another Step.
  SdlInputMapper::Apply(*mapper.Map(quit), engine);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlInputMapperTest, TheWheelTurnsAtTheMousesLastPlaceUpIsPositiveEvenWhenFlipped) {
  // No position is set on the wheel event, so the place checked below comes from the mouse motion
  // mapped before it.
  const auto wheel = [](int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    return e;
  };
  // This motion must come first: 100,200 in window units is remembered and gives 200,400 for the
  // turns that follow.
  ASSERT_TRUE(mapper.Map(Mouse(SDL_MOUSEMOTION, 100, 200)));
  const struct {
    const char* label;
    SDL_Event event;
    bool mapped;
    float steps;
  } cases[] = {
      {"up", wheel(2), true, 2},
      {"down", wheel(-1), true, -1},
      {"flipped: up is still positive", wheel(-3, SDL_MOUSEWHEEL_FLIPPED), true, 3},
      {"only sideways", wheel(0), false, 0},
  };
  Engine engine;
  for (const auto& c : cases) {
    const auto action = mapper.Map(c.event);
    ASSERT_EQ(action.has_value(), c.mapped) << c.label;
    if (!action) continue;
    EXPECT_EQ(action->kind, Kind::Wheel) << c.label;
    EXPECT_EQ(action->steps, c.steps) << c.label;
    EXPECT_EQ(action->position, (Vec2{200, 400})) << c.label;
    SdlInputMapper::Apply(*action, engine);
  }
  // Turns applied before one Step add up: 2 - 1 + 3 = 4.
  engine.Step();
  EXPECT_EQ(engine.input().wheelSteps(), 4);
  EXPECT_EQ(engine.input().wheelPosition(), (Vec2{200, 400}));
  engine.Step();
  EXPECT_EQ(engine.input().wheelSteps(), 0) << "the turns count in their frame only";
}

}  // namespace
}  // namespace puntos
