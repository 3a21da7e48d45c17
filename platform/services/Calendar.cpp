/*
 * Derives local time from the owned clock's UTC reading, lets that clock be replaced, and converts
 * instants to and from a fixed-layout UTC text. FormatUtc drops the milliseconds, so reading its
 * text back gives the start of that second.
 */
#include "platform/services/Calendar.h"

#include <cstdio>

namespace puntos {

using namespace std::chrono;

UtcTime Calendar::LocalNow() const {
  // One reading serves both uses, so the offset belongs to the very instant it shifts.
  const UtcTime now = clock_->Now();
  return now + clock_->UtcOffset(now);
}

year_month_day Calendar::LocalDate() const { return year_month_day(floor<days>(LocalNow())); }

std::unique_ptr<WallClock> Calendar::SetClock(std::unique_ptr<WallClock> clock) {
  if (!clock) return nullptr;
  // After the swap the parameter owns the previous clock, which passes to the caller.
  std::swap(clock_, clock);
  return clock;
}

ManualWallClock& Calendar::UseManualClock(UtcTime start, Culture culture) {
  auto manual = std::make_unique<ManualWallClock>(start, std::move(culture));
  // Moving the unique_ptr leaves the object in place, so the reference holds until the clock is
  // replaced.
  ManualWallClock& ref = *manual;
  clock_ = std::move(manual);
  return ref;
}

std::string Calendar::FormatUtc(UtcTime t) {
  const sys_days dia = floor<days>(t);
  const year_month_day f(dia);
  // Flooring keeps times before 1970 right: one second before the epoch is 23:59:59 on the
  // previous day, not a negative time.
  const hh_mm_ss<seconds> h(floor<seconds>(t) - dia);
  char texto[40];
  std::snprintf(texto, sizeof texto, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(f.year()),
                static_cast<unsigned>(f.month()), static_cast<unsigned>(f.day()), static_cast<int>(h.hours().count()),
                static_cast<int>(h.minutes().count()), static_cast<int>(h.seconds().count()));
  return texto;
}

std::optional<UtcTime> Calendar::ParseUtc(std::string_view t) {
  // YYYY-MM-DD?hh:mm:ss then Z or +00:00.
  const auto digitos = [&](std::size_t at, std::size_t n, int& v) {
    if (at + n > t.size()) return false;
    v = 0;
    for (std::size_t k = at; k < at + n; ++k) {
      if (t[k] < '0' || t[k] > '9') return false;
      v = v * 10 + (t[k] - '0');
    }
    return true;
  };
  int y, mo, d, h, mi, s;
  // The length test comes first because the separators are indexed directly.
  if (t.size() < 20 || !digitos(0, 4, y) || t[4] != '-' || !digitos(5, 2, mo) || t[7] != '-' || !digitos(8, 2, d) ||
      (t[10] != 'T' && t[10] != ' ') || !digitos(11, 2, h) || t[13] != ':' || !digitos(14, 2, mi) || t[16] != ':' ||
      !digitos(17, 2, s))
    return std::nullopt;
  const std::string_view zona = t.substr(19);
  if (zona != "Z" && zona != "+00:00") return std::nullopt;
  const year_month_day f{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Digits alone admit 30 February or month 13; ok() rejects them.
  if (y < 1 || !f.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return time_point_cast<milliseconds>(sys_days(f) + hours{h} + minutes{mi} + seconds{s});
}

}  // namespace puntos
