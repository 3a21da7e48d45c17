#pragma once
// What the game knows about the device it runs on, one per engine
// (engine.Service<DeviceService>()): the platform, whether the network is
// reachable, quitting the application and opening the game's page in the
// app store.
//
// The desktop build runs on Linux; tests set another platform to see how the
// game behaves there. The store page is not opened by anything yet: each
// request is recorded, logged in one line and handed to `storeOpener` when
// one is set, so that a later change can plug in a real opener.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

class Engine;

// The platforms the game knows; only Linux is built here.
enum class DevicePlatform { Editor, Android, Ios, WebGL, Windows, OSX, Linux };

class DeviceService {
 public:
  // The platform name as a log line or a setting shows it ("Linux").
  static std::string_view PlatformName(DevicePlatform platform);

  DevicePlatform platform() const { return platform_; }
  std::string_view platformName() const { return PlatformName(platform_); }
  void SetPlatform(DevicePlatform platform) { platform_ = platform; }

  // Whether the network can be reached (assumed until someone says not).
  bool networkReachable() const { return networkReachable_; }
  void SetNetworkReachable(bool reachable) { networkReachable_ = reachable; }

  // Ends the application: the engine's loop stops after this frame.
  void Quit(Engine& engine);
  // Whether the application can end itself: a browser tab cannot close
  // itself, so the game in a browser has no quit.
  bool canQuit() const { return platform_ != DevicePlatform::WebGL; }

  // The game's own identifier, from which its store link is built.
  std::string applicationId = "org.puntos.Puntos";
  // The form of the store link; "{id}" stands for applicationId.
  std::string storeLinkForm = "appstream://{id}";
  // The store link of the game: storeLinkForm with the identifier put in.
  std::string StoreLink() const;
  // Asks to open the game's store page: recorded, logged, and passed to
  // storeOpener when set.
  void OpenStorePage(Engine& engine);
  // Every store link asked for so far, in order.
  const std::vector<std::string>& storePageRequests() const { return storePageRequests_; }
  // Opens a link for real; empty until a platform opener is wired.
  std::function<void(const std::string& link)> storeOpener;

 private:
  DevicePlatform platform_ = DevicePlatform::Linux;
  bool networkReachable_ = true;
  std::vector<std::string> storePageRequests_;
};

}  // namespace puntos
