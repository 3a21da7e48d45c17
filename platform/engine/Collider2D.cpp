/*
 * Tests boxes and circles against points and each other, and finds the object a pointer hits.
 * Point tests carry the point into the collider's local space, while Overlaps compares the
 * world-space geometry from Shape(). The raycaster maps the screen position to a world point, then
 * Nearest runs the point test over the scene's objects.
 */
#include "platform/engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace puntos {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 local = transform().InverseTransformPoint(world) - offset;
  return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 local = transform().InverseTransformPoint(world) - offset;
  return local.Length() <= radius;
}

Collider2D::WorldShape BoxCollider2D::Shape() const {
  WorldShape s;
  const Vec2 h = size * 0.5f;
  const Affine2 m = transform().LocalToWorld();
  // The corners run in order around the box, because the quad tests treat neighbouring entries as
  // edges.
  s.corners = {m.Apply(offset + Vec2{-h.x, -h.y}), m.Apply(offset + Vec2{h.x, -h.y}), m.Apply(offset + h),
               m.Apply(offset + Vec2{-h.x, h.y})};
  s.center = m.Apply(offset);
  return s;
}

Collider2D::WorldShape CircleCollider2D::Shape() const {
  WorldShape s;
  s.circle = true;
  s.center = transform().TransformPoint(offset);
  const Vec2 scale = transform().lossyScale();
  // Mirroring makes a scale negative, so magnitudes are compared: radius 0.5 at scale (-3, 2)
  // becomes 1.5.
  s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Separating axes: the edge normals of both quads.
bool QuadsOverlap(const std::array<Vec2, 4>& p, const std::array<Vec2, 4>& q) {
  for (const auto* shape : {&p, &q}) {
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
      // The axis needs no unit length, since it stretches both quads' projections equally.
      const Vec2 axis{-edge.y, edge.x};
      float minP = Dot(p[0], axis), maxP = minP, minQ = Dot(q[0], axis), maxQ = minQ;
      for (std::size_t k = 1; k < 4; ++k) {
        minP = std::min(minP, Dot(p[k], axis));
        maxP = std::max(maxP, Dot(p[k], axis));
        minQ = std::min(minQ, Dot(q[k], axis));
        maxQ = std::max(maxQ, Dot(q[k], axis));
      }
      // The strict comparison makes touching count: with maxP = 1 and minQ = 1 there is no gap.
      if (maxP < minQ || maxQ < minP) return false;
    }
  }
  return true;
}

float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = Dot(ab, ab);
  // Clamping keeps the nearest point on the segment: for a = (0, 0), b = (4, 0) and point (6, 0),
  // 24 / 16 = 1.5 becomes 1, so the distance is 2. A zero-length segment uses a, avoiding a
  // division by zero.
  const float t = len2 > 0 ? std::clamp(Dot(point - a, ab) / len2, 0.f, 1.f) : 0.f;
  return (point - (a + ab * t)).Length();
}

bool CircleQuadOverlap(Vec2 center, float radius, const std::array<Vec2, 4>& q) {
  // Inside when on the same side of every edge.
  bool pos = true, neg = true;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 e = q[(i + 1) % 4] - q[i];
    const Vec2 d = center - q[i];
    const float cross = e.x * d.y - e.y * d.x;
    // Both signs are tracked because a mirroring transform reverses the corner order; a point on
    // an edge's line gives 0, which rules out neither.
    pos &= cross >= 0;
    neg &= cross <= 0;
  }
  if (pos || neg) return true;
  for (std::size_t i = 0; i < 4; ++i) {
    if (SegmentDistance(center, q[i], q[(i + 1) % 4]) <= radius) return true;
  }
  return false;
}

}  // namespace

bool Collider2D::Overlaps(const Collider2D& other) const {
  const WorldShape a = Shape();
  const WorldShape b = other.Shape();
  if (a.circle && b.circle) return (a.center - b.center).Length() <= a.radius + b.radius;
  // Circles leave their corners unset, so the quad test must come last.
  if (a.circle) return CircleQuadOverlap(a.center, a.radius, b.corners);
  if (b.circle) return CircleQuadOverlap(b.center, b.radius, a.corners);
  return QuadsOverlap(a.corners, b.corners);
}

SceneObject* WorldRaycaster::Raycast(Engine& engine, Vec2 screen, Vec2& world) {
  // Without a view (no camera: headless tests), screen pixels are world units.
  const WorldView* view = engine.FindService<WorldView>();
  world = view ? view->ScreenToWorld(engine, screen) : screen;
  return Nearest(engine, world, nullptr);
}

SceneObject* WorldRaycaster::HitAt(Engine& engine, Vec2 screen, const SceneObject* skip) {
  const WorldView* view = engine.FindService<WorldView>();
  return Nearest(engine, view ? view->ScreenToWorld(engine, screen) : screen, skip);
}

SceneObject* WorldRaycaster::Nearest(Engine& engine, Vec2 world, const SceneObject* skip) {
  SceneObject* best = nullptr;
  float bestZ = 0;
  for (SceneObject* o : engine.scene().AllObjects(false)) {
    if (o == skip) continue;
    for (Collider2D* c : o->GetComponents<Collider2D>()) {
      if (!c->enabled() || !c->OverlapPoint(world)) continue;
      const float z = o->transform().position().z;
      // The first hit is taken whatever its z; later an equal z also replaces it, so the last one
      // met wins.
      if (!best || z <= bestZ) {
        best = o;
        bestZ = z;
      }
    }
  }
  return best;
}

}  // namespace puntos
