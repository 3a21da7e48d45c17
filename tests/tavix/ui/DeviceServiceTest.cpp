// The device service: per engine, Linux by default, the store link and the
// record of store page requests.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {
namespace {

// Covers the service in both ways it is used: as the instance an engine hands out and as a plain
// object. Platform, network and store page tests go through an Engine, which supplies the logger
// and takes the quit request; the link test needs none, since StoreLink takes no engine.
TEST(DeviceService, OnePerEngineLinuxAndReachableUntilSetOtherwise) {
  Engine a, b;
  DeviceService& da = a.Service<DeviceService>();
  EXPECT_EQ(da.platform(), DevicePlatform::Linux);
  EXPECT_EQ(da.platformName(), "Linux");
  EXPECT_TRUE(da.networkReachable());
  da.SetPlatform(DevicePlatform::Android);
  da.SetNetworkReachable(false);
  EXPECT_EQ(&a.Service<DeviceService>(), &da);
  EXPECT_EQ(a.Service<DeviceService>().platformName(), "Android");
  EXPECT_EQ(b.Service<DeviceService>().platform(), DevicePlatform::Linux);
  EXPECT_TRUE(b.Service<DeviceService>().networkReachable());
}

TEST(DeviceService, StoreLinkPutsTheIdentifierIntoTheForm) {
  DeviceService d;
  EXPECT_EQ(d.StoreLink(), "appstream://org.puntos.Puntos");
  d.applicationId = "com.ejemplo.{id}";  // an id that looks like the marker is put in once
  // The marker stands twice in the form and both are replaced. The {id} that arrives inside the
  // identifier stays, so inserted text must not be searched again.
  d.storeLinkForm = "https://tienda/{id}?ref={id}";
  EXPECT_EQ(d.StoreLink(), "https://tienda/com.ejemplo.{id}?ref=com.ejemplo.{id}");
  d.storeLinkForm = "sin marca";
  EXPECT_EQ(d.StoreLink(), "sin marca");
}

TEST(DeviceService, StorePageRequestsAreRecordedLoggedAndHandedToTheOpener) {
  Engine engine;
  LogCapture capture(engine.logger());
  DeviceService& d = engine.Service<DeviceService>();
  // No opener is set yet, so this request is recorded and logged but opens nothing. That is why
  // two links are recorded below and one is opened.
  d.OpenStorePage(engine);
  std::vector<std::string> opened;
  d.storeOpener = [&](const std::string& link) { opened.push_back(link); };
  d.OpenStorePage(engine);
  // 2 does not convert to a string, so these braces mean a count and a value: two copies of the
  // link.
  EXPECT_EQ(d.storePageRequests(), (std::vector<std::string>{2, "appstream://org.puntos.Puntos"}));
  EXPECT_EQ(opened, std::vector<std::string>{"appstream://org.puntos.Puntos"});
  EXPECT_EQ(capture.Count("store page requested: appstream://org.puntos.Puntos"), 2);
  EXPECT_FALSE(engine.quitRequested());
  d.Quit(engine);
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace puntos
