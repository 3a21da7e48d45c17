#pragma once
// The command line of the game:
//   puntos [--open NAME] [--size WxH] [--fps N]
//          [--screenshot FILE.png [--after SECONDS]] [--help]
// Parsing is pure: it says what to do or why the line is wrong; main acts.

#include <optional>
#include <string>
#include <vector>

namespace puntos {

struct AppOptions {
  bool help = false;
  std::optional<std::string> screenshot;  // PNG file to write, then exit
  double after = 0;                       // seconds of engine time before the screenshot
  int width = 540;                        // window size
  int height = 960;
  int fps = 60;                           // target frame rate
  std::optional<std::string> open;        // the screen to start on
};

// The options, or nothing with the reason in `error`. `args` excludes the
// program name.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

// The text --help prints.
std::string AppUsage();

}  // namespace puntos
