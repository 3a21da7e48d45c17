#pragma once
// Utc: a moment as the server writes it, "YYYY-MM-DDTHH:MM:SSZ" (UTC, whole seconds), so
// that such texts compare as their moments do.

#include <chrono>
#include <ctime>
#include <string>

namespace puntos::server {

inline std::string Utc(std::chrono::system_clock::time_point at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace puntos::server
