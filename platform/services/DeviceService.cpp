/*
 * Turns platform values into names, fills in the store link, and logs quit and store page requests
 * on the engine they are given.
 */
#include "platform/services/DeviceService.h"

#include "platform/engine/Engine.h"

namespace puntos {

std::string_view DeviceService::PlatformName(DevicePlatform platform) {
  switch (platform) {
    case DevicePlatform::Editor: return "Editor";
    case DevicePlatform::Android: return "Android";
    case DevicePlatform::Ios: return "iOS";
    case DevicePlatform::WebGL: return "WebGL";
    case DevicePlatform::Windows: return "Windows";
    case DevicePlatform::OSX: return "OSX";
    case DevicePlatform::Linux: return "Linux";
  }
  return "Unknown";
}

void DeviceService::Quit(Engine& engine) {
  engine.logger().Info("Device: quit requested");
  engine.Quit();
}

std::string DeviceService::StoreLink() const {
  std::string link = storeLinkForm;
  constexpr std::string_view kId = "{id}";
  // The search resumes behind the inserted identifier, so an applicationId that itself contains
  // "{id}" is not expanded again and the loop ends.
  for (std::size_t at = link.find(kId); at != std::string::npos; at = link.find(kId, at + applicationId.size())) {
    link.replace(at, kId.size(), applicationId);
  }
  return link;
}

void DeviceService::OpenStorePage(Engine& engine) {
  const std::string link = StoreLink();
  storePageRequests_.push_back(link);
  engine.logger().Info("Device: store page requested: " + link);
  // The opener runs last, so the request is already recorded and logged if it throws.
  if (storeOpener) storeOpener(link);
}

}  // namespace puntos
