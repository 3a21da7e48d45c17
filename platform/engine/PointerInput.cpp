/*
 * Queues raw input as it arrives and replays it once a frame, in order, as callbacks on the
 * components of the object under the pointer. Process first clears the last frame's keys, text,
 * presses and wheel, then takes each queued event: key, text and wheel events only update state,
 * while pointer events go through Raycast, UpdateHover and Dispatch. Each pointer remembers
 * between frames what it hovers over and what it pressed, so a drag or release reaches the object
 * where the press began.
 */
#include "platform/engine/PointerInput.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace puntos {

PointerInput::PointerInput(Engine& engine) : engine_(engine) {}
PointerInput::~PointerInput() = default;

void PointerInput::Press(Vec2 screen, int pointerId) { queue_.push_back({Kind::Press, pointerId, screen}); }
void PointerInput::Move(Vec2 screen, int pointerId) { queue_.push_back({Kind::Move, pointerId, screen}); }
void PointerInput::Release(Vec2 screen, int pointerId) { queue_.push_back({Kind::Release, pointerId, screen}); }
void PointerInput::KeyDown(Key key) { queue_.push_back({Kind::KeyDown, 0, {}, key}); }
void PointerInput::KeyUp(Key key) { queue_.push_back({Kind::KeyUp, 0, {}, key}); }
// The key only fills the place before the text; Process does not read it for a Text event.
void PointerInput::Type(std::string text) { queue_.push_back({Kind::Text, 0, {}, Key::Escape, std::move(text)}); }

void PointerInput::AddRaycaster(std::unique_ptr<PointerRaycaster> raycaster, int priority) {
  raycasters_.push_back({priority, std::move(raycaster)});
  // Lower numbers are asked first, and the stable sort keeps raycasters of equal priority in the
  // order they were added.
  std::stable_sort(raycasters_.begin(), raycasters_.end(),
                   [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
}

int PointerInput::pressedCount() const {
  return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.down; }));
}

std::vector<std::pair<int, Vec2>> PointerInput::pressedPointers() const {
  std::vector<std::pair<int, Vec2>> out;
  for (const Pointer& p : pointers_) {
    if (p.down) out.emplace_back(p.id, p.position);
  }
  return out;
}

std::vector<PointerInput::Touch> PointerInput::touches() const {
  std::vector<Touch> out;
  for (const Pointer& p : pointers_) {
    if (p.down) out.push_back({p.id, p.position, p.position - p.frameStart});
  }
  return out;
}

float PointerInput::pinchDelta() const {
  const std::vector<Touch> t = touches();
  // Only a pair of touches makes a pinch. Fingers going from 100 to 130 pixels apart give 30;
  // closing in gives a negative value.
  if (t.size() != 2) return 0;
  return (t[0].position - t[1].position).Length() - (t[0].previous() - t[1].previous()).Length();
}

PointerInput::Pointer& PointerInput::PointerFor(int id) {
  for (Pointer& p : pointers_) {
    if (p.id == id) return p;
  }
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

// The first raycaster to hit wins and sets `world`. After a miss by all, `world` holds the point
// left by the last one asked, or the screen point if there are none.
SceneObject* PointerInput::Raycast(Vec2 screen, Vec2& world) {
  world = screen;
  for (Entry& e : raycasters_) {
    Vec2 w = screen;
    if (SceneObject* hit = e.raycaster->Raycast(engine_, screen, w)) {
      world = w;
      return hit;
    }
    world = w;
  }
  return nullptr;
}

PointerEvent PointerInput::MakeEvent(const Pointer& p, Vec2 delta) const { return {p.id, p.position, p.world, delta}; }

// Calls every eligible component of the target, catching exceptions one by one so that a failing
// component does not silence the rest. A null target is ignored, so callers can pass a raycast
// result unchecked.
template <class F>
void PointerInput::Dispatch(SceneObject* target, F&& call, Ending ending) {
  if (!target || target->destroying()) return;
  // What was pressed or entered always gets its release, drag end and exit,
  // even when it was switched off in between, so no widget stays pressed.
  const bool closing = ending == Ending::Yes;
  if (!closing && !target->activeInHierarchy()) return;
  const std::size_t count = target->componentCount();
  // Components added by a callback wait for the next event, while the live count guards against a
  // list that has become shorter.
  for (std::size_t i = 0; i < count && i < target->componentCount(); ++i) {
    Component& c = target->component(i);
    if (c.destroyed() || (!closing && !c.IsActiveAndEnabled())) continue;
    try {
      call(c);
    } catch (const std::exception& e) {
      engine_.logger().Error("Exception in " + c.TypeName() + " pointer callback on '" + target->name() +
                             "': " + e.what());
    }
  }
}

void PointerInput::UpdateHover(Pointer& p, SceneObject* now, const PointerEvent& e) {
  SceneObject* before = p.hover.Get();
  if (before == now) return;
  Dispatch(
      before, [&](Component& c) { c.OnPointerExit(e); }, Ending::Yes);
  // Set between the two callbacks: Exit goes out before the hover changes, Enter after.
  p.hover.Reset(now);
  Dispatch(now, [&](Component& c) { c.OnPointerEnter(e); });
}

void PointerInput::Process() {
  keysDown_.clear();
  typed_.clear();
  presses_.clear();
  wheel_ = 0;
  // Input queued by a callback during this pass lands in the emptied queue_ and waits for the next
  // frame.
  auto events = std::move(queue_);
  queue_.clear();
  // Motion in touches() counts from here, so it spans all of a frame's moves: from 100 to 104 to
  // 110 the events carry deltas of 4 and 6, the touch 10.
  for (Pointer& p : pointers_) p.frameStart = p.position;
  for (const RawEvent& ev : events) {
    switch (ev.kind) {
      case Kind::KeyDown:
        // A repeated KeyDown for a held key is not a new press. A key pressed and released within
        // one frame still shows in keysDown_, though no longer in keysHeld_.
        if (!keysHeld_.contains(ev.key)) keysDown_.insert(ev.key);
        keysHeld_.insert(ev.key);
        continue;
      case Kind::KeyUp: keysHeld_.erase(ev.key); continue;
      case Kind::Text: typed_ += ev.text; continue;
      case Kind::Wheel:
        wheel_ += ev.steps;
        wheelAt_ = ev.screen;
        continue;
      default: break;
    }
    Pointer& p = PointerFor(ev.pointer);
    // A press starts a new stroke: its motion counts from where it went down.
    if (ev.kind == Kind::Press && !p.down) p.frameStart = ev.screen;
    const Vec2 delta = ev.screen - p.position;
    p.position = ev.screen;
    // Must come before MakeEvent, which copies the p.world written here.
    SceneObject* hit = Raycast(ev.screen, p.world);
    const PointerEvent e = MakeEvent(p, delta);
    switch (ev.kind) {
      case Kind::Press: {
        presses_.emplace_back(p.id, ev.screen);
        // Enter comes before OnPointerDown even for a finger that lands without an earlier move.
        UpdateHover(p, hit, e);
        p.down = true;
        p.dragging = false;
        p.pressPosition = ev.screen;
        p.pressed.Reset(hit);
        Dispatch(hit, [&](Component& c) { c.OnPointerDown(e); });
        break;
      }
      case Kind::Move: {
        UpdateHover(p, hit, e);
        if (p.down && p.pressed) {
          // Distance is measured from the press, not from the last event. With a threshold of 10,
          // moves to 4 and then 12 pixels send nothing first, then OnBeginDrag and OnDrag together
          // with a delta of 8. Once begun, the drag lasts until release even if the pointer comes
          // back.
          if (!p.dragging && (ev.screen - p.pressPosition).Length() >= dragThreshold) {
            p.dragging = true;
            Dispatch(p.pressed.Get(), [&](Component& c) { c.OnBeginDrag(e); });
          }
          if (p.dragging) Dispatch(p.pressed.Get(), [&](Component& c) { c.OnDrag(e); });
        }
        break;
      }
      case Kind::Release: {
        // A release without a press sends no callbacks, though the pointer's position has already
        // been updated.
        if (!p.down) break;
        UpdateHover(p, hit, e);
        SceneObject* pressed = p.pressed.Get();
        if (p.dragging)
          Dispatch(
              pressed, [&](Component& c) { c.OnEndDrag(e); }, Ending::Yes);
        Dispatch(
            pressed, [&](Component& c) { c.OnPointerUp(e); }, Ending::Yes);
        // A click needs the release to hit the pressed object itself, and a drag that ends there
        // still clicks. Unlike the release, it is not sent to an object switched off meanwhile.
        if (pressed && pressed == hit) Dispatch(pressed, [&](Component& c) { c.OnPointerClick(e); });
        // Cleared after the callbacks, so during them pressedCount() still includes this pointer.
        p.down = false;
        p.dragging = false;
        p.pressed.Reset();
        // A lifted finger hovers over nothing; the mouse still points somewhere.
        if (p.id != 0) UpdateHover(p, nullptr, e);
        break;
      }
      default: break;
    }
  }
  // Stay goes out every frame, even without input, with a zero delta and the world point of the
  // pointer's last event. No new raycast is made here, so the hovered object changes only with a
  // pointer event.
  for (Pointer& p : pointers_) {
    if (SceneObject* over = p.hover.Get()) {
      const PointerEvent e = MakeEvent(p, {});
      Dispatch(over, [&](Component& c) { c.OnPointerStay(e); });
    }
  }
  // Lifted touches are forgotten once they hover over nothing. Pointer 0, the mouse, is kept so
  // its position lasts between events.
  std::erase_if(pointers_, [](const Pointer& p) { return p.id != 0 && !p.down && !p.hover; });
}

}  // namespace puntos
