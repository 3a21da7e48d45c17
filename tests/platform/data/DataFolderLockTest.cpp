// One running game per data folder: a second lock on the same folder is
// refused and names the holder; the lock goes with its holder.

#include "platform/data/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

TEST(DataFolderLockTest, AFolderThatTakesNoFileGivesNoLockAndSaysWhy) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.Path() / "file", "not a folder");
  const DataFolderLock lock = DataFolderLock::Acquire(folder.Path() / "file");
  EXPECT_EQ(lock.result(), DataFolderLock::Result::NoLock);
  EXPECT_NE(lock.detail().find("puntos.lock"), std::string::npos) << lock.detail();
}

}  // namespace
}  // namespace puntos
