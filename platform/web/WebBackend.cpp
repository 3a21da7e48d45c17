/*
 * Each frame, the page's queued input is handed to the engine, then the scene becomes a draw list
 * that is painted only where it differs from the last one kept. PollEvents and Render share
 * dirty_: a new size, the page's own request or new art raises it, and Render lowers it after
 * invalidating the kept frame. The text shaper is shared by layout measuring, both renderers and
 * the painter.
 */
#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/PointerInput.h"

// clang-format off
EM_JS(int, puntos_canvas_width, (), { return Module.puntos.size()[0]; });
EM_JS(int, puntos_canvas_height, (), { return Module.puntos.size()[1]; });
EM_JS(int, puntos_take_dirty, (), { return Module.puntos.takeDirty() ? 1 : 0; });
// Moves up to `room` queued events into `out`, four numbers each.
EM_JS(int, puntos_take_events, (float* out, int room), {
  const events = Module.puntos.events;
  const n = Math.min(room, events.length);
  for (let i = 0; i < n; ++i) HEAPF32.set(events[i], (out >> 2) + 4 * i);
  events.splice(0, n);
  return n;
});
// The text typed since the last call (UTF-8, to be freed), or null.
EM_JS(char*, puntos_take_typed, (), {
  const text = Module.puntos.takeTyped();
  if (!text) return 0;
  const length = lengthBytesUTF8(text) + 1;
  const p = _malloc(length);
  stringToUTF8(text, p, length);
  return p;
});
// The page's tests may ask (Module.puntos.checkRepaint) that each frame
// repainted in parts be painted whole once more and the two compared.
EM_JS(int, puntos_repaint_check_wanted, (), { return Module.puntos.checkRepaint ? 1 : 0; });
EM_JS(void, puntos_repaint_snapshot, (), { Module.puntos.snapshot(); });
EM_JS(void, puntos_repaint_compare, (), { Module.puntos.compareSnapshot(); });
// clang-format on

namespace puntos {

// Members are built in declaration order, so text_ must stay declared ahead of the others, which
// all take it here.
WebBackend::WebBackend()
    : measurer_(std::make_shared<SdlTextMeasurer>(text_)), world_(text_), ui_(text_), painter_(text_) {}

// The engine may still share measurer_ after this backend is gone, but text_, which it was built
// on, goes with the backend.
WebBackend::~WebBackend() { measurer_->Detach(); }

// Runs at every poll; comparing addresses keeps it from installing the same measurer again.
void WebBackend::Attach(Engine& engine) {
  TextMeasurement& m = engine.Service<TextMeasurement>();
  if (&m.measurer() != measurer_.get()) m.Use(measurer_);
}

void WebBackend::PollEvents(Engine& engine) {
  Attach(engine);
  const Vec2 size{static_cast<float>(puntos_canvas_width()), static_cast<float>(puntos_canvas_height())};
  // Giving a canvas a new size clears its pixels, hence the whole repaint.
  if (!(engine.screenSize() == size)) {
    engine.SetScreenSize(size);
    dirty_ = true;
  }
  if (puntos_take_dirty()) dirty_ = true;
  PointerInput& input = engine.input();
  // The page sends a key as its index in this table (0 Escape, 10 Shift), so the order must match
  // the page's.
  constexpr Key kKeys[] = {Key::Escape, Key::Return, Key::Backspace, Key::Delete, Key::Left, Key::Right,
                           Key::Up,     Key::Down,   Key::Tab,       Key::Space,  Key::Shift};
  float events[4 * 64];
  // Drains the queue in batches: 150 events arrive as 64, 64 and 22, and the empty fourth batch
  // ends the loop.
  for (int n = puntos_take_events(events, 64); n > 0; n = puntos_take_events(events, 64)) {
    for (int i = 0; i < n; ++i) {
      const float* e = events + 4 * i;
      // A wheel's turn carries its notches where the others carry the pointer or key.
      const int kind = static_cast<int>(e[0]), which = static_cast<int>(e[1]);
      const Vec2 at{e[2], e[3]};
      switch (kind) {
        case 0: input.Press(at, which); break;
        case 1: input.Move(at, which); break;
        case 2: input.Release(at, which); break;
        case 3:
        case 4:
          if (which >= 0 && which < static_cast<int>(std::size(kKeys))) {
            if (kind == 3) input.KeyDown(kKeys[which]);
            else input.KeyUp(kKeys[which]);
          }
          break;
        // Takes e[1] as a float, since `which` would cut half a notch to 0.
        case 5: input.Wheel(at, e[1]); break;
        default: break;
      }
    }
  }
  std::unique_ptr<char, decltype(&std::free)> typed(puntos_take_typed(), &std::free);
  if (typed) input.Type(typed.get());
}

void WebBackend::Render(Engine& engine) {
  DrawList list;
  world_.Collect(engine.scene(), engine.screenSize(), list);
  ui_.Collect(engine.scene(), engine.time(), list);
  const int width = static_cast<int>(engine.screenSize().x), height = static_cast<int>(engine.screenSize().y);
  // Must precede Unchanged: an equal list would otherwise return early and leave a cleared canvas
  // blank.
  if (dirty_) {
    diff_.Invalidate();
    dirty_ = false;
  }
  if (diff_.Unchanged(list, width, height)) return;
  std::vector<PixelRect> bounds;
  bounds.reserve(list.commands.size());
  // bounds[i] belongs to commands[i]; PaintRegion relies on this pairing.
  for (const DrawCommand& c : list.commands) bounds.push_back(painter_.Bounds(c));
  FrameDiff::Plan plan = diff_.Compare(list, bounds, width, height);
  if (plan.whole) {
    painter_.Paint(list);
  } else {
    for (const PixelRect& r : plan.regions) painter_.PaintRegion(list, bounds, r);
    if (puntos_repaint_check_wanted()) {
      puntos_repaint_snapshot();
      painter_.Paint(list);
      puntos_repaint_compare();
    }
  }
  // Moves the list and bounds away, so all painting has to be finished by now.
  diff_.Keep(std::move(list), std::move(bounds), width, height);
  ++framesPainted_;
}

}  // namespace puntos
