#include "platform/data/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/data/DataFolder.h"
#include "platform/engine/Logger.h"

// Durability: the file is in WAL mode with synchronous=FULL. Each change is a
// single statement, so SQLite runs it as one transaction: it appends the new
// pages to the write-ahead log and fsyncs the log before the commit returns.
// A SIGKILL therefore never loses an acknowledged change, and neither does a
// power cut or an OS crash. A commit cut short leaves log frames whose
// checksums do not close the transaction, and the next open ignores them, so a
// value is either the old one or the new one, whole. (synchronous=NORMAL would
// already survive a killed process, since the log is written before the
// commit returns, but can lose recent commits on power loss; preferences
// change seldom, so one fsync per change costs nothing noticeable.) A batch
// of changes runs between BEGIN IMMEDIATE and COMMIT, so it lands whole or not
// at all in the same way.

namespace puntos {

namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x50756E74;  // "Punt", marks our files
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 5000;
// While opening, on the main thread before the first frame: a store another
// process keeps locked is opened read-only instead of waiting for it.
constexpr int kOpenBusyTimeoutMs = 150;

enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kCreateSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "BEGIN;"
    "CREATE TABLE preferences ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    "  value);"
    "PRAGMA application_id=1349873268;"
    "PRAGMA user_version=1;"
    "COMMIT;";
static_assert(kApplicationId == 1349873268);

// Result codes that say the file itself cannot serve as a store. Anything
// else (a lock held by another process, no memory, a read-only file) is a
// condition of the moment and must not cost the player their preferences.
bool FileAtFault(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_CANTOPEN:
    case SQLITE_ERROR:  // while opening: a table or column that is not there
      return true;
    default: return rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ;
  }
}

std::string Message(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

// Runs one statement to the end, calling `row` for each result row.
int RunSql(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (row) row(statement);
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL, so an empty text points at "".
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// SQLite's companion files of a database.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

void RemoveCompanions(const fs::path& path) {
  std::error_code ignored;
  for (std::string_view suffix : kCompanions) fs::remove(WithSuffix(path, suffix), ignored);
}

// Makes a rename in `folder` durable.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A file: URI for `path` that opens it without locks or companion files.
std::string ImmutableUri(const fs::path& path) {
  std::string uri = "file:";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

// The device and inode of the file at `path`, or nullopt when there is none.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return std::pair{st.st_dev, st.st_ino};
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(Logger& logger)
    : SqlitePreferenceStore(logger, DataFolder() / "preferences.sqlite3") {}

SqlitePreferenceStore::SqlitePreferenceStore(Logger& logger, fs::path path, Access access)
    : logger_(logger), path_(std::move(path)), access_(access) {
  try {
    Open();
  } catch (const std::exception& e) {
    Close();
    values_.clear();
    logger_.Error("preferences: cannot open " + path_.string() + ": " + e.what());
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

void SqlitePreferenceStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(eraseAll_);
  upsert_ = erase_ = eraseAll_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
  readOnly_ = false;
  identity_.reset();
}

void SqlitePreferenceStore::Open() {
  const std::string name = path_.string();
  std::error_code ec;
  if (access_ == Access::ReadOnly) {
    if (auto failure = OpenReadOnly())
      logger_.Error("preferences: cannot open " + name + " to read: " + failure->reason);
    return;
  }
  // Progress that is there must still show when it cannot be saved: the
  // file is then opened read-only.
  const auto readOnlyInstead = [&](const std::string& reason) {
    if (OpenReadOnly()) return false;
    logger_.Warning("preferences: " + name + " cannot be written (" + reason +
                    "); opened it read-only, changes will not be saved");
    return true;
  };
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  if (ec) {
    logger_.Error("preferences: cannot create the folder of " + name + ": " + ec.message() +
                  "; preferences will not be saved");
    return;
  }

  if (!fs::exists(fs::symlink_status(path_, ec))) {
    if (auto failure = CreateFresh()) {
      logger_.Error("preferences: cannot create " + name + ": " + failure->reason + "; preferences will not be saved");
    }
    return;
  }

  auto failure = OpenExisting();
  if (!failure) return;
  if (!failure->fileAtFault) {
    if (readOnlyInstead(failure->reason)) return;
    logger_.Error("preferences: cannot open " + name + ": " + failure->reason + "; preferences will not be saved");
    return;
  }
  std::string error;
  auto aside = MoveAside(error);
  if (!aside) {
    // A folder that cannot be written looks like a damaged file to SQLite
    // (it cannot make the companion files) and cannot take the rename.
    if (readOnlyInstead(failure->reason + "; moving it aside failed: " + error)) return;
    logger_.Error("preferences: " + name + " is not a usable store (" + failure->reason +
                  ") and could not be moved aside: " + error + "; preferences will not be saved");
    return;
  }
  if (auto fresh = CreateFresh()) {
    logger_.Error("preferences: " + name + " was not a usable store (" + failure->reason + "), moved it to " +
                  aside->string() + ", but a fresh store could not be created: " + fresh->reason);
    return;
  }
  movedAside_ = aside->string();
  logger_.Warning("preferences: " + name + " was not a usable store (" + failure->reason + "); moved it to " +
                  aside->string() + " and started a fresh store");
}

std::optional<SqlitePreferenceStore::Failure> SqlitePreferenceStore::OpenReadOnly() {
  auto failure = OpenExisting(true);
  if (!failure) return std::nullopt;
  if (auto immutable = OpenExisting(true, true); !immutable) return std::nullopt;
  return failure;
}

std::optional<SqlitePreferenceStore::Failure> SqlitePreferenceStore::OpenExisting(bool readOnly, bool immutable) {
  sqlite3* db = nullptr;
  auto fail = [&db](int rc, const std::string& what) {
    Failure failure{what + ": " + Message(db, rc), FileAtFault(rc)};
    sqlite3_close(db);
    return failure;
  };
  auto refuse = [&db](std::string reason, bool fileAtFault) {
    sqlite3_close(db);
    return Failure{std::move(reason), fileAtFault};
  };

  // A FIFO, a device or a folder at the path is no store, and reading a FIFO
  // would wait for a writer for ever.
  std::error_code ec;
  if (const fs::file_status status = fs::status(path_, ec); !ec && !fs::is_regular_file(status))
    return Failure{"not a regular file", false};

  int rc = immutable
               ? sqlite3_open_v2(ImmutableUri(path_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
               : sqlite3_open_v2(path_.c_str(), &db, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
  if (!readOnly && sqlite3_db_readonly(db, "main") == 1) return refuse("the file is read-only", false);

  // Every check reads only, so a file that is not ours is left as it was.
  long long number = 0;
  auto readNumber = [&number](sqlite3_stmt* s) { number = sqlite3_column_int64(s, 0); };
  if ((rc = RunSql(db, "PRAGMA application_id", readNumber)) != SQLITE_OK) return fail(rc, "read header");
  if (number != kApplicationId) return refuse("not a preference store, application id " + std::to_string(number), true);
  if ((rc = RunSql(db, "PRAGMA user_version", readNumber)) != SQLITE_OK) return fail(rc, "read header");
  if (number != kSchemaVersion) return refuse("unknown schema version " + std::to_string(number), true);

  std::string check;
  rc = RunSql(db, "PRAGMA quick_check", [&check](sqlite3_stmt* s) {
    if (check.empty()) check = ColumnText(s, 0);
  });
  if (rc != SQLITE_OK) return fail(rc, "check");
  if (check != "ok") return refuse("damaged: " + check, true);

  std::map<std::string, PreferenceValue, std::less<>> values;
  std::vector<std::string> unknownKind;
  rc = RunSql(db, "SELECT key, kind, value FROM preferences", [&](sqlite3_stmt* s) {
    std::string key = ColumnText(s, 0);
    switch (sqlite3_column_int(s, 1)) {
      case kInt: values.insert_or_assign(std::move(key), sqlite3_column_int(s, 2)); break;
      case kFloat:
        // SQLite stores a NaN as NULL.
        values.insert_or_assign(std::move(key), sqlite3_column_type(s, 2) == SQLITE_NULL
                                                    ? std::numeric_limits<float>::quiet_NaN()
                                                    : static_cast<float>(sqlite3_column_double(s, 2)));
        break;
      case kText: values.insert_or_assign(std::move(key), ColumnText(s, 2)); break;
      default: unknownKind.push_back(std::move(key));
    }
  });
  if (rc != SQLITE_OK) return fail(rc, "read preferences");

  // WAL is kept in the file; a file system without shared memory for it
  // answers with the rollback journal, which with synchronous=FULL is just
  // as durable.
  if (!readOnly) {
    if ((rc = RunSql(db, "PRAGMA journal_mode=WAL", nullptr)) != SQLITE_OK) return fail(rc, "set journal mode");
    if ((rc = RunSql(db, "PRAGMA synchronous=FULL", nullptr)) != SQLITE_OK) return fail(rc, "set synchronous");
  }

  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  rc = sqlite3_prepare_v3(db,
                          "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_prepare_v3(db, "DELETE FROM preferences WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase,
                            nullptr);
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_prepare_v3(db, "DELETE FROM preferences", -1, SQLITE_PREPARE_PERSISTENT, &eraseAll, nullptr);
  }
  if (rc != SQLITE_OK) {
    Failure failure{"prepare: " + Message(db, rc), FileAtFault(rc)};
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    sqlite3_finalize(eraseAll);
    sqlite3_close(db);
    return failure;
  }

  // Rows of a kind this version does not know (a newer version's, or a
  // damaged row) stay in the file untouched; the others are the store.
  if (!unknownKind.empty()) {
    std::string keys;
    for (const std::string& key : unknownKind) keys += (keys.empty() ? "'" : ", '") + key + "'";
    logger_.Warning("preferences: " + path_.string() + ": skipped " + std::to_string(unknownKind.size()) +
                    " value(s) of unknown kind: " + keys);
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  db_ = db;
  readOnly_ = readOnly;
  identity_ = FileIdentity(path_);
  upsert_ = upsert;
  erase_ = erase;
  eraseAll_ = eraseAll;
  values_ = std::move(values);
  return std::nullopt;
}

std::optional<SqlitePreferenceStore::Failure> SqlitePreferenceStore::CreateFresh() {
  // The store is built under a temporary name and renamed into place, so the
  // path never holds a half-made store. Companion files left at the path
  // belong to no database any more and would be replayed into the new one.
  const fs::path fresh = WithSuffix(path_, ".new");
  std::error_code ec;
  fs::remove(fresh, ec);
  RemoveCompanions(fresh);
  RemoveCompanions(path_);

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
  std::string message = rc == SQLITE_OK ? std::string() : Message(db, rc);
  if (int closed = sqlite3_close(db); rc == SQLITE_OK && closed != SQLITE_OK) {
    rc = closed;
    message = sqlite3_errstr(closed);
  }
  if (rc != SQLITE_OK) {
    fs::remove(fresh, ec);
    RemoveCompanions(fresh);
    return Failure{message, false};
  }

  fs::rename(fresh, path_, ec);
  if (ec) {
    fs::remove(fresh, ec);
    return Failure{"rename: " + ec.message(), false};
  }
  SyncFolder(path_.parent_path());
  if (auto failure = OpenExisting()) return Failure{failure->reason, false};
  return std::nullopt;
}

std::optional<fs::path> SqlitePreferenceStore::MoveAside(std::string& error) {
  const std::string stamp = UtcStamp();
  std::error_code ec;
  fs::path target;
  for (int n = 1;; ++n) {
    target = WithSuffix(path_, ".corrupt-" + stamp + (n > 1 ? "-" + std::to_string(n) : ""));
    if (!fs::exists(fs::symlink_status(target, ec))) break;
  }
  fs::rename(path_, target, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // The log and journal go along, so the moved file can still be examined
  // with its last changes; the shared-memory index is rebuilt from the log.
  for (std::string_view suffix : {std::string_view("-wal"), std::string_view("-journal")}) {
    const fs::path companion = WithSuffix(path_, suffix);
    if (fs::exists(companion, ec)) fs::rename(companion, WithSuffix(target, suffix), ec);
  }
  fs::remove(WithSuffix(path_, "-shm"), ec);
  SyncFolder(path_.parent_path());
  return target;
}

const PreferenceValue* SqlitePreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool SqlitePreferenceStore::Writable(const std::string& action) {
  if (!db_) {
    logger_.Error("preferences: could not " + action + ": no store is open at " + path_.string());
    return false;
  }
  if (readOnly_) {
    logger_.Error("preferences: could not " + action + ": " + path_.string() + " is open read-only");
    return false;
  }
  // A file deleted or replaced since it opened would take the change into
  // a file nobody reads again (or write over another store's pages).
  if (const auto now = FileIdentity(path_); !now || now != identity_) {
    logger_.Error("preferences: could not " + action + ": " + path_.string() +
                  (now ? " was replaced by another file" : " was deleted") + " after it was opened");
    return false;
  }
  return true;
}

int SqlitePreferenceStore::BindUpsert(std::string_view key, const PreferenceValue& value) {
  int bound = BindText(upsert_, 1, key);
  if (const int* i = std::get_if<int>(&value)) {
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(upsert_, 2, kInt);
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(upsert_, 2, kFloat);
    if (bound == SQLITE_OK) bound = sqlite3_bind_double(upsert_, 3, *f);
  } else {
    if (bound == SQLITE_OK) bound = sqlite3_bind_int(upsert_, 2, kText);
    // The text stays alive in the caller until the statement is reset.
    if (bound == SQLITE_OK) bound = BindText(upsert_, 3, std::get<std::string>(value));
  }
  return bound;
}

bool SqlitePreferenceStore::Step(sqlite3_stmt* statement, int bound, std::string& message) {
  int rc = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
  if (rc != SQLITE_DONE) message = bound == SQLITE_OK ? sqlite3_errmsg(db_) : sqlite3_errstr(bound);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

bool SqlitePreferenceStore::Run(sqlite3_stmt* statement, int bound, const std::string& action) {
  std::string message;
  if (Step(statement, bound, message)) return true;
  // A failed statement outside BEGIN rolls itself back; this makes sure no
  // half-done transaction stays open for the next change.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  logger_.Error("preferences: could not " + action + " in " + path_.string() + ": " + message);
  return false;
}

bool SqlitePreferenceStore::Store(std::string_view key, PreferenceValue value) {
  const std::string action = "save '" + std::string(key) + "'";
  if (!Writable(action) || !Run(upsert_, BindUpsert(key, value), action)) return false;
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

bool SqlitePreferenceStore::Erase(std::string_view key) {
  const std::string action = "delete '" + std::string(key) + "'";
  if (!Writable(action) || !Run(erase_, BindText(erase_, 1, key), action)) return false;
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  return true;
}

bool SqlitePreferenceStore::EraseAll() {
  if (!Writable("delete every key") || !Run(eraseAll_, SQLITE_OK, "delete every key")) return false;
  values_.clear();
  return true;
}

bool SqlitePreferenceStore::Apply(const PreferenceBatch& batch) {
  std::string action = "save " + std::to_string(batch.changes.size()) + " changes together (";
  for (std::size_t k = 0; k < batch.changes.size(); ++k) action += (k ? ", '" : "'") + batch.changes[k].first + "'";
  action += ")";
  if (!Writable(action)) return false;

  std::string message;
  const auto exec = [&](const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    message = sqlite3_errmsg(db_);
    return false;
  };
  bool ok = exec("BEGIN IMMEDIATE");
  if (ok && batch.clearFirst) ok = Step(eraseAll_, SQLITE_OK, message);
  for (const auto& [key, value] : batch.changes) {
    if (!ok) break;
    ok = value ? Step(upsert_, BindUpsert(key, *value), message) : Step(erase_, BindText(erase_, 1, key), message);
  }
  if (ok) ok = exec("COMMIT");
  if (!ok) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    logger_.Error("preferences: could not " + action + " in " + path_.string() + ": " + message);
    return false;
  }

  if (batch.clearFirst) values_.clear();
  for (const auto& [key, value] : batch.changes) {
    if (value) {
      values_.insert_or_assign(key, *value);
    } else if (auto it = values_.find(key); it != values_.end()) {
      values_.erase(it);
    }
  }
  return true;
}

}  // namespace puntos
