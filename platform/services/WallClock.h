#pragma once
// Where the wall-clock time comes from: the system's clock in the app, a
// manual clock in tests that only moves when told, forward or back (a device
// whose clock is set back, a restart hours later).
//
// Times are UTC with millisecond resolution, from year 1 on. The engine's own
// Clock (seconds since launch, for frames and delayed calls) is a separate
// thing: the wall clock may jump, the engine clock never does.

#include <chrono>

#include "platform/services/Culture.h"

namespace puntos {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Now, in UTC.
  virtual UtcTime Now() const = 0;
  // How far the device's local time is ahead of UTC at `t`.
  virtual std::chrono::seconds UtcOffset(UtcTime t) const = 0;
  // The device's culture (date and time formats).
  virtual const Culture& culture() const = 0;
};

// The system's clock, the local time zone and the process locale's culture
// (read once, when made).
class SystemWallClock final : public WallClock {
 public:
  SystemWallClock() : culture_(Culture::FromProcessLocale()) {}
  UtcTime Now() const override;
  std::chrono::seconds UtcOffset(UtcTime t) const override;
  const Culture& culture() const override { return culture_; }

 private:
  Culture culture_;
};

// A clock for tests: stands still at the time it is set to, moves by Advance
// (a negative step sets it back), with a fixed offset and culture.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(UtcTime start, Culture culture = Culture::UnitedStates(),
                           std::chrono::seconds offset = std::chrono::seconds{0})
      : now_(start), culture_(std::move(culture)), offset_(offset) {}

  UtcTime Now() const override { return now_; }
  std::chrono::seconds UtcOffset(UtcTime) const override { return offset_; }
  const Culture& culture() const override { return culture_; }

  void Set(UtcTime t) { now_ = t; }
  void Advance(std::chrono::milliseconds step) { now_ += step; }
  void SetCulture(Culture c) { culture_ = std::move(c); }
  void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

 private:
  UtcTime now_;
  Culture culture_;
  std::chrono::seconds offset_;
};

}  // namespace puntos
