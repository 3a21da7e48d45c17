#pragma once
// The command line of the game:
//   puntos [--open NAME] [--lang XX] [--size WxH] [--fps N] [--demo N]
//          [--measure-frames N] [--screenshot FILE.png [--after SECONDS]] [--check-layout] [--help]
// Parsing is pure: it says what to do or why the line is wrong; main acts.

#include <optional>
#include <string>
#include <vector>

namespace puntos {

struct AppOptions {
  bool help = false;
  bool checkLayout = false;               // run the layout check and exit
  std::optional<std::string> screenshot;  // PNG file to write, then exit
  double after = 0;                       // seconds of engine time before the screenshot
  int width = 540;                        // window size
  int height = 960;
  bool sizeGiven = false;            // --size was on the command line
  int fps = 60;                      // target frame rate
  std::optional<std::string> open;   // the screen to start on
  std::optional<std::string> lang;   // a language code to force
  std::optional<int> textSize;       // the text size setting to force (100, 125 or 150)
  std::optional<int> demo;           // matches the computer plays for the player too (0: for ever)
  std::optional<int> measureFrames;  // frames to time (median and p95 logged), then exit
};

// The options, or nothing with the reason in `error`. `args` excludes the
// program name.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

// The text --help prints.
std::string AppUsage();

}  // namespace puntos
