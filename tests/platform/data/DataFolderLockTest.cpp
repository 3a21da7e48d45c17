// One running game per data folder: a second lock on the same folder is
// refused and names the holder; the lock goes with its holder.

#include "platform/data/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/platform/data/PreferenceTestSupport.h"

namespace puntos {
namespace {

TEST(DataFolderLockTest, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
  testing::TempFolder folder;
  const auto datos = folder.Path() / "puntos";
  {
    DataFolderLock first = DataFolderLock::Acquire(datos);
    ASSERT_EQ(first.result(), DataFolderLock::Result::Held) << first.detail();
    // flock locks belong to the open file, so a second open in this process
    // is refused just as another process is.
    DataFolderLock second = DataFolderLock::Acquire(datos);
    EXPECT_EQ(second.result(), DataFolderLock::Result::HeldByOther);
    EXPECT_EQ(second.detail(), "process " + std::to_string(getpid()));
    // Another folder is another game.
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path() / "otra").result(), DataFolderLock::Result::Held);

    DataFolderLock moved = std::move(first);
    EXPECT_EQ(DataFolderLock::Acquire(datos).result(), DataFolderLock::Result::HeldByOther);
  }
  EXPECT_EQ(DataFolderLock::Acquire(datos).result(), DataFolderLock::Result::Held);
}

TEST(DataFolderLockTest, AFolderThatTakesNoLockFileGivesNoLockAndSaysWhy) {
  // A file where the folder should be; a folder or a FIFO where the lock
  // file should be (a FIFO must not hold up the start either).
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& datos);
  };
  const Case cases[] = {
      {"file for the folder", [](const auto& datos) { testing::WriteBytes(datos, "not a folder"); }},
      {"folder for the lock", [](const auto& datos) { std::filesystem::create_directories(datos / "puntos.lock"); }},
      {"FIFO for the lock",
       [](const auto& datos) {
         std::filesystem::create_directories(datos);
         ASSERT_EQ(mkfifo((datos / "puntos.lock").c_str(), 0600), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const auto datos = folder.Path() / "puntos";
    c.make(datos);
    const DataFolderLock lock = DataFolderLock::Acquire(datos);
    EXPECT_EQ(lock.result(), DataFolderLock::Result::NoLock);
    EXPECT_NE(lock.detail().find("puntos.lock"), std::string::npos) << lock.detail();
  }
}

}  // namespace
}  // namespace puntos
