#pragma once
// textMeshProIdiomaV3: holds the 3D text label on its object, looked up when
// the component starts, for other components to fill. No other behaviour.

#include "platform/engine/Component.h"
#include "platform/render/TextMesh.h"

namespace puntos {

class textMeshProIdiomaV3 final : public ComponentOf<textMeshProIdiomaV3> {
 public:
  Ref<TextMesh> text;

  void Start() override { text = owner().GetComponent<TextMesh>(); }
};

}  // namespace puntos
