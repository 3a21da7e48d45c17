/*
 * Turns a text such as "arcade:6" into a loaded scene. The registered screens are gathered and
 * sorted once, and the first of them stands for an empty name. OpenScreen checks the language, the
 * name and the argument before it registers anything, so a request refused by those checks leaves
 * the engine untouched.
 */
#include "app/Screens.h"

#include <algorithm>

#include "Tavix/idioma/RecursoIdiomas.h"
#include "app/Aperturas.h"
#include "platform/engine/Engine.h"

namespace puntos {

namespace {

// The screen the game starts on.
constexpr std::string_view kPantallaInicial = "menu";

}  // namespace

const std::vector<ScreenEntry>& Screens() {
  // Made once, after the static initialisers have registered every screen.
  static const std::vector<ScreenEntry> screens = [] {
    std::vector<ScreenEntry> v = AperturasRegistradas();
    std::sort(v.begin(), v.end(), [](const ScreenEntry& a, const ScreenEntry& b) {
      // When just one of the two is the start screen it wins; otherwise the names decide.
      if ((a.name == kPantallaInicial) != (b.name == kPantallaInicial)) return a.name == kPantallaInicial;
      return a.name < b.name;
    });
    return v;
  }();
  return screens;
}

// Compares the whole text, so "menu" is plain but "menu:x" is not.
bool IsPlainMenu(std::string_view open) { return open.empty() || open == Screens().front().name; }

bool OpenScreen(Engine& engine, std::string_view open, std::string& error, const OpcionesPantalla& opciones) {
  if (!opciones.idioma.empty()) {
    const auto& idiomas = IdiomasDelJuego();
    if (std::find(idiomas.begin(), idiomas.end(), opciones.idioma) == idiomas.end()) {
      error = "unknown language " + opciones.idioma + " (known:";
      for (const std::string& i : idiomas) error += " " + i;
      error += ")";
      return false;
    }
  }
  // Only the first colon splits: "arcade:6" gives "arcade" and "6", and without a colon the
  // argument is empty.
  const std::size_t colon = open.find(':');
  const std::string_view name = open.empty() ? std::string_view(Screens().front().name) : open.substr(0, colon);
  const std::string argument(colon == std::string_view::npos ? std::string_view() : open.substr(colon + 1));
  for (const ScreenEntry& screen : Screens()) {
    if (screen.name != name) continue;
    if (const std::string wrong = screen.check(argument); !wrong.empty()) {
      error = "screen " + screen.name + ": " + wrong;
      return false;
    }
    // Captures copies, so the builder doesn't depend on this call's locals or the caller's
    // `opciones`.
    engine.RegisterScene(screen.name, [build = screen.build, argument, opciones](Scene& scene) {
      build(scene, argument, opciones);
      if (opciones.despues) opciones.despues(scene);
    });
    return engine.LoadScene(screen.name);
  }
  error = "unknown screen " + std::string(name) + " (known:";
  for (const ScreenEntry& screen : Screens()) error += " " + screen.name;
  error += ")";
  return false;
}

}  // namespace puntos
