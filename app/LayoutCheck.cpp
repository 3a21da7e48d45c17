/*
 * Builds every requested combination of screen, language and window size in an engine of its own,
 * lets the screen's script finish, and prints what is wrong with the result. CheckLayout drives
 * the loop and counts; LayoutProblems inspects one built scene. That inspection has two passes:
 * the first checks the texts and gathers reserved strips and reachable widgets, the second
 * compares those widgets with the window, the strips and each other. The layout has to be applied
 * before the first pass, because both passes work on the rectangles read there.
 */
#include "app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Tavix/idioma/RecursoIdiomas.h"
#include "app/Guion.h"
#include "app/Screens.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ReservedArea.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

namespace {

// The longest a scripted screen may take to reach its state.
constexpr double kLimiteGuion = 60;
// Frames per second of engine time while a screen is scripted: the scripts
// count engine seconds, so fewer frames reach the same state sooner.
constexpr int kFps = 20;
// Rectangles that share less than this many pixels across do not overlap
// (rounding at the shared edges of neighbours).
constexpr float kHolgura = 1;

// Joins the names from just below the nearest canvas above down to the object: Menu/Titulo for a
// Titulo in a Menu on the canvas. The canvas's own name is left out.
std::string Ruta(const SceneObject& o) {
  std::string ruta = o.name();
  for (const SceneObject* p = o.parent(); p && !p->GetComponent<Canvas>(); p = p->parent())
    ruta = p->name() + "/" + ruta;
  return ruta;
}

// The walk goes on to the root even after a canvas is found, so one disabled canvas further up is
// enough to rule the object out. With no canvas at all the answer is false.
bool BajoLienzoActivo(const SceneObject& o) {
  bool lienzo = false;
  for (const SceneObject* at = &o; at; at = at->parent()) {
    for (const Canvas* c : at->GetComponents<Canvas>()) {
      if (!c->enabled()) return false;
      lienzo = true;
    }
  }
  return lienzo;
}

// Each extent is negative when the rectangles are apart on that axis. Spans 0 to 100 and 99.5 to
// 200 share 0.5, which is within kHolgura and does not count.
bool Cruzan(const Rect& a, const Rect& b) {
  const float ancho = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float alto = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return ancho > kHolgura && alto > kHolgura;
}

// Line breaks become spaces so that a problem stays on one line of output. The replacement keeps
// the length, so a shorter t can only mean that the text was cut.
std::string Recorte(const std::string& texto) {
  std::string t = texto.substr(0, 40);
  std::replace(t.begin(), t.end(), '\n', ' ');
  return t.size() < texto.size() ? t + "..." : t;
}

std::string Tamano(Vec2 s) {
  return std::to_string(static_cast<int>(s.x)) + "x" + std::to_string(static_cast<int>(s.y));
}

// A widget a finger reaches: the topmost element at its centre belongs to it.
bool Alcanzable(Engine& engine, const SceneObject& widget, const Rect& r) {
  // A hit on a child, such as a button's label, counts only if its handler is this widget; a
  // nested widget at the centre makes the outer one unreachable.
  SceneObject* hit = UiRaycaster::HitAt(engine, r.center());
  return hit && (hit == &widget || widget.IsAncestorOf(*hit)) && UiRaycaster::Handler(*hit) == &widget;
}

}  // namespace

const std::vector<Vec2>& LayoutCheckSizes() {
  static const std::vector<Vec2> sizes = {{540, 960}, {1080, 1920}, {1280, 720}, {768, 1024}, {360, 640}};
  return sizes;
}

std::vector<std::string> LayoutProblems(Engine& engine) {
  std::vector<std::string> problems;
  Scene& scene = engine.scene();
  for (std::size_t r = 0; r < scene.rootCount(); ++r) ApplyLayout(scene.root(r));
  const Vec2 pantalla = engine.screenSize();
  // For a 540 x 960 window the limit is 11.88 pixels: a 12 px text passes, while 11 px, 11.5 with
  // the half pixel allowed below, is reported.
  const float minimo = 0.022f * std::min(pantalla.x, pantalla.y);
  TextMeasurer& medidor = engine.Service<TextMeasurement>().measurer();
  const Rect ventana{0, 0, pantalla.x, pantalla.y};

  std::vector<std::pair<const SceneObject*, Rect>> reservadas;
  std::vector<std::pair<const SceneObject*, Rect>> widgets;
  for (SceneObject* o : scene.AllObjects(false)) {
    if (o->destroying() || !BajoLienzoActivo(*o)) continue;
    const RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    const Rect rect = rt->rect();
    // Recorded before the transparency test, so a strip that shows nothing still keeps its space
    // reserved.
    if (o->GetComponent<ReservedArea>()) reservadas.emplace_back(o, rect);
    if (CanvasGroup::AlphaAt(*o) <= 0.01f) continue;
    for (const Text* t : o->GetComponents<Text>()) {
      if (!t->enabled() || t->shownText().empty() || t->color.a <= 0.01f) continue;
      const FittedText f = FitText(medidor, *t, rect, rt->scaleFactor());
      if (!f.fits)
        problems.push_back("label " + Ruta(*o) + " (\"" + Recorte(t->shownText()) + "\") does not fit its " +
                           Tamano(rect.size()) + " rect at its minimum size");
      if (static_cast<float>(f.pixels) + 0.5f < minimo)
        problems.push_back("text " + Ruta(*o) + " (\"" + Recorte(t->shownText()) + "\") is " +
                           std::to_string(f.pixels) + " px, under 2.2 % of the short side");
    }
    for (const Selectable* s : o->GetComponents<Selectable>()) {
      if (s->IsActiveAndEnabled() && s->IsInteractable() && Alcanzable(engine, *o, rect)) {
        widgets.emplace_back(o, rect);
        // One entry per object, however many Selectables it holds; a second would repeat its
        // problems.
        break;
      }
    }
  }
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    const auto& [o, r] = widgets[i];
    if (r.x < -kHolgura || r.y < -kHolgura || r.x + r.width > ventana.width + kHolgura ||
        r.y + r.height > ventana.height + kHolgura) {
      problems.push_back("widget " + Ruta(*o) + " " + Tamano(r.size()) + " reaches outside the window");
      // Off the window nothing covers it, so it would show as overlapping the
      // widgets of every panel there too; once is enough.
      if (!ventana.Contains(r.center())) continue;
    }
    // Widgets that belong to the strip itself are exempt.
    for (const auto& [zona, zr] : reservadas)
      if (!zona->IsAncestorOf(*o) && Cruzan(r, zr))
        problems.push_back("widget " + Ruta(*o) + " is under the reserved strip " + Ruta(*zona));
    for (std::size_t j = i + 1; j < widgets.size(); ++j) {
      const auto& [p, q] = widgets[j];
      // A widget inside another overlaps it by nature. The window test is repeated for the second
      // widget because the one above only skips the first.
      if (o->IsAncestorOf(*p) || p->IsAncestorOf(*o) || !ventana.Contains(q.center())) continue;
      if (Cruzan(r, q)) problems.push_back("widgets " + Ruta(*o) + " and " + Ruta(*p) + " overlap");
    }
  }
  return problems;
}

int CheckLayout(const LayoutCheckOptions& options, std::ostream& out) {
  std::vector<std::string> pantallas = options.screens;
  if (pantallas.empty())
    for (const ScreenEntry& s : Screens()) pantallas.push_back(s.sample.empty() ? s.name : s.name + ":" + s.sample);
  const std::vector<std::string> idiomas = options.languages.empty() ? IdiomasDelJuego() : options.languages;
  const std::vector<Vec2> tamanos = options.sizes.empty() ? LayoutCheckSizes() : options.sizes;
  int revisadas = 0, problemas = 0;
  for (const std::string& pantalla : pantallas) {
    for (const std::string& idioma : idiomas) {
      for (const Vec2 tamano : tamanos) {
        const std::string donde = pantalla + " " + idioma + " " + Tamano(tamano) + ": ";
        Engine engine;
        // What goes wrong while the screen is built and scripted is a problem too.
        std::vector<std::string> errores;
        // Installed before anything else is set up, so errors logged by `prepare` or while the
        // screen opens are collected too.
        engine.logger().SetSink([&errores](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errores.emplace_back(line);
        });
        engine.SetPreferences(std::make_unique<MemoryPreferenceStore>());
        engine.SetScreenSize(tamano);
        if (options.prepare) options.prepare(engine);
        OpcionesPantalla opciones;
        opciones.idioma = idioma;
        std::string error;
        // Counted before opening, so a screen that fails to open is one checked screen and one
        // problem.
        ++revisadas;
        if (!OpenScreen(engine, pantalla, error, opciones)) {
          out << donde << error << "\n";
          ++problemas;
          continue;
        }
        // The script's taps, then a second for the last animations.
        engine.Advance(0.1, kFps);
        for (double t = 0; t < kLimiteGuion; t += 0.5) {
          // Looked up again in each of the at most 60 / 0.5 = 120 rounds, since advancing the
          // engine can change the scene. A screen without a script leaves the loop at once.
          const SceneObject* o = engine.scene().Find("Guion");
          const Guion* g = o ? o->GetComponent<Guion>() : nullptr;
          if (!g || g->terminado()) break;
          engine.Advance(0.5, kFps);
        }
        engine.Advance(1, kFps);
        for (const std::string& e : errores) {
          out << donde << "error: " << e << "\n";
          ++problemas;
        }
        for (const std::string& p : LayoutProblems(engine)) {
          out << donde << p << "\n";
          ++problemas;
        }
      }
    }
  }
  out << revisadas << " screens checked, " << problemas << " problems\n";
  return problemas;
}

}  // namespace puntos
