#pragma once
// A culture's way of writing dates and times: the short date and long time
// patterns (strftime-like: %d %m %Y %y %H %I %M %S %p, and the shorthands
// %D %T %R %r %F) and the AM / PM designators, as the process locale gives
// them (FromProcessLocale) or as a test sets them.
//
// Format writes a broken-down time in "short date, space, long time" form,
// the general date-and-time text. Parse reads such a text back: literal
// characters must match, numbers may come without their leading zeros
// ("7:12:07 PM" reads with %I:%M:%S %p), designators match in any case, and
// blanks around the text are ignored. A text that does not match the
// patterns, or names no real date or time, gives nothing.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace puntos {

// Seconds-resolution UTC or local wall time, from year 1 on.
using WallSeconds = std::chrono::sys_seconds;

struct Culture {
  std::string name = "C";
  std::string shortDate = "%m/%d/%Y";
  std::string longTime = "%H:%M:%S";
  std::string am = "AM";
  std::string pm = "PM";

  // The culture of the process locale (LC_TIME from the environment), or
  // the C culture when the environment names no installed locale.
  static Culture FromProcessLocale();
  // A named locale ("de_DE.UTF-8"), if installed.
  static std::optional<Culture> FromLocale(const std::string& name);
  // United States English, as tests and old records need it.
  static Culture UnitedStates();

  // The general date-and-time text of `t` (whole seconds).
  std::string Format(WallSeconds t) const;
  std::optional<WallSeconds> Parse(std::string_view text) const;
};

}  // namespace puntos
