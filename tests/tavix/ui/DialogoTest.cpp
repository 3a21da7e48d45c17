// The yes/no dialog Dialogo and its view UiDialogo, answered through presses
// on the view's buttons.

#include "Tavix/ui/Dialogo.h"
#include "Tavix/ui/UiDialogo.h"
#include "tests/tavix/ui/PanelFixture.h"

namespace puntos::testing {
namespace {

// Drives a Dialogo through its UiDialogo view. A question writes the texts and opens the view's
// panel; a tap on a button sends RespuestaDialogo to the owner or, without one, to the dialog's
// own object, and the panel closes. Recorders on the owner, the dialog and the panel note which
// object received what. Time has to pass between question and tap, because the panel takes no
// touches while it is still opening.
class DialogoTest : public PanelTest {
 protected:
  DialogoTest() {
    // The members declared below exist before this body runs, so it can wire them together. The
    // step comes last, so the components start with their references in place.
    vista.tituloText = titulo;
    vista.tituloDescripcion = descripcion;
    vista.SiButton = si;
    vista.NoButton = no;
    dialogo.dialogoMenu = vista;
    engine.Step();
  }

  // The search result is dereferenced unchecked, so the button needs a label below it, as
  // MakeButton gives it.
  Text& Caption(Button& b) { return *b.owner().GetComponentInChildren<Text>(true); }
  // Lets the view's panel finish opening and take touches.
  void WaitOpen() { Seconds(0.5); }
  // Asks, presses a button, and lets the panel close.
  void Answer(Button& b) {
    WaitOpen();
    // A failed ASSERT returns from this helper only: the tap is skipped, but the calling test goes
    // on.
    ASSERT_TRUE(view.group.interactable) << "the view did not open";
    Tap(Centre(b));
  }

  // Members are built in the order they are declared, so the panel has to come before the view
  // component, texts and buttons placed on it. It opens in 0.1 s, well within the 0.5 s of
  // WaitOpen.
  Panel view = MakePanel("vista", canvas, 0.1);
  UiDialogo& vista = view.object.AddComponent<UiDialogo>();
  Text& titulo = Element("titulo", view.object, At({0, 0, 540, 60})).AddComponent<Text>();
  Text& descripcion = Element("descripcion", view.object, At({0, 60, 540, 60})).AddComponent<Text>();
  Button& si = MakeButton("si", view.object, {40, 400, 200, 80});
  Button& no = MakeButton("no", view.object, {300, 400, 200, 80});

  SceneObject& dialogoObject = scene().CreateObject("dialogo");
  Dialogo& dialogo = dialogoObject.AddComponent<Dialogo>();
  // Shares the object with the dialog, so it hears the answers that go to the dialog itself.
  Respuestas& delDialogo = dialogoObject.AddComponent<Respuestas>();
  SceneObject& duenioObject = scene().CreateObject("duenio");
  Respuestas& delDuenio = duenioObject.AddComponent<Respuestas>();
};

using Events = std::vector<std::string>;

TEST_F(DialogoTest, TheAnswerReachesTheOwnerOrElseTheDialogItself) {
  const struct {
    const char* label;
    bool withOwner;
    bool yes;
    Events owner, self;
  } cases[] = {
      {"owner, yes", true, true, {"RespuestaDialogo(true)"}, {}},
      {"owner, no", true, false, {"RespuestaDialogo(false)"}, {}},
      {"no owner, yes", false, true, {}, {"RespuestaDialogo(true)"}},
      {"no owner, no", false, false, {}, {"RespuestaDialogo(false)"}},
  };
  for (const auto& c : cases) {
    // The same recorders serve all four cases, so each case starts with them empty; otherwise the
    // exact comparisons below would also see earlier answers.
    delDialogo.events.clear();
    delDuenio.events.clear();
    view.respuestas.events.clear();
    dialogo.mostrarDialogo(c.withOwner ? &duenioObject : nullptr, "Salir", "¿Salir del juego?", "Salir", "Quedarse");
    EXPECT_TRUE(view.panel.isOpen) << c.label;
    Answer(c.yes ? si : no);
    EXPECT_EQ(delDuenio.events, c.owner) << c.label;
    EXPECT_EQ(delDialogo.events, c.self) << c.label;
    // The view opened for the question and closed with the answer.
    EXPECT_EQ(view.respuestas.events, (Events{"show", "hide"})) << c.label;
    EXPECT_FALSE(view.panel.isOpen) << c.label;
  }
}

TEST_F(DialogoTest, EveryQuestionWritesAllFourTextsAndReplacesTheOwner) {
  dialogo.mostrarDialogo(&duenioObject, "Salir", "¿Salir del juego?", "Salir", "Quedarse");
  EXPECT_EQ(titulo.text, "Salir");
  EXPECT_EQ(descripcion.text, "¿Salir del juego?");
  EXPECT_EQ(Caption(si).text, "Salir");
  EXPECT_EQ(Caption(no).text, "Quedarse");

  // The two-text form: no owner, and the captions "Si" and "No" again.
  dialogo.mostrarDialogo("Online", "¿Jugar otra vez?");
  EXPECT_EQ(titulo.text, "Online");
  EXPECT_EQ(descripcion.text, "¿Jugar otra vez?");
  EXPECT_EQ(Caption(si).text, "Si");
  EXPECT_EQ(Caption(no).text, "No");
  // The owner given to the first question is gone, not merely unused: the two-text form resets it,
  // so the answer below lands on the dialog.
  EXPECT_FALSE(dialogo.duenio);
  Answer(si);
  EXPECT_TRUE(delDuenio.events.empty());
  EXPECT_EQ(delDialogo.events, Events{"RespuestaDialogo(true)"});

  // Without arguments the dialog supplies its own title and description, and the captions are the
  // same as in the two-text form.
  dialogo.mostrarDialogo();
  EXPECT_EQ(titulo.text, "Prueba dialogo");
  EXPECT_EQ(descripcion.text, "Esta seguro");
  EXPECT_EQ(Caption(si).text, "Si");
  EXPECT_EQ(Caption(no).text, "No");
}

TEST_F(DialogoTest, TheOwnerStaysAfterTheAnswerUntilTheNextQuestion) {
  dialogo.mostrarDialogo(&duenioObject, "t", "d", "s", "n");
  Answer(si);
  // The answer method is called directly, with no new question and the view already closed. The
  // owner still hears it, since answering does not clear the reference.
  dialogo.respuestaDialogoNo();
  EXPECT_EQ(delDuenio.events, (Events{"RespuestaDialogo(true)", "RespuestaDialogo(false)"}));

  // An owner destroyed meanwhile counts as none.
  scene().Destroy(duenioObject);
  engine.Step();
  dialogo.respuestaDialogoSi();
  // The first two answers went to the owner, so the dialog's recorder holds just this last one.
  EXPECT_EQ(delDialogo.events, Events{"RespuestaDialogo(true)"});
}

TEST_F(DialogoTest, WithoutAViewNothingIsShownAndTheOwnerIsKept) {
  dialogo.mostrarDialogo(&duenioObject, "t", "d", "s", "n");
  dialogo.dialogoMenu = nullptr;
  // Emptied so that a write to the old view would show up; the first question left "t" here.
  titulo.text = "";
  capture.Clear();
  dialogo.mostrarDialogo(nullptr, "otra", "pregunta", "Si", "No");
  EXPECT_TRUE(capture.Contains("dialogoMenu No encontrado -Arrastre UiDialogo en el editor"));
  EXPECT_EQ(titulo.text, "");
  // The refused question passed a null owner, yet the earlier one is kept. Without a view the call
  // must end before it replaces the owner.
  EXPECT_EQ(dialogo.duenio.Get(), &duenioObject);
}

TEST_F(DialogoTest, ButtonsOfADestroyedDialogDoNothing) {
  dialogo.mostrarDialogo(&duenioObject, "t", "d", "s", "n");
  WaitOpen();
  scene().Destroy(dialogoObject);
  engine.Step();
  // The view is a separate object and is still open with its dialog gone, so the button can still
  // be tapped. The tap must not call into the destroyed dialog: nobody is answered and the panel
  // is not closed.
  Tap(Centre(si));
  EXPECT_TRUE(delDuenio.events.empty());
  EXPECT_TRUE(view.panel.isOpen);
}

TEST_F(DialogoTest, TheViewSkipsMissingLabelsAndButtons) {
  // None of this view's texts or buttons is set, so every setter has to cope with an empty
  // reference.
  UiDialogo& vacia = scene().CreateObject("vacia").AddComponent<UiDialogo>();
  vacia.setTitulo("t");
  vacia.setDescripcion("d");
  vacia.setTextoSiButton("s");
  vacia.setTextoNoButton("n");
  vacia.onClickSiButton([] {});
  vacia.onClickNoButton([] {});
  // A button without any label below it: the caption is skipped, the listener is not.
  Button& sinTexto = Box("sinTexto", canvas, {0, 800, 10, 10}).AddComponent<Button>();
  vacia.SiButton = sinTexto;
  vacia.setTextoSiButton("s");
  int pulsado = 0;
  vacia.onClickSiButton([&pulsado] { ++pulsado; });
  EXPECT_EQ(sinTexto.owner().GetComponentInChildren<Text>(true), nullptr);
  EXPECT_EQ(sinTexto.onClick.listenerCount(), 1u);
  sinTexto.onClick.Invoke();
  EXPECT_EQ(pulsado, 1);
  // Missing parts are skipped silently: the log stays empty, unlike the dialog without a view,
  // which logs a message.
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace puntos::testing
