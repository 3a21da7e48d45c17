#pragma once

#include "app/PiezasEscena.h"
#include "platform/engine/Engine.h"
#include "platform/ui/MarginBox.h"
#include "platform/ui/StackLayout.h"

namespace puntos {

// Arranges the in-match display by the window's shape: upright, the scores
// on top, the hint's band under them, the board's zone in the middle and the
// buttons at the bottom, in a column of the reference width; in a wide window,
// the board's zone on the left and a side column with the scores, the hint's
// band under them and the buttons at the bottom.
// Goes on the display's root before its MarginBox, so that the layout of the
// same frame sees the new arrangement.
class DisposicionPartida final : public ComponentOf<DisposicionPartida> {
 public:
  Ref<SceneObject> cabecera;  // scores, turn and combo
  Ref<SceneObject> franja;    // the hint's band (may be switched off)
  Ref<SceneObject> zona;      // where the camera fits the board
  Ref<SceneObject> botones;
  Ref<SceneObject> lateral;  // the side column of wide windows

  // Wide from this width-to-height ratio on.
  static constexpr float kApaisado = 1.25f;

  void Start() override { Disponer(); }
  void Update() override { Disponer(); }

  void Disponer() {
    const Vec2 s = engine().screenSize();
    const bool apaisado = s.y > 0 && s.x >= kApaisado * s.y;
    if (hecho_ && apaisado == apaisado_) return;
    SceneObject* c = cabecera.Get();
    SceneObject* z = zona.Get();
    SceneObject* b = botones.Get();
    SceneObject* l = lateral.Get();
    SceneObject* f = franja.Get();
    if (!c || !z || !b || !l || !f) return;
    hecho_ = true;
    apaisado_ = apaisado;
    SceneObject& raiz = owner();
    // Every part is put at its place by index, so that any number of turns
    // of the window ends in the same order as the first arrangement.
    if (apaisado) {
      z->SetSiblingIndex(0);
      l->SetSiblingIndex(1);
      c->SetParent(l);
      c->SetSiblingIndex(0);
      f->SetParent(l);
      f->SetSiblingIndex(1);
      b->SetParent(l);
      b->SetSiblingIndex(l->childCount() - 1);
      l->SetActive(true);
    } else {
      c->SetParent(&raiz);
      f->SetParent(&raiz);
      b->SetParent(&raiz);
      c->SetSiblingIndex(0);
      f->SetSiblingIndex(1);
      z->SetSiblingIndex(2);
      b->SetSiblingIndex(3);
      l->SetSiblingIndex(4);
      l->SetActive(false);
    }
    if (auto* v = raiz.GetComponent<VerticalStack>()) v->SetEnabled(!apaisado);
    if (auto* h = raiz.GetComponent<HorizontalStack>()) h->SetEnabled(apaisado);
    if (auto* m = raiz.GetComponent<MarginBox>()) m->maxWidth = apaisado ? 0 : estilo::kAncho;
  }

 private:
  bool hecho_ = false;
  bool apaisado_ = false;
};

}  // namespace puntos
