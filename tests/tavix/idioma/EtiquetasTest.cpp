// The translated labels textoIdiomaV2, textoIdiomaV3 and textMeshProIdiomaV3.

#include <gtest/gtest.h>

#include "IdiomaFixture.h"
#include "Tavix/idioma/textMeshProIdiomaV3.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/idioma/textoIdiomaV3.h"
#include "platform/ui/Text.h"

namespace puntos::testing {
namespace {

// The texts hold the hard cases for changing case: a leading "¡", a word already in capitals and
// the letter ß. No language has an id "falta", so that one yields the form for a missing text.
constexpr const char* kRecursoEtiquetas = R"(<idiomas>
  <ES><texto id="nuevo">¡nuevo récord de la CPU!</texto><texto id="victoria">victoria</texto></ES>
  <EN><texto id="nuevo">new record for the CPU!</texto><texto id="victoria">victory</texto></EN>
  <DE><texto id="nuevo">größe straße</texto><texto id="victoria">sieg</texto></DE>
</idiomas>)";

class EtiquetasTest : public IdiomaTest {
 protected:
  EtiquetasTest() { idioma = &CrearIdioma(kRecursoEtiquetas); }

  // An object with a text label and the label component T on it.
  template <class T, class... A>
  std::pair<Text*, T*> EtiquetaEn(SceneObject* parent, A&&... args) {
    // Nothing is looked up yet: the label component gets its arguments now and writes its text in
    // the first frame. That gap lets tests set its flags first. The scene owns both components, so
    // the returned pointers last as long as the object.
    SceneObject& o = engine.scene().CreateObject("etiqueta", parent);
    Text& text = o.AddComponent<Text>("antes");
    T& label = o.AddComponent<T>(std::forward<A>(args)...);
    return {&text, &label};
  }
  template <class T, class... A>
  std::pair<Text*, T*> Etiqueta(A&&... args) {
    return EtiquetaEn<T>(nullptr, std::forward<A>(args)...);
  }

  idiomaV2* idioma = nullptr;
};

using Modo2 = textoIdiomaV2::modoMuestraTexto;
using Modo3 = textoIdiomaV3::modoMuestraTexto;

// The mode is a plain number, cast to the mode type of each class, so that one row can drive both.
// Mode 2 gives title case in textoIdiomaV3 and leaves the text of textoIdiomaV2 unchanged.
struct CasoModo {
  const char* idioma;
  int modo;
  const char* v2;
  const char* v3;
};

class ModosDeTexto : public EtiquetasTest, public ::testing::WithParamInterface<CasoModo> {};

// textoIdiomaV2 only upper-cases; textoIdiomaV3 also title-cases, keeping
// words in capitals.
TEST_P(ModosDeTexto, BothLabelClassesApplyTheirCaseModes) {
  const CasoModo& c = GetParam();
  // The language changes before the labels exist, so their first frame already reads the new
  // texts.
  idioma->onClickCambiarIdioma(std::string(c.idioma));
  auto [text2, label2] = Etiqueta<textoIdiomaV2>("nuevo", static_cast<Modo2>(c.modo));
  auto [text3, label3] = Etiqueta<textoIdiomaV3>("nuevo", static_cast<Modo3>(c.modo));
  engine.Advance(1.0 / 60);
  EXPECT_EQ(text2->text, c.v2);
  EXPECT_EQ(text3->text, c.v3);
}

INSTANTIATE_TEST_SUITE_P(Casos, ModosDeTexto,
                         ::testing::Values(CasoModo{"ES", 0, "¡nuevo récord de la CPU!", "¡nuevo récord de la CPU!"},
                                           CasoModo{"ES", 1, "¡NUEVO RÉCORD DE LA CPU!", "¡NUEVO RÉCORD DE LA CPU!"},
                                           CasoModo{"ES", 2, "¡nuevo récord de la CPU!", "¡Nuevo Récord De La CPU!"},
                                           CasoModo{"EN", 2, "new record for the CPU!", "New Record For The CPU!"},
                                           CasoModo{"DE", 1, "GRÖSSE STRASSE", "GRÖSSE STRASSE"},
                                           CasoModo{"DE", 2, "größe straße", "Größe Straße"}));

// Both labels ask for capitals and one also for a colon, yet the id appears exactly as given:
// noTraducir overrides the lookup, the case mode and the colon.
TEST_F(EtiquetasTest, NoTraducirShowsTheTextAsWrittenWithoutColon) {
  auto [text3, label3] = Etiqueta<textoIdiomaV3>("victoria", Modo3::todoMayusculas);
  label3->noTraducir = true;
  label3->agregar2Puntos = true;
  auto [text2, label2] = Etiqueta<textoIdiomaV2>("victoria", Modo2::todoMayusculas);
  label2->noTraducir = true;
  engine.Advance(1.0 / 60);
  EXPECT_EQ(text3->text, "victoria");
  EXPECT_EQ(text2->text, "victoria");
}

TEST_F(EtiquetasTest, ColonIsAppendedAfterTheCaseChange) {
  // No mode is given, and the result shows that textoIdiomaV3 uses title case by default.
  auto [text, label] = Etiqueta<textoIdiomaV3>("victoria");
  label->agregar2Puntos = true;
  engine.Advance(1.0 / 60);
  EXPECT_EQ(text->text, "Victoria:");
  // Takes effect at once, without a frame. The id has no entry, so it becomes "[ES]falta", then
  // "[ES]Falta" by the case change, and the colon comes last.
  label->setTextoID("falta");
  EXPECT_EQ(text->text, "[ES]Falta:");  // the missing form is cased like any text
}

// The object has no text component. Starting, setting a text and previewing must all cope with the
// empty reference, and they log nothing.
TEST_F(EtiquetasTest, MissingLabelDoesNothing) {
  SceneObject& o = engine.scene().CreateObject("sin texto");
  auto& v2 = o.AddComponent<textoIdiomaV2>("victoria");
  auto& v3 = o.AddComponent<textoIdiomaV3>("victoria");
  engine.Advance(1.0 / 60);
  v2.setTextoLiteral("x");
  v3.setTextoID("y");
  v3.actualizarTextoEditor();
  EXPECT_FALSE(v2.texto);
  EXPECT_FALSE(v3.texto);
  EXPECT_TRUE(capture.Lines().empty());
}

// After a change of language: a real-time textoIdiomaV2 follows by itself in
// the next frame; the others keep their text until they are refreshed (the
// panels do that when shown, with the message "actualizarTexto").
TEST_F(EtiquetasTest, LabelsFollowALanguageChangeAsTheyRefresh) {
  SceneObject& panel = engine.scene().CreateObject("panel");
  auto [vivo, labelVivo] = EtiquetaEn<textoIdiomaV2>(&panel, "victoria");
  labelVivo->actualizarEnTiempoReal = true;
  auto [quieto, labelQuieto] = EtiquetaEn<textoIdiomaV2>(&panel, "victoria");
  auto [v3, labelV3] = EtiquetaEn<textoIdiomaV3>(&panel, "victoria", Modo3::sinCambios);
  // This frame starts all three labels in Spanish, so the differences below come only from the
  // change of language.
  engine.Advance(1.0 / 60);
  ASSERT_EQ(vivo->text, "victoria");

  idioma->onClickCambiarIdioma("EN");
  engine.Advance(1.0 / 60);
  EXPECT_EQ(vivo->text, "victory");
  EXPECT_EQ(quieto->text, "victoria");
  EXPECT_EQ(v3->text, "victoria");

  // The message is sent to the parent and passed on to its children, which refreshes the two
  // labels that had kept the Spanish text.
  panel.BroadcastMessage("actualizarTexto");
  EXPECT_EQ(quieto->text, "victory");
  EXPECT_EQ(v3->text, "victory");

  // The toggle does not reload: real-time labels keep the loaded English.
  idioma->onClickCambiarIdioma();
  engine.Advance(1.0 / 60);
  EXPECT_EQ(vivo->text, "victory");
}

TEST_F(EtiquetasTest, ChildrenGetTheSameTextWhenAsked) {
  SceneObject& raiz = engine.scene().CreateObject("raiz");
  Text& propio = raiz.AddComponent<Text>();
  Text& hijo = engine.scene().CreateObject("hijo", &raiz).AddComponent<Text>("hijo");
  SceneObject& apagado = engine.scene().CreateObject("apagado", &raiz);
  Text& hijoApagado = apagado.AddComponent<Text>("apagado");
  // The switched-off child must get the text as well, so that it is right when it is turned on
  // later.
  apagado.SetActive(false);
  auto& label = raiz.AddComponent<textoIdiomaV2>("victoria", Modo2::todoMayusculas);
  label.modificarTextoInChildren = true;
  engine.Advance(1.0 / 60);
  EXPECT_EQ(propio.text, "VICTORIA");
  EXPECT_EQ(hijo.text, "VICTORIA");
  EXPECT_EQ(hijoApagado.text, "VICTORIA");

  // Turning the flag off does not restore the children. They keep the last text they were given,
  // while new ids reach only the label's own object.
  label.modificarTextoInChildren = false;
  label.setTextoID("nuevo");
  EXPECT_EQ(propio.text, "¡NUEVO RÉCORD DE LA CPU!");
  EXPECT_EQ(hijo.text, "VICTORIA");
}

TEST_F(EtiquetasTest, SetTextoLiteralBeforeStartLooksTheLabelUpAndStillTranslates) {
  auto [text2, label2] = Etiqueta<textoIdiomaV2>("");
  auto [text3, label3] = Etiqueta<textoIdiomaV3>("", Modo3::sinCambios);
  // No frame has passed, so the labels have not started and must find their text component during
  // this call. The text given is still treated as an id: "victoria" has an entry, whereas "texto
  // libre" has none and gets the bracketed language code.
  label2->setTextoLiteral("victoria");
  label3->setTextoLiteral("texto libre");
  EXPECT_EQ(text2->text, "victoria");
  EXPECT_EQ(text3->text, "[ES]texto libre");
  // With this set, the same call shows the text unchanged.
  label3->noTraducir = true;
  label3->setTextoLiteral("texto libre");
  EXPECT_EQ(text3->text, "texto libre");
}

// The preview works before the label has started and shows the id itself, neither translated nor
// put into title case. The colon goes inside the braces.
TEST_F(EtiquetasTest, EditorPreviewShowsTheIdInBraces) {
  auto [text, label] = Etiqueta<textoIdiomaV3>("victoria");
  label->actualizarTextoEditor();
  EXPECT_EQ(text->text, "{victoria}");
  label->agregar2Puntos = true;
  label->actualizarTextoEditor();
  EXPECT_EQ(text->text, "{victoria:}");
}

TEST_F(EtiquetasTest, V3DoesNothingEveryFrame) {
  auto [text, label] = Etiqueta<textoIdiomaV3>("victoria");
  engine.Advance(1.0 / 60);
  // Text written from outside must survive half a second of frames, unlike with a textoIdiomaV2
  // that refreshes in real time.
  text->text = "cambiado";
  engine.Advance(0.5);
  EXPECT_EQ(text->text, "cambiado");
}

TEST_F(EtiquetasTest, TextMeshLabelIsFoundWhenItStarts) {
  SceneObject& o = engine.scene().CreateObject("3d");
  TextMesh& mesh = o.AddComponent<TextMesh>();
  auto& label = o.AddComponent<textMeshProIdiomaV3>();
  // Adding the component does not search for the mesh; the reference stays empty until the first
  // frame, so code that runs earlier must not rely on it.
  EXPECT_FALSE(label.text);
  engine.Advance(1.0 / 60);
  EXPECT_EQ(label.text.Get(), &mesh);
}

}  // namespace
}  // namespace puntos::testing
