/*
 * Runs the layout pass over a subtree and works out the sizes an element asks for. LateUpdate
 * starts the pass only where no enabled layout component sits above; LayOut then sets the object's
 * own rectangle, arranges its children and descends into them. An object with a CustomLayout has
 * its children laid out a second time. Sizes are exchanged in reference pixels, while PlaceRect
 * and MirroredIn take screen pixels.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/MarginBox.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextMeasurer.h"

namespace puntos {

namespace {

template <class T>
T* Enabled(const SceneObject& o) {
  T* c = o.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// Measures in screen pixels at whole font sizes, then divides by the scale to get reference
// pixels. With fontSize 40, minFontSize 24, scale 0.5 and text scale 1.25, preferred is measured
// at size 25 and min at 12. A scale of 0 or less gives all zeros.
LayoutSizes TextSizes(const SceneObject& o, const Text& text) {
  LayoutSizes s;
  const RectTransform* rt = o.GetComponent<RectTransform>();
  const float scale = rt ? rt->scaleFactor() : 1.f;
  if (scale <= 0) return s;
  TextMeasurer& m = o.engine().Service<TextMeasurement>().measurer();
  // The player's text size raises what a label asks for, not its minimum.
  const float agrandado = std::clamp(Canvas::TextScaleAt(o), 1.f, 4.f);
  const int authored = std::max(1, static_cast<int>(std::lround(text.fontSize * scale * agrandado)));
  const float smallest = text.minFontSize > 0 ? std::min(text.minFontSize, text.fontSize) : text.fontSize;
  const int minimum = std::max(1, static_cast<int>(std::lround(smallest * scale)));
  constexpr float kUnbounded = std::numeric_limits<float>::infinity();
  s.preferred = MeasureText(m, text, authored, kUnbounded) / scale;
  s.min = MeasureText(m, text, minimum, kUnbounded) / scale;
  if (text.wrap) {
    // Wrapped text can narrow down to its widest word, so the minimum is that width and the height
    // of a single line.
    const float line = m.LineHeight(text.fontStyle, minimum) / scale;
    s.min = {WidestWord(m, text, minimum) / scale, line};
  }
  return s;
}

// Must name every controller type that LayOut runs: with one left out, controllers below it would
// start passes of their own.
bool ControlsLayout(const SceneObject& o) {
  return Enabled<VerticalStack>(o) || Enabled<HorizontalStack>(o) || Enabled<GridLayout>(o) || Enabled<MarginBox>(o) ||
         Enabled<ContentSizeFitter>(o) || Enabled<ScreenFill>(o);
}

void LayOut(SceneObject& o, bool placedByParent) {
  if (!o.activeSelf() || o.destroying()) return;
  // When a parent has already set this rectangle, these three would overwrite it, so they are
  // skipped.
  if (!placedByParent) {
    if (MarginBox* box = Enabled<MarginBox>(o)) box->Apply();
    if (ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(o)) fitter->Apply();
    if (ScreenFill* fill = Enabled<ScreenFill>(o)) fill->Apply();
  }
  bool group = true;
  if (StackLayout* stack = Enabled<VerticalStack>(o)) stack->Arrange();
  else if (StackLayout* row = Enabled<HorizontalStack>(o)) row->Arrange();
  else if (GridLayout* grid = Enabled<GridLayout>(o)) grid->Arrange();
  else group = false;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    SceneObject& child = o.child(i);
    const LayoutElement* le = child.GetComponent<LayoutElement>();
    LayOut(child, group && !(le && le->ignoreLayout));
  }
  bool custom = false;
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    Component& c = o.component(i);
    if (auto* own = dynamic_cast<CustomLayout*>(&c); own && c.enabled()) {
      own->ArrangeOwn();
      custom = true;
    }
  }
  // ArrangeOwn may have changed the children's rectangles after their subtrees were laid out, so
  // they are laid out again. Passing true keeps their own MarginBox, ContentSizeFitter or
  // ScreenFill from undoing the placement.
  if (custom)
    for (std::size_t i = 0; i < o.childCount(); ++i) LayOut(o.child(i), true);
}

}  // namespace

void LayoutController::LateUpdate() {
  for (const SceneObject* p = owner().parent(); p; p = p->parent())
    if (ControlsLayout(*p)) return;  // the topmost one lays this subtree out
  ApplyLayout(owner());
}

LayoutSizes SizesOf(const SceneObject& o) {
  LayoutSizes s;
  // Keeps the precedence used in LayOut, so the sizes come from the same group that arranges the
  // children.
  if (const StackLayout* stack = Enabled<VerticalStack>(o)) s = stack->Sizes();
  else if (const StackLayout* row = Enabled<HorizontalStack>(o)) s = row->Sizes();
  else if (const GridLayout* grid = Enabled<GridLayout>(o)) s = grid->Sizes();
  else if (const Text* text = Enabled<Text>(o)) s = TextSizes(o, *text);
  if (const LayoutElement* le = o.GetComponent<LayoutElement>(); le && le->enabled()) {
    // A negative setting means not given; 0 is a real value and replaces the measured one.
    if (le->minWidth >= 0) s.min.x = le->minWidth;
    if (le->minHeight >= 0) s.min.y = le->minHeight;
    if (le->preferredWidth >= 0) s.preferred.x = le->preferredWidth;
    if (le->preferredHeight >= 0) s.preferred.y = le->preferredHeight;
    if (le->flexibleWidth >= 0) s.flexible.x = le->flexibleWidth;
    if (le->flexibleHeight >= 0) s.flexible.y = le->flexibleHeight;
  }
  // Preferred never ends up below min: a minWidth of 120 over a measured preferred width of 80
  // gives 120.
  s.preferred.x = std::max(s.preferred.x, s.min.x);
  s.preferred.y = std::max(s.preferred.y, s.min.y);
  return s;
}

void ApplyLayout(SceneObject& root) { LayOut(root, false); }

void PlaceRect(RectTransform& element, const Rect& screen) {
  const Rect parent = element.parentRect();
  const float scale = element.scaleFactor();
  if (scale <= 0) return;
  element.anchorMin = element.anchorMax = {0, 0};
  // With the parent starting at x 100 and a scale of 0.5, a target from 150 to 350 becomes offsets
  // 100 and 500.
  element.offsetMin = (screen.min() - parent.min()) / scale;
  element.offsetMax = (screen.max() - parent.min()) / scale;
}

Rect MirroredIn(const Rect& area, const Rect& element) {
  Rect r = element;
  // The left gap becomes the right gap: in an area from 100 to 500, an element at 120 of width 50
  // moves to 430 and ends 20 short of the edge.
  r.x = area.x + (area.x + area.width) - (element.x + element.width);
  return r;
}

std::vector<RectTransform*> LaidOutChildren(const SceneObject& object) {
  std::vector<RectTransform*> out;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    SceneObject& child = object.child(i);
    if (!child.activeSelf() || child.destroying()) continue;
    const LayoutElement* le = child.GetComponent<LayoutElement>();
    if (le && le->ignoreLayout) continue;
    if (RectTransform* rt = child.GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

}  // namespace puntos
