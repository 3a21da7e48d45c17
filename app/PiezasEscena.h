#pragma once
// The building blocks of the game scene's UI, shared by the scene's builders
// (app/EscenaJuego.cpp, app/EscenaOnline.cpp): the palette and type sizes of
// the look and feel, and pieces in reference pixels of the 1080 x 1920
// canvas, from the parent's top-left corner — boxes, labels (literal or
// translated), buttons that click and register under "<panel>/<name>", and
// simple panels filling the canvas.

#include <functional>
#include <string>

#include "app/EscenaJuego.h"
#include "platform/engine/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace puntos {

namespace estilo {
inline const Color kPizarra = Color::FromRgb(0x1E2433);
inline const Color kPizarraClara = Color::FromRgb(0x2E3650);
inline const Color kPapel = Color::FromRgb(0xF4F1EA);
inline const Color kTinta = Color::FromRgb(0x2B2F3A);
inline const Color kGris = Color::FromRgb(0x9AA0A6);
inline const Color kAcento = Color::FromRgb(0xE69F00);
inline const Color kOro = Color::FromRgb(0xF0C419);
// The hint: its button and the blinking mark on the line, apart from every skin.
inline const Color kColorPista = Color::FromRgb(0xD4147A);
// The keyboard focus ring around the focused button.
inline const Color kColorFoco = Color::FromRgb(0x56B4E9);

// Reference pixels of the 1080 x 1920 canvas.
inline constexpr float kAncho = 1080;
inline constexpr float kMargen = 43;        // 4 % of the width
inline constexpr float kLetraTitulo = 100;  // about 5 % of the height, so eight languages fit a line
inline constexpr float kLetraBoton = 64;    // about 3.5 %
inline constexpr float kLetraPequena = 44;  // never under 2.2 % (of the short side, in every window shape)
// The free space between a button's label and its left and right edges.
inline constexpr float kMargenEtiqueta = 16;
// The strip along the bottom that the banner advert may take; panels leave it free.
inline constexpr float kFranjaBanner = 120;
// The main menu's stacked buttons: low enough that seven fit above its icons in every window shape.
inline constexpr float kAltoBotonMenu = 112;
}  // namespace estilo

class PiezasEscena {
 public:
  // Opens / closes a panel: by its menuV2 when it has one, else by activation.
  static void Mostrar(const Ref<SceneObject>& panel);
  static void Ocultar(const Ref<SceneObject>& panel);

 protected:
  PiezasEscena(Scene& scene, EscenaJuego& escena) : s_(scene), e_(escena) {}

  SceneObject& Elemento(const std::string& nombre, SceneObject& padre, Vec2 anclaMin, Vec2 anclaMax, Vec2 desdeMin,
                        Vec2 desdeMax);
  SceneObject& Caja(const std::string& nombre, SceneObject& padre, float x, float y, float ancho, float alto);
  // A box centred horizontally in the parent.
  SceneObject& Centrada(const std::string& nombre, SceneObject& padre, float y, float ancho, float alto);
  // A row across the parent inside the safe margins.
  SceneObject& Fila(const std::string& nombre, SceneObject& padre, float y, float alto);
  SceneObject& Relleno(const std::string& nombre, SceneObject& padre);
  Image& Imagen(SceneObject& o, const std::string& sprite, Color color, bool recibeToques = false);
  Text& TextoEn(SceneObject& o, const std::string& texto, float letra, Color color, TextAlignment alineacion,
                FontStyle estilo);
  // A label filling `o` with the translated text of `id`.
  Text& Traducido(SceneObject& o, const std::string& id, float letra, Color color,
                  TextAlignment alineacion = TextAlignment::Center, FontStyle estilo = FontStyle::Regular);
  // Long titles (whole sentences in some languages) take a smaller letter.
  Text& Titulo(SceneObject& panel, const std::string& id, float y = 110, float letra = estilo::kLetraTitulo);
  // A line under the title, for the longer explanations.
  Text& Subtitulo(SceneObject& panel, const std::string& id, float y = 265);

  // A button: background, widget and a label (translated id, or literal text
  // when `literal`), registered under `clave`.
  Button& Boton(const std::string& clave, SceneObject& o, const std::string& texto, bool literal, Color fondo,
                Color letra, float tamano = estilo::kLetraBoton);
  // A button widget that clicks when pressed.
  Button& Pulsador(SceneObject& o);
  // A large stacked button of a menu, registered under "<panel>/<nombre>".
  Button& BotonGrande(const std::string& panel, SceneObject& padre, const std::string& nombre, const std::string& id,
                      float y, Color fondo = estilo::kPapel, Color letra = estilo::kTinta);
  Button& Volver(const std::string& panel, SceneObject& padre);
  // Binds a switch or a slider to a stored setting in one call: the stored
  // value shows when the widget starts, and each change is written back
  // (app/escena/EnlaceAjuste.h).
  void EnlazarAjuste(Toggle& interruptor, std::function<bool()> leer, std::function<void(bool)> escribir);
  void EnlazarAjuste(Scrollbar& deslizador, std::function<float()> leer, std::function<void(float)> escribir,
                     Text* cifra = nullptr);
  // Adds a listener to a registered button; throws std::logic_error for an unknown one.
  void Al(const std::string& clave, std::function<void()> accion);

  // A simple panel: a centred column of the reference width above the
  // banner's strip, on an opaque background that fills the window and keeps
  // touches from the board below. `antes` adds components that must start
  // with the scene even though the panel is closed.
  SceneObject& Panel(const std::string& nombre, Color fondo = estilo::kPizarra,
                     const std::function<void(SceneObject&)>& antes = {});

  // Pieces placed by layout groups (platform/ui/Layout.h) rather than by
  // coordinates: a column (VerticalStack) or a row (HorizontalStack) with
  // `espacio` between its children, which fills its parent unless a size
  // is asked for; a flexible gap; a child asking for a size (-1: its
  // content's).
  SceneObject& Pila(const std::string& nombre, SceneObject& padre, float espacio);
  SceneObject& Hilera(const std::string& nombre, SceneObject& padre, float espacio);
  SceneObject& Hueco(SceneObject& padre, float flexible = 1);
  SceneObject& Pieza(const std::string& nombre, SceneObject& padre, float ancho, float alto);
  // A button of a stacked menu, registered under "<panel>/<nombre>".
  Button& BotonApilado(const std::string& panel, SceneObject& padre, const std::string& nombre, const std::string& id,
                       Color fondo = estilo::kPapel, Color letra = estilo::kTinta, float ancho = 840, float alto = 130);

  // A panel's content as one column: the children stacked from the top, full
  // width unless they ask for less (a button of 840), inside the safe margins.
  SceneObject& Contenido(SceneObject& panel, float espacio = 30);
  // A piece of such a column that spans its width.
  SceneObject& Ancha(const std::string& nombre, SceneObject& padre, float alto);
  // A question's own card, `alto` high, in the middle of `panel`: an opaque
  // rounded panel that takes the touches around its contents, with a stack
  // of its own to fill (title, text, answers).
  SceneObject& TarjetaPregunta(SceneObject& panel, float alto);
  // The column's title, its line of explanation and its back button.
  Text& TituloApilado(SceneObject& pila, const std::string& id, float letra = estilo::kLetraTitulo);
  Text& SubtituloApilado(SceneObject& pila, const std::string& id);
  Button& VolverApilado(const std::string& panel, SceneObject& pila);

  // Makes `o` such a column on such a background (its first child).
  void Columna(SceneObject& o, Color fondo);

  Scene& s_;
  EscenaJuego& e_;
  SceneObject* lienzo_ = nullptr;  // the canvas the panels go on
};

}  // namespace puntos
