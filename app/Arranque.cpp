/*
 * Checks that the game has what it needs to be shown: a readable translation file, two font styles
 * and a display. Each check stands alone and returns nothing when it passes, or else a message for
 * the user. The display check asks SDL for its current video driver, so it tells something only
 * once SDL's video has been initialised.
 */
#include "app/Arranque.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Tavix/idioma/RecursoIdiomas.h"
#include "platform/engine/Logger.h"
#include "platform/render/sdl/SdlFonts.h"

namespace puntos {

namespace {

std::string Programa() {
  std::error_code ec;
  // On Linux this link points to the running program. If it cannot be read, the general words keep
  // the message readable.
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("the game") : p.string();
}

bool Definida(const char* nombre) {
  const char* valor = std::getenv(nombre);
  // A variable set to an empty string counts as not set.
  return valor && *valor;
}

}  // namespace

std::optional<std::string> ComprobarAssets() {
  const std::filesystem::path carpeta = CarpetaAssets();
  if (carpeta.empty()) {
    return "cannot find the game's assets: there is no assets/idiomas.xml next to " + Programa() +
           " or in a folder above it. Set PUNTOS_ASSETS_DIR to the folder that holds idiomas.xml "
           "(the assets folder of the source tree).";
  }
  const std::filesystem::path ruta = carpeta / "idiomas.xml";
  const std::string origen = Definida("PUNTOS_ASSETS_DIR") ? " (from PUNTOS_ASSETS_DIR)" : "";
  std::error_code ec;
  // With an error code the test returns false instead of throwing, so a path that cannot be
  // examined gets this message too.
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    return "the translation file " + ruta.string() + origen + " is missing or not a file";
  }
  Logger silencio;
  // The sink drops whatever the read logs, leaving the returned message as the only report.
  silencio.SetSink([](LogLevel, std::string_view) {});
  const std::optional<std::string> texto = LeerRecursoIdiomas(carpeta, silencio);
  if (!texto) return "cannot read the translation file " + ruta.string() + origen;
  if (texto->empty()) return "the translation file " + ruta.string() + origen + " is empty";
  return std::nullopt;
}

std::optional<std::string> ComprobarFuentes() {
  for (FontStyle estilo : {FontStyle::Regular, FontStyle::Bold}) {
    // The search stops at the first missing style, so with both missing the message names the
    // regular one.
    if (SdlFonts::Find(estilo)) continue;
    return std::string("the font DejaVu Sans") + (estilo == FontStyle::Bold ? " Bold" : "") +
           " is not installed (looked in the usual font folders and asked fontconfig); without it the game shows "
           "no text. Install the Debian package fonts-dejavu-core (apt-get install fonts-dejavu-core).";
  }
  return std::nullopt;
}

std::optional<std::string> ComprobarPantalla() {
  // A driver chosen through the environment is taken as intended, even one without a window.
  if (Definida("SDL_VIDEODRIVER")) return std::nullopt;
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL gives null while no video driver is running; the empty name then passes the check below.
  const std::string nombre = driver ? driver : "";
  if (nombre != "offscreen" && nombre != "dummy") return std::nullopt;
  // Name the display that was asked for and could not be opened; only when
  // none was, say that none is set.
  std::string pedidas;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (!Definida(variable)) continue;
    // With both variables set the text reads like "WAYLAND_DISPLAY=wayland-0 nor DISPLAY=:0".
    pedidas += std::string(pedidas.empty() ? "" : " nor ") + variable + "=" + std::getenv(variable);
  }
  const std::string porque =
      pedidas.empty() ? "DISPLAY and WAYLAND_DISPLAY are not set" : "could not open the display " + pedidas;
  return "no display to show the game on (" + porque + ", and SDL found only its \"" + nombre +
         "\" driver). Start the game from a desktop session, or set SDL_VIDEODRIVER on purpose "
         "(SDL_VIDEODRIVER=offscreen runs it without a window, as the screenshot mode does).";
}

}  // namespace puntos
