/*
 * Turns the command line into an AppOptions, or into the reason for refusing it, and builds the
 * help text from the screen list. The parser walks the arguments once from left to right and stops
 * at the first wrong one; the rule that ties two options together is tested after the walk. A
 * repeated option replaces its earlier value. Screen names and language codes are passed on as
 * typed, without a check that they exist.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/Screens.h"

namespace puntos {

namespace {

// Reads the whole text as a number of type T; spaces, a leading plus and trailing characters make
// it fail. With "12x" the 12 is already in `out` when the result is false, so a caller must not
// use `out` after a failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string AppUsage() {
  std::string usage =
      "usage: puntos [options]\n"
      "  --open NAME            start on the screen NAME (below)\n"
      "  --lang XX              show the game in language XX (ES EN AR IT DE FR ID PT)\n"
      "  --text-size N          show the texts at N per cent (100, 125 or 150), as the setting does\n"
      "  --size WxH             window size in pixels (default 540x960)\n"
      "  --fps N                target frame rate until the game sets its own (default 60)\n"
      "  --demo N               the computer plays the player's seat too, N matches (0: for ever), then\n"
      "                         exits; with --open arcade:N (default arcade:13)\n"
      "  --measure-frames N     log the median and p95 time of the next N frames' work, then exit\n"
      "  --screenshot FILE.png  run, write a screenshot to FILE.png and exit\n"
      "  --after SECONDS        engine time to run before the screenshot (default 0)\n"
      "  --check-layout         build every screen in every language at five window sizes and\n"
      "                         three text sizes, print each layout problem and the count; exit 1\n"
      "                         when there are any (--open, --lang, --size and --text-size narrow it)\n"
      "  --help                 show this text\n"
      "screens (--open); the scripted ones start from a first start and keep no progress:\n";
  // One column for the help texts, as wide as the longest name needs.
  std::size_t column = 16;
  // The 4 is two spaces of indent plus at least two between name and help. A name of 20 letters
  // gives a column of 24, while names up to 12 keep the minimum of 16. The padding below therefore
  // never cuts a name.
  for (const ScreenEntry& s : Screens()) column = std::max(column, s.name.size() + 4);
  for (const ScreenEntry& s : Screens()) {
    std::string line = "  " + s.name;
    line.resize(column, ' ');
    usage += line + s.help + "\n";
  }
  return usage;
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--check-layout") {
      o.checkLayout = true;
      continue;
    }
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on after the help flag, so a wrong option later in the line still refuses the
      // whole line.
      o.help = true;
      continue;
    }
    // This list and the chain of branches below must agree: the last branch has no test of its
    // own, so a flag added only here would be stored as the screen to open.
    const bool takesValue = flag == "--screenshot" || flag == "--after" || flag == "--size" || flag == "--open" ||
                            flag == "--fps" || flag == "--lang" || flag == "--demo" || flag == "--measure-frames" ||
                            flag == "--text-size";
    if (!takesValue) {
      error = "unknown option " + flag;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like, so "--open --help" asks for a screen
    // called "--help". Advancing i keeps the loop from reading the value as a flag.
    const std::string& value = args[++i];
    if (flag == "--screenshot") {
      if (value.empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      o.screenshot = value;
    } else if (flag == "--after") {
      // The number parser accepts "inf" and "nan", and a nan would pass the test for negatives,
      // hence the finite test.
      if (!ParseNumber(value, o.after) || !std::isfinite(o.after) || o.after < 0) {
        error = "--after takes seconds, not " + value;
        return std::nullopt;
      }
    } else if (flag == "--size") {
      // The split is at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
      // for the height and is refused.
      const std::size_t x = value.find('x');
      if (x == std::string::npos || !ParseNumber(value.substr(0, x), o.width) ||
          !ParseNumber(value.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
          o.height > 8192) {
        error = "--size takes WxH (64 to 8192 each), not " + value;
        return std::nullopt;
      }
      o.sizeGiven = true;
    } else if (flag == "--fps") {
      if (!ParseNumber(value, o.fps) || o.fps < 1 || o.fps > 1000) {
        error = "--fps takes 1 to 1000, not " + value;
        return std::nullopt;
      }
    } else if (flag == "--lang") {
      o.lang = value;
    } else if (flag == "--text-size") {
      int n = 0;
      if (!ParseNumber(value, n) || (n != 100 && n != 125 && n != 150)) {
        error = "--text-size takes 100, 125 or 150, not " + value;
        return std::nullopt;
      }
      o.textSize = n;
    } else if (flag == "--demo" || flag == "--measure-frames") {
      int n = 0;
      // Zero is a real value for --demo, meaning without end, but timing needs at least one frame.
      if (!ParseNumber(value, n) || n < (flag == "--demo" ? 0 : 1) || n > 1000000) {
        error = flag + " takes a count, not " + value;
        return std::nullopt;
      }
      (flag == "--demo" ? o.demo : o.measureFrames) = n;
    } else {
      o.open = value;
    }
  }
  // Tested after the loop so that the two options can come in either order. An explicit "--after
  // 0" equals the default and passes without a screenshot.
  if (!o.screenshot && o.after > 0) {
    error = "--after goes with --screenshot";
    return std::nullopt;
  }
  return o;
}

}  // namespace puntos
