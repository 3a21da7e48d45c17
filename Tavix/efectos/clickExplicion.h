#pragma once
// clickExplicion: a tap blows the rigid bodies of a target apart. In every
// frame in which a pointer went down, the first press of the frame is turned
// into a world point kProfundidad in front of the main camera; the
// component's object moves there, and every RigidBody2D on `objetivo` and its
// active descendants gets an explosion force `fuerza` centred on that point
// with radius `radio` and an upward modifier of kModificadorArriba.

#include "platform/engine/Component.h"

namespace puntos {

class clickExplicion final : public ComponentOf<clickExplicion> {
 public:
  static constexpr float kProfundidad = 30;
  static constexpr float kModificadorArriba = 3;

  Ref<SceneObject> objetivo;
  float fuerza = 10;
  float radio = 10;

  void Update() override;
};

}  // namespace puntos
