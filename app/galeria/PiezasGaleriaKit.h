#pragma once
// Small builders the kit's gallery pages share: a UI element placed by
// anchors and offsets inside its parent, an image or a label filling one,
// and a catalogue template kept switched off.

#include <memory>
#include <string>

#include "app/galeria/PaginaGaleria.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace puntos::galeria {

// A child of `padre` covering anchors `amin`-`amax` of it, moved in by the
// offsets (reference pixels; y grows downward).
inline SceneObject& Elemento(Scene& s, const std::string& nombre, SceneObject& padre, Vec2 amin = {0, 0},
                             Vec2 amax = {1, 1}, Vec2 dmin = {0, 0}, Vec2 dmax = {0, 0}) {
  SceneObject& o = s.CreateObject(nombre, &padre);
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = amin;
  rt.anchorMax = amax;
  rt.offsetMin = dmin;
  rt.offsetMax = dmax;
  return o;
}

// Column k of n of a row, with a gap between columns.
inline SceneObject& Columna(Scene& s, const std::string& nombre, SceneObject& fila, int k, int n, float hueco = 16) {
  const float desde = static_cast<float>(k) / static_cast<float>(n);
  const float hasta = static_cast<float>(k + 1) / static_cast<float>(n);
  return Elemento(s, nombre, fila, {desde, 0}, {hasta, 1}, {k == 0 ? 0 : hueco / 2, 0},
                  {k + 1 == n ? 0 : -hueco / 2, 0});
}

inline Image& Imagen(SceneObject& o, const std::string& sprite, Color color = Color{}) {
  Image& i = o.AddComponent<Image>(sprite);
  i.color = color;
  i.raycastTarget = false;
  i.preserveAspect = !sprite.empty();
  return i;
}

inline Text& Letrero(SceneObject& o, const std::string& texto, float letra = kLetraPequena, Color color = kPapel,
                     TextAlignment alineacion = TextAlignment::Center) {
  Text& t = o.AddComponent<Text>(texto);
  t.fontSize = letra;
  t.color = color;
  t.alignment = alineacion;
  t.raycastTarget = false;
  t.richText = false;
  return t;
}

// Keeps a page's own state alive as long as its scene: the buttons' actions
// may point into it. (The PaginaGaleria itself lives only while building.)
template <class T>
struct Guarda final : ComponentOf<Guarda<T>> {
  std::shared_ptr<T> datos;
};

template <class T, class... A>
T& GuardarEnPagina(PaginaGaleria& p, const std::string& nombre, A&&... args) {
  auto& g = p.Objeto(nombre).template AddComponent<Guarda<T>>();
  g.datos = std::make_shared<T>(std::forward<A>(args)...);
  return *g.datos;
}

}  // namespace puntos::galeria
