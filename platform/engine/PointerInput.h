#pragma once
// Pointer and key input. The backend (or a test) queues raw events; the
// engine applies them at the start of the next frame, in order.
//
// Routing: each raycaster is asked in priority order (UI widgets first, then
// world colliders) which object is under the pointer; the first answer wins.
// That object's enabled components get, per pointer:
//   Enter / Exit   when the object under the pointer changes (a touch stops
//                  hovering when it lifts; the mouse keeps hovering);
//   Stay           every frame while the pointer is over it;
//   Down           on a press; Up on the release, to the pressed object;
//   Click          on a release over the object that was pressed;
//   BeginDrag / Drag / EndDrag  to the pressed object once the pointer has
//                  moved dragThreshold pixels while pressed.
// Screen positions are pixels with the origin at the top left.
//
// Per-pointer motion: touches() lists the pointers pressed after this frame's
// input step with their movement during it (from where each was at the end of
// the previous frame, or from its press when it went down this frame), and
// pinchDelta() is the change of the distance between two pressed pointers
// over the frame: positive while they spread, negative while they close in,
// 0 unless exactly two are pressed.
//
// The mouse wheel: wheelSteps() sums this frame's wheel turns (positive away
// from the player, "up"), at wheelPosition(), the mouse's place at the turn.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Ref.h"

namespace puntos {

class Engine;
class SceneObject;
class Component;

enum class Key { Escape, Return, Backspace, Delete, Left, Right, Up, Down, Tab, Space, Shift };

// Finds the object a pointer at a screen position acts on.
class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  // The object to receive pointer events, or null. Fills `world` with the
  // pointer's world position when the raycaster knows it.
  virtual SceneObject* Raycast(Engine& engine, Vec2 screen, Vec2& world) = 0;
};

class PointerInput {
 public:
  explicit PointerInput(Engine& engine);
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // Raw events, applied in the next frame's input step.
  void Press(Vec2 screen, int pointerId = 0);
  void Move(Vec2 screen, int pointerId = 0);
  void Release(Vec2 screen, int pointerId = 0);
  // Press and release at the same place in the same frame.
  void Tap(Vec2 screen, int pointerId = 0) {
    Press(screen, pointerId);
    Release(screen, pointerId);
  }
  // Wheel turns (positive up) with the mouse at `screen`.
  void Wheel(Vec2 screen, float steps) { queue_.push_back({Kind::Wheel, 0, screen, Key::Escape, {}, steps}); }
  void KeyDown(Key key);
  void KeyUp(Key key);
  // Text typed on the keyboard (UTF-8), for input fields.
  void Type(std::string text);

  // Lower priorities are asked first.
  void AddRaycaster(std::unique_ptr<PointerRaycaster> raycaster, int priority);

  // The input step of a frame.
  void Process();

  // State as of the current frame.
  bool GetKeyDown(Key key) const { return keysDown_.contains(key); }
  bool GetKey(Key key) const { return keysHeld_.contains(key); }
  const std::string& typedText() const { return typed_; }
  // Pointers pressed now (the mouse counts while its button is down).
  int pressedCount() const;
  // Positions of the pointers pressed now, by pointer id.
  std::vector<std::pair<int, Vec2>> pressedPointers() const;
  // The presses of this frame (pointer id, screen position), also those
  // already released again within the frame.
  const std::vector<std::pair<int, Vec2>>& pressesThisFrame() const { return presses_; }
  struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 frameDelta;  // movement during this frame
    Vec2 previous() const { return position - frameDelta; }
  };
  std::vector<Touch> touches() const;
  float pinchDelta() const;
  float wheelSteps() const { return wheel_; }
  Vec2 wheelPosition() const { return wheelAt_; }

  float dragThreshold = 10;  // pixels

 private:
  enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text, Wheel };
  struct RawEvent {
    Kind kind;
    int pointer = 0;
    Vec2 screen;
    Key key = Key::Escape;
    std::string text = {};
    float steps = 0;
  };
  struct Pointer {
    int id = 0;
    bool down = false;
    bool dragging = false;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 frameStart;  // where the pointer was when this frame's input began
    Vec2 world;
    Ref<SceneObject> hover;
    Ref<SceneObject> pressed;
  };
  struct Entry {
    int priority;
    std::unique_ptr<PointerRaycaster> raycaster;
  };

  Pointer& PointerFor(int id);
  SceneObject* Raycast(Vec2 screen, Vec2& world);
  void UpdateHover(Pointer& p, SceneObject* now, const PointerEvent& e);
  PointerEvent MakeEvent(const Pointer& p, Vec2 delta) const;
  enum class Ending { No, Yes };
  template <class F>
  void Dispatch(SceneObject* target, F&& call, Ending ending = Ending::No);

  Engine& engine_;
  std::vector<Entry> raycasters_;
  std::vector<RawEvent> queue_;
  std::vector<Pointer> pointers_;
  std::set<Key> keysDown_;
  std::set<Key> keysHeld_;
  std::string typed_;
  std::vector<std::pair<int, Vec2>> presses_;
  float wheel_ = 0;
  Vec2 wheelAt_;
};

}  // namespace puntos
