#pragma once
// SensorDraw: turns a one-finger drag on its collider and a two-finger pinch
// into messages for `Owner`.
//
// Every frame: with exactly two touches down, LookMoveOnZoom is set and
// "OnClickZoom" carries the distance between the touches' previous positions
// minus the distance between their current ones (positive while the fingers
// close in). Otherwise, in mode delta during a drag, "OnDrawUpdateDelta"
// carries StartPosition minus the pointer (pixels); otherwise LookMoveOnZoom
// is cleared.
//
// A press on the collider sets `valid` and StartPosition; in mode delta it
// also sends "StartPosition" and starts the delta drag. The release ends both;
// a delta drag reports the release's place once more before it ends.
// In mode force each drag event reports the directions the pointer has moved
// by more than 1 % of the screen since StartPosition ("OnClickRight",
// "OnClickLeft", "OnClickDown", "OnClickUp", in this order; down is towards
// the bottom of the screen); the axis that reported takes the pointer's
// position as its new start, so slow drags add up until they count.

#include "platform/engine/Component.h"

namespace puntos {

class SensorDraw final : public ComponentOf<SensorDraw> {
 public:
  enum class mode { force = 0, delta = 1 };
  static constexpr float kUmbralPantalla = 0.01f;  // share of the screen a step must pass

  mode DrawMode = mode::force;
  Vec3 StartPosition;
  Ref<SceneObject> Owner;
  bool LookMoveOnZoom = false;
  bool valid = false;
  bool SmoothDeltaDraw = false;

  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  // The pointer that pressed, and where it is now.
  int puntero_ = 0;
  Vec2 PosicionPuntero() const;
};

}  // namespace puntos
