#pragma once
// Shared pieces of the panel kit tests: a UI test engine with a root canvas,
// builders for an animated panel (an animator going "Closed" <-> "Open" in a
// set time) with a button on it, and a component that records the answers a
// panel or a dialog sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavix/ui/menu.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {

// Records "show", "hide", "showMenu", "hideMenu" and "RespuestaDialogo".
class Respuestas : public ComponentOf<Respuestas> {
 public:
  explicit Respuestas(bool panelMessages = false) {
    receive("show", &Respuestas::Show);
    receive("hide", &Respuestas::Hide);
    receive("RespuestaDialogo", &Respuestas::RespuestaDialogo);
    if (panelMessages) {
      receive("showMenu", &Respuestas::ShowMenu);
      receive("hideMenu", &Respuestas::HideMenu);
    }
  }
  void Show() { events.push_back("show"); }
  void Hide() { events.push_back("hide"); }
  void ShowMenu() { events.push_back("showMenu"); }
  void HideMenu() { events.push_back("hideMenu"); }
  void RespuestaDialogo(bool si) { events.push_back(si ? "RespuestaDialogo(true)" : "RespuestaDialogo(false)"); }

  std::vector<std::string> events;
};

// An animated panel and its parts.
struct Panel {
  SceneObject& object;
  Animator& animator;
  CanvasGroup& group;
  menu& panel;
  Respuestas& respuestas;
};

class PanelTest : public UiTest {
 protected:
  // Frames per second of the tests that walk through time.
  static constexpr int kFps = 100;

  // An animated panel filling `parent`: its animator goes from "Closed" to
  // "Open" while "isOpen" holds, and back while it does not, each taking
  // `seconds`. The parts come before the panel, as authoring does.
  Panel MakePanel(const std::string& name, SceneObject& parent, double seconds = 0.23, bool isOpen = false) {
    SceneObject& o = Element(name, parent, {});
    CanvasGroup& group = o.AddComponent<CanvasGroup>();
    Animator& animator = o.AddComponent<Animator>();
    animator.AddBool("isOpen");
    animator.AddState("Closed");
    animator.AddState("Open");
    animator.AddTransition("Closed", "Open", {{"isOpen", true}}, seconds);
    animator.AddTransition("Open", "Closed", {{"isOpen", false}}, seconds);
    menu& m = o.AddComponent<menu>();
    m.isOpen = isOpen;
    Respuestas& r = o.AddComponent<Respuestas>();
    return {o, animator, group, m, r};
  }

  // A button covering `r` with a text label below it; returns the button.
  Button& MakeButton(const std::string& name, SceneObject& parent, Rect r, const std::string& caption = "") {
    SceneObject& o = Box(name, parent, r);
    Button& b = o.AddComponent<Button>();
    Element(name + "_texto", o, {}).AddComponent<Text>(caption);
    return b;
  }

  // The centre of a button's rectangle on the screen.
  static Vec2 Centre(const Button& b) {
    const Rect r = b.owner().GetComponent<RectTransform>()->rect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // Runs frames of 1/kFps seconds.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Advance(1.0 / kFps, kFps);
  }
  void Seconds(double s) { engine.Advance(s, kFps); }

  SceneObject& canvas = MakeCanvas();
};

}  // namespace puntos::testing
