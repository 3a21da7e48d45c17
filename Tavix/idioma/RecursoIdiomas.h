#pragma once
// Where the translation resource is found at run time, and the language
// codes it holds.
//
// The asset folder is $PUNTOS_ASSETS_DIR when that is set and not empty;
// otherwise the installed data folder, when the build names one relative to
// the program's folder (PUNTOS_INSTALLED_ASSETS, e.g. ../share/puntos) and it
// holds idiomas.xml; otherwise the first "assets" folder holding idiomas.xml
// found next to the running program or in a folder above it (so the app
// finds the source tree's assets when run from the build tree). Tests pass
// their own folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace puntos {

class Logger;

// The codes of assets/idiomas.xml, in order.
const std::vector<std::string>& IdiomasDelJuego();

// The asset folder as described above; empty when none is found.
std::filesystem::path CarpetaAssets();

// The text of <carpeta>/idiomas.xml, or nothing (logged in one line) when it
// cannot be read.
std::optional<std::string> LeerRecursoIdiomas(const std::filesystem::path& carpeta, Logger& log);

}  // namespace puntos
