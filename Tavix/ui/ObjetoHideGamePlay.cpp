/*
 * Sets its object's active state once, at start, from the flag of the current platform.
 */
#include "Tavix/ui/ObjetoHideGamePlay.h"

#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {

void ObjetoHideGamePlay::Start() {
  // Starts as true, so a platform without a case below hides the object; no flag can change that.
  bool ocultar = true;
  switch (engine().Service<DeviceService>().platform()) {
    case DevicePlatform::Editor: ocultar = OcultarPlayEditor; break;
    case DevicePlatform::Android: ocultar = OcultarAndroid; break;
    case DevicePlatform::Ios: ocultar = OcultarIos; break;
    case DevicePlatform::WebGL: ocultar = OcultarWebGL; break;
    case DevicePlatform::Windows: ocultar = OcultarWindows; break;
    case DevicePlatform::OSX: ocultar = OcultarOSX; break;
    case DevicePlatform::Linux: ocultar = OcultarLinux; break;
  }
  owner().SetActive(!ocultar);
}

}  // namespace puntos
