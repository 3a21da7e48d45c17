#include "app/ConstructorJuego.h"
#include "app/escena/AjusteCelda.h"

namespace puntos {

void ConstructorJuego::PlantillaCelda() {
  SceneObject& celda = s_.CreateObject("PlantillaPunto");
  Punto& punto = celda.AddComponent<Punto>();
  AjusteCelda& ajuste = celda.AddComponent<AjusteCelda>();

  // Holders: unit pieces centred on their origin, which the board scales and places.
  auto holder = [&](const std::string& nombre, std::vector<Ref<SceneObject>>& visuales, const char* arte, float alfa,
                    int orden) -> SceneObject& {
    SceneObject& h = s_.CreateObject(nombre, &celda);
    for (const std::string& id : SkinsDelJuego()) {
      SceneObject& look = s_.CreateObject(nombre + "_" + id, &h);
      Color c = ColorDeSkin(id);
      c.a = alfa;
      look.AddComponent<Sprite>(std::string(arte) + "-" + id, c, orden);
      look.AddComponent<ItemSpawnV2>(id);
      look.SetActive(false);
      visuales.emplace_back(look);
    }
    return h;
  };
  SceneObject& lado = holder("Lado", punto.VisualLado, "barra", 1, 1);
  SceneObject& arriba = holder("Arriba", punto.VisualArriba, "barra", 1, 1);
  SceneObject& completo = holder("Completo", punto.VisualCompleto, "cara", 0.85f, 0);
  punto.Lado = lado;
  punto.Arriba = arriba;
  punto.Completo = completo;

  // A faint guide where a line may be drawn, and the line's touch zone.
  auto guia = [&](SceneObject& h) -> SceneObject& {
    SceneObject& g = s_.CreateObject("Guia", &h);
    g.AddComponent<Sprite>("barra-5000", Color{kTinta.r, kTinta.g, kTinta.b, 0.12f}, -1);
    return g;
  };
  auto zona = [&](SceneObject& h, const char* nombre, Vec2 tamano, SensorRaya::Modo modo) -> BoxCollider2D& {
    SceneObject& z = s_.CreateObject(nombre, &h);
    auto& col = z.AddComponent<BoxCollider2D>();
    col.size = tamano;
    z.AddComponent<SensorRaya>(modo);
    return col;
  };
  // Effects under the holders, which the cell's broadcasts reach: the line's
  // sound (5), and the box's sound (7) with a burst in the look's colour.
  const SonidosTavix& sonidos = s_.engine().Service<SonidosTavix>();
  SonidosTavix::AgregarEfecto(s_.CreateObject("EfectoLado", &lado), sonidos.linea, Punto::kEfectoRaya);
  SonidosTavix::AgregarEfecto(s_.CreateObject("EfectoArriba", &arriba), sonidos.linea, Punto::kEfectoRaya);
  SonidosTavix::AgregarEfecto(s_.CreateObject("EfectoCaja", &completo), sonidos.caja, Punto::kEfectoCaja);
  for (const Ref<SceneObject>& look : punto.VisualCompleto)
    efectoParticulas::AgregarEstallido(*look, Punto::kEfectoCaja);

  ajuste.guiaLado = guia(lado);
  ajuste.guiaArriba = guia(arriba);
  ajuste.zonaLado = zona(lado, "ZonaLado", {1, 0.5f}, SensorRaya::Modo::Lado);
  ajuste.zonaArriba = zona(arriba, "ZonaArriba", {0.5f, 1}, SensorRaya::Modo::Arriba);

  SceneObject& dot = s_.CreateObject("Punto", &celda);
  dot.transform().localScale = {punto.desplazamientoBase, punto.desplazamientoBase, 1};
  dot.AddComponent<Sprite>("punto", kTinta, 2);

  // The cell indices, for debugging only: kept switched off.
  SceneObject& texto = s_.CreateObject("Texto", &celda);
  punto.textMesh = texto.AddComponent<TextMesh>();
  texto.SetActive(false);

  celda.SetActive(false);
  e_.plantillaPunto = celda;
}

}  // namespace puntos
