/*
 * Checks the platform once, at start, and on a flagged one disables the button and makes its image
 * transparent. Platforms other than Android, iOS and WebGL have no flag and leave the button
 * untouched.
 */
#include "Tavix/ui/ButtonHide.h"

#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {

void ButtonHide::Start() {
  button = owner().GetComponent<Button>();
  image = owner().GetComponent<Image>();
  bool ocultar = false;
  switch (engine().Service<DeviceService>().platform()) {
    case DevicePlatform::Android: ocultar = hideAndroid; break;
    case DevicePlatform::Ios: ocultar = hideIos; break;
    case DevicePlatform::WebGL: ocultar = hideWebgl; break;
    default: break;
  }
  if (!ocultar) return;
  if (Button* b = button.Get()) b->interactable = false;
  if (Image* i = image.Get()) i->color = Color{1, 1, 1, 0};
}

}  // namespace puntos
