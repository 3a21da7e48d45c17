#pragma once
// The UI pieces the game scene's builders and the kit gallery share: a box
// placed by anchors and offsets inside its parent, an image filling one, and
// a label made from one description of its letter. Sizes are reference
// pixels of the 1080 x 1920 canvas; y grows downward.
//
// The scene (app/PiezasEscena.h) and the gallery (app/galeria/) each keep
// their own palette and defaults on top of these; what a label or a box is
// lives here once.

#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class Scene;
class SceneObject;

namespace piezas {

// How a label is lettered.
struct Letra {
  float tamano = 44;
  Color color{};
  TextAlignment alineacion = TextAlignment::Center;
  FontStyle estilo = FontStyle::Regular;
  // A text too long for its box shrinks down to this size (0: never smaller).
  float minimo = 0;
  // What still does not fit wraps at spaces.
  bool envolver = false;
  // Colour tags take effect; off for texts shown as they stand (stored
  // records may hold "<" and ">").
  bool etiquetas = true;
};

// A child of `padre` covering anchors `anclaMin`-`anclaMax` of it, moved in
// by the offsets.
SceneObject& Elemento(Scene& scene, const std::string& nombre, SceneObject& padre, Vec2 anclaMin = {0, 0},
                      Vec2 anclaMax = {1, 1}, Vec2 desdeMin = {0, 0}, Vec2 desdeMax = {0, 0});

// An image on `o` in `color`; it takes touches only when `recibeToques`, and
// keeps the sprite's proportions when `conservarAspecto`.
Image& Imagen(SceneObject& o, const std::string& sprite, Color color, bool recibeToques = false,
              bool conservarAspecto = false);

// A label on `o` showing `texto`; it never takes touches.
Text& Rotulo(SceneObject& o, const std::string& texto, const Letra& letra);

}  // namespace piezas
}  // namespace puntos
