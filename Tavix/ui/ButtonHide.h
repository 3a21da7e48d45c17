#pragma once
// ButtonHide: hides a button on chosen platforms while keeping its place in
// the layout. When it starts, on a platform whose flag is set, the button of
// its object stops taking input and the image of its object turns fully
// transparent white; the object stays active. A missing button or image is
// skipped.

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace puntos {

class ButtonHide final : public ComponentOf<ButtonHide> {
 public:
  bool hideWebgl = false;
  bool hideAndroid = false;
  bool hideIos = false;
  // Found on the object when the component starts.
  Ref<Button> button;
  Ref<Image> image;

  void Start() override;
};

}  // namespace puntos
