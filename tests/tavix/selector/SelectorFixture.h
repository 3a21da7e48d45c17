#pragma once
// Shared pieces of the rotary selector tests: a selector as a scene authors
// it (a frame that takes the drags, a drum of five cells 60 px high, the
// click on the frame's audio source), its drag events bound to its
// handlers, and drags made of pointer events.

#include <ctime>
#include <string>
#include <vector>

#include "Tavix/selector/DisparadorArrastre.h"
#include "Tavix/selector/SelectRotatorio.h"
#include "platform/ui/Text.h"
#include "tests/tavix/audio/AudioFixture.h"

namespace puntos::testing {

// Records "nuevoValorRotador".
class Valores : public ComponentOf<Valores> {
 public:
  Valores() { receive("nuevoValorRotador", &Valores::Nuevo); }
  void Nuevo() { ++mensajes; }
  int mensajes = 0;
};

// Today's date on this machine.
inline std::tm HoyLocal() {
  const std::time_t t = std::time(nullptr);
  std::tm d{};
  localtime_r(&t, &d);
  return d;
}

class SelectorTest : public AudioTest {
 protected:
  static constexpr int kFps = 100;

  // A selector in `modo` covering `r` on the canvas, not yet started.
  SelectRotatorio& MakeSelector(const std::string& name, SceneObject& parent, Rect r,
                                SelectRotatorio::modoSeleccion modo, std::vector<std::string> opciones = {}) {
    SceneObject& o = Box(name, parent, r);
    AudioSource& click = o.AddComponent<AudioSource>();
    click.clip = Clip("click-" + name, 0.05);
    click.playOnAwake = false;
    SceneObject& tambor = Element(name + "-tambor", o, {});
    for (int k = 0; k < 5; ++k)
      Element(name + "-celda" + std::to_string(k), tambor, At({0, 60.f * k, r.width, 60})).AddComponent<Text>();
    SelectRotatorio& s = o.AddComponentWith<SelectRotatorio>([&](SelectRotatorio& sel) {
      sel._transform = tambor.GetComponent<RectTransform>();
      sel.valorVacio = "-";
      sel.seleccion = modo;
      sel.opciones = std::move(opciones);
    });
    DisparadorArrastre& d = o.AddComponent<DisparadorArrastre>();
    d.onBeginDrag.AddListener([&s] { s.BeginDragV2(); });
    d.onDrag.AddListener([&s] { s.DragV2(); });
    d.onEndDrag.AddListener([&s] { s.EndDragV2(); });
    return s;
  }

  // The texts of the selector's cells, top to bottom.
  static std::vector<std::string> Celdas(const SelectRotatorio& s) {
    std::vector<std::string> out;
    for (Text* t : s._transform->owner().GetComponentsInChildren<Text>()) out.push_back(t->text);
    return out;
  }
  static Vec2 Centro(const SelectRotatorio& s) {
    const Rect r = s.owner().GetComponent<RectTransform>()->rect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // One drag on the selector: the press, a move that starts the drag, then
  // `eventos` moves of 4 px each further the same way (up when `pasos` > 0),
  // each followed by `espera` seconds of ticks, then the release.
  void Arrastrar(const SelectRotatorio& s, int eventos, bool arriba = true, double espera = 0.15) {
    const float signo = arriba ? -1.f : 1.f;
    Vec2 p = Centro(s);
    Press(p);
    p.y += signo * 12;
    Move(p);
    for (int i = 0; i < eventos; ++i) {
      p.y += signo * 4;
      Move(p);
      Seconds(espera);
    }
    Release(p);
  }
  void Seconds(double s) { engine.Advance(s, kFps); }
  int Clicks(const std::string& name) {
    int n = 0;
    for (const std::string& c : output->started()) n += c == "click-" + name;
    return n;
  }

  SceneObject& canvas = MakeCanvas();
};

}  // namespace puntos::testing
