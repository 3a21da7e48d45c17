#pragma once
// The wall clock and calendar of one engine (engine.Service<Calendar>()):
// now in UTC, the device's local date and time, its culture's date-and-time
// text, and a culture-free UTC text for records that must read back on any
// device.
//
// It runs on the system's clock until another is set; tests set a
// ManualWallClock (UseManualClock) and move it forward and back. Components
// ask for the time when they need it and keep none of their own, so a clock
// that jumps is seen at once.
//
// The UTC text is ISO 8601 with whole seconds, "2026-12-17T19:12:07Z"; years
// 1 to 9999.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/WallClock.h"

namespace puntos {

class Calendar {
 public:
  Calendar() : clock_(std::make_unique<SystemWallClock>()) {}

  UtcTime Now() const { return clock_->Now(); }
  // The device's local wall time now (UTC moved by the local offset).
  UtcTime LocalNow() const;
  std::chrono::year_month_day LocalDate() const;
  const Culture& culture() const { return clock_->culture(); }
  const WallClock& clock() const { return *clock_; }
  WallClock& clock() { return *clock_; }

  // Puts `clock` in place and hands back the one it replaces (nothing, and
  // no change, for an empty clock), so a clock may wrap the one before it.
  std::unique_ptr<WallClock> SetClock(std::unique_ptr<WallClock> clock);
  // Replaces the clock with a manual one standing at `start`, and returns it.
  ManualWallClock& UseManualClock(UtcTime start, Culture culture = Culture::UnitedStates());

  // 0001-01-01T00:00:00Z, the moment records use for "never".
  static constexpr UtcTime kZero =
      std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::sys_days{std::chrono::year{1} / 1 / 1});

  static std::string FormatUtc(UtcTime t);
  // Reads FormatUtc's text (a "Z" or "+00:00" zone, "T" or a space between
  // date and time); anything else gives nothing.
  static std::optional<UtcTime> ParseUtc(std::string_view text);

 private:
  std::unique_ptr<WallClock> clock_;
};

}  // namespace puntos
