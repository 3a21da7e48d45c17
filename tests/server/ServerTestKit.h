#pragma once
// Helpers for the game server's tests: a fake verifier, requests, the rooms used.

#include <libpq-fe.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "server/Asio.h"
#include "server/PostgresStorage.h"
#include "server/SalasConfig.h"
#include "server/SqliteStorage.h"
#include "server/TokenVerifier.h"

namespace puntos::server::testing {

// Polls `done` until it holds or a deadline far beyond what the tests wait for
// passes; whether it held.
template <typename Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Tokens "tok-<name>" belong to the user "<name>", whose display name is "<Name>";
// "down" makes the service unavailable.
class FakeVerifier final : public TokenVerifier {
 public:
  Verification Verify(std::string_view token) override {
    std::lock_guard lock(mutex_);
    ++calls;
    if (token == "down") return {Verification::Outcome::kUnavailable, {}};
    if (token.substr(0, 4) != "tok-" || token.size() == 4) return {Verification::Outcome::kInvalid, {}};
    std::string uid(token.substr(4));
    std::string nombre = uid;
    if (nombre[0] >= 'a' && nombre[0] <= 'z') nombre[0] = static_cast<char>(nombre[0] - 'a' + 'A');
    return {Verification::Outcome::kValid, std::move(uid), std::move(nombre)};
  }
  int calls = 0;

 private:
  std::mutex mutex_;
};

// Tokens as in FakeVerifier; the look-ups wait while the gate is closed.
class GatedVerifier final : public TokenVerifier {
 public:
  Verification Verify(std::string_view token) override {
    ++calls;
    {
      std::unique_lock lock(m_);
      cv_.notify_all();
      cv_.wait(lock, [&] { return open_; });
      if (deleted.contains(std::string(token))) return {Verification::Outcome::kInvalid, {}};
    }
    return fake_.Verify(token);
  }
  void Close() {
    std::lock_guard lock(m_);
    open_ = false;
  }
  void Open() {
    {
      std::lock_guard lock(m_);
      open_ = true;
    }
    cv_.notify_all();
  }
  // Waits until at least n look-ups have started.
  void WaitForCalls(int n) {
    WaitUntil([&] { return calls.load() >= n; });
  }
  std::atomic<int> calls{0};
  std::set<std::string> deleted;  // set before look-ups run

 private:
  FakeVerifier fake_;
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = true;
};

inline Request Make(http::verb verb, std::string target, std::string body = {}, std::string token = "tok-ana") {
  Request req{verb, target, 11};
  if (!token.empty()) req.set(http::field::authorization, token);
  if (verb == http::verb::post) req.set(http::field::content_type, "application/json");
  req.body() = std::move(body);
  req.prepare_payload();
  return req;
}

inline Request Get(std::string target, std::string token = "tok-ana") {
  return Make(http::verb::get, std::move(target), {}, std::move(token));
}
inline Request Post(std::string target, std::string body, std::string token = "tok-ana") {
  return Make(http::verb::post, std::move(target), std::move(body), std::move(token));
}

inline nlohmann::json Json(const Response& res) { return nlohmann::json::parse(res.body()); }

// Room 1 (boards up to 8 dots, 3 boards at most) with seeded boards 10 (8 x 8),
// 20 (3 x 3) and 21 (2 x 2); room 2 without boards.
inline SalasConfig TestSalas() {
  return SalasConfig::Parse(R"({
    "salas": [
      {"id": 1, "nombre_codigo": "uno", "regla_max_tablero": 8, "regla_max_tiempo_jugada": 60,
       "regla_min_puntos": 5, "regla_min_tiempo_activo": 7, "max_tableros": 4},
      {"id": 2, "nombre_codigo": "dos", "regla_max_tablero": 13, "regla_max_tiempo_jugada": 30,
       "regla_min_puntos": 0, "regla_min_tiempo_activo": 0, "max_tableros": 1}],
    "tableros": [{"id": 10, "sala_id": 1, "x": 8, "y": 8}, {"id": 20, "sala_id": 1, "x": 3, "y": 3},
                 {"id": 21, "sala_id": 1, "x": 2, "y": 2}]})");
}

// A fresh path for a database file, removed with its WAL files by the destructor.
class TempDb {
 public:
  TempDb() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("puntos-server-test-" + std::to_string(rd()) + ".db");
  }
  ~TempDb() {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix, ec);
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A fresh, empty schema in the PostgreSQL server of tests/server/run-with-postgres
// (PUNTOS_TEST_POSTGRES), dropped by the destructor. Without that server, available()
// is false and the tests that need it skip.
class TempPg {
 public:
  TempPg() {
    const char* base = std::getenv("PUNTOS_TEST_POSTGRES");
    if (!base || !*base) return;
    std::random_device rd;
    schema_ = "prueba_" + std::to_string(rd()) + "_" + std::to_string(rd());
    base_ = base;
    Admin("CREATE SCHEMA " + schema_);
  }
  ~TempPg() {
    if (!schema_.empty()) Admin("DROP SCHEMA " + schema_ + " CASCADE");
  }
  TempPg(const TempPg&) = delete;
  TempPg& operator=(const TempPg&) = delete;
  bool available() const { return !schema_.empty(); }
  // A URI whose connections work in this schema only.
  std::string uri() const { return base_ + "&options=-csearch_path%3D" + schema_; }
  std::string schema() const { return schema_; }
  // The server's Unix socket (its folder and port are in the base URI).
  std::string socket() const {
    auto value = [&](const std::string& name) {
      const auto at = base_.find(name + "=");
      const auto from = at + name.size() + 1;
      return base_.substr(from, base_.find('&', from) - from);
    };
    return value("host") + "/.s.PGSQL." + value("port");
  }
  // Runs statements in this schema.
  void Sql(const std::string& sql) const { Admin("SET search_path TO " + schema_ + "; " + sql); }

 private:
  void Admin(const std::string& sql) const {
    PGconn* c = PQconnectdb(base_.c_str());
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string msg = PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("test postgresql: " + sql + ": " + msg);
  }
  std::string base_;
  std::string schema_;
};

// The stores that keep their data in a database; each test runs against every one.
enum class Store { kSqlite, kPostgres };

inline const char* StoreName(Store s) { return s == Store::kSqlite ? "Sqlite" : "Postgres"; }

// A database of one kind for one test, and stores opened on it.
class TestDatabase {
 public:
  explicit TestDatabase(Store kind) : kind_(kind) {}
  // False for PostgreSQL when no test server runs.
  bool available() const { return kind_ == Store::kSqlite || pg_.available(); }
  std::string setting() const { return kind_ == Store::kSqlite ? file_.path() : pg_.uri(); }
  std::unique_ptr<Storage> Open() const {
    if (kind_ == Store::kSqlite) return std::make_unique<SqliteStorage>(file_.path());
    return std::make_unique<PostgresStorage>(pg_.uri(), 8);
  }
  // Runs statements on the database directly, behind the stores' back.
  void Sql(const std::string& sql) const {
    if (kind_ == Store::kPostgres) return pg_.Sql(sql);
    sqlite3* db = nullptr;
    char* error = nullptr;
    const bool ok = sqlite3_open(file_.path().c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    const std::string message = error ? error : (db ? sqlite3_errmsg(db) : "no database");
    sqlite3_free(error);
    sqlite3_close(db);
    if (!ok) throw std::runtime_error("test sqlite: " + sql + ": " + message);
  }

 private:
  Store kind_;
  TempDb file_;
  TempPg pg_;
};

#define PUNTOS_SKIP_WITHOUT(db) \
  if (!(db).available()) GTEST_SKIP() << "no PostgreSQL test server (run under tests/server/run-with-postgres)"

}  // namespace puntos::server::testing
