#pragma once
// tieneDuenio: marks an object as working for an owner. v_duenio names the
// scene object that receives the messages of the object's buttons (a skin
// button sends "equiparStore" there instead of upward).

#include "platform/engine/Component.h"

namespace puntos {

class tieneDuenio final : public ComponentOf<tieneDuenio> {
 public:
  Ref<SceneObject> v_duenio;
};

}  // namespace puntos
