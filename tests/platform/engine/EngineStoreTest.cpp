// The engine is handed its preference store: the one handed in is the one its
// components read, a replacement takes its place, and a missing store is
// refused. (That a store goes with its engine the sanitizer run's leak check
// sees.)
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/data/MemoryPreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos::testing {
namespace {

TEST(EngineStoreTest, TheStoreHandedInIsTheEnginesUntilReplaced) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  store->SetString("clave", "valor");
  const PreferenceStore* handed = store.get();
  Engine engine(std::make_unique<ManualClock>(), std::move(store));
  EXPECT_EQ(&engine.preferences(), handed);
  EXPECT_EQ(engine.preferences().GetString("clave"), "valor");

  engine.SetPreferences(std::make_unique<MemoryPreferenceStore>());
  EXPECT_NE(&engine.preferences(), handed);
  EXPECT_FALSE(engine.preferences().HasKey("clave"));
}

TEST(EngineStoreTest, AMissingStoreIsRefused) {
  EXPECT_THROW(Engine(std::make_unique<ManualClock>(), std::unique_ptr<MemoryPreferenceStore>()),
               std::invalid_argument);

  Engine engine;  // the short form hands in an in-memory store
  engine.preferences().SetInt("n", 3);
  LogCapture capture(engine.logger());
  engine.SetPreferences(std::unique_ptr<MemoryPreferenceStore>());
  EXPECT_EQ(capture.Count("a null store is refused"), 1);
  EXPECT_EQ(engine.preferences().GetInt("n"), 3);
}

}  // namespace
}  // namespace puntos::testing
