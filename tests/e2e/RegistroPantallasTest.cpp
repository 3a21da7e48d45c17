// The screens register themselves (app/PantallaJuego.h): the README's list of
// screenshots names exactly the registered --open screens, and the panels a
// screen registers are the scene's own, by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/EscenaJuego.h"
#include "app/Screens.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

// The screens the README's "### Screenshots" section opens (--open NAME[:ARG]).
std::set<std::string> PantallasDelReadme() {
  std::ifstream in(std::filesystem::path(PUNTOS_SOURCE_DIR) / "README.md");
  std::stringstream texto;
  texto << in.rdbuf();
  const std::string todo = texto.str();
  const std::size_t desde = todo.find("### Screenshots");
  // Only another third-level heading ends the section: a "#### " line does not match, and neither
  // does a "## " one. With no such heading after it, hasta is npos and the substr below runs to
  // the end of the file.
  const std::size_t hasta = todo.find("\n### ", desde + 1);
  EXPECT_NE(desde, std::string::npos) << "README.md has no Screenshots section";
  // EXPECT_NE lets the function go on, and substr from npos would throw, so a missing section
  // yields an empty set.
  if (desde == std::string::npos) return {};
  const std::string seccion = todo.substr(desde, hasta - desde);
  std::set<std::string> nombres;
  // The capture stops at the colon of an argument: "--open arcade:5" gives "arcade", and the set
  // merges a screen opened with several arguments.
  const std::regex open("--open ([a-z0-9-]+)");
  for (auto it = std::sregex_iterator(seccion.begin(), seccion.end(), open); it != std::sregex_iterator(); ++it)
    nombres.insert((*it)[1]);
  return nombres;
}

TEST(RegistroPantallasTest, TheReadmeListsEveryRegisteredScreenAndNoOther) {
  std::set<std::string> registradas;
  for (const ScreenEntry& s : Screens()) registradas.insert(s.name);
  // The default screen needs no --open.
  registradas.erase(Screens().front().name);
  const std::set<std::string> readme = PantallasDelReadme();
  // Both directions are checked, so a failure names the screen at fault. The default screen was
  // erased above, so a README that opens it by name fails in the second loop.
  for (const std::string& n : registradas)
    EXPECT_TRUE(readme.contains(n)) << "README.md's Screenshots section does not open " << n;
  for (const std::string& n : readme) EXPECT_TRUE(registradas.contains(n)) << "README.md opens an unknown screen " << n;
}

TEST(RegistroPantallasTest, EveryRegisteredPanelIsTheScenesOwnByName) {
  Engine engine;
  engine.SetPreferences(std::make_unique<MemoryPreferenceStore>());
  OpcionesEscena o;
  o.carpetaAssets = std::filesystem::path(PUNTOS_SOURCE_DIR) / "assets";
  ConstruirEscenaJuego(engine.scene(), o);
  const EscenaJuego e = ReferenciasEscenaJuego(engine.scene());
  const std::pair<const char*, const Ref<SceneObject>*> conocidos[] = {
      {"marcador", &e.marcador}, {"principal", &e.principal},
      {"tienda", &e.tienda},     {"finJuego", &e.finJuego},
      {"pausa", &e.pausa},       {"preguntaReinicio", &e.preguntaReinicio},
      {"anuncio", &e.anuncio},   {"avisoGuardado", &e.avisoGuardado}};
  // Addresses are compared: the name must lead to the very object the field refers to, not to an
  // equal one.
  for (const auto& [nombre, panel] : conocidos) EXPECT_EQ(&e.Panel(nombre), panel->Get()) << nombre;
  // Covers the panels that have no row in the table above.
  for (const auto& [nombre, panel] : e.paneles) EXPECT_TRUE(panel) << nombre;
  EXPECT_THROW(e.Panel("noExiste"), std::out_of_range);
}

}  // namespace
}  // namespace puntos::testing
