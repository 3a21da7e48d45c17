/*
 * Each function adds one component to an object, fills it in and returns a reference for further
 * changes; callers make the box with Elemento, then put an Image or Text on it.
 */
#include "app/piezas/Piezas.h"

#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace puntos::piezas {

SceneObject& Elemento(Scene& scene, const std::string& nombre, SceneObject& padre, Vec2 anclaMin, Vec2 anclaMax,
                      Vec2 desdeMin, Vec2 desdeMax) {
  SceneObject& o = scene.CreateObject(nombre, &padre);
  auto& rt = o.AddComponent<RectTransform>();
  // Anchors are fractions of the parent: (0, 0) to (1, 1) with zero offsets fills it exactly.
  rt.anchorMin = anclaMin;
  rt.anchorMax = anclaMax;
  rt.offsetMin = desdeMin;
  rt.offsetMax = desdeMax;
  return o;
}

Image& Imagen(SceneObject& o, const std::string& sprite, Color color, bool recibeToques, bool conservarAspecto) {
  Image& i = o.AddComponent<Image>(sprite);
  i.color = color;
  i.raycastTarget = recibeToques;
  // False leaves the component's own default rather than clearing it.
  if (conservarAspecto) i.preserveAspect = true;
  return i;
}

Text& Rotulo(SceneObject& o, const std::string& texto, const Letra& letra) {
  Text& t = o.AddComponent<Text>(texto);
  t.fontSize = letra.tamano;
  t.color = letra.color;
  t.alignment = letra.alineacion;
  t.fontStyle = letra.estilo;
  t.minFontSize = letra.minimo;
  t.wrap = letra.envolver;
  t.richText = letra.etiquetas;
  // Keeps a label over a button from becoming the tap's hit, which Espejo compares with the
  // button's own object.
  t.raycastTarget = false;
  return t;
}

}  // namespace puntos::piezas
