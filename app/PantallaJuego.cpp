/*
 * Keeps the table of screen builders that registrations fill at start-up, and gives builders their
 * shared pieces: a constructor that takes over the canvas, the naming of panels, a box-face view
 * and a level card. Registration only stores a factory; the sorted list is what a caller walks to
 * build the screens from the lowest layer up.
 */
#include "app/PantallaJuego.h"

#include <cstdio>
#include <map>

#include "app/escena/HuecosEstrellas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos {

namespace {

// Filled by static initialisers of the screens' files, so they are made on
// first use rather than being namespace-scope objects.
std::vector<RegistroPantalla>& TablaPantallas() {
  static std::vector<RegistroPantalla> tabla;
  return tabla;
}

}  // namespace

bool RegistrarPantalla(RegistroPantalla registro, std::vector<ScreenEntry> aperturas) {
  bool bien = static_cast<bool>(registro.crear);
  if (!bien) std::fprintf(stderr, "screens: %s has no builder\n", registro.nombre.c_str());
  else TablaPantallas().push_back(std::move(registro));
  // RegistrarApertura stands left of && so that it runs for each entry even after an earlier
  // failure; swapped, one bad entry would drop the rest.
  for (ScreenEntry& a : aperturas) bien = RegistrarApertura(std::move(a)) && bien;
  return bien;
}

// The pointers lead into the table's own vector, so a later registration may reallocate it and
// leave them dangling. Screens of equal layer keep their registration order.
std::vector<const RegistroPantalla*> PantallasRegistradas() {
  std::vector<const RegistroPantalla*> out;
  for (const RegistroPantalla& r : TablaPantallas()) out.push_back(&r);
  std::stable_sort(out.begin(), out.end(),
                   [](const RegistroPantalla* a, const RegistroPantalla* b) { return a->capa < b->capa; });
  return out;
}

PantallaJuego::PantallaJuego(Scene& scene, EscenaJuego& escena, ObraEscena& obra)
    : PiezasEscena(scene, escena), opciones_(obra.opciones), obra_(obra) {
  // Copied once, so obra.lienzo must be set before the screen is constructed.
  lienzo_ = obra.lienzo;
}

void PantallaJuego::Registrar(const std::string& nombre, SceneObject& panel, std::optional<std::string> atras) {
  // Throws before the back button is recorded, so a repeated name adds nothing to atras.
  if (!e_.paneles.emplace(nombre, panel).second)
    throw std::logic_error("screens: panel " + nombre + " registered twice");
  if (atras) obra_.atras.emplace_back(panel, *atras);
}

Punto& PantallaJuego::CeldaVista(SceneObject& o) {
  Imagen(o, "boton", kPizarraClara);
  Punto& punto = o.AddComponent<Punto>();
  SceneObject& cara = Relleno("Completo", o);
  for (const std::string& id : SkinsDelJuego()) {
    SceneObject& look = Elemento("Completo_" + id, cara, {0, 0}, {1, 1}, {8, 8}, {-8, -8});
    Imagen(look, "cara-" + id, ColorDeSkin(id));
    look.AddComponent<ItemSpawnV2>(id);
    // Each look starts hidden; Punto gets them through VisualCompleto, in the order of
    // SkinsDelJuego().
    look.SetActive(false);
    punto.VisualCompleto.emplace_back(look);
  }
  punto.Completo = cara;
  return punto;
}

SceneObject& PantallaJuego::TarjetaNivel(const std::string& nombre, SceneObject& padre) {
  // Sized by the grid it shows in; its pieces keep to the card's proportions.
  SceneObject& o = Relleno(nombre, padre);
  Imagen(o, "boton", kPapel, true);
  Pulsador(o);
  auto& tarjeta = o.AddComponent<BotonNivelBloqueadoConEstrellas>();
  SceneObject& etiqueta = Elemento("Etiqueta", o, {0, 0}, {1, 0.55f}, {10, 15}, {-10, 0});
  tarjeta.EtiquetaText = TextoEn(etiqueta, "", kLetraBoton, kTinta, TextAlignment::Center, FontStyle::Bold);
  // Each star over its empty outline.
  SceneObject& estrellas = Elemento("Estrellas", o, {0.1f, 0.6f}, {0.9f, 0.9f}, {0, 0}, {0, 0});
  estrellas.AddComponent<HorizontalStack>(12.f).stretchCross = true;
  auto& huecos = estrellas.AddComponent<HuecosEstrellas>();
  huecos.tarjeta = tarjeta;
  // Outline k and star k go into their lists in the same pass, so equal indexes mean the same
  // place on the card.
  for (int k = 0; k < 3; ++k) {
    SceneObject& hueco = Relleno("Hueco" + std::to_string(k + 1), estrellas);
    hueco.AddComponent<LayoutElement>().flexibleWidth = 1;
    huecos.huecos.emplace_back(Imagen(hueco, "estrella-vacia", kGris));
    SceneObject& e = Relleno("Estrella" + std::to_string(k + 1), hueco);
    tarjeta.EstrellaImagen.emplace_back(Imagen(e, "estrella", BotonNivelBloqueadoConEstrellas::kColorFacil));
    e.AddComponent<EstrellaBotonNivel>();
    e.SetActive(false);
  }
  // Both anchors are the card's centre, so the lock stays 90 by 90 units whatever the card's size,
  // its lower edge on the centre line.
  SceneObject& candado = Elemento("Candado", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {-45, 0}, {45, 90});
  tarjeta.BloqueadoImagen = Imagen(candado, "candado", kTinta);
  return o;
}

}  // namespace puntos
