/*
 * Maps between screen pixels and world units on the plane z = 0, and picks the camera that pointer
 * input sees through. Both conversions take the visible half size from HalfExtents and pass
 * through coordinates from -1 to 1 about the camera's position, so each undoes the other while the
 * sizes are non-zero. The camera's rotation takes no part.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace puntos {

namespace {
// The main camera of the moment, or pixels as world units when there is none.
class MainCameraView final : public WorldView {
 public:
  Vec2 ScreenToWorld(Engine& engine, Vec2 screen) const override {
    const Camera* camera = Camera::Main(engine.scene());
    return camera ? camera->ScreenToWorld(screen, engine.screenSize()) : screen;
  }
};
}  // namespace

void Camera::Awake() {
  // A WorldView already registered is kept. The new one looks up the main camera on each call, so
  // it follows a change of main camera.
  if (!engine().FindService<WorldView>()) engine().SetService<WorldView>(std::make_shared<MainCameraView>());
}

Vec2 Camera::HalfExtents(Vec2 screenSize) const {
  float half = orthographicSize;
  if (!orthographic) {
    const float distance = std::fabs(transform().position().z);
    // Half the angle in radians: 60 degrees at distance 10 gives 10 * tan(30 degrees), about 5.77.
    half = distance * std::tan(fieldOfView * 3.14159265358979f / 360.f);
  }
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  return {half * aspect, half};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
  const Vec2 half = HalfExtents(screenSize);
  const float nx = screenSize.x > 0 ? screen.x / screenSize.x * 2 - 1 : 0;
  // Screen y grows downward and world y upward, so pixel row 0 maps to 1, the top edge.
  const float ny = screenSize.y > 0 ? 1 - screen.y / screenSize.y * 2 : 0;
  const Vec3 at = transform().position();
  return {at.x + nx * half.x, at.y + ny * half.y};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const {
  const Vec2 half = HalfExtents(screenSize);
  const Vec3 at = transform().position();
  const float nx = half.x != 0 ? (world.x - at.x) / half.x : 0;
  const float ny = half.y != 0 ? (world.y - at.y) / half.y : 0;
  return {(nx + 1) / 2 * screenSize.x, (1 - ny) / 2 * screenSize.y};
}

Camera* Camera::Main(const Scene& scene) {
  Camera* first = nullptr;
  for (SceneObject* o : scene.AllObjects(false)) {
    Camera* c = o->GetComponent<Camera>();
    if (!c || !c->enabled()) continue;
    // The tag wins wherever it stands in the order; the first enabled camera is only the fallback.
    if (o->tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace puntos
