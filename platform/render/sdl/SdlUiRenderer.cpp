#include "platform/render/sdl/SdlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/render/sdl/SdlTextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace puntos {

namespace {

constexpr float kPressedShade = 0.78f;   // colour factor while pressed
constexpr float kDisabledAlpha = 0.45f;  // opacity factor while not interactable
constexpr float kDisabledGrey = 0.5f;    // share of grey mixed in while not interactable
constexpr float kPressDrop = 0.04f;      // a pressed button's content moves down this share of its height

const Color kInk = Color::FromRgb(0x2B2F3A);
const Color kCheckOn = Color::FromRgb(0x0072B2);
const Color kCheckOff = Color::FromRgb(0xDADCE0);
const Color kHandle = Color::FromRgb(0xF4F1EA);
const Color kSwitchOff = Color::FromRgb(0x5A6275);
const Color kSliderTrack = Color::FromRgb(0x4A5270);
const Color kShadow{0, 0, 0, 0.3f};

// The objects active in the hierarchy that are under a Canvas, each with the
// sort order of its nearest Canvas, in hierarchy order. One walk from the
// roots: asking every object for its Canvas ancestors each frame cost more
// than the drawing. A disabled Canvas hides everything below it. Every
// Canvas the walk looks at goes to `seen` with what it decided by.
void CollectUiObjects(const SceneObject& o, std::optional<int> order,
                      std::vector<std::pair<const SceneObject*, int>>& out, std::vector<SeenCanvas>& seen) {
  if (!o.activeSelf() || o.destroying()) return;
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const Canvas* c = ComponentAs<Canvas>(&o.component(i));
    if (!c) continue;
    seen.push_back(SeenCanvas::Of(*c));
    if (c->destroyed()) continue;
    if (!c->enabled()) return;
    order = c->sortOrder;
  }
  if (order) out.emplace_back(&o, *order);
  for (std::size_t i = 0; i < o.childCount(); ++i) CollectUiObjects(o.child(i), order, out, seen);
}

// How the widgets on and above an object change its look.
struct WidgetLook {
  bool pressed = false;
  bool disabled = false;
  float drop = 0;  // pixels down
};

// Climbs from the object to its root canvas. The nearest enabled Selectable alone decides pressed
// and disabled, while the drop comes from the nearest pressed Button, which may be further out.
WidgetLook LookOf(const SceneObject& o) {
  WidgetLook look;
  bool nearestSeen = false;
  for (const SceneObject* at = &o; at; at = at->parent()) {
    for (const Selectable* s : at->GetComponents<Selectable>()) {
      if (!s->enabled()) continue;
      if (!nearestSeen) {
        look.pressed = s->isPressed();
        look.disabled = !s->IsInteractable();
        nearestSeen = true;
      }
      if (look.drop == 0 && s->isPressed() && dynamic_cast<const Button*>(s)) {
        // The drop is taken from the button's height, not the object's own, so everything inside
        // the button moves together: 100 pixels high gives 4 down.
        if (const auto* rt = at->GetComponent<RectTransform>()) look.drop = std::round(rt->rect().height * kPressDrop);
      }
    }
    // Tested after the object's widgets, so one on the root canvas itself still counts.
    if (const Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->isRoot()) break;
  }
  return look;
}

// Darkens first, then greys and fades, then applies the group's opacity. Opaque red (1, 0, 0) when
// disabled has a grey of 0.33 and becomes about (0.67, 0.17, 0.17) with alpha 0.45.
Color Styled(Color c, const WidgetLook& look, float alpha) {
  if (look.pressed) c = {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
  if (look.disabled) {
    const float grey = (c.r + c.g + c.b) / 3;
    auto mix = [&](float v) { return v + (grey - v) * kDisabledGrey; };
    c = {mix(c.r), mix(c.g), mix(c.b), c.a * kDisabledAlpha};
  }
  c.a *= alpha;
  return c;
}

Rect Moved(Rect r, float dy) {
  r.y += dy;
  return r;
}

DrawCommand Art(const Rect& r, std::string sprite, Color color) {
  DrawCommand d;
  d.kind = DrawKind::Art;
  d.rect = r;
  d.sprite = std::move(sprite);
  d.color = color;
  return d;
}

// The handle's rectangle inside the bar for the bar's value and size.
Rect DefaultHandle(const Scrollbar& bar, const Rect& r) {
  const bool horizontal =
      bar.direction() == ScrollbarDirection::LeftToRight || bar.direction() == ScrollbarDirection::RightToLeft;
  const float length = horizontal ? r.width : r.height;
  // The handle is never shorter than the bar's smaller side, however small the bar's size is.
  const float handle = std::max(length * bar.size(), std::min(r.width, r.height));
  // The value moves the handle over what the handle leaves free. A 200 by 20 bar with size 0.25
  // and value 0.2 has a handle of 50 and a travel of 150 * 0.2 = 30: it starts at 30 from left to
  // right, and at 200 - 50 - 30 = 120 from right to left.
  const float travel = std::max(length - handle, 0.f) * bar.value();
  switch (bar.direction()) {
    case ScrollbarDirection::LeftToRight: return {r.x + travel, r.y, handle, r.height};
    case ScrollbarDirection::RightToLeft: return {r.x + r.width - handle - travel, r.y, handle, r.height};
    case ScrollbarDirection::TopToBottom: return {r.x, r.y + travel, r.width, handle};
    case ScrollbarDirection::BottomToTop: return {r.x, r.y + r.height - handle - travel, r.width, handle};
  }
  return r;
}

// A text aligned to one side takes the other (right-to-left reading).
TextAlignment MirroredAlignment(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft: return TextAlignment::TopRight;
    case TextAlignment::TopRight: return TextAlignment::TopLeft;
    case TextAlignment::Left: return TextAlignment::Right;
    case TextAlignment::Right: return TextAlignment::Left;
    case TextAlignment::BottomLeft: return TextAlignment::BottomRight;
    case TextAlignment::BottomRight: return TextAlignment::BottomLeft;
    default: return a;
  }
}

// A command with its canvas's sort order; among equal orders the place in the list decides.
struct Item {
  int order;
  DrawCommand command;
};

// A switch: a rounded track as long as 1.75 of its height, at the end of the
// rectangle the reading starts from, filled with the accent while on, and a
// paper knob inside it at the end the value names.
void AddSwitch(const Toggle& toggle, const Rect& r, bool rightToLeft, const WidgetLook& look, float alpha, int order,
               std::vector<Item>& items) {
  // The width limits the height, so the track fits a narrow rectangle: 200 by 40 gives a track of
  // 70 by 40, but 35 by 40 gives one of 35 by 20.
  const float h = std::round(std::min(r.height, r.width / 1.75f));
  const float w = std::round(h * 1.75f);
  const float x = rightToLeft ? r.x : r.x + r.width - w;
  const Rect track{x, std::round(r.y + (r.height - h) / 2), w, h};
  const Color fill = toggle.isOn() ? toggle.accentColor : kSwitchOff;
  items.push_back({order, Art(track, "pill", Styled(fill, look, alpha))});
  const float inset = std::max(2.f, std::round(h * 0.1f));
  const float knob = h - 2 * inset;
  // On is at the right when reading left to right and at the left otherwise. For a track of 70 by
  // 40 the inset is 4 and the knob 32, so the knob starts at 34 or at 4.
  const bool atRight = toggle.isOn() != rightToLeft;
  const Rect disc{atRight ? track.x + w - inset - knob : track.x + inset, track.y + inset, knob, knob};
  // The shadow goes in before the knob so that it lies under it, shifted down by at least one
  // pixel.
  items.push_back({order, Art(Moved(disc, std::max(1.f, h * 0.04f)), "circle", Styled(kShadow, look, alpha))});
  items.push_back({order, Art(disc, "circle", Styled(kHandle, look, alpha))});
}

// A slider: a thin track, filled with the accent from its start to the
// thumb, and a round thumb as thick as the bar at the value.
void AddSlider(const Scrollbar& bar, const Rect& r, const WidgetLook& look, float alpha, int order,
               std::vector<Item>& items) {
  const ScrollbarDirection d = bar.shownDirection();
  const bool horizontal = d == ScrollbarDirection::LeftToRight || d == ScrollbarDirection::RightToLeft;
  const float length = horizontal ? r.width : r.height;
  const float thickness = horizontal ? r.height : r.width;
  const float thumb = bar.HandleLength(length, thickness);
  const float travel = std::max(length - thumb, 0.f);
  const bool fromEnd = d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::BottomToTop;
  // For a length of 200, a thumb of 40 and a value of 0.25, the travel is 160 and the thumb starts
  // at 40, or at 200 - 40 - 40 = 120 when the value counts from the far end.
  const float along = fromEnd ? length - thumb - travel * bar.value() : travel * bar.value();  // thumb's start
  const float centre = along + thumb / 2;
  const float t = std::max(4.f, std::round(thickness * 0.3f));
  const float across = std::round((thickness - t) / 2);
  // Turns distances along and across the bar into a rectangle, so the code below serves both
  // orientations.
  const auto piece = [&](float from, float to, float a, float size) -> Rect {
    return horizontal ? Rect{r.x + from, r.y + a, to - from, size} : Rect{r.x + a, r.y + from, size, to - from};
  };
  // The track reaches half its thickness past the outermost positions of the thumb's centre: with
  // a thumb of 40 and a track 12 thick on a length of 200, it runs from 14 to 186.
  items.push_back({order, Art(piece(thumb / 2 - t / 2, length - thumb / 2 + t / 2, across, t), "pill",
                              Styled(kSliderTrack, look, alpha))});
  // The fill stops at the thumb's centre, and the thumb drawn later covers that end. In the same
  // example with value 0.25 it runs from 14 to 60, or from 140 to 186 when counted from the far
  // end.
  const float fillFrom = fromEnd ? centre : thumb / 2 - t / 2;
  const float fillTo = fromEnd ? length - thumb / 2 + t / 2 : centre;
  if (fillTo - fillFrom > 0)
    items.push_back({order, Art(piece(fillFrom, fillTo, across, t), "pill", Styled(bar.accentColor, look, alpha))});
  const Rect disc = piece(along, along + thumb, 0, thumb);
  items.push_back({order, Art(Moved(disc, std::max(1.f, thumb * 0.04f)), "circle", Styled(kShadow, look, alpha))});
  items.push_back({order, Art(disc, "circle", Styled(kHandle, look, alpha))});
}
}  // namespace

SeenCanvas SeenCanvas::Of(const Canvas& c) { return {&c, c.enabled(), c.destroyed(), c.sortOrder}; }

bool SdlUiRenderer::UiObjectsHold(const Scene& scene) const {
  if (uiScene_ != scene.serial() || uiStructure_ != scene.structureVersion() ||
      uiComponents_ != scene.componentVersion())
    return false;
  // The canvases are alive: removing one changes the component version.
  return std::all_of(canvases_.begin(), canvases_.end(),
                     [](const SeenCanvas& seen) { return SeenCanvas::Of(*seen.canvas) == seen; });
}

void SdlUiRenderer::Collect(const Scene& scene, double time, DrawList& out) {
  std::vector<Item> items;
  std::map<const Text*, TextLayout> layouts;  // for the carets
  struct Caret {
    int order;
    const InputField* field;
    Rect rect;
    float alpha;
  };
  std::vector<Caret> carets;

  if (!UiObjectsHold(scene)) {
    uiObjects_.clear();
    canvases_.clear();
    for (std::size_t r = 0; r < scene.rootCount(); ++r)
      CollectUiObjects(scene.root(r), std::nullopt, uiObjects_, canvases_);
    uiScene_ = scene.serial();
    uiStructure_ = scene.structureVersion();
    uiComponents_ = scene.componentVersion();
  }
  for (const auto& [o, order] : uiObjects_) {
    const RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    const float alpha = CanvasGroup::AlphaAt(*o);
    const WidgetLook look = LookOf(*o);
    const Rect rect = Moved(rt->rect(), look.drop);

    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      const Component& c = o->component(i);
      if (!c.enabled()) continue;
      if (const auto* image = ComponentAs<Image>(&c)) {
        DrawCommand d = Art(rect, image->sprite, Styled(image->color, look, alpha));
        if (image->fillMethod != FillMethod::None) {
          d.clipped = true;
          d.clip = image->FilledRect(rect);
        }
        items.push_back({order, std::move(d)});
      } else if (const auto* text = ComponentAs<Text>(&c)) {
        if (std::lround(text->fontSize * rt->scaleFactor()) <= 0) continue;
        const FittedText& fitted = fits_.Fit(*text, rect, rt->scaleFactor(), Canvas::TextScaleAt(*o));
        const int pixels = fitted.pixels;
        std::vector<TextRun> runs = fitted.runs;
        // Labels keep their colour while pressed, so they stay readable on the darkened face.
        WidgetLook labelLook = look;
        labelLook.pressed = false;
        for (TextRun& run : runs) run.color = Styled(run.color, labelLook, alpha);
        const TextAlignment alignment =
            Canvas::RightToLeftAt(*o) ? MirroredAlignment(text->alignment) : text->alignment;
        TextLayout layout = LayOutText(text_, runs, text->fontStyle, pixels, rect, alignment);
        for (DrawCommand& d : layout.commands) {
          // What does not fit even at the label's smallest size is cut at its edges.
          if (!fitted.fits) {
            d.clipped = true;
            d.clip = rect;
          }
          items.push_back({order, std::move(d)});
        }
        layout.commands.clear();
        layouts[text] = std::move(layout);
      } else if (const auto* toggle = ComponentAs<Toggle>(&c)) {
        if (toggle->style == ToggleStyle::Switch) {
          AddSwitch(*toggle, rect, Canvas::RightToLeftAt(*o), look, alpha, order, items);
          continue;
        }
        const float side = std::round(std::min(rect.height, rect.width) * 0.8f);
        const Rect box{rect.x + (rect.height - side) / 2, rect.y + (rect.height - side) / 2, side, side};
        items.push_back({order, Art(box, "toggle", Styled(toggle->isOn() ? kCheckOn : kCheckOff, look, alpha))});
        if (toggle->isOn()) {
          DrawCommand tick;
          tick.kind = DrawKind::Line;
          tick.points = {{box.x + side * 0.24f, box.y + side * 0.52f},
                         {box.x + side * 0.43f, box.y + side * 0.70f},
                         {box.x + side * 0.77f, box.y + side * 0.32f}};
          tick.width = std::max(2.f, side * 0.12f);
          tick.color = tick.endColor = Styled(Color{1, 1, 1, 1}, look, alpha);
          items.push_back({order, std::move(tick)});
        }
      } else if (const auto* bar = ComponentAs<Scrollbar>(&c)) {
        if (bar->style == ScrollbarStyle::Slider) {
          AddSlider(*bar, rect, look, alpha, order, items);
          continue;
        }
        const RectTransform* handle = bar->handleRect.Get();
        if (!handle || !handle->owner().GetComponent<Image>())
          items.push_back({order, Art(DefaultHandle(*bar, rect), "handle", Styled(kHandle, look, alpha))});
      } else if (const auto* field = ComponentAs<InputField>(&c)) {
        if (field->isFocused()) carets.push_back({order, field, rect, alpha});
      }
    }
  }

  // Carets go over their field's text, visible 0.6 s of every second.
  if (std::fmod(time, 1.0) < 0.6) {
    for (const Caret& caret : carets) {
      const Text* text = caret.field->textComponent.Get();
      auto it = text ? layouts.find(text) : layouts.end();
      Rect r;
      Color color = kInk;
      if (it != layouts.end()) {
        const float h = it->second.lineHeight;
        r = {it->second.end.x, it->second.end.y, std::max(2.f, std::round(h * 0.07f)), h};
        color = text->color;
      } else {
        const float h = caret.rect.height * 0.6f;
        r = {caret.rect.x + caret.rect.height * 0.2f, caret.rect.y + caret.rect.height * 0.2f, 2, h};
      }
      color.a *= caret.alpha;
      items.push_back({caret.order, Art(r, "", color)});
    }
  }

  fits_.EndFrame();
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (Item& item : items) out.commands.push_back(std::move(item.command));
}

}  // namespace puntos
