/*
 * Builds the world's draw list in three steps: DrawnOf supplies a cached list of drawing
 * components, Collect turns them into commands paired with a sorting order, and a stable sort
 * fixes the sequence before they move to the output. Positions go through the camera's
 * WorldToScreen and lengths through one pixels-per-unit factor, so both must use the same screen
 * size. The cache holds raw pointers and is reused only while the scene's serial and both version
 * counters match. Colours, sizes and enabled state are read afresh on each Collect.
 */
#include "platform/render/sdl/SdlWorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"
#include "platform/render/sdl/SdlTextLayout.h"

namespace puntos {

namespace {

// Divides the screen height by the world height in view: a half-height of 5 on a 1080-pixel screen
// gives 108. A half-height that is not positive yields 0 instead of a division by zero, and
// particles and TextMeshes then drop out by their size checks.
float PixelsPerUnit(const Camera& camera, Vec2 screenSize) {
  const Vec2 half = camera.HalfExtents(screenSize);
  return half.y > 0 ? screenSize.y / (2 * half.y) : 0;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

ScreenQuad PlaceUnitQuad(const Camera& camera, const Transform& object, Vec2 screenSize) {
  const Affine2 m = object.LocalToWorld();
  const Vec2 centre = camera.WorldToScreen({m.tx, m.ty}, screenSize);
  // A quad scaled to 2 by 1 and turned 30 degrees, at 108 pixels per unit, gets a 216 by 108
  // rectangle and an angle of -30.
  const float ppu = PixelsPerUnit(camera, screenSize);
  // The images of the quad's x and y axes give its size; the x axis its turn.
  const float w = std::hypot(m.a, m.c) * ppu;
  const float h = std::hypot(m.b, m.d) * ppu;
  const float worldDegrees = std::atan2(m.c, m.a) * 180.f / 3.14159265358979f;
  ScreenQuad q;
  q.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
  // Zero is handled apart because negating it would give -0.
  q.angle = worldDegrees == 0 ? 0.f : -worldDegrees;  // world turns counter-clockwise with y up
  return q;
}

const std::vector<SdlWorldRenderer::Drawn>& SdlWorldRenderer::DrawnOf(const Scene& scene) {
  // The serial is compared as well, since two scenes could have equal version counters while the
  // cached pointers belong to just one of them.
  if (scene_ == scene.serial() && structure_ == scene.structureVersion() && components_ == scene.componentVersion())
    return drawn_;
  drawn_.clear();
  for (SceneObject* o : scene.AllObjects(false)) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      const Component& c = o->component(i);
      // The kind recorded here is what lets Collect use static_cast, so each branch must store the
      // kind that matches its test.
      if (ComponentAs<Sprite>(&c)) {
        drawn_.push_back({o, &c, Kind::Sprite});
      } else if (ComponentAs<LineRenderer>(&c)) {
        drawn_.push_back({o, &c, Kind::Line});
      } else if (ComponentAs<ParticleSystem>(&c)) {
        drawn_.push_back({o, &c, Kind::Particles});
      } else if (ComponentAs<TextMesh>(&c)) {
        drawn_.push_back({o, &c, Kind::TextMesh});
      } else if (dynamic_cast<const Renderer*>(&c)) {
        // Last: the final types above are found without a dynamic_cast.
        drawn_.push_back({o, &c, Kind::Mesh});
      }
    }
  }
  scene_ = scene.serial();
  structure_ = scene.structureVersion();
  components_ = scene.componentVersion();
  return drawn_;
}

void SdlWorldRenderer::Collect(const Scene& scene, Vec2 screenSize, DrawList& out) {
  const Camera* camera = Camera::Main(scene);
  if (!camera) return;
  out.background = camera->background;
  const float ppu = PixelsPerUnit(*camera, screenSize);

  struct Item {
    int order;
    DrawCommand command;
  };
  std::vector<Item> items;
  for (const Drawn& drawn : DrawnOf(scene)) {
    const SceneObject* o = drawn.object;
    const Component& c = *drawn.component;
    // DrawnOf does not filter on either state, so both are tested on every pass.
    if (o->destroying() || !c.enabled()) continue;
    if (drawn.kind == Kind::Sprite) {
      const auto* sprite = static_cast<const Sprite*>(&c);
      const ScreenQuad q = PlaceUnitQuad(*camera, o->transform(), screenSize);
      DrawCommand d;
      d.kind = DrawKind::Art;
      d.rect = q.rect;
      d.angle = q.angle;
      d.color = sprite->color;
      d.sprite = sprite->sprite;
      items.push_back({sprite->sortingOrder, std::move(d)});
    } else if (drawn.kind == Kind::Line) {
      const auto* line = static_cast<const LineRenderer*>(&c);
      if (line->points.size() < 2) continue;
      DrawCommand d;
      d.kind = DrawKind::Line;
      for (const Vec3& p : line->points) {
        const Vec2 world = line->useWorldSpace ? p.xy() : o->transform().TransformPoint(p.xy());
        d.points.push_back(camera->WorldToScreen(world, screenSize));
      }
      d.width = line->width * ppu;
      // The line's own colour scales both ends channel by channel: alphas of 0.5 and 0.5 give
      // 0.25, and white changes nothing.
      d.color = Multiply(line->startColor, line->color);
      d.endColor = Multiply(line->endColor, line->color);
      items.push_back({line->sortingOrder, std::move(d)});
    } else if (drawn.kind == Kind::Particles) {
      const auto* particles = static_cast<const ParticleSystem*>(&c);
      // Particles live in world space: each a round dot of its size and colour.
      for (const ParticleSystem::Particle& p : particles->particles()) {
        const float diameter = p.size * ppu;
        if (diameter <= 0 || p.color.a <= 0) continue;
        const Vec2 at = camera->WorldToScreen(p.position.xy(), screenSize);
        DrawCommand d;
        d.kind = DrawKind::Art;
        // The rectangle starts at its corner, so a 12-pixel dot at (100, 50) begins at (94, 44).
        d.rect = {at.x - diameter / 2, at.y - diameter / 2, diameter, diameter};
        d.color = p.color;
        d.sprite = "circle";
        items.push_back({particles->sortingOrder, std::move(d)});
      }
    } else if (drawn.kind == Kind::TextMesh) {
      const auto* textMesh = static_cast<const TextMesh*>(&c);
      // Rounds to whole pixels: at 108 per unit, 0.25 becomes 27, while 0.004 becomes 0 and is
      // skipped.
      const int pixels = static_cast<int>(std::lround(textMesh->characterSize * ppu));
      if (pixels <= 0 || textMesh->text.empty()) continue;
      const Vec2 at = camera->WorldToScreen(o->transform().position().xy(), screenSize);
      // The rectangle has no size, so the text is centred on the object's position itself.
      TextLayout layout = LayOutText(text_, {{textMesh->text, textMesh->color}}, FontStyle::Regular, pixels,
                                     {at.x, at.y, 0, 0}, TextAlignment::Center);
      for (DrawCommand& d : layout.commands) items.push_back({0, std::move(d)});
    } else {
      const auto* mesh = static_cast<const Renderer*>(&c);
      // Placed by the renderer's placement(), not by the object's transform as a Sprite is.
      const ScreenQuad q = PlaceUnitQuad(*camera, mesh->placement(), screenSize);
      DrawCommand d;
      d.kind = DrawKind::Art;
      d.rect = q.rect;
      d.angle = q.angle;
      d.color = mesh->color;
      d.sprite = mesh->texture;
      items.push_back({mesh->sortingOrder, std::move(d)});
    }
  }
  // Stability keeps scene order among equals: orders 1, 0, 1, 0 come out as second, fourth, first,
  // third.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  // A camera with a clip rectangle shows the world through it only.
  const Rect clip = camera->clipRect;
  const bool clipped = clip.width > 0 && clip.height > 0;
  for (Item& item : items) {
    // A command that already carries a clip keeps it unchanged; the camera's is not intersected
    // with it.
    if (clipped && !item.command.clipped) {
      item.command.clipped = true;
      item.command.clip = clip;
    }
    out.commands.push_back(std::move(item.command));
  }
}

}  // namespace puntos
