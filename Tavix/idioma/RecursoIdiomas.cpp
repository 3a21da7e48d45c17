#include "Tavix/idioma/RecursoIdiomas.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engine/Logger.h"

namespace puntos {

namespace {
constexpr const char* kArchivo = "idiomas.xml";
}

const std::vector<std::string>& IdiomasDelJuego() {
  static const std::vector<std::string> codigos{"ES", "EN", "AR", "IT", "DE", "FR", "ID", "PT"};
  return codigos;
}

std::filesystem::path CarpetaAssets() {
  if (const char* env = std::getenv("PUNTOS_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
#ifdef PUNTOS_INSTALLED_ASSETS
  // An installed game: the data folder as it lies from the program's folder,
  // so a package unpacked anywhere still finds its own assets.
  if (const std::filesystem::path instalada = programa.parent_path() / PUNTOS_INSTALLED_ASSETS;
      std::filesystem::is_regular_file(instalada / kArchivo, ec))
    return instalada.lexically_normal();
#endif
  for (std::filesystem::path dir = programa.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    const std::filesystem::path candidata = dir / "assets";
    if (std::filesystem::is_regular_file(candidata / kArchivo, ec)) return candidata;
    if (dir == dir.root_path()) break;
  }
  return {};
}

std::optional<std::string> LeerRecursoIdiomas(const std::filesystem::path& carpeta, Logger& log) {
  const std::filesystem::path ruta = carpeta / kArchivo;
  // A folder opens as a file and reads as empty; it is no resource.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    log.Error("idiomaV2: cannot read the translation resource " + ruta.string() + ": not a file");
    return std::nullopt;
  }
  std::ifstream in(ruta, std::ios::binary);
  std::string texto;
  if (in.is_open()) texto.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    log.Error("idiomaV2: cannot read the translation resource " + ruta.string());
    return std::nullopt;
  }
  return texto;
}

}  // namespace puntos
