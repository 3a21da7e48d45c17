// The animated panel menu and the simple panel menuV2.

#include <cmath>

#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/ui/menu.h"
#include "Tavix/ui/menuV2.h"
#include "tests/tavix/ui/PanelFixture.h"

namespace puntos::testing {
namespace {

// Checks two kinds of panel. menu keeps the wanted state in isOpen, pushes it to its animator at a
// poll every 0.05 s, and lets its canvas group take touches once the animator rests in "Open";
// menuV2 opens and closes by switching its object active or inactive. The tests walk time in
// frames of 0.01 s, which separates what happens within a call from what waits for the next poll.
// Both panels handle showMenu and hideMenu, but menu alone replies with "show" and "hide".
class MenuTest : public PanelTest {
 protected:
  MenuTest() {
    button.onClick.AddListener([this] { ++clicks; });
    engine.Step();  // time 0: the panel starts and polls once
  }

  // This and TakesNoTouches are not opposites: a group with just one of its two flags set
  // satisfies neither, so a half-switched group fails either check.
  bool TakesTouches() const { return p.group.interactable && p.group.blocksRaycasts; }
  bool TakesNoTouches() const { return !p.group.interactable && !p.group.blocksRaycasts; }
  // Gives the clicks caused by this tap alone, 0 when it is blocked and 1 when it is taken, so
  // earlier taps do not matter.
  int TapButton() {
    const int before = clicks;
    Tap(Centre(button));
    return clicks - before;
  }

  Panel p = MakePanel("panel", canvas);
  Button& button = MakeButton("boton", p.object, {100, 100, 200, 80});
  int clicks = 0;
};

TEST_F(MenuTest, OpeningTakesTouchesFromThePollAfterTheAnimatorRestsInOpen) {
  EXPECT_TRUE(p.animator.IsInState("Closed"));
  EXPECT_TRUE(TakesNoTouches());

  p.object.SendMessage("showMenu");
  EXPECT_TRUE(p.panel.isOpen);
  EXPECT_TRUE(p.animator.GetBool("isOpen"));
  EXPECT_EQ(p.respuestas.events, std::vector<std::string>{"show"});
  EXPECT_TRUE(TakesNoTouches()) << "the animator has not reached Open yet";

  // Walk frame by frame: the first frame in Open, and the first that takes
  // touches.
  double reachedOpen = -1, tookTouches = -1;
  // The limit of 1 s ends the loop for a panel that never takes touches; the checks after it then
  // fail on the -1 left behind.
  while (engine.time() < 1 && tookTouches < 0) {
    Frames(1);
    // The state also reads "Open" while the closing transition runs, so resting there needs both
    // conditions.
    const bool open = p.animator.IsInState("Open") && !p.animator.IsInTransition();
    if (open && reachedOpen < 0) {
      reachedOpen = engine.time();
      if (!TakesTouches()) {
        EXPECT_EQ(TapButton(), 0) << "open, but before the next poll";
      }
    }
    if (TakesTouches()) tookTouches = engine.time();
    if (reachedOpen < 0) {
      EXPECT_TRUE(TakesNoTouches()) << "opening at " << engine.time();
    }
  }
  ASSERT_GT(reachedOpen, 0.23 - 1e-9);
  // The first poll (every 0.05 s from time 0) at or after reaching Open.
  const double poll = std::ceil(reachedOpen / menu::kPeriodo - 1e-6) * menu::kPeriodo;
  // For example, reaching "Open" at 0.23 s gives 0.23 / 0.05 = 4.6, rounded up to 5, so touches
  // are due at 0.25 s. The 1e-6 inside the rounding keeps a time a hair above a multiple from
  // being pushed to the following poll.
  EXPECT_NEAR(tookTouches, poll, 1e-6);
  EXPECT_GT(tookTouches, reachedOpen) << "the authored time puts Open between two polls";
  EXPECT_EQ(TapButton(), 1);
}

TEST_F(MenuTest, ClosingTakesNoTouchesAtOnceAndAnswersHide) {
  p.panel.showMenu();
  Seconds(1);
  ASSERT_TRUE(TakesTouches());
  p.respuestas.events.clear();

  p.object.SendMessage("hideMenu");
  EXPECT_FALSE(p.panel.isOpen);
  EXPECT_FALSE(p.animator.GetBool("isOpen"));
  EXPECT_TRUE(TakesNoTouches()) << "closing stops touches in the same call";
  EXPECT_EQ(p.respuestas.events, std::vector<std::string>{"hide"});
  EXPECT_EQ(TapButton(), 0);

  // Through the closing animation, whose state still reads "Open", and after.
  bool sawClosing = false;
  // 40 frames are 0.4 s, longer than the 0.23 s closing, so several polls fall both inside the
  // transition and after it. None of them may turn touches on again.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    sawClosing = sawClosing || (p.animator.IsInState("Open") && p.animator.IsInTransition());
    EXPECT_TRUE(TakesNoTouches()) << "at " << engine.time();
  }
  // Proves that the loop really passed through the closing transition, where a poll looking at the
  // state name alone would take the panel for open.
  EXPECT_TRUE(sawClosing);
  EXPECT_TRUE(p.animator.IsInState("Closed"));
}

TEST_F(MenuTest, ShowingAnOpenPanelAgainRefreshesTheTextsAndAnswersShowAgain) {
  SceneObject& etiqueta = Element("titulo", p.object, {});
  Text& texto = etiqueta.AddComponent<Text>("viejo");
  etiqueta.AddComponent<textoIdiomaV2>("victoria");
  SceneObject& oculta = Element("oculta", p.object, {});
  Text& textoOculto = oculta.AddComponent<Text>("viejo");
  oculta.AddComponent<textoIdiomaV2>("victoria");
  // Made inactive before the first showMenu, so neither of the two refreshes reaches it.
  oculta.SetActive(false);
  // The expected text comes from the translation lookup itself, so the test does not depend on the
  // wording or the language.
  const std::string traducido = idiomaV2::textoTraducido(engine, "victoria");

  p.panel.showMenu();
  Seconds(1);
  ASSERT_TRUE(TakesTouches());
  // The first showMenu has already translated this label; the stale text gives the second call
  // something to replace.
  texto.text = "viejo";

  p.object.SendMessage("showMenu");
  EXPECT_EQ(texto.text, traducido);
  EXPECT_EQ(textoOculto.text, "viejo") << "only active labels are refreshed";
  EXPECT_EQ(p.respuestas.events, (std::vector<std::string>{"show", "show"}));
  EXPECT_TRUE(p.animator.IsInState("Open"));
  EXPECT_TRUE(TakesTouches());

  // Closing leaves the texts as they are.
  texto.text = "viejo";
  p.panel.hideMenu();
  EXPECT_EQ(texto.text, "viejo");
}

TEST_F(MenuTest, TheWantedStateIsPushedAtEveryPoll) {
  // Setting the field opens the panel within one poll, without a message.
  p.panel.isOpen = true;
  // Polls are one period apart, so a single period is bound to contain one.
  Seconds(menu::kPeriodo);
  EXPECT_TRUE(p.animator.GetBool("isOpen"));
  Seconds(1);
  EXPECT_TRUE(TakesTouches());
  EXPECT_TRUE(p.respuestas.events.empty()) << "no show without showMenu";

  // IsOpen writes the animator's parameter, not the field: the next poll
  // puts the field's value back.
  p.panel.setIsOpen(false);
  // getIsOpen reads the animator's parameter, so it differs from the field until the next poll.
  EXPECT_FALSE(p.panel.getIsOpen());
  EXPECT_TRUE(p.panel.isOpen);
  Seconds(menu::kPeriodo);
  EXPECT_TRUE(p.panel.getIsOpen());
  // Closing takes 0.23 s and reads as "Open" until it ends, so the parameter being false for one
  // 0.05 s period is too short to reach "Closed".
  EXPECT_TRUE(p.animator.IsInState("Open"));
}

TEST_F(MenuTest, APanelAuthoredOpenOpensAtStartByItself) {
  // The last argument sets the field before the panel starts. No message is sent, so the polls
  // alone carry the value to the animator.
  Panel abierto = MakePanel("abierto", canvas, 0.1, true);
  Seconds(0.5);
  EXPECT_TRUE(abierto.animator.IsInState("Open"));
  EXPECT_TRUE(abierto.group.interactable && abierto.group.blocksRaycasts);
}

TEST_F(MenuTest, WithoutAnimatorThePollLeavesTheCanvasGroupAlone) {
  SceneObject& o = Element("sinAnimador", canvas, {});
  CanvasGroup& group = o.AddComponent<CanvasGroup>();
  // The two flags are given different values on purpose: a poll that set both on or both off would
  // change one of them.
  group.interactable = false;
  group.blocksRaycasts = true;
  menu& m = o.AddComponent<menu>();
  Respuestas& r = o.AddComponent<Respuestas>();
  Seconds(0.2);
  m.showMenu();
  Seconds(0.2);
  EXPECT_FALSE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
  EXPECT_FALSE(m.getIsOpen());
  m.setIsOpen(true);  // nothing to write to
  m.hideMenu();
  // Both replies are sent although there is no animator to move.
  EXPECT_EQ(r.events, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(MenuTest, PartsAddedAfterThePanelAreFoundWhenItStarts) {
  SceneObject& o = Element("tarde", canvas, {});
  // The panel is added before its group and animator, so a lookup made while adding it would find
  // neither; they have to be looked up when it starts.
  menu& m = o.AddComponent<menu>();
  CanvasGroup& group = o.AddComponent<CanvasGroup>();
  Animator& animator = o.AddComponent<Animator>();
  animator.AddBool("isOpen");
  animator.AddState("Closed");
  animator.AddState("Open");
  animator.AddTransition("Closed", "Open", {{"isOpen", true}}, 0);
  Seconds(0.1);
  EXPECT_FALSE(group.interactable);
  m.showMenu();
  Seconds(0.1);
  EXPECT_TRUE(group.interactable && group.blocksRaycasts);
}

TEST_F(MenuTest, QuitButton) {
  Button& salir = MakeButton("salir", p.object, {100, 300, 200, 80});
  salir.onClick.AddListener([this] { p.panel.OnClickCerrarJuego(); });
  p.panel.showMenu();
  // The button is part of the panel, so it cannot be tapped until the panel has opened and taken
  // touches.
  Seconds(1);
  EXPECT_FALSE(engine.quitRequested());
  Tap(Centre(salir));
  EXPECT_TRUE(engine.quitRequested());
}

// Both panels fill their anchors when they start unless told not to.
TEST_F(MenuTest, PanelsZeroTheirOffsetsUnlessNoMoverAlInicio) {
  // All four offsets differ from zero and from each other, so one left unset or swapped would be
  // noticed.
  const Vec2 min{10, 20}, max{-30, -40};
  for (bool animado : {true, false}) {
    for (bool noMover : {false, true}) {
      SceneObject& o = Element("p", canvas, {{0, 0}, {1, 1}, min, max});
      RectTransform& rect = *o.GetComponent<RectTransform>();
      if (animado) {
        o.AddComponent<menu>().noMoverAlInicio = noMover;
      } else {
        auto& v2 = o.AddComponent<menuV2>();
        v2.noMoverAlInicio = noMover;
        // A menuV2 left closed makes its object inactive when it starts; this one is kept open so
        // that its offsets are checked on an active panel.
        v2.isOpen = true;
      }
      EXPECT_EQ(rect.offsetMin, min) << "untouched until the panel starts";
      engine.Step();
      const Vec2 wantMin = noMover ? min : Vec2{0, 0};
      const Vec2 wantMax = noMover ? max : Vec2{0, 0};
      EXPECT_EQ(rect.offsetMin, wantMin) << "animated " << animado << ", noMover " << noMover;
      EXPECT_EQ(rect.offsetMax, wantMax) << "animated " << animado << ", noMover " << noMover;
    }
  }
}

class MenuV2Test : public PanelTest {
 protected:
  // isOpen is set before any frame runs because the panel applies it when it starts. The caller
  // has to step the engine before the object's active state follows the field.
  menuV2& MakeSimple(const std::string& name, bool isOpen) {
    SceneObject& o = Element(name, canvas, {});
    auto& v2 = o.AddComponent<menuV2>();
    v2.isOpen = isOpen;
    o.AddComponent<Respuestas>();
    return v2;
  }
  static Respuestas& RespuestasOf(menuV2& v2) { return *v2.owner().GetComponent<Respuestas>(); }
};

TEST_F(MenuV2Test, OpenExactlyWhileItsObjectIsActive) {
  menuV2& cerrado = MakeSimple("cerrado", false);
  menuV2& abierto = MakeSimple("abierto", true);
  engine.Step();
  EXPECT_FALSE(cerrado.owner().activeSelf());
  EXPECT_TRUE(abierto.owner().activeSelf());

  // A closed simple panel is inactive, so "showMenu" by name does not reach it.
  capture.Clear();
  cerrado.owner().SendMessage("showMenu");
  EXPECT_FALSE(cerrado.owner().activeSelf());
  EXPECT_TRUE(capture.Contains("showMenu"));

  // A direct call does not depend on message delivery, so it can reopen a panel whose object is
  // inactive.
  cerrado.showMenu();
  EXPECT_TRUE(cerrado.owner().activeSelf());
  cerrado.owner().SendMessage("hideMenu");
  EXPECT_FALSE(cerrado.owner().activeSelf());
  abierto.owner().SendMessage("hideMenu");
  EXPECT_FALSE(abierto.owner().activeSelf());

  // Neither answers with "show" or "hide".
  EXPECT_TRUE(RespuestasOf(cerrado).events.empty());
  EXPECT_TRUE(RespuestasOf(abierto).events.empty());
}

TEST_F(MenuV2Test, ActualizarTextoRefreshesItsLabels) {
  menuV2& abierto = MakeSimple("abierto", true);
  SceneObject& etiqueta = Element("titulo", abierto.owner(), {});
  Text& texto = etiqueta.AddComponent<Text>("viejo");
  etiqueta.AddComponent<textoIdiomaV2>("victoria");
  engine.Step();
  // Starting the label may already have translated it, so the stale text is put back after the
  // step; only actualizarTexto can then account for the result.
  texto.text = "viejo";
  abierto.actualizarTexto();
  EXPECT_EQ(texto.text, idiomaV2::textoTraducido(engine, "victoria"));
}

}  // namespace
}  // namespace puntos::testing
