#pragma once
// A preference store kept in a SQLite file, by default
// DataFolder()/preferences.sqlite3. Values are read from memory, so open one
// store per file; every change is one transaction, on disk before the call
// returns.
//
// A file at the path that is not a usable store (not SQLite, damaged, of
// another schema, unreadable) is renamed to `<name>.corrupt-<UTC time>` with
// one log line, and a fresh store takes its place; MovedAside() names it.
// Rows of an unknown kind are left in the file and skipped with one log line.
// Something at the path that is not a regular file (a FIFO, a device) is not
// opened at all. A file deleted or replaced while the store is open fails
// every later change with a log line. A store that cannot be
// written (a read-only file, folder or disk) is opened read-only with one log
// line: its values read as stored, and every change fails with a log line.
// The constructor never throws; when no store can be opened at all, IsOpen()
// is false, reads give the defaults and every change fails with a log line.

#include <sys/types.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace puntos {

class Logger;

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  enum class Access { ReadWrite, ReadOnly };

  // Opens (or creates) DataFolder()/preferences.sqlite3.
  explicit SqlitePreferenceStore(Logger& logger);
  // Opens (or creates) the store at `path`, making its folders as needed.
  // ReadOnly opens an existing store for reading only and never changes the
  // file.
  SqlitePreferenceStore(Logger& logger, std::filesystem::path path, Access access = Access::ReadWrite);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Whether a store file is open; false means changes cannot be saved.
  bool IsOpen() const { return db_ != nullptr; }
  // Whether the store is open for reading only.
  bool ReadOnly() const { return readOnly_; }
  bool CanSave() const override { return db_ != nullptr && !readOnly_; }
  std::string MovedAside() const override { return movedAside_; }

 protected:
  const PreferenceValue* Find(std::string_view key) const override;
  bool Store(std::string_view key, PreferenceValue value) override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;
  bool Apply(const PreferenceBatch& batch) override;

 private:
  struct Failure {
    std::string reason;
    bool fileAtFault;  // the file's content is the problem, so it goes aside
  };

  void Open();
  // Opens the file at the path as a store; `readOnly` opens it for reading
  // only, `immutable` also without locks or companion files (for a folder
  // where they cannot be made).
  std::optional<Failure> OpenExisting(bool readOnly = false, bool immutable = false);
  std::optional<Failure> OpenReadOnly();
  std::optional<Failure> CreateFresh();
  std::optional<std::filesystem::path> MoveAside(std::string& error);
  // Whether a change may be tried; logs why not when it may not.
  bool Writable(const std::string& action);
  // Binds a key and its value to the upsert statement.
  int BindUpsert(std::string_view key, const PreferenceValue& value);
  // Steps a bound statement and resets it; on failure `message` says why
  // (`bound` carries a binding error).
  bool Step(sqlite3_stmt* statement, int bound, std::string& message);
  // Steps a bound change statement; logs and returns false when it fails.
  bool Run(sqlite3_stmt* statement, int bound, const std::string& action);
  void Close();

  Logger& logger_;
  std::filesystem::path path_;
  Access access_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::map<std::string, PreferenceValue, std::less<>> values_;
  // The device and inode of the open file, to notice it deleted or replaced.
  std::optional<std::pair<dev_t, ino_t>> identity_;
  std::string movedAside_;
};

}  // namespace puntos
