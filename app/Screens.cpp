#include "app/Screens.h"

#include "app/EscenaProvisional.h"
#include "platform/engine/Engine.h"

namespace puntos {

const std::vector<ScreenEntry>& Screens() {
  static const std::vector<ScreenEntry> screens = {
      {"provisional", [](Scene& scene, std::string_view) { ConstruirEscenaProvisional(scene); }},
  };
  return screens;
}

bool OpenScreen(Engine& engine, std::string_view open, std::string& error) {
  const std::size_t colon = open.find(':');
  const std::string_view name = open.empty() ? std::string_view(Screens().front().name) : open.substr(0, colon);
  const std::string argument(colon == std::string_view::npos ? std::string_view() : open.substr(colon + 1));
  for (const ScreenEntry& screen : Screens()) {
    if (screen.name != name) continue;
    engine.RegisterScene(screen.name, [build = screen.build, argument](Scene& scene) { build(scene, argument); });
    return engine.LoadScene(screen.name);
  }
  error = "unknown screen " + std::string(name) + " (known:";
  for (const ScreenEntry& screen : Screens()) error += " " + screen.name;
  error += ")";
  return false;
}

}  // namespace puntos
