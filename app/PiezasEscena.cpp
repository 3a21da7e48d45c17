/*
 * Builds the game scene's UI from small pieces: each box comes from Elemento, and the label,
 * button and panel makers then dress it with components. Some pieces take a y coordinate (Fila,
 * Centrada, Titulo, BotonGrande), while others leave their place to a stack (Pieza, Ancha,
 * TituloApilado, BotonApilado). Buttons made by Boton are stored in the `botones` map of the scene
 * reached through e_, where Al looks them up, so a button must exist before its listener is added.
 * Panels hang from lienzo_, which must be set before Panel is called.
 */
#include "app/PiezasEscena.h"

#include <algorithm>
#include <stdexcept>

#include "Tavix/audio/botonConSonidoV1.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/ui/menuV2.h"
#include "app/escena/EnlaceAjuste.h"
#include "app/piezas/Piezas.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/MarginBox.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/StackLayout.h"

namespace puntos {

using namespace estilo;

SceneObject& PiezasEscena::Elemento(const std::string& nombre, SceneObject& padre, Vec2 anclaMin, Vec2 anclaMax,
                                    Vec2 desdeMin, Vec2 desdeMax) {
  return piezas::Elemento(s_, nombre, padre, anclaMin, anclaMax, desdeMin, desdeMax);
}

SceneObject& PiezasEscena::Caja(const std::string& nombre, SceneObject& padre, float x, float y, float ancho,
                                float alto) {
  // Both anchors sit on the same corner, so the size stays fixed whatever the parent's: x 40, y
  // 100, 200 x 50 gives corners (40, 100) and (240, 150).
  return Elemento(nombre, padre, {0, 0}, {0, 0}, {x, y}, {x + ancho, y + alto});
}

SceneObject& PiezasEscena::Centrada(const std::string& nombre, SceneObject& padre, float y, float ancho, float alto) {
  // Both anchors lie at half the parent's width, so the offsets spread evenly from there: a width
  // of 840 runs from -420 to 420.
  return Elemento(nombre, padre, {0.5f, 0}, {0.5f, 0}, {-ancho / 2, y}, {ancho / 2, y + alto});
}

SceneObject& PiezasEscena::Fila(const std::string& nombre, SceneObject& padre, float y, float alto) {
  // Anchored to both sides, so the width follows the parent: in one 1080 wide the row runs from 43
  // to 1037, 994 in all.
  return Elemento(nombre, padre, {0, 0}, {1, 0}, {kMargen, y}, {-kMargen, y + alto});
}

SceneObject& PiezasEscena::Relleno(const std::string& nombre, SceneObject& padre) {
  return Elemento(nombre, padre, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

Image& PiezasEscena::Imagen(SceneObject& o, const std::string& sprite, Color color, bool recibeToques) {
  return piezas::Imagen(o, sprite, color, recibeToques);
}

// `letra` is the largest size and `minimo` the floor for shrinking: 100 may go down to 60, while
// 64 stops at 44 because 38.4 would be too small. The outer min keeps the floor from exceeding a
// `letra` that is itself under 44.
Text& PiezasEscena::TextoEn(SceneObject& o, const std::string& texto, float letra, Color color,
                            TextAlignment alineacion, FontStyle estiloLetra) {
  // Longer translations shrink to fit, never under the smallest readable size.
  return piezas::Rotulo(o, texto,
                        {.tamano = letra,
                         .color = color,
                         .alineacion = alineacion,
                         .estilo = estiloLetra,
                         .minimo = std::min(letra, std::max(kLetraPequena, letra * 0.6f))});
}

Text& PiezasEscena::Traducido(SceneObject& o, const std::string& id, float letra, Color color, TextAlignment alineacion,
                              FontStyle estiloLetra) {
  // Starts empty because `id` is a key, not words to show; textoIdiomaV2 holds the key and the
  // label it belongs to.
  Text& t = TextoEn(o, "", letra, color, alineacion, estiloLetra);
  // The label is set here so that a refresh works before the label starts.
  o.AddComponent<textoIdiomaV2>(id).texto = t;
  return t;
}

// At the default y the row spans 110 to 260, just above Subtitulo's default of 265; a title moved
// down needs its subtitle moved too.
Text& PiezasEscena::Titulo(SceneObject& panel, const std::string& id, float y, float letra) {
  return Traducido(Fila("Titulo", panel, y, 150), id, letra, kPapel, TextAlignment::Center, FontStyle::Bold);
}

Text& PiezasEscena::Subtitulo(SceneObject& panel, const std::string& id, float y) {
  return Traducido(Fila("Subtitulo", panel, y, 80), id, kLetraPequena + 4, kGris);
}

// `texto` is the words themselves when `literal`, otherwise a translation id. Reusing a `clave`
// replaces the earlier entry, after which Al reaches only the newer button.
Button& PiezasEscena::Boton(const std::string& clave, SceneObject& o, const std::string& texto, bool literal,
                            Color fondo, Color letra, float tamano) {
  // The background takes touches, so the whole face can be pressed and not just the label.
  Imagen(o, "boton", fondo, true);
  Button& b = Pulsador(o);
  // A margin on each side, so a long translation shrinks before it touches
  // the button's edges.
  SceneObject& etiqueta = Elemento("Etiqueta", o, {0, 0}, {1, 1}, {kMargenEtiqueta, 0}, {-kMargenEtiqueta, 0});
  if (literal) TextoEn(etiqueta, texto, tamano, letra, TextAlignment::Center, FontStyle::Bold);
  else Traducido(etiqueta, texto, tamano, letra, TextAlignment::Center, FontStyle::Bold);
  e_.botones[clave] = b;
  return b;
}

// Adds neither image nor label and leaves `botones` alone, so Al can't find a button made only
// here; Boton does those steps.
Button& PiezasEscena::Pulsador(SceneObject& o) {
  Button& b = o.AddComponent<Button>();
  o.AddComponent<AudioSource>();
  o.AddComponentWith<botonConSonidoV1>([](botonConSonidoV1& c) { c.usarCoolDown = false; });
  return b;
}

Button& PiezasEscena::BotonGrande(const std::string& panel, SceneObject& padre, const std::string& nombre,
                                  const std::string& id, float y, Color fondo, Color letra) {
  return Boton(panel + "/" + nombre, Centrada(nombre, padre, y, 840, 140), id, false, fondo, letra);
}

Button& PiezasEscena::Volver(const std::string& panel, SceneObject& padre) {
  // Spans 1640 to 1780, which on the 1920 canvas ends 20 above the banner's strip, starting at
  // 1800.
  return BotonGrande(panel, padre, "Volver", "volver", 1640, kPizarraClara, kPapel);
}

// The binding lives on the switch's own object and keeps both functions, so whatever they capture
// by reference must outlive that object.
void PiezasEscena::EnlazarAjuste(Toggle& interruptor, std::function<bool()> leer, std::function<void(bool)> escribir) {
  auto& enlace = interruptor.owner().AddComponent<EnlaceInterruptor>();
  enlace.leer = std::move(leer);
  enlace.escribir = std::move(escribir);
}

void PiezasEscena::EnlazarAjuste(Scrollbar& deslizador, std::function<float()> leer,
                                 std::function<void(float)> escribir, Text* cifra) {
  auto& enlace = deslizador.owner().AddComponent<EnlaceDeslizador>();
  enlace.leer = std::move(leer);
  enlace.escribir = std::move(escribir);
  // Without a `cifra` the binding's reference keeps its initial state.
  if (cifra) enlace.cifra = *cifra;
}

// Listeners add up: a second call with the same `clave` keeps the first action too. An entry whose
// button reference is empty throws just like a missing one.
void PiezasEscena::Al(const std::string& clave, std::function<void()> accion) {
  const auto it = e_.botones.find(clave);
  if (it == e_.botones.end() || !it->second) throw std::logic_error("EscenaJuego: no button " + clave);
  it->second->onClick.AddListener(std::move(accion));
}

SceneObject& PiezasEscena::Panel(const std::string& nombre, Color fondo,
                                 const std::function<void(SceneObject&)>& antes) {
  SceneObject& o = Relleno(nombre, *lienzo_);
  if (antes) antes(o);
  // Then the panel, so that a closed panel's other components start only once it is shown.
  o.AddComponent<menuV2>();
  Columna(o, fondo);
  return o;
}

SceneObject& PiezasEscena::Pila(const std::string& nombre, SceneObject& padre, float espacio) {
  SceneObject& o = Relleno(nombre, padre);
  o.AddComponent<VerticalStack>(espacio);
  return o;
}

SceneObject& PiezasEscena::Hilera(const std::string& nombre, SceneObject& padre, float espacio) {
  SceneObject& o = Relleno(nombre, padre);
  o.AddComponent<HorizontalStack>(espacio);
  return o;
}

// Asks for no size of its own but flexes both ways, so the same gap serves in a column or a row.
SceneObject& PiezasEscena::Hueco(SceneObject& padre, float flexible) {
  SceneObject& o = Relleno("Hueco", padre);
  auto& le = o.AddComponent<LayoutElement>(0.f, 0.f);
  le.flexibleWidth = le.flexibleHeight = flexible;
  return o;
}

// `ancho` and `alto` are a request to the layout group on `padre`; the rectangle itself starts out
// as Relleno's.
SceneObject& PiezasEscena::Pieza(const std::string& nombre, SceneObject& padre, float ancho, float alto) {
  SceneObject& o = Relleno(nombre, padre);
  o.AddComponent<LayoutElement>(ancho, alto);
  return o;
}

Button& PiezasEscena::BotonApilado(const std::string& panel, SceneObject& padre, const std::string& nombre,
                                   const std::string& id, Color fondo, Color letra, float ancho, float alto) {
  return Boton(panel + "/" + nombre, Pieza(nombre, padre, ancho, alto), id, false, fondo, letra);
}

SceneObject& PiezasEscena::Contenido(SceneObject& panel, float espacio) {
  SceneObject& contenido = Pila("Contenido", panel, espacio);
  auto& pila = *contenido.GetComponent<VerticalStack>();
  pila.padding = {kMargen, 100, kMargen, 40};
  pila.alignment = LayoutAlign::Start;
  // Lets a button keep its 840 instead of being pulled to the 994 left between the margins of a
  // 1080 panel; Ancha pieces span it through their flexible width.
  pila.stretchCross = false;
  return contenido;
}

SceneObject& PiezasEscena::Ancha(const std::string& nombre, SceneObject& padre, float alto) {
  SceneObject& o = Pieza(nombre, padre, -1, alto);
  o.GetComponent<LayoutElement>()->flexibleWidth = 1;
  return o;
}

SceneObject& PiezasEscena::TarjetaPregunta(SceneObject& panel, float alto) {
  SceneObject& columna = Pila("Contenido", panel, 0);
  auto& pila = *columna.GetComponent<VerticalStack>();
  pila.padding = {kMargen, 0, kMargen, 0};
  pila.alignment = LayoutAlign::Center;
  // Equal gaps before and after the card share the spare height and so centre it; children stack
  // in the order they are made, so these calls must stay around the card's.
  Hueco(columna);
  SceneObject& tarjeta = Ancha("Tarjeta", columna, alto);
  Hueco(columna);
  Imagen(tarjeta, "panel", kPizarraClara, true);
  // The card is both a piece of the outer column and a stack for its own children. Its padding
  // leaves 994 - 80 = 914 across on a 1080 panel, enough for an 840 button.
  auto& contenido = tarjeta.AddComponent<VerticalStack>(30.f);
  contenido.padding = Padding::All(40);
  contenido.alignment = LayoutAlign::Center;
  contenido.stretchCross = false;
  return tarjeta;
}

Text& PiezasEscena::TituloApilado(SceneObject& pila, const std::string& id, float letra) {
  Text& t = Traducido(Ancha("Titulo", pila, 130), id, letra, kPapel, TextAlignment::Center, FontStyle::Bold);
  // Unlike Titulo, a stacked title may break into several lines as well as shrink.
  t.wrap = true;
  return t;
}

Text& PiezasEscena::SubtituloApilado(SceneObject& pila, const std::string& id) {
  Text& t = Traducido(Ancha("Subtitulo", pila, 110), id, kLetraPequena + 4, kGris);
  t.wrap = true;
  return t;
}

// Registers under "<panel>/Volver" just as Volver does, so Al's key is the same whichever way the
// panel is laid out.
Button& PiezasEscena::VolverApilado(const std::string& panel, SceneObject& pila) {
  return BotonApilado(panel, pila, "Volver", "volver", kPizarraClara, kPapel, 840, 140);
}

// The MarginBox narrows `o` itself, so the background needs a child with ScreenFill to reach past
// the column. Call this before adding content, so that the background comes first among the
// children.
void PiezasEscena::Columna(SceneObject& o, Color fondo) {
  auto& columna = o.AddComponent<MarginBox>();
  columna.maxWidth = kAncho;
  columna.reservedBottom = kFranjaBanner;
  SceneObject& capa = Elemento("Fondo", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  capa.AddComponent<ScreenFill>();
  Imagen(capa, "", fondo, true);
}

// A reference that yields no object is ignored. Panels with a menuV2 must open through it rather
// than by bare activation, and Ocultar takes the matching route, so keep the two in step.
void PiezasEscena::Mostrar(const Ref<SceneObject>& panel) {
  SceneObject* p = panel.Get();
  if (!p) return;
  if (menuV2* m = p->GetComponent<menuV2>()) m->showMenu();
  else p->SetActive(true);
}

void PiezasEscena::Ocultar(const Ref<SceneObject>& panel) {
  SceneObject* p = panel.Get();
  if (!p) return;
  if (menuV2* m = p->GetComponent<menuV2>()) m->hideMenu();
  else p->SetActive(false);
}

}  // namespace puntos
