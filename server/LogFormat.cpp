/*
 * Returns a log line unchanged, or wrapped as a single-line JSON object stamped with the current
 * time.
 */
#include "server/LogFormat.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/Utc.h"

namespace puntos::server {

std::string FormatLog(const std::string& line, bool json, bool error) {
  if (!json) return line;
  std::string_view message = line;
  constexpr std::string_view kPrefix = "puntos-server: ";
  // The service member already carries this, so "puntos-server: ready" is logged as "ready";
  // substr clamps, so shorter lines are fine.
  if (message.substr(0, kPrefix.size()) == kPrefix) message.remove_prefix(kPrefix.size());
  return nlohmann::json{{"time", Utc(std::chrono::system_clock::now())},
                        {"level", error ? "error" : "info"},
                        {"service", "puntos-server"},
                        {"message", std::string(message)}}
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace puntos::server
