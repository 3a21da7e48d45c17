/*
 * Checks the language component inside an engine: how it chooses a language when created, how the
 * two forms of the click handler change it, and what reaches the preference store and the log.
 * Lookups are static and take an engine, because the current code and the loaded entries belong to
 * the engine and not to a component. Creating a component detects the language and loads at once,
 * so a test must set the device locale or the stored choice before that. The fixture starts with
 * no device language, which makes Spanish the default.
 */
#include "Tavix/idioma/idiomaV2.h"

#include <gtest/gtest.h>

#include "IdiomaFixture.h"
#include "platform/data/PreferenceStore.h"

namespace puntos::testing {
namespace {

using idiomaV2Test = IdiomaTest;

// One detection case: what is stored, what the device says and which codes are offered, with the
// code that must come out.
struct CasoDeteccion {
  const char* guardado;  // "idiomaV2" in the store, or null
  const char* lang;      // the device's LANG
  std::vector<std::string> disponibles;
  const char* esperado;
};

class Deteccion : public IdiomaTest, public ::testing::WithParamInterface<CasoDeteccion> {};

TEST_P(Deteccion, StoredChoiceFirstThenDeviceLanguageAmongTheAvailable) {
  const CasoDeteccion& c = GetParam();
  // This replaces the fixture's empty locale for the length of the test body and must come before
  // the component is created, since detection runs during creation.
  LocaleEnv device(nullptr, nullptr, c.lang);
  if (c.guardado) engine.preferences().SetString(idiomaV2::kClave, c.guardado);
  CrearIdioma(kRecursoPrueba, c.disponibles);
  EXPECT_EQ(Actual(), c.esperado);
  // Detection never stores anything.
  EXPECT_EQ(engine.preferences().GetString(idiomaV2::kClave, "(none)"), c.guardado ? c.guardado : "(none)");
}

const std::vector<std::string> kTodos{"ES", "EN", "AR", "IT", "DE", "FR", "ID", "PT"};

// The list of available codes limits the device language but not the stored choice: de_DE with
// only ES and EN offered gives ES, while a stored FR stays FR even when only ES is offered. The
// region plays no part, so pt_BR gives PT.
INSTANTIATE_TEST_SUITE_P(Casos, Deteccion,
                         ::testing::Values(CasoDeteccion{nullptr, "de_DE.UTF-8", kTodos, "DE"},
                                           CasoDeteccion{nullptr, "ar_SA.UTF-8", kTodos, "AR"},
                                           CasoDeteccion{nullptr, "id_ID.UTF-8", kTodos, "ID"},
                                           CasoDeteccion{nullptr, "pt_BR.UTF-8", kTodos, "PT"},
                                           // Dutch has no code: the language stays Spanish.
                                           CasoDeteccion{nullptr, "nl_NL.UTF-8", kTodos, "ES"},
                                           // German is not among the available codes.
                                           CasoDeteccion{nullptr, "de_DE.UTF-8", {"ES", "EN"}, "ES"},
                                           CasoDeteccion{nullptr, nullptr, kTodos, "ES"},
                                           // The stored choice wins over the device.
                                           CasoDeteccion{"FR", "de_DE.UTF-8", kTodos, "FR"},
                                           CasoDeteccion{"FR", nullptr, {"ES"}, "FR"},
                                           // An empty stored choice counts as none.
                                           CasoDeteccion{"", "it_IT.UTF-8", kTodos, "IT"}));

TEST_F(idiomaV2Test, CreatedComponentLoadsTheCurrentLanguage) {
  LocaleEnv device(nullptr, nullptr, "en_US.UTF-8");
  CrearIdioma();
  EXPECT_EQ(Texto("victoria"), "Victory");
  EXPECT_EQ(Texto("VICTORIA"), "Victory");
  EXPECT_EQ(Texto("derrota"), "derrota total");  // EN lacks it: the default language's text
  EXPECT_EQ(Texto("nada"), "[EN]nada");
  // The gap is reported once, by the load. The lookups above add no line, not even the one for an
  // unknown id.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Count("idiomas.xml: the EN block lacks 1 text (DERROTA), shown in ES"), 1);
}

// A block that lacks texts, or a whole language block missing, falls back
// text by text to Spanish with one line naming the file; a resource without
// the Spanish block says so.
TEST_F(idiomaV2Test, IncompleteResourcesFallBackToSpanishWithOneLineNamingTheFile) {
  // Fallback goes towards Spanish and not the other way: with ES current and only an EN block, the
  // id a is missing although English has it. The last row logs nothing, because the text that EN
  // lacks does not matter while ES is current.
  const struct {
    const char* codigo;
    const char* recurso;
    std::vector<std::pair<const char*, const char*>> textos;
    const char* linea;  // the one log line, or "" for none
  } casos[] = {
      {"DE",
       kRecursoPrueba,
       {{"victoria", "Sieg"}, {"derrota", "derrota total"}},
       "the DE block lacks 1 text (DERROTA)"},
      {"EN", R"(<r><ES><texto id="a">A</texto></ES></r>)", {{"a", "A"}, {"b", "[EN]b"}}, "has no EN block"},
      {"EN", R"(<r><EN><texto id="a">Ay</texto></EN></r>)", {{"a", "Ay"}, {"b", "[EN]b"}}, "has no ES block"},
      {"ES", R"(<r><EN><texto id="a">Ay</texto></EN></r>)", {{"a", "[ES]a"}}, "has no ES block"},
      {"ES", kRecursoPrueba, {{"derrota", "derrota total"}}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " " + c.recurso);
    // Each row gets its own engine and log, so neither entries nor log lines from an earlier row
    // can reach its checks.
    Engine motor;
    LogCapture lineas(motor.logger());
    // The stored code decides the language of the row, so it has to be in place before the
    // component is created.
    motor.preferences().SetString(idiomaV2::kClave, c.codigo);
    motor.scene().CreateObject("i").AddComponent<idiomaV2>(c.recurso, std::vector<std::string>{"ES", "EN", "DE"},
                                                           "/datos/idiomas.xml");
    for (const auto& [id, texto] : c.textos) EXPECT_EQ(idiomaV2::textoTraducido(motor, id), texto) << id;
    if (*c.linea == 0) {
      EXPECT_TRUE(lineas.Lines().empty());
    } else {
      ASSERT_EQ(lineas.Lines().size(), 1u);
      EXPECT_EQ(lineas.Count("/datos/idiomas.xml"), 1);
      EXPECT_EQ(lineas.Count(c.linea), 1);
    }
  }
}

// The lookup works on the engine's state, which exists without a component and starts with the
// code ES and no entries.
TEST_F(idiomaV2Test, LookupBeforeAnyComponentGivesTheMissingForm) { EXPECT_EQ(Texto("victoria"), "[ES]victoria"); }

TEST_F(idiomaV2Test, ToggleSwitchesSpanishAndEnglishAndStoresWithoutReloading) {
  idiomaV2& idioma = CrearIdioma();
  ASSERT_EQ(Texto("saludo"), "hola mundo");
  // The form without an argument changes the code and the store but leaves the entries alone,
  // unlike the form that takes a code.
  idioma.onClickCambiarIdioma();
  EXPECT_EQ(Actual(), "EN");
  EXPECT_EQ(engine.preferences().GetString(idiomaV2::kClave), "EN");
  // Still the Spanish entries; the missing form already shows the new code.
  EXPECT_EQ(Texto("saludo"), "hola mundo");
  EXPECT_EQ(Texto("nada"), "[EN]nada");
  EXPECT_EQ(Texto("derrota"), "derrota total");
  idioma.onClickCambiarIdioma();
  EXPECT_EQ(Actual(), "ES");
  // A new component picks the stored choice and reloads.
  engine.preferences().SetString(idiomaV2::kClave, "EN");
  // Creation is what reloads: the second component reads the stored EN and replaces the entries
  // that both share through the engine.
  CrearIdioma();
  EXPECT_EQ(Texto("saludo"), "hello world");
}

// Only ES toggles to EN; from another code the toggle returns to ES. The stored FR becomes current
// here although the component does not offer it.
TEST_F(idiomaV2Test, ToggleFromAnyOtherLanguageGoesToSpanish) {
  engine.preferences().SetString(idiomaV2::kClave, "FR");
  idiomaV2& idioma = CrearIdioma();
  idioma.onClickCambiarIdioma();
  EXPECT_EQ(Actual(), "ES");
  EXPECT_EQ(engine.preferences().GetString(idiomaV2::kClave), "ES");
}

TEST_F(idiomaV2Test, ChoosingAnAvailableCodeStoresAndReloads) {
  idiomaV2& idioma = CrearIdioma();
  // Choosing a code explicitly reloads at once, so the German text shows without a new component.
  idioma.onClickCambiarIdioma("DE");
  EXPECT_EQ(Actual(), "DE");
  EXPECT_EQ(engine.preferences().GetString(idiomaV2::kClave), "DE");
  EXPECT_EQ(Texto("victoria"), "Sieg");
}

TEST_F(idiomaV2Test, ChoosingACodeThatIsNotAvailableChangesNothing) {
  idiomaV2& idioma = CrearIdioma();
  // Codes are compared exactly, so lower case or a trailing blank is enough for a refusal. A
  // refused code must leave the store without a key too, or the next component would take it as
  // the player's choice.
  for (const char* codigo : {"XX", "de", "", "EN "}) {
    idioma.onClickCambiarIdioma(std::string(codigo));
    EXPECT_EQ(Actual(), "ES") << codigo;
    EXPECT_FALSE(engine.preferences().HasKey(idiomaV2::kClave)) << codigo;
    EXPECT_EQ(Texto("victoria"), "¡Victoria");
  }
}

TEST_F(idiomaV2Test, MalformedResourceGivesMissingTextsAndOneLogLine) {
  LocaleEnv device(nullptr, nullptr, "en_US.UTF-8");
  idiomaV2& idioma = CrearIdioma("<idiomas><EN><texto id=\"victoria\">Victory</texto></EN>");
  EXPECT_EQ(idioma.xmlDoc, nullptr);
  EXPECT_EQ(Texto("victoria"), "[EN]victoria");
  EXPECT_EQ(Texto("derrota"), "[EN]derrota");
  // A resource that cannot be parsed gives just this line; no report of missing blocks or texts
  // follows it.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Count("not well-formed"), 1);
}

TEST_F(idiomaV2Test, MalformedResourceReplacesAnEarlierGoodOne) {
  CrearIdioma();
  ASSERT_EQ(Texto("victoria"), "¡Victoria");
  // The failed load clears the entries shared through the engine, although the first component,
  // which loaded them, still exists.
  CrearIdioma("<<<");
  EXPECT_EQ(Texto("victoria"), "[ES]victoria");
}

TEST_F(idiomaV2Test, StateOutlivesTheComponentAndTheScene) {
  engine.RegisterScene("otra", [](Scene&) {});
  idiomaV2& idioma = CrearIdioma();
  idioma.onClickCambiarIdioma("DE");
  ASSERT_TRUE(engine.LoadScene("otra"));
  engine.Advance(0.1);
  // With no component left in the scene, the answers below can only come from the engine's state.
  EXPECT_EQ(engine.scene().FindComponent<idiomaV2>(true), nullptr);
  EXPECT_EQ(Actual(), "DE");
  EXPECT_EQ(Texto("victoria"), "Sieg");
}

TEST_F(idiomaV2Test, EachEngineHasItsOwnLanguage) {
  CrearIdioma().onClickCambiarIdioma("DE");
  {
    // This engine lives alongside the fixture's one, so a state shared by the whole process would
    // show DE here instead of ES.
    Engine otro;
    EXPECT_EQ(idiomaV2::idiomaActual(otro), "ES");
    EXPECT_EQ(idiomaV2::textoTraducido(otro, "victoria"), "[ES]victoria");
    otro.scene()
        .CreateObject("i")
        .AddComponent<idiomaV2>(kRecursoPrueba, std::vector<std::string>{"ES", "EN"})
        .onClickCambiarIdioma("EN");
    EXPECT_EQ(idiomaV2::textoTraducido(otro, "victoria"), "Victory");
  }
  EXPECT_EQ(Actual(), "DE");
  EXPECT_EQ(Texto("victoria"), "Sieg");
  // A later engine starts fresh even where an old one lived.
  for (int i = 0; i < 3; ++i) {
    // These engines may take the same stack space as the one destroyed above, which had English
    // loaded. State kept by address and not removed with its engine would answer Victory here.
    Engine nuevo;
    EXPECT_EQ(idiomaV2::textoTraducido(nuevo, "victoria"), "[ES]victoria");
  }
}

TEST_F(idiomaV2Test, TemplateCopyChoosesAgain) {
  idiomaV2& plantilla = CrearIdioma();
  plantilla.onClickCambiarIdioma();  // stores "EN", loaded list still Spanish
  ASSERT_EQ(Texto("victoria"), "¡Victoria");
  // The copy runs its own detection and load, so it picks up the EN that the toggle stored and
  // replaces the Spanish entries.
  engine.scene().Instantiate(plantilla.owner());
  EXPECT_EQ(Texto("victoria"), "Victory");
}

}  // namespace
}  // namespace puntos::testing
