/*
 * Reads the system clock and the local time zone's offset.
 */
#include "platform/services/WallClock.h"

#include <ctime>

namespace puntos {

UtcTime SystemWallClock::Now() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemWallClock::UtcOffset(UtcTime t) const {
  // Floor also rounds down before 1970: -1500 ms becomes -2 s, not -1 s.
  const std::time_t s =
      static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count());
  std::tm local{};
  if (!localtime_r(&s, &local)) return std::chrono::seconds{0};
  // Seconds east of UTC, daylight saving included.
  return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace puntos
