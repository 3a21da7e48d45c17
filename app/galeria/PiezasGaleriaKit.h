#pragma once
// Small builders the kit's gallery pages share: a UI element placed by
// anchors and offsets inside its parent, an image or a label filling one,
// and a catalogue template kept switched off.

#include <algorithm>
#include <memory>
#include <string>

#include "app/galeria/PaginaGaleria.h"
#include "app/piezas/Piezas.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace puntos::galeria {

// A child of `padre` covering anchors `amin`-`amax` of it, moved in by the
// offsets (reference pixels; y grows downward).
using piezas::Elemento;

// Column k of n of a row, with a gap between columns.
inline SceneObject& Columna(Scene& s, const std::string& nombre, SceneObject& fila, int k, int n, float hueco = 16) {
  const float desde = static_cast<float>(k) / static_cast<float>(n);
  const float hasta = static_cast<float>(k + 1) / static_cast<float>(n);
  return Elemento(s, nombre, fila, {desde, 0}, {hasta, 1}, {k == 0 ? 0 : hueco / 2, 0},
                  {k + 1 == n ? 0 : -hueco / 2, 0});
}

inline Image& Imagen(SceneObject& o, const std::string& sprite, Color color = Color{}) {
  return piezas::Imagen(o, sprite, color, false, !sprite.empty());
}

inline Text& Letrero(SceneObject& o, const std::string& texto, float letra = kLetraPequena, Color color = kPapel,
                     TextAlignment alineacion = TextAlignment::Center) {
  return piezas::Rotulo(o, texto, {.tamano = letra, .color = color, .alineacion = alineacion, .etiquetas = false});
}

// A label of the gallery's frame and pages: a long text shrinks down to the
// smallest size, then wraps at spaces; shown as it stands (stored records may
// hold "<" and ">").
inline Text& Letras(SceneObject& o, const std::string& texto, float letra, Color color, TextAlignment alineacion,
                    FontStyle estilo = FontStyle::Regular) {
  return piezas::Rotulo(o, texto,
                        {.tamano = letra,
                         .color = color,
                         .alineacion = alineacion,
                         .estilo = estilo,
                         .minimo = std::min(letra, kLetraPequena),
                         .envolver = true,
                         .etiquetas = false});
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
