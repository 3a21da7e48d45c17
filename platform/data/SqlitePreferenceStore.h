#pragma once
// A preference store kept in a SQLite file, by default
// DataFolder()/preferences.sqlite3. Values are read from memory, so open one
// store per file; every change is one transaction, on disk before the call
// returns.
//
// A file at the path that is not a usable store (not SQLite, damaged, of
// another schema, unreadable) is renamed to `<name>.corrupt-<UTC time>` with
// one log line, and a fresh store takes its place. The constructor never
// throws; when no store can be opened at all, IsOpen() is false, reads give
// the defaults and every change fails with a log line.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace puntos {

class Logger;

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens (or creates) DataFolder()/preferences.sqlite3.
  explicit SqlitePreferenceStore(Logger& logger);
  // Opens (or creates) the store at `path`, making its folders as needed.
  SqlitePreferenceStore(Logger& logger, std::filesystem::path path);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Whether a store file is open; false means changes cannot be saved.
  bool IsOpen() const { return db_ != nullptr; }

 protected:
  const PreferenceValue* Find(std::string_view key) const override;
  bool Store(std::string_view key, PreferenceValue value) override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;

 private:
  struct Failure {
    std::string reason;
    bool fileAtFault;  // the file's content is the problem, so it goes aside
  };

  void Open();
  std::optional<Failure> OpenExisting();
  std::optional<Failure> CreateFresh();
  std::optional<std::filesystem::path> MoveAside(std::string& error);
  // Steps a bound change statement; logs and returns false when it fails
  // (`bound` carries a binding error).
  bool Run(sqlite3_stmt* statement, int bound, const std::string& action);
  void Close();

  Logger& logger_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace puntos
