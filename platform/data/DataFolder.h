#pragma once

#include <filesystem>

namespace puntos {

// The folder where the game keeps its own data (preferences, analytics):
// $XDG_DATA_HOME/puntos, or $HOME/.local/share/puntos when XDG_DATA_HOME is
// unset, empty or not absolute (as the XDG base-directory rules say). Only
// computes the path; the caller creates the folder when it writes there.
std::filesystem::path DataFolder();

}  // namespace puntos
