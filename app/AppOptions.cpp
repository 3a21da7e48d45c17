#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace puntos {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string AppUsage() {
  return "usage: puntos [options]\n"
         "  --open NAME            start on the screen NAME\n"
         "  --size WxH             window size in pixels (default 540x960)\n"
         "  --fps N                target frame rate (default 60)\n"
         "  --screenshot FILE.png  run, write a screenshot to FILE.png and exit\n"
         "  --after SECONDS        engine time to run before the screenshot (default 0)\n"
         "  --help                 show this text\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      o.help = true;
      continue;
    }
    const bool takesValue = flag == "--screenshot" || flag == "--after" || flag == "--size" || flag == "--open" ||
                            flag == "--fps";
    if (!takesValue) {
      error = "unknown option " + flag;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (flag == "--screenshot") {
      if (value.empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      o.screenshot = value;
    } else if (flag == "--after") {
      if (!ParseNumber(value, o.after) || !std::isfinite(o.after) || o.after < 0) {
        error = "--after takes seconds, not " + value;
        return std::nullopt;
      }
    } else if (flag == "--size") {
      const std::size_t x = value.find('x');
      if (x == std::string::npos || !ParseNumber(value.substr(0, x), o.width) ||
          !ParseNumber(value.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
          o.height > 8192) {
        error = "--size takes WxH (64 to 8192 each), not " + value;
        return std::nullopt;
      }
    } else if (flag == "--fps") {
      if (!ParseNumber(value, o.fps) || o.fps < 1 || o.fps > 1000) {
        error = "--fps takes 1 to 1000, not " + value;
        return std::nullopt;
      }
    } else {
      o.open = value;
    }
  }
  if (!o.screenshot && o.after > 0) {
    error = "--after goes with --screenshot";
    return std::nullopt;
  }
  return o;
}

}  // namespace puntos
