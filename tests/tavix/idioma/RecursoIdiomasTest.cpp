// The game's translation resource, assets/idiomas.xml.

#include "Tavix/idioma/RecursoIdiomas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Tavix/idioma/IdiomaEstado.h"
#include "platform/engine/Logger.h"

namespace puntos {
namespace {

// Built from a compile-time macro and not through CarpetaAssets, so a PUNTOS_ASSETS_DIR set in the
// environment cannot point these tests at another resource.
const std::filesystem::path kAssets = std::filesystem::path(PUNTOS_SOURCE_DIR) / "assets";

// On a failed read this records the failure and returns "", which does not parse, so the callers
// stop at their own ASSERT.
std::string Recurso() {
  Logger log;
  auto texto = LeerRecursoIdiomas(kAssets, log);
  EXPECT_TRUE(texto.has_value());
  return texto.value_or("");
}

// Every id used anywhere has a non-empty text in each of the eight languages,
// and no language holds an id twice.
TEST(RecursoIdiomas, EveryIdHasATextInAllEightLanguages) {
  IdiomaEstado::Carga carga;
  const auto doc = IdiomaEstado::Parsear(Recurso(), carga);
  ASSERT_TRUE(doc) << carga.error;

  std::set<std::string> ids;
  std::map<std::string, std::set<std::string>> porIdioma;
  for (const std::string& codigo : IdiomasDelJuego()) {
    // Queries the raw document at any depth, because a lookup would hide a duplicate by keeping
    // the first match. With exactly one element per code, first() below covers the whole language.
    const auto idiomas = doc->select_nodes(("//" + codigo).c_str());
    ASSERT_EQ(idiomas.size(), 1u) << codigo;
    for (pugi::xml_node entrada : idiomas.first().node().children("texto")) {
      const std::string id = entrada.attribute("id").value();
      ASSERT_FALSE(id.empty()) << codigo;
      EXPECT_TRUE(porIdioma[codigo].insert(id).second) << codigo << " holds " << id << " twice";
      // Collects the union over the languages: an id present in just one of them is demanded from
      // the others in the second loop.
      ids.insert(id);
    }
  }
  // Keeps the loop below from passing on a nearly empty resource.
  EXPECT_GE(ids.size(), 100u);
  for (const std::string& codigo : IdiomasDelJuego()) {
    IdiomaEstado estado;
    estado.setIdiomaActual(codigo);
    estado.usarDocumento(doc);
    for (const std::string& id : ids) {
      const std::string texto = estado.textoTraducido(id);
      // A missing id raises no error, so it is recognised by its form, such as "[DE]victoria".
      EXPECT_NE(texto, "[" + codigo + "]" + id) << codigo << " lacks " << id;
      EXPECT_FALSE(texto.empty()) << codigo << " has an empty " << id;
      // Position 0 means the first character is not blank. A text of blanks alone gives npos and
      // fails here, though it passes the check for empty.
      EXPECT_EQ(texto.find_first_not_of(" \t\r\n"), 0u) << codigo << " " << id << " starts with a space";
    }
  }
}

TEST(RecursoIdiomas, HoldsTheTextsOtherScreensLookUp) {
  IdiomaEstado estado;
  estado.setIdiomaActual("EN");
  ASSERT_TRUE(estado.cargar(Recurso()).bienFormado);
  EXPECT_EQ(estado.textoTraducido("victoria"), "Victory");
  EXPECT_EQ(estado.textoTraducido("derrota"), "Defeat");
  EXPECT_EQ(estado.textoTraducido("empate"), "Draw");
  EXPECT_EQ(estado.textoTraducido("Facil"), "Easy");
  EXPECT_EQ(estado.textoTraducido("Normal"), "Normal");
  EXPECT_EQ(estado.textoTraducido("Dificil"), "Hard");
  EXPECT_EQ(estado.textoTraducido("siguiente"), "Next");
  estado.setIdiomaActual("AR");
  // Setting the code alone would keep the English entries, so the resource is loaded again.
  estado.cargar(Recurso());
  EXPECT_EQ(estado.textoTraducido("victoria"), "انتصار");
}

TEST(RecursoIdiomas, AssetFolderComesFromTheEnvironmentWhenSet) {
  const char* antes = std::getenv("PUNTOS_ASSETS_DIR");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards that pointer
  // serves only as a flag, so a variable that was set but empty is restored as empty, not unset.
  const std::string guardado = antes ? antes : "";
  setenv("PUNTOS_ASSETS_DIR", kAssets.c_str(), 1);
  EXPECT_EQ(CarpetaAssets(), kAssets);
  if (antes) {
    setenv("PUNTOS_ASSETS_DIR", guardado.c_str(), 1);
  } else {
    unsetenv("PUNTOS_ASSETS_DIR");
  }
}

TEST(RecursoIdiomas, UnreadableFileIsLoggedOnce) {
  Logger log;
  LogCapture capture(log);
  EXPECT_FALSE(LeerRecursoIdiomas(kAssets / "no-such-folder", log).has_value());
  EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace puntos
