/*
 * Fills a scene in two independent passes: Mundo puts camera and board into world space, then
 * Interfaz lays a canvas over them. Both work through small helpers that create an object under a
 * parent and set up its components. Nothing here keeps references to what was built; after
 * construction, only the two component classes at the top act, once per frame, one growing a line
 * and the other watching a key. World positions come from Punto, while canvas positions are
 * reference pixels of a 1080 x 1920 layout.
 */
#include "app/EscenaProvisional.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace puntos {

namespace {

const Color kPizarra = Color::FromRgb(0x1E2433);
const Color kPapel = Color::FromRgb(0xF4F1EA);
const Color kTinta = Color::FromRgb(0x2B2F3A);
const Color kGris = Color::FromRgb(0x9AA0A6);
const Color kNaranja = Color::FromRgb(0xE69F00);
const Color kCeleste = Color::FromRgb(0x56B4E9);
const Color kVerde = Color::FromRgb(0x009E73);
const Color kAzul = Color::FromRgb(0x0072B2);

// Four dots span 3 x 1.1 = 3.3, so a card of side 4.3 leaves 0.5 beyond the centres of the outer
// dots. Change this and kTarjeta together.
constexpr float kSeparacion = 1.1f;
constexpr float kCentroY = 0.8f;   // world height of the board's centre
constexpr float kTarjeta = 4.3f;   // side of the board card, world units  // world units between neighbouring dots

// Grows its line from the first point to `hasta` over `duracion` seconds.
class LineaCreciente final : public ComponentOf<LineaCreciente> {
 public:
  Vec3 desde, hasta;
  float duracion = 1;

  // Needs a LineRenderer on the same object and replaces its points each frame until the time is
  // up. A duration of 0 returns at the guard, before the division, and leaves the points
  // untouched.
  void Update() override {
    auto* linea = owner().GetComponent<LineRenderer>();
    if (!linea || transcurrido_ >= duracion) return;
    // The clamp makes t end at exactly 1, so the last write lands on `hasta` even when a long
    // frame overshoots the duration.
    transcurrido_ = std::min(duracion, transcurrido_ + static_cast<float>(engine().deltaTime()));
    const float t = transcurrido_ / duracion;
    linea->points = {desde, desde + (hasta - desde) * t};
  }

 private:
  float transcurrido_ = 0;
};

class SalirConEscape final : public ComponentOf<SalirConEscape> {
 public:
  void Update() override {
    if (engine().input().GetKeyDown(Key::Escape)) engine().Quit();
  }
};

// Subtracting 1.5 centres the indices 0 to 3 on the board: Punto(0, 0) is (-1.65, -0.85) and
// Punto(3, 3) is (1.65, 2.45).
Vec3 Punto(int columna, int fila) { return {(columna - 1.5f) * kSeparacion, kCentroY + (fila - 1.5f) * kSeparacion, 0}; }

// Both ends are world positions, so the parent only groups the line and does not shift it. Sorting
// order 1 puts it over the box fill and under the dots.
void Linea(Scene& scene, SceneObject& tablero, Vec3 a, Vec3 b, Color color) {
  SceneObject& o = scene.CreateObject("linea", &tablero);
  auto& l = o.AddComponent<LineRenderer>();
  l.useWorldSpace = true;
  l.points = {a, b};
  l.width = 0.16f;
  l.SetColors(color);
  l.sortingOrder = 1;
}

// Anchors are fractions of the parent and offsets are pixels from them. Equal anchors give a fixed
// size; anchors 0 and 1 follow the parent's width, so offsets 43 and -43 in a 1080 wide parent
// leave 994.
SceneObject& Elemento(Scene& scene, const std::string& nombre, SceneObject& padre, Vec2 anclaMin, Vec2 anclaMax,
                      Vec2 desdeMin, Vec2 desdeMax) {
  SceneObject& o = scene.CreateObject(nombre, &padre);
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = anclaMin;
  rt.anchorMax = anclaMax;
  rt.offsetMin = desdeMin;
  rt.offsetMax = desdeMax;
  return o;
}

// The label stretches over its whole parent, which therefore decides its size and place. It takes
// no raycasts, so a touch on the words reaches the button behind them.
Text& Etiqueta(Scene& scene, SceneObject& padre, const std::string& texto, float tamano, Color color,
               TextAlignment alineacion, FontStyle estilo) {
  SceneObject& o = Elemento(scene, "texto", padre, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& t = o.AddComponent<Text>(texto);
  t.fontSize = tamano;
  t.color = color;
  t.alignment = alineacion;
  t.raycastTarget = false;
  t.fontStyle = estilo;
  return t;
}

// A wide button stacked `fila` rows down from y = 1250 (reference pixels).
Button& Boton(Scene& scene, SceneObject& lienzo, const std::string& texto, int fila, Color fondo, Color letra) {
  // A step of 145 with a height of 120 leaves a gap of 25: row 2 runs from 1540 to 1660. The music
  // and volume controls start at 1715, so a fourth row would run into them.
  const float y = 1250 + fila * 145.f;
  SceneObject& o = Elemento(scene, texto, lienzo, {0.5f, 0}, {0.5f, 0}, {-380, y}, {380, y + 120});
  auto& imagen = o.AddComponent<Image>("boton");
  imagen.color = fondo;
  auto& boton = o.AddComponent<Button>();
  Etiqueta(scene, o, texto, 64, letra, TextAlignment::Center, FontStyle::Bold);
  return boton;
}

void Mundo(Scene& scene) {
  SceneObject& camara = scene.CreateObject("Main Camera");
  camara.SetTag("MainCamera");
  camara.transform().localPosition = {0, 0, -10};
  auto& cam = camara.AddComponent<Camera>();
  cam.orthographicSize = 5;
  cam.background = kPizarra;

  SceneObject& tablero = scene.CreateObject("tablero");
  SceneObject& sombra = scene.CreateObject("sombra", &tablero);
  // Same size as the card but moved 0.06 sideways and 0.1 down, so only a thin strip shows along
  // two edges.
  sombra.transform().localPosition = {0.06f, kCentroY - 0.1f, 0};
  sombra.transform().localScale = {kTarjeta, kTarjeta, 1};
  sombra.AddComponent<Sprite>("tarjeta", Color{0, 0, 0, 0.3f}, -2);
  SceneObject& tarjeta = scene.CreateObject("tarjeta", &tablero);
  tarjeta.transform().localPosition = {0, kCentroY, 0};
  tarjeta.transform().localScale = {kTarjeta, kTarjeta, 1};
  tarjeta.AddComponent<Sprite>("tarjeta", kPapel, -1);

  // A closed box in the first seat's colour, and the lines around it.
  SceneObject& caja = scene.CreateObject("caja", &tablero);
  caja.transform().localPosition = (Punto(0, 2) + Punto(1, 3)) * 0.5f;
  // The fill is 0.946 wide in a 1.1 cell, leaving 0.077 on each side. That is just under half the
  // line width (0.08), so its edges end beneath the lines.
  caja.transform().localScale = {kSeparacion * 0.86f, kSeparacion * 0.86f, 1};
  caja.AddComponent<Sprite>("caja", Color{kNaranja.r, kNaranja.g, kNaranja.b, 0.55f}, 0);
  Linea(scene, tablero, Punto(0, 2), Punto(1, 2), kNaranja);
  Linea(scene, tablero, Punto(0, 3), Punto(1, 3), kNaranja);
  Linea(scene, tablero, Punto(0, 2), Punto(0, 3), kCeleste);
  Linea(scene, tablero, Punto(1, 2), Punto(1, 3), kNaranja);
  // These three lie apart from the closed box. The first and the last are the upper and lower
  // sides of the cell that holds the turned tile.
  Linea(scene, tablero, Punto(2, 1), Punto(3, 1), kCeleste);
  Linea(scene, tablero, Punto(1, 0), Punto(1, 1), kGris);
  Linea(scene, tablero, Punto(2, 0), Punto(3, 0), kGris);

  // The line being drawn: it grows over the first second.
  SceneObject& nueva = scene.CreateObject("linea nueva", &tablero);
  auto& linea = nueva.AddComponent<LineRenderer>();
  linea.useWorldSpace = true;
  linea.width = 0.16f;
  linea.startColor = kVerde;
  linea.endColor = kCeleste;
  linea.sortingOrder = 1;
  // The renderer gets no points here; they first appear when this component updates. With the
  // default duration of 1, the line reaches halfway, (0.55, 1.9), after half a second.
  auto& crece = nueva.AddComponent<LineaCreciente>();
  crece.desde = Punto(2, 2);
  crece.hasta = Punto(2, 3);

  // A turned tile shows rotation.
  SceneObject& giro = scene.CreateObject("giro", &tablero);
  // The cell's centre raised by 0.05, which gives (1.1, -0.25). Turned by 45 degrees, the 0.42
  // square is about 0.59 across and still fits the 1.1 cell.
  giro.transform().localPosition = (Punto(2, 0) + Punto(3, 1)) * 0.5f + Vec3{0, 0.05f, 0};
  giro.transform().localRotation = {0, 0, 45};
  giro.transform().localScale = {0.42f, 0.42f, 1};
  giro.AddComponent<Sprite>("", kAzul, 0);

  // Four by four dots bound three by three boxes, as the label below says. At 0.26 across they
  // cover the ends of the 0.16 wide lines.
  for (int fila = 0; fila < 4; ++fila) {
    for (int columna = 0; columna < 4; ++columna) {
      SceneObject& punto = scene.CreateObject("punto", &tablero);
      punto.transform().localPosition = Punto(columna, fila);
      punto.transform().localScale = {0.26f, 0.26f, 1};
      punto.AddComponent<Sprite>("circle", kTinta, 2);
    }
  }

  SceneObject& rotulo = scene.CreateObject("rotulo", &tablero);
  // The midpoint of the two inner corners is (0, 0.8), the centre of the board and of its middle
  // box.
  rotulo.transform().localPosition = (Punto(1, 1) + Punto(2, 2)) * 0.5f;
  auto& texto = rotulo.AddComponent<TextMesh>();
  texto.text = "3 x 3";
  texto.color = kGris;
  texto.characterSize = 0.22f;
}

void Interfaz(Scene& scene) {
  SceneObject& lienzo = scene.CreateObject("Canvas");
  lienzo.AddComponent<Canvas>().referenceResolution = {1080, 1920};
  lienzo.AddComponent<RectTransform>().Stretch();
  lienzo.AddComponent<SalirConEscape>();

  SceneObject& titulo = Elemento(scene, "titulo", lienzo, {0, 0}, {1, 0}, {43, 70}, {-43, 220});
  Etiqueta(scene, titulo, "Puntos", 118, kPapel, TextAlignment::Center, FontStyle::Bold);
  SceneObject& lema = Elemento(scene, "lema", lienzo, {0, 0}, {1, 0}, {43, 225}, {-43, 285});
  // The tags repeat the values of kNaranja and kCeleste as text, so a change to either constant
  // must be made here too. The untagged word takes the grey passed in.
  Etiqueta(scene, lema, "<color=#E69F00>puntos</color> y <color=#56B4E9>rayas</color>", 46, kGris,
           TextAlignment::Center, FontStyle::Regular);
  SceneObject& arabe = Elemento(scene, "arabe", lienzo, {0, 0}, {1, 0}, {43, 290}, {-43, 360});
  Etiqueta(scene, arabe, "النقاط والمربعات: المستوى 12", 50, kPapel, TextAlignment::Center, FontStyle::Regular);

  // Anchored to the right edge with negative offsets, so it keeps its 43 pixel margin whatever the
  // canvas width.
  SceneObject& monedas = Elemento(scene, "monedas", lienzo, {1, 0}, {1, 0}, {-300, 40}, {-43, 100});
  Etiqueta(scene, monedas, "<color=#F0E442>●</color> 120", 46, kPapel, TextAlignment::Right, FontStyle::Bold);

  Boton(scene, lienzo, "Arcade", 0, kAzul, kPapel);
  Boton(scene, lienzo, "Desafíos", 1, kPapel, kTinta);
  Boton(scene, lienzo, "En línea", 2, kPapel, kTinta).interactable = false;

  SceneObject& musica = Elemento(scene, "musica", lienzo, {0.5f, 0}, {0.5f, 0}, {-380, 1715}, {-40, 1805});
  musica.AddComponent<Image>().color = Color{0, 0, 0, 0};  // catches the touch
  musica.AddComponent<Toggle>(true);
  // Built by hand because Etiqueta fills the whole parent, while this text must start 105 pixels
  // in from the left.
  SceneObject& rotulo = Elemento(scene, "texto", musica, {0, 0}, {1, 1}, {105, 0}, {0, 0});
  auto& texto = rotulo.AddComponent<Text>("Música");
  texto.fontSize = 46;
  texto.color = kPapel;
  texto.alignment = TextAlignment::Left;

  // Spans 1735 to 1785 beside a toggle spanning 1715 to 1805, so both are centred on 1760.
  SceneObject& volumen = Elemento(scene, "volumen", lienzo, {0.5f, 0}, {0.5f, 0}, {20, 1735}, {380, 1785});
  auto& pista = volumen.AddComponent<Image>("pista");
  pista.color = Color::FromRgb(0x3A4254);
  auto& barra = volumen.AddComponent<Scrollbar>();
  barra.SetSize(0.18f);
  barra.SetValueWithoutNotify(0.7f);
}

}  // namespace

void ConstruirEscenaProvisional(Scene& scene) {
  Mundo(scene);
  Interfaz(scene);
}

}  // namespace puntos
