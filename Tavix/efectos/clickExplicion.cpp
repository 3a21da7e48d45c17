/*
 * Projects the first press of a frame onto a plane in front of the main camera and sets off an
 * explosion there. Only the camera's position is used, not its rotation, so the plane always lies
 * along +z.
 */
#include "Tavix/efectos/clickExplicion.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/render/Camera.h"

namespace puntos {

void clickExplicion::Update() {
  const auto& presses = engine().input().pressesThisFrame();
  if (presses.empty()) return;
  const Camera* camara = Camera::Main(scene());
  if (!camara) return;
  const Vec2 pantalla = engine().screenSize();
  const Vec2 toque = presses.front().second;
  const Vec3 desde = camara->transform().position();
  // Half the view's height at the given depth: a perspective view widens with
  // depth, an orthographic one does not.
  const float medio = camara->orthographic ? camara->orthographicSize
                                           : kProfundidad * std::tan(camara->fieldOfView * 3.14159265f / 360.f);
  const float aspecto = pantalla.y > 0 ? pantalla.x / pantalla.y : 1;
  const float nx = pantalla.x > 0 ? toque.x / pantalla.x * 2 - 1 : 0;
  // Screen y grows downwards here, so it is flipped: on a 1920 × 1080 screen a touch at (1440,
  // 270) gives nx = 0.5 and ny = 0.5.
  const float ny = pantalla.y > 0 ? 1 - toque.y / pantalla.y * 2 : 0;
  const Vec3 punto{desde.x + nx * medio * aspecto, desde.y + ny * medio, desde.z + kProfundidad};
  // Comes before the target check, so the object follows the tap even without a target.
  transform().SetPosition(punto);
  SceneObject* o = objetivo.Get();
  if (!o) return;
  for (RigidBody2D* cuerpo : o->GetComponentsInChildren<RigidBody2D>())
    cuerpo->AddExplosionForce(fuerza, punto.xy(), radio, kModificadorArriba);
}

}  // namespace puntos
