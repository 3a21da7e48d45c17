#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

// The screen's buttons without a mouse: Tab moves a focus ring to the next
// button a tap could reach (top to bottom, then left to right), Shift-Tab to
// the one before; Enter or Space presses the focused button, as a tap would.
// An arrow key hands the keys back to the board (the ring goes). A button that
// goes out of reach (its panel closed, something over it) loses the focus.
class FocoBotones final : public ComponentOf<FocoBotones> {
 public:
  std::map<std::string, Ref<Button>> botones;
  Ref<SceneObject> anillo;  // the ring, stretched over the focused button

  // The focused button while a tap could still reach it; null otherwise.
  Button* Enfocado() {
    Button* b = enfocado_.Get();
    return b && Alcanzable(*b) ? b : nullptr;
  }

  void Update() override {
    const PointerInput& in = engine().input();
    if (in.GetKeyDown(Key::Tab)) {
      std::vector<Button*> lista;
      for (const auto& [nombre, ref] : botones)
        if (Button* b = ref.Get(); b && Alcanzable(*b)) lista.push_back(b);
      const auto orden = [](Button* b) {
        const Rect r = b->owner().GetComponent<RectTransform>()->rect();
        return std::tuple{std::lround(r.center().y / 8), r.center().x};
      };
      std::sort(lista.begin(), lista.end(), [&](Button* a, Button* b) { return orden(a) < orden(b); });
      if (!lista.empty()) {
        const auto it = std::find(lista.begin(), lista.end(), Enfocado());
        const long n = static_cast<long>(lista.size());
        long k = it == lista.end() ? -1 : it - lista.begin();
        if (in.GetKey(Key::Shift)) k = k < 0 ? n - 1 : (k - 1 + n) % n;
        else k = (k + 1) % n;
        enfocado_ = *lista[static_cast<std::size_t>(k)];
      }
    } else if (Button* b = Enfocado()) {
      if (in.GetKeyDown(Key::Left) || in.GetKeyDown(Key::Right) || in.GetKeyDown(Key::Up) || in.GetKeyDown(Key::Down)) {
        enfocado_ = {};
      } else if (in.GetKeyDown(Key::Return) || in.GetKeyDown(Key::Space)) {
        b->onClick.Invoke();
      }
    }
    Mostrar();
  }

 private:
  bool Alcanzable(Button& b) {
    SceneObject& o = b.owner();
    const auto* rt = o.GetComponent<RectTransform>();
    if (!rt || !o.activeInHierarchy() || !b.IsInteractable()) return false;
    Vec2 mundo;
    return UiRaycaster().Raycast(engine(), rt->rect().center(), mundo) == &o;
  }

  void Mostrar() {
    SceneObject* a = anillo.Get();
    if (!a) return;
    Button* b = Enfocado();
    if (!b) {
      if (a->activeSelf()) a->SetActive(false);
      return;
    }
    if (a->parent() != &b->owner()) a->SetParent(&b->owner());
    if (!a->activeSelf()) a->SetActive(true);
  }

  Ref<Button> enfocado_;
};

}  // namespace puntos
