#pragma once
// Helpers for the game server's tests: a fake verifier, requests, the rooms used.

#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "server/Asio.h"
#include "server/SalasConfig.h"
#include "server/TokenVerifier.h"

namespace puntos::server::testing {

// Tokens "tok-<name>" belong to the user "<name>"; "down" makes the service unavailable.
class FakeVerifier final : public TokenVerifier {
 public:
  Verification Verify(std::string_view token) override {
    std::lock_guard lock(mutex_);
    ++calls;
    if (token == "down") return {Verification::Outcome::kUnavailable, {}};
    if (token.substr(0, 4) != "tok-" || token.size() == 4) return {Verification::Outcome::kInvalid, {}};
    return {Verification::Outcome::kValid, std::string(token.substr(4))};
  }
  int calls = 0;

 private:
  std::mutex mutex_;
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

}  // namespace puntos::server::testing
