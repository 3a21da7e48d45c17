#pragma once
// Shared pieces of the UI tests: an engine on a manual clock (540 x 960
// screen) with its log captured, and builders for canvases and elements.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

// Readable values in test failures.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
inline void PrintTo(Vec2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

}  // namespace puntos

namespace puntos::testing {

// Anchors and offsets of one element.
struct Layout {
  Vec2 anchorMin{0, 0}, anchorMax{1, 1};
  Vec2 offsetMin{0, 0}, offsetMax{0, 0};
};

inline void Apply(RectTransform& rt, const Layout& l) {
  rt.anchorMin = l.anchorMin;
  rt.anchorMax = l.anchorMax;
  rt.offsetMin = l.offsetMin;
  rt.offsetMax = l.offsetMax;
}

// A layout pinned to the parent's top-left corner covering `r` (in offset
// pixels).
inline Layout At(Rect r) { return {{0, 0}, {0, 0}, r.min(), r.max()}; }

// Counts the pointer callbacks an object gets.
struct PointerLog : ComponentOf<PointerLog> {
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
  int downs = 0;
  int clicks = 0;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() : capture(engine.logger()) {}

  Scene& scene() { return engine.scene(); }

  SceneObject& MakeCanvas(const std::string& name = "canvas", int sortOrder = 0, SceneObject* parent = nullptr) {
    SceneObject& o = scene().CreateObject(name, parent);
    o.AddComponent<Canvas>().sortOrder = sortOrder;
    o.AddComponent<RectTransform>().Stretch();
    return o;
  }

  // An element with a RectTransform laid out by `layout`.
  SceneObject& Element(const std::string& name, SceneObject& parent, const Layout& layout) {
    SceneObject& o = scene().CreateObject(name, &parent);
    Apply(o.AddComponent<RectTransform>(), layout);
    return o;
  }

  // An element with an Image (a raycast target) covering `r`.
  SceneObject& Box(const std::string& name, SceneObject& parent, Rect r) {
    SceneObject& o = Element(name, parent, At(r));
    o.AddComponent<Image>();
    return o;
  }

  // A press and release in one frame.
  void Tap(Vec2 at) {
    engine.input().Tap(at);
    engine.Step();
  }
  void Press(Vec2 at) {
    engine.input().Press(at);
    engine.Step();
  }
  void Move(Vec2 at) {
    engine.input().Move(at);
    engine.Step();
  }
  void Release(Vec2 at) {
    engine.input().Release(at);
    engine.Step();
  }

  Engine engine;
  LogCapture capture;
};

}  // namespace puntos::testing
