#include "app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <functional>
#include <unordered_set>

#include "Tavix/idioma/CambioMayusculas.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/idioma/textoIdiomaV3.h"
#include "app/EscenaJuego.h"
#include "app/Guion.h"
#include "app/LineaTablero.h"
#include "app/Screens.h"
#include "app/arte/Dibujos.h"
#include "board/Tablero.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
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

// An image at least this opaque hides what is drawn under it (a veil of 0.9 does).
constexpr float kOpaca = 0.85f;
// A panel whose image this opaque fills the window is drawn over the screen
// on purpose: what it leaves under its veil is put out of play.
constexpr float kVelo = 0.5f;

// What a player sees of one object on the screen, in the order it is drawn.
struct Visto {
  enum class Tipo { Texto, Control, Tapa };
  const SceneObject* objeto = nullptr;
  Tipo tipo = Tipo::Texto;
  Rect rect;
  int capa = 0;           // the sort order of its nearest Canvas
  std::size_t orden = 0;  // hierarchy order, which is drawing order within a sort order
  std::string texto;      // a text's own words

  // The renderer sorts by the Canvas sort order, keeping hierarchy order.
  bool DibujadoDespuesDe(const Visto& otro) const { return capa != otro.capa ? capa > otro.capa : orden > otro.orden; }
};

// Neither is part of the other (a label of its button, a button of its card).
bool Ajenos(const Visto& a, const Visto& b) {
  return a.objeto != b.objeto && !a.objeto->IsAncestorOf(*b.objeto) && !b.objeto->IsAncestorOf(*a.objeto);
}

int CapaDe(const SceneObject& o) {
  for (const SceneObject* at = &o; at; at = at->parent())
    if (const Canvas* c = at->GetComponent<Canvas>()) return c->sortOrder;
  return 0;
}

// Where a text's glyphs are, inside its rectangle: the fitted size placed as
// its alignment (mirrored under a right-to-left Canvas) places it.
Rect TextoEn(const Rect& caja, Vec2 tamano, TextAlignment a, bool derechaAIzquierda) {
  const float w = std::min(tamano.x, caja.width), h = std::min(tamano.y, caja.height);
  const int col = static_cast<int>(a) % 3, fila = static_cast<int>(a) / 3;
  const int c = derechaAIzquierda && col != 1 ? 2 - col : col;
  return {caja.x + (caja.width - w) * 0.5f * static_cast<float>(c),
          caja.y + (caja.height - h) * 0.5f * static_cast<float>(fila), w, h};
}

// An image that hides its whole rectangle: a plain fill or a rounded card,
// panel or button, drawn at least `opacidad` opaque. Icons and bars do not count.
bool Tapa(const Image& image, float alpha, float opacidad = kOpaca) {
  if (!image.enabled() || image.color.a * alpha < opacidad || image.fillMethod != FillMethod::None) return false;
  if (image.sprite.empty()) return true;
  const arte::Dibujo* d = arte::BuscaDibujo(image.sprite);
  return d && d->forma == arte::Forma::Nueve;
}

Rect Cruce(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

bool Contiene(const Rect& fuera, const Rect& dentro) {
  return fuera.x <= dentro.x + kHolgura && fuera.y <= dentro.y + kHolgura &&
         fuera.x + fuera.width + kHolgura >= dentro.x + dentro.width &&
         fuera.y + fuera.height + kHolgura >= dentro.y + dentro.height;
}

// Whether `zona` of `v` is hidden by an opaque image drawn over it.
bool Tapado(const Visto& v, const Rect& zona, const std::vector<Visto>& tapas) {
  for (const Visto& t : tapas)
    if (t.objeto != v.objeto && !v.objeto->IsAncestorOf(*t.objeto) && t.DibujadoDespuesDe(v) && Contiene(t.rect, zona))
      return true;
  return false;
}

std::string Nombre(const Visto& v) {
  const std::string ruta = Ruta(*v.objeto);
  if (v.tipo == Visto::Tipo::Control) return "control " + ruta;
  if (v.tipo == Visto::Tipo::Tapa) return "card " + ruta;
  return "text " + ruta + " (\"" + Recorte(v.texto) + "\")";
}

// The ids the language of the screen has, upper-cased as lookups compare
// them, and the texts it and the default language give.
struct Textos {
  std::unordered_set<std::string> ids;
  std::unordered_set<std::string> propios;     // texts of the screen's language
  std::unordered_set<std::string> porDefecto;  // texts of the default language
  std::unordered_set<std::string> nombres;     // each language's name written in itself
};

Textos TextosDe(const IdiomaEstado& estado) {
  Textos t;
  const std::string defecto = IdiomasDelJuego().front();
  const auto& doc = estado.xmlDoc();
  if (!doc) return t;
  // All the text inside an entry, joined, as lookups give it.
  const std::function<void(const pugi::xml_node&, std::string&)> juntar = [&juntar](const pugi::xml_node& n,
                                                                                    std::string& out) {
    for (const pugi::xml_node& h : n.children()) {
      if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata) out += h.value();
      else juntar(h, out);
    }
  };
  std::vector<pugi::xml_node> pila{*doc};
  while (!pila.empty()) {
    const pugi::xml_node n = pila.back();
    pila.pop_back();
    for (const pugi::xml_node& hijo : n.children())
      if (hijo.type() == pugi::node_element) pila.push_back(hijo);
    if (n.type() != pugi::node_element) continue;
    const bool propio = estado.idiomaActual() == n.name(), esDefecto = defecto == n.name();
    for (const pugi::xml_node& entrada : n.children("texto")) {
      if (std::string_view(entrada.attribute("id").value()) == "nombreIdioma") {
        std::string nombre;
        juntar(entrada, nombre);
        t.nombres.insert(std::move(nombre));
      }
      if (!propio && !esDefecto) continue;
      if (propio && entrada.attribute("id")) t.ids.insert(MayusculasInvariantes(entrada.attribute("id").value()));
      std::string texto;
      juntar(entrada, texto);
      (propio ? t.propios : t.porDefecto).insert(std::move(texto));
    }
  }
  return t;
}

}  // namespace

const std::vector<Vec2>& LayoutCheckSizes() {
  static const std::vector<Vec2> sizes = {{540, 960}, {1080, 1920}, {1280, 720}, {768, 1024}, {360, 640}};
  return sizes;
}

namespace {

// Texts and controls drawn over each other, neither part of the other, where
// no opaque card hides the one below: a question over the button behind it.
void Encimados(const std::vector<Visto>& vistos, const std::vector<Visto>& tapas, std::vector<std::string>& problems) {
  std::set<std::pair<const SceneObject*, const SceneObject*>> dichos;
  for (std::size_t i = 0; i < vistos.size(); ++i) {
    for (std::size_t j = i + 1; j < vistos.size(); ++j) {
      const Visto& a = vistos[i];
      const Visto& b = vistos[j];
      if (!Ajenos(a, b) || !Cruzan(a.rect, b.rect)) continue;
      const Rect zona = Cruce(a.rect, b.rect);
      if (Tapado(a, zona, tapas) || Tapado(b, zona, tapas)) continue;
      const Visto& abajo = a.DibujadoDespuesDe(b) ? b : a;
      const Visto& arriba = &abajo == &a ? b : a;
      if (!dichos.emplace(abajo.objeto, arriba.objeto).second) continue;
      problems.push_back(Nombre(arriba) + " is drawn over " + Nombre(abajo));
    }
  }
}

// Texts the screen's language does not give: the missing-text form
// "[XX]id", a label whose id the language lacks, and (in a language other
// than the default) a text of the default language that is not also one of
// the screen's own.
void SinTraducir(Engine& engine, const std::vector<Visto>& vistos, std::vector<std::string>& problems) {
  const IdiomaEstado& estado = idiomaV2::Estado(engine);
  const std::string codigo = estado.idiomaActual();
  const Textos textos = TextosDe(estado);
  const bool defecto = codigo == IdiomasDelJuego().front();
  const auto tieneLetras = [](const std::string& t) {
    int letras = 0;
    for (const unsigned char c : t) letras += std::isalpha(c) || c >= 0x80;
    return letras >= 2;
  };
  for (const Visto& v : vistos) {
    if (v.tipo != Visto::Tipo::Texto) continue;
    const std::string marca = "[" + codigo + "]";
    if (const std::size_t k = v.texto.find(marca); k != std::string::npos) {
      problems.push_back("text " + Ruta(*v.objeto) + " shows the id \"" + Recorte(v.texto.substr(k)) +
                         "\": the language has no such text");
      continue;
    }
    std::string id;
    bool traducido = false;
    if (const auto* t2 = v.objeto->GetComponent<textoIdiomaV2>(); t2 && t2->enabled() && !t2->noTraducir) {
      id = t2->tipoTexto;
      traducido = true;
    } else if (const auto* t3 = v.objeto->GetComponent<textoIdiomaV3>(); t3 && t3->enabled() && !t3->noTraducir) {
      id = t3->tipoTexto;
      traducido = true;
    }
    if (traducido && !id.empty() && !textos.ids.contains(MayusculasInvariantes(id))) {
      problems.push_back("text " + Ruta(*v.objeto) + " (\"" + Recorte(v.texto) + "\") has no text " + id +
                         " in the language");
      continue;
    }
    // The languages' own names are written in themselves on every screen.
    if (!defecto && tieneLetras(v.texto) && textos.porDefecto.contains(v.texto) && !textos.propios.contains(v.texto) &&
        !textos.nombres.contains(v.texto))
      problems.push_back("text " + Ruta(*v.objeto) + " (\"" + Recorte(v.texto) + "\") is in " +
                         IdiomasDelJuego().front() + ", not in the screen's language");
  }
}

// While a board takes taps (a match or a puzzle on screen and no panel over
// it; a review draws the match on a board of its own), nothing of the UI but the board's own display may sit on
// its lines: a banner or a hint over the board hides the lines under it.
void TableroCubierto(Engine& engine, const std::vector<Visto>& vistos, std::vector<std::string>& problems) {
  const EscenaJuego e = ReferenciasEscenaJuego(engine.scene());
  const Tablero* t = e.tablero.Get();
  if (!t || !e.camara || !LineaTablero::Lista(*t)) return;
  bool enJuego = false;
  for (const auto& [nombre, panel] : e.paneles) {
    if (!panel || !panel->activeInHierarchy()) continue;
    if (nombre == "marcador" || nombre == "problema") enJuego = true;
    else if (nombre != "banner" && nombre != "avisoGuardado") return;
  }
  // A board large enough to zoom slides under the display on purpose.
  const BoxCollider2D* zoom = e.gestos ? e.gestos->GetComponent<BoxCollider2D>() : nullptr;
  if (!enJuego || (zoom && zoom->enabled())) return;
  const Vec2 pantalla = engine.screenSize();
  const Rect ventana{0, 0, pantalla.x, pantalla.y};
  std::set<const SceneObject*> dichos;
  for (int i = 0; i < t->x; ++i) {
    for (int j = 0; j < t->y; ++j) {
      for (const Raya raya : {Raya::LADO, Raya::ARRIBA}) {
        const LineaTablero l{i, j, raya};
        if ((raya == Raya::LADO && i + 1 >= t->x) || (raya == Raya::ARRIBA && j + 1 >= t->y)) continue;
        const Vec2 p = l.EnPantalla(*t, *e.camara, pantalla);
        if (!ventana.Contains(p)) {
          if (dichos.insert(nullptr).second) problems.push_back("the board's lines reach outside the window");
          continue;
        }
        for (const Visto& v : vistos) {
          if (v.rect.Contains(p) && dichos.insert(v.objeto).second)
            problems.push_back(Nombre(v) + " is drawn over the board's line " + std::to_string(i) + "," +
                               std::to_string(j));
        }
      }
    }
  }
}

}  // namespace

std::vector<std::string> LayoutProblems(Engine& engine) {
  std::vector<std::string> problems;
  Scene& scene = engine.scene();
  for (std::size_t r = 0; r < scene.rootCount(); ++r) ApplyLayout(scene.root(r));
  const Vec2 pantalla = engine.screenSize();
  const float minimo = 0.022f * std::min(pantalla.x, pantalla.y);
  TextMeasurer& medidor = engine.Service<TextMeasurement>().measurer();
  const Rect ventana{0, 0, pantalla.x, pantalla.y};

  std::vector<std::pair<const SceneObject*, Rect>> reservadas;
  std::vector<std::pair<const SceneObject*, Rect>> widgets;
  std::vector<Visto> vistos;  // texts and controls, in drawing order
  std::vector<Visto> tapas;   // opaque images
  std::vector<Visto> velos;   // images over the whole window
  std::size_t orden = 0;
  for (SceneObject* o : scene.AllObjects(false)) {
    ++orden;
    if (o->destroying() || !BajoLienzoActivo(*o)) continue;
    const RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    const Rect rect = rt->rect();
    if (o->GetComponent<ReservedArea>()) reservadas.emplace_back(o, rect);
    const float alpha = CanvasGroup::AlphaAt(*o);
    if (alpha <= 0.01f) continue;
    const Visto base{o, Visto::Tipo::Texto, rect, CapaDe(*o), orden, {}};
    for (const Image* im : o->GetComponents<Image>()) {
      Visto tapa = base;
      tapa.tipo = Visto::Tipo::Tapa;
      if (Contiene(rect, ventana) && Tapa(*im, alpha, kVelo)) {
        velos.push_back(tapa);
        break;
      }
      if (Tapa(*im, alpha)) {
        tapas.push_back(tapa);
        break;
      }
    }
    for (const Text* t : o->GetComponents<Text>()) {
      if (!t->enabled() || t->shownText().empty() || t->color.a <= 0.01f) continue;
      const FittedText f = FitText(medidor, *t, rect, rt->scaleFactor(), Canvas::TextScaleAt(*o));
      if (!f.fits)
        problems.push_back("label " + Ruta(*o) + " (\"" + Recorte(t->shownText()) + "\") does not fit its " +
                           Tamano(rect.size()) + " rect at its minimum size");
      if (static_cast<float>(f.pixels) + 0.5f < minimo)
        problems.push_back("text " + Ruta(*o) + " (\"" + Recorte(t->shownText()) + "\") is " +
                           std::to_string(f.pixels) + " px, under 2.2 % of the short side");
      Visto texto = base;
      texto.rect = TextoEn(rect, f.size, t->alignment, Canvas::RightToLeftAt(*o));
      texto.texto = t->shownText();
      vistos.push_back(texto);
    }
    for (const Selectable* s : o->GetComponents<Selectable>()) {
      if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
      Visto control = base;
      control.tipo = Visto::Tipo::Control;
      vistos.push_back(control);
      if (Alcanzable(engine, *o, rect)) widgets.emplace_back(o, rect);
      break;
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
    for (const auto& [zona, zr] : reservadas)
      if (!zona->IsAncestorOf(*o) && Cruzan(r, zr))
        problems.push_back("widget " + Ruta(*o) + " is under the reserved strip " + Ruta(*zona));
    for (std::size_t j = i + 1; j < widgets.size(); ++j) {
      const auto& [p, q] = widgets[j];
      if (o->IsAncestorOf(*p) || p->IsAncestorOf(*o) || !ventana.Contains(q.center())) continue;
      if (Cruzan(r, q)) problems.push_back("widgets " + Ruta(*o) + " and " + Ruta(*p) + " overlap");
    }
  }
  // What a panel over the whole window veils is out of play; what a card of
  // another panel hides, with nothing veiled, is a fault the player sees.
  std::vector<Visto> aLaVista;
  for (const Visto& v : vistos) {
    const bool velado = std::any_of(velos.begin(), velos.end(),
                                    [&v](const Visto& velo) { return Ajenos(velo, v) && velo.DibujadoDespuesDe(v); });
    if (velado) continue;
    const Visto* encima = nullptr;
    for (const Visto& t : tapas)
      if (Ajenos(t, v) && t.DibujadoDespuesDe(v) && Cruzan(t.rect, v.rect)) encima = &t;
    if (encima) {
      problems.push_back(Nombre(v) + " is hidden under " + Ruta(*encima->objeto));
      if (Contiene(encima->rect, v.rect)) continue;
    }
    if (!Tapado(v, v.rect, tapas)) aLaVista.push_back(v);
  }
  Encimados(aLaVista, tapas, problems);
  SinTraducir(engine, aLaVista, problems);
  // Over the board, an opaque card hides lines as a text does.
  std::vector<Visto> sobreTablero = aLaVista;
  sobreTablero.insert(sobreTablero.end(), tapas.begin(), tapas.end());
  TableroCubierto(engine, sobreTablero, problems);
  return problems;
}

int CheckLayout(const LayoutCheckOptions& options, std::ostream& out) {
  std::vector<std::string> pantallas = options.screens;
  if (pantallas.empty())
    for (const ScreenEntry& s : Screens()) pantallas.push_back(s.sample.empty() ? s.name : s.name + ":" + s.sample);
  const std::vector<std::string> idiomas = options.languages.empty() ? IdiomasDelJuego() : options.languages;
  const std::vector<Vec2> tamanos = options.sizes.empty() ? LayoutCheckSizes() : options.sizes;
  const std::vector<int> textos = options.textSizes.empty() ? std::vector<int>{100, 125, 150} : options.textSizes;
  int revisadas = 0, problemas = 0;
  for (const std::string& pantalla : pantallas) {
    for (const std::string& idioma : idiomas) {
      for (const Vec2 tamano : tamanos) {
        for (const int texto : textos) {
          const std::string donde = pantalla + " " + idioma + " " + Tamano(tamano) +
                                    (texto == 100 ? "" : " text " + std::to_string(texto) + "%") + ": ";
          Engine engine;
          // What goes wrong while the screen is built and scripted is a problem too.
          std::vector<std::string> errores;
          engine.logger().SetSink([&errores](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errores.emplace_back(line);
          });
          engine.SetPreferences(std::make_unique<MemoryPreferenceStore>());
          engine.SetScreenSize(tamano);
          if (options.prepare) options.prepare(engine);
          OpcionesPantalla opciones;
          opciones.idioma = idioma;
          opciones.tamanoTexto = texto;
          std::string error;
          ++revisadas;
          if (!OpenScreen(engine, pantalla, error, opciones)) {
            out << donde << error << "\n";
            ++problemas;
            continue;
          }
          // The script's taps, then a second for the last animations.
          engine.Advance(0.1, kFps);
          for (double t = 0; t < kLimiteGuion; t += 0.5) {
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
  }
  out << revisadas << " screens checked, " << problemas << " problems\n";
  return problemas;
}

}  // namespace puntos
