// What only the SQLite store does: where its file lives, what it does with a
// file that is not a usable store, and how it reports a write the disk
// refuses. The behaviour it shares with the memory store is in
// PreferenceStoreTest.cpp.

#include "platform/data/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Logger.h"
#include "tests/platform/data/PreferenceTestSupport.h"

namespace puntos {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScopedEnv;
using testing::TempFolder;
using testing::WriteBytes;

// Puts each line on a row of its own, so a failed check prints the captured log under its message;
// an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += "\n  " + line;
  return all;
}

TEST(SqlitePreferenceStoreTest, OpensUnderTheDataFolderByDefaultMakingTheFolders) {
  TempFolder folder;
  // None of these folders is created here, so the store has to make "xdg", "data" and "puntos"
  // itself. The variable must be set before the store is built, as that store is given no path.
  ScopedEnv xdg("XDG_DATA_HOME", (folder.Path() / "xdg" / "data").string());
  const fs::path expected = folder.Path() / "xdg" / "data" / "puntos" / "preferences.sqlite3";
  Logger logger;
  LogCapture capture(logger);
  {
    // The inner scope closes this store before the file is opened again, so the 7 read below has
    // to come from disk and not from memory.
    SqlitePreferenceStore store(logger);
    EXPECT_EQ(store.Path(), expected);
    ASSERT_TRUE(store.IsOpen());
    ASSERT_TRUE(store.SetInt("coins", 7));
  }
  EXPECT_TRUE(fs::is_regular_file(expected));
  SqlitePreferenceStore again(logger, expected);
  EXPECT_EQ(again.GetInt("coins"), 7);
  EXPECT_TRUE(capture.Lines().empty()) << Joined(capture.Lines());
}

TEST(SqlitePreferenceStoreTest, WithoutAUsableFolderEveryChangeFailsWithALogLine) {
  TempFolder folder;
  // A regular file in the place of the parent folder makes every path below it fail, for root too,
  // so the test does not depend on file modes.
  WriteBytes(folder.Path() / "file", "a file where the folder should be");
  Logger logger;
  LogCapture capture(logger);
  SqlitePreferenceStore store(logger, folder.Path() / "file" / "preferences.sqlite3");
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(capture.Lines().size(), 1u) << Joined(capture.Lines());

  // Drops the line about the failed opening, so that the count of 3 below is one line for each
  // refused change.
  capture.Clear();
  EXPECT_FALSE(store.SetInt("coins", 1));
  EXPECT_FALSE(store.DeleteKey("coins"));
  EXPECT_FALSE(store.DeleteAll());
  EXPECT_EQ(capture.Lines().size(), 3u) << Joined(capture.Lines());
  // The fallback -1 comes back, so the refused SetInt(1) did not stay behind in memory either.
  EXPECT_EQ(store.GetInt("coins", -1), -1);
}

// Files that must not be taken for a store.

void MakeStore(const fs::path& path, int keys) {
  Logger logger;
  SqlitePreferenceStore store(logger, path);
  for (int i = 0; i < keys; ++i) {
    // Each value is 200 copies of one letter, from 'a' to 'z' and round again (key27 holds 'b').
    // 300 keys make 60,000 bytes of values, so cutting such a file in half loses real data. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26))));
  }
}

// Runs SQL through a plain SQLite connection, past the checks of the store, and creates the file
// when it is missing. sqlite3_exec runs the statements in `sql` one after the other and stops at
// the first that fails; that is only an EXPECT, so the connection is still closed.
void MakeDatabase(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// `make` leaves the bad file at the path it is given. `name` ends up in the test's name, so it
// must be unique in the table and hold only letters, digits or underscores.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

const BadFile kBadFiles[] = {
    {"GarbageBytes",
     [](const fs::path& path) {
       // The seed is fixed and the standard defines this generator's sequence, so each run tests
       // the same bytes.
       std::mt19937 random(7);
       std::string bytes(8192, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       WriteBytes(path, bytes);
     }},
    {"TruncatedInsideTheHeader",
     [](const fs::path& path) {
       // An SQLite header takes 100 bytes, so at 60 the file still begins like a database but ends
       // before its header does.
       MakeStore(path, 10);
       fs::resize_file(path, 60);
     }},
    {"TruncatedToHalf",
     [](const fs::path& path) {
       // Here the header survives whole, so looking at the start of the file is not enough to find
       // the damage.
       MakeStore(path, 300);
       fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"EmptyFile", [](const fs::path& path) { WriteBytes(path, ""); }},
    {"OtherSchema",
     [](const fs::path& path) {
       // This is a healthy database with someone else's table: SQLite opens it without complaint,
       // and only its contents show that it is no preference store.
       MakeDatabase(path, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ana', 3);");
     }},
    {"OurMarkButNoTable",
     [](const fs::path& path) {
       // Carries the mark and a version but not the preferences table, so a check of the mark
       // alone would accept it.
       MakeDatabase(path, "PRAGMA application_id=1349873268; PRAGMA user_version=1; CREATE TABLE other (x);");
     }},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class SqliteBadFileTest : public ::testing::TestWithParam<BadFile> {};

INSTANTIATE_TEST_SUITE_P(Cases, SqliteBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The files in `folder` that hold a moved-aside store (not its companions).
std::vector<fs::path> MovedAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // A companion moved along with its store would otherwise count as a second one: a moved file
    // with its "-wal" beside it must give one entry.
    if (name.starts_with("preferences.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
        !name.ends_with("-journal")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST_P(SqliteBadFileTest, IsMovedAsideWithOneLogLineAndAFreshStoreWorks) {
  TempFolder folder;
  const fs::path path = folder.Path() / "preferences.sqlite3";
  GetParam().make(path);
  // Has to be read before the store is built, because the constructor moves this file away and
  // puts a new one at the same path.
  const std::string original = ReadBytes(path);

  Logger logger;
  LogCapture capture(logger);
  std::unique_ptr<SqlitePreferenceStore> store;
  // Held by pointer so that the store outlives the macro's block and can be closed in the middle
  // of the test.
  ASSERT_NO_THROW(store = std::make_unique<SqlitePreferenceStore>(logger, path));

  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1u) << Joined(lines);
  const auto aside = MovedAside(folder.Path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), original) << "the moved file must be left as it was";
  EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

  ASSERT_TRUE(store->IsOpen());
  EXPECT_EQ(store->MovedAside(), aside[0].string()) << "the game tells the player where the old file is";
  // The cases built with MakeStore did hold key0, so finding it here would mean that the fresh
  // store took over damaged contents.
  EXPECT_FALSE(store->HasKey("key0"));
  ASSERT_TRUE(store->SetInt("coins", 5));
  // Closing first makes the 5 below come from disk. Clearing the log drops the line about the
  // move, so the later check covers the second opening alone.
  store.reset();
  capture.Clear();
  SqlitePreferenceStore reopened(logger, path);
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_TRUE(capture.Lines().empty()) << Joined(capture.Lines());
  EXPECT_EQ(MovedAside(folder.Path()).size(), 1u);
  // MovedAside() tells only what this opening moved. The earlier file is still in the folder, but
  // the second store found a good file and has nothing to report.
  EXPECT_EQ(reopened.MovedAside(), "");
}

TEST(SqlitePreferenceStoreTest, ARowOfUnknownKindIsSkippedWithOneLogLineAndTheOthersKept) {
  TempFolder folder;
  const fs::path path = folder.Path() / "preferences.sqlite3";
  Logger logger;
  {
    SqlitePreferenceStore store(logger, path);
    ASSERT_TRUE(store.SetString("inventory", "3153;0;1-1|;SkinJugador-1|"));
    ASSERT_TRUE(store.SetInt("level", 12));
  }
  // A newer version's kind of value, or a damaged row; the table's CHECK
  // has to go for SQLite to take it.
  MakeDatabase(
      path,
      "PRAGMA writable_schema=ON;"
      "UPDATE sqlite_schema SET sql = replace(sql, 'CHECK (kind IN (0, 1, 2))', '') WHERE name = 'preferences';"
      "PRAGMA writable_schema=OFF;");
  // A second connection is needed: the one that edited sqlite_schema still works with the
  // definition it had parsed, CHECK included. The new one reads the edited text and takes kind 7,
  // which is outside 0, 1 and 2.
  MakeDatabase(path, "INSERT INTO preferences VALUES ('future', 7, x'00ff');");

  LogCapture capture(logger);
  {
    SqlitePreferenceStore store(logger, path);
    ASSERT_EQ(capture.Lines().size(), 1u) << Joined(capture.Lines());
    EXPECT_NE(capture.Lines()[0].find("'future'"), std::string::npos) << capture.Lines()[0];
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
    EXPECT_EQ(store.MovedAside(), "");
    EXPECT_EQ(store.GetString("inventory"), "3153;0;1-1|;SkinJugador-1|");
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_FALSE(store.HasKey("future"));
    // Saving must still work beside the skipped row, and the check of the file below shows that
    // this write did not drop it.
    EXPECT_TRUE(store.SetInt("level", 13));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Stays -1 when the row is gone, so the comparison with 7 fails without reading a column that is
  // not there.
  int kind = -1;
  sqlite3_stmt* row = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT kind FROM preferences WHERE key = 'future'", -1, &row, nullptr), SQLITE_OK);
  if (sqlite3_step(row) == SQLITE_ROW) kind = sqlite3_column_int(row, 0);
  // Must come before sqlite3_close, which refuses to close a connection that still has an open
  // statement.
  sqlite3_finalize(row);
  sqlite3_close(db);
  EXPECT_EQ(kind, 7) << "the unknown row stays in the file as it was";
}

TEST(SqlitePreferenceStoreTest, AFifoAtThePathIsRefusedWithoutWaitingAndLeftInPlace) {
  TempFolder folder;
  const fs::path path = folder.Path() / "preferences.sqlite3";
  // The owner may read and write it, so the refusal has to come from the kind of file and not from
  // its mode.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  Logger logger;
  LogCapture capture(logger);
  // Reading a FIFO without a writer would never return.
  SqlitePreferenceStore store(logger, path);
  EXPECT_FALSE(store.IsOpen());
  EXPECT_FALSE(store.CanSave());
  ASSERT_EQ(capture.Lines().size(), 1u) << Joined(capture.Lines());
  EXPECT_NE(capture.Lines()[0].find("not a regular file"), std::string::npos) << capture.Lines()[0];
  EXPECT_TRUE(fs::is_fifo(path));
  EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

TEST(SqlitePreferenceStoreTest, AStoreDeletedOrReplacedWhileOpenRefusesTheNextChange) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they need from `path`.
    void (*change)(const fs::path& path);
    const char* logged;
  };
  const Case cases[] = {
      {"deleted",
       [](const fs::path& path) {
         // Removing an open file takes away only its name. Writes through the open store would
         // still succeed, into a file that no path leads to, so SQLite alone would report no
         // error.
         fs::remove(path);
         // fs::remove returns false for a missing file instead of throwing, so the companions need
         // not exist.
         for (const char* suffix : {"-wal", "-shm"}) fs::remove(path.string() + suffix);
       },
       "was deleted"},
      {"replaced",
       [](const fs::path& path) {
         // Another copy's store put in its place, as a restored backup is.
         const fs::path other = path.parent_path() / "other.sqlite3";
         {
           Logger quiet;
           SqlitePreferenceStore store(quiet, other);
           ASSERT_TRUE(store.SetInt("coins", 999));
         }
         // The rename puts a different file under the same name while the open store still holds
         // the old one; only comparing the two can show it.
         fs::rename(other, path);
       },
       "was replaced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path path = folder.Path() / "preferences.sqlite3";
    Logger logger;
    LogCapture capture(logger);
    SqlitePreferenceStore store(logger, path);
    ASSERT_TRUE(store.SetInt("coins", 150));
    c.change(path);

    EXPECT_FALSE(store.SetInt("coins", 300));
    {
      PreferenceStore::Transaction tx(store);
      store.SetInt("level", 2);
      EXPECT_FALSE(tx.Commit());
    }
    // One line for the refused SetInt and one for the refused Commit; the change inside the
    // transaction adds none of its own.
    ASSERT_EQ(capture.Lines().size(), 2u) << Joined(capture.Lines());
    EXPECT_NE(capture.Lines()[0].find(c.logged), std::string::npos) << capture.Lines()[0];
    EXPECT_TRUE(store.SavingFailed());
    EXPECT_EQ(store.GetInt("coins"), 150);

    capture.Clear();
    SqlitePreferenceStore reopened(logger, path);
    // What is found depends on the case: a new store without the key after "deleted", 999 after
    // "replaced". The refused 300 may appear in neither.
    EXPECT_NE(reopened.GetInt("coins"), 300);
    EXPECT_FALSE(reopened.HasKey("level"));
  }
}

// Lowers this process's file size limit while it lives, so that writes past
// it fail with EFBIG the way they would on a full disk.
class FileSizeLimit {
 public:
  // The limit holds for the whole process, so while this object lives any other file the test
  // writes is bound by it too.
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process. It must be ignored before the limit drops, so that a
    // write too far returns an error instead.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    // Only the soft limit changes. An unprivileged process may raise that again up to the hard
    // one, which the destructor needs.
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so that no write can meet the low limit once the signal has its
    // old handler again.
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  sighandler_t previousHandler_;
};

TEST(SqlitePreferenceStoreTest, WriteTheDiskRefusesIsLoggedAndKeepsTheOldValue) {
  TempFolder folder;
  const fs::path path = folder.Path() / "preferences.sqlite3";
  Logger logger;
  LogCapture capture(logger);
  auto store = std::make_unique<SqlitePreferenceStore>(logger, path);
  ASSERT_TRUE(store->SetString("inventory", "old"));

  std::uintmax_t largest = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) largest = std::max(largest, entry.file_size());
  {
    // Counted from the largest file in the folder, companions included, so that what is there
    // still fits with 64 KiB to spare. With a largest file of 20,480 bytes the limit is 86,016,
    // far below the 1,048,576 bytes of the new value.
    FileSizeLimit limit(largest + 64 * 1024);
    EXPECT_FALSE(store->SetString("inventory", std::string(1 << 20, 'n')));
  }
  EXPECT_EQ(capture.Lines().size(), 1u) << Joined(capture.Lines());
  EXPECT_EQ(store->GetString("inventory"), "old");

  // With room again the store goes on, and the refused value never landed.
  capture.Clear();
  EXPECT_TRUE(store->SetInt("coins", 3));
  store.reset();
  SqlitePreferenceStore reopened(logger, path);
  EXPECT_EQ(reopened.GetString("inventory"), "old");
  EXPECT_EQ(reopened.GetInt("coins"), 3);
  EXPECT_TRUE(capture.Lines().empty()) << Joined(capture.Lines());
}

TEST(SqlitePreferenceStoreTest, ATransactionTheDiskRefusesLeavesNoneOfItsChanges) {
  TempFolder folder;
  const fs::path path = folder.Path() / "preferences.sqlite3";
  Logger logger;
  LogCapture capture(logger);
  auto store = std::make_unique<SqlitePreferenceStore>(logger, path);
  ASSERT_TRUE(store->SetString("record", "no,0"));
  ASSERT_TRUE(store->SetString("inventory", "old"));

  std::uintmax_t largest = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) largest = std::max(largest, entry.file_size());
  {
    FileSizeLimit limit(largest + 64 * 1024);
    PreferenceStore::Transaction tx(*store);
    // This small change would fit on its own; only the large one after it cannot be written.
    // Finding "no,0" afterwards therefore shows that the transaction was undone as a whole, in
    // memory and on disk.
    store->SetString("record", "no,3");
    store->SetString("inventory", std::string(1 << 20, 'n'));
    EXPECT_FALSE(tx.Commit());
  }
  EXPECT_EQ(capture.Lines().size(), 1u) << Joined(capture.Lines());
  EXPECT_TRUE(store->SavingFailed());
  EXPECT_TRUE(store->CanSave());  // the next change may find room again
  EXPECT_EQ(store->GetString("record"), "no,0");
  EXPECT_EQ(store->GetString("inventory"), "old");

  store.reset();
  capture.Clear();
  SqlitePreferenceStore reopened(logger, path);
  EXPECT_EQ(reopened.GetString("record"), "no,0");
  EXPECT_EQ(reopened.GetString("inventory"), "old");
  // The failure belongs to the store object that met it and is not kept in the file.
  EXPECT_FALSE(reopened.SavingFailed());
  EXPECT_TRUE(capture.Lines().empty()) << Joined(capture.Lines());
}

// A store opened read-only shows what is stored, refuses every change with a
// log line and leaves the file as it was.
void ExpectReadOnly(SqlitePreferenceStore& store, LogCapture& capture) {
  // Callers must have saved this inventory before and pass a capture on the store's own logger. A
  // failed ASSERT leaves only this helper.
  ASSERT_TRUE(store.IsOpen());
  EXPECT_TRUE(store.ReadOnly());
  EXPECT_FALSE(store.CanSave());
  EXPECT_EQ(store.GetString("inventory"), "3153;0;1-1|;SkinJugador-1|");
  // Drops what the opening logged, so the 2 below are the refused SetString and the refused
  // Commit.
  capture.Clear();
  EXPECT_FALSE(store.SetString("inventory", "150;0;;"));
  {
    PreferenceStore::Transaction tx(store);
    store.SetInt("credits", 1);
    EXPECT_FALSE(tx.Commit());
  }
  EXPECT_EQ(capture.Lines().size(), 2u) << Joined(capture.Lines());
  EXPECT_TRUE(store.SavingFailed());
  EXPECT_EQ(store.GetString("inventory"), "3153;0;1-1|;SkinJugador-1|");
  EXPECT_FALSE(store.HasKey("credits"));
}

TEST(SqlitePreferenceStoreTest, ReadOnlyAccessShowsTheStoredValuesAndRefusesChanges) {
  TempFolder folder;
  const fs::path path = folder.Path() / "preferences.sqlite3";
  Logger logger;
  {
    SqlitePreferenceStore store(logger, path);
    ASSERT_TRUE(store.SetString("inventory", "3153;0;1-1|;SkinJugador-1|"));
  }
  const std::string before = ReadBytes(path);
  LogCapture capture(logger);
  {
    SqlitePreferenceStore store(logger, path, SqlitePreferenceStore::Access::ReadOnly);
    // Read-only access was asked for here, so there is nothing to report; the tests where the
    // store falls back to it expect one line.
    EXPECT_TRUE(capture.Lines().empty()) << Joined(capture.Lines());
    ExpectReadOnly(store, capture);
  }
  // Compared after the store is gone, so that anything written while closing would show as well.
  EXPECT_EQ(ReadBytes(path), before);
}

TEST(SqlitePreferenceStoreTest, AFileOrFolderThatCannotBeWrittenIsOpenedReadOnlyWithOneLogLine) {
  if (geteuid() == 0) GTEST_SKIP() << "file modes do not stop root; the read-only mount test covers this";
  TempFolder folder;
  const fs::path inner = folder.Path() / "data";
  const fs::path path = inner / "preferences.sqlite3";
  Logger logger;
  {
    SqlitePreferenceStore store(logger, path);
    ASSERT_TRUE(store.SetString("inventory", "3153;0;1-1|;SkinJugador-1|"));
  }
  for (const bool folderToo : {false, true}) {
    SCOPED_TRACE(folderToo ? "read-only folder" : "read-only file");
    fs::permissions(path, fs::perms::owner_read);
    // Search permission stays, or the file could not be reached at all. Without write permission
    // no companion can be created in the folder and nothing in it can be renamed.
    if (folderToo) fs::permissions(inner, fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture capture(logger);
    {
      SqlitePreferenceStore store(logger, path);
      EXPECT_EQ(capture.Lines().size(), 1u) << Joined(capture.Lines());
      ExpectReadOnly(store, capture);
    }
    // The modes go back before the checks, since the next pass starts from them and files cannot
    // be deleted from a folder without write permission.
    fs::permissions(inner, fs::perms::owner_all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    std::vector<fs::path> aside = MovedAside(inner);
    EXPECT_TRUE(aside.empty()) << "a good store must not be moved aside";
  }
}

TEST(SqlitePreferenceStoreTest, AStoreAnotherProcessKeepsLockedOpensReadOnlyAtOnce) {
  TempFolder folder;
  const fs::path path = folder.Path() / "preferences.sqlite3";
  Logger logger;
  {
    SqlitePreferenceStore store(logger, path);
    ASSERT_TRUE(store.SetString("inventory", "3153;0;1-1|;SkinJugador-1|"));
  }
  // SQLite keeps the locks of one process's connections apart, so a second
  // connection here holds the file as another process would.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // The insert is never committed, so the holder keeps its exclusive lock with a change under way
  // while the store must still show the last committed values.
  ASSERT_EQ(sqlite3_exec(holder,
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                         "INSERT INTO preferences VALUES ('pending', 0, 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(holder);
  LogCapture capture(logger);
  {
    SqlitePreferenceStore store(logger, path);
    ASSERT_EQ(capture.Lines().size(), 1u) << Joined(capture.Lines());
    EXPECT_NE(capture.Lines()[0].find("read-only"), std::string::npos) << capture.Lines()[0];
    ExpectReadOnly(store, capture);
  }
  // Drops the pending row; closing the connection then gives up the lock.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_TRUE(MovedAside(folder.Path()).empty()) << "a locked store is not a damaged one";
}

}  // namespace
}  // namespace puntos
