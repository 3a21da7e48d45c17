/*
 * Assembles the game scene in one pass and holds the pieces that several panels share. Construir
 * makes the world and the canvas, then the panels from back to front, and binds the buttons once
 * the panels exist. The online part is added to the finished scene, and only then are the
 * collected references stored in the scene and the back key set up. RefrescarTextos works later,
 * on a built scene, when the language changes.
 */
#include "app/ConstructorJuego.h"
#include "Tavix/idioma/direccionLecturaIdioma.h"
#include "app/EscenaOnline.h"
#include "app/escena/HuecosEstrellas.h"
#include "app/escena/ReferenciasEscena.h"
#include "app/escena/TeclaAtras.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos {

// Builds one look per skin, stacked in the same place and all switched off, so the view shows no
// face until one look is activated. VisualCompleto follows the order of SkinsDelJuego, and each
// look carries its skin id in an ItemSpawnV2.
Punto& ConstructorJuego::CeldaVista(SceneObject& o) {
  Imagen(o, "boton", kPizarraClara);
  Punto& punto = o.AddComponent<Punto>();
  SceneObject& cara = Relleno("Completo", o);
  for (const std::string& id : SkinsDelJuego()) {
    SceneObject& look = Elemento("Completo_" + id, cara, {0, 0}, {1, 1}, {8, 8}, {-8, -8});
    Imagen(look, "cara-" + id, ColorDeSkin(id));
    look.AddComponent<ItemSpawnV2>(id);
    look.SetActive(false);
    punto.VisualCompleto.emplace_back(look);
  }
  punto.Completo = cara;
  return punto;
}

// Builds the card with an empty caption and its stars switched off; whoever uses the card fills in
// the level. The caption takes the lower 55% of the height and the stars the band from 60% to 90%,
// so the two do not overlap at any card size.
SceneObject& ConstructorJuego::TarjetaNivel(const std::string& nombre, SceneObject& padre) {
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
  // HuecosEstrellas gets both the card and the outlines, so it can relate the one to the other.
  huecos.tarjeta = tarjeta;
  for (int k = 0; k < 3; ++k) {
    SceneObject& hueco = Relleno("Hueco" + std::to_string(k + 1), estrellas);
    hueco.AddComponent<LayoutElement>().flexibleWidth = 1;
    huecos.huecos.emplace_back(Imagen(hueco, "estrella-vacia", kGris));
    // The star is a child of its outline: it fills the same rectangle and is drawn over it, and
    // switching it off leaves the outline visible.
    SceneObject& e = Relleno("Estrella" + std::to_string(k + 1), hueco);
    tarjeta.EstrellaImagen.emplace_back(Imagen(e, "estrella", BotonNivelBloqueadoConEstrellas::kColorFacil));
    e.AddComponent<EstrellaBotonNivel>();
    e.SetActive(false);
  }
  SceneObject& candado = Elemento("Candado", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {-45, 0}, {45, 90});
  tarjeta.BloqueadoImagen = Imagen(candado, "candado", kTinta);
  return o;
}

// Every translated label, also in closed panels, and the difficulty names
// (written by the opponent only when the level changes) in the new language.
void RefrescarTextos(Scene& scene, const Ref<HeuristicaPuntosYRayas>& heuristica) {
  for (SceneObject* o : scene.AllObjects(true)) {
    for (textoIdiomaV2* t : o->GetComponents<textoIdiomaV2>()) t->actualizarTexto();
  }
  if (HeuristicaPuntosYRayas* h = heuristica.Get()) {
    // The name is translated once from the current difficulty and then written to each label;
    // labels that no longer exist are skipped.
    const std::string nombre =
        idiomaV2::textoTraducido(scene.engine(), HeuristicaPuntosYRayas::Nombre(h->DificultadSelecionada));
    for (const Ref<Text>& t : h->TextosDificultad)
      if (t) t->text = nombre;
  }
}

// Sets lienzo_, the parent that panels hang from, so it has to run before the first panel is
// built.
void ConstructorJuego::Lienzo() {
  SceneObject& lienzo = s_.CreateObject("Canvas");
  Canvas& canvas = lienzo.AddComponent<Canvas>();
  canvas.referenceResolution = {kAncho, 1920};
  // The whole reference height shows in landscape and tablet windows too.
  canvas.scaleMode = CanvasScaleMode::MatchByShape;
  lienzo.AddComponent<RectTransform>().Stretch();
  // Right to left in Arabic, following every change of language.
  lienzo.AddComponent<direccionLecturaIdioma>();
  lienzo_ = &lienzo;
  e_.lienzo = canvas;
}

// Hands the opponent the difficulty icons and labels gathered in the builder's lists, so it has to
// run after the panels that add to them. Then each panel binds its own buttons, which may open any
// other panel because they all exist by now.
void ConstructorJuego::Enlazar() {
  e_.heuristica->IconosDificultad = iconosDificultad_;
  e_.heuristica->TextosDificultad = textosDificultad_;
  EnlazarMarcador();
  EnlazarPrincipal();
  EnlazarArcade();
  EnlazarDesafios();
  EnlazarMultijugador();
  EnlazarTienda();
  EnlazarLootBox();
  EnlazarAjustes();
  EnlazarFinJuego();
  EnlazarPausa();
  EnlazarCarga();
  EnlazarDespedida();
  EnlazarTutorial();
}

// The order of these calls matters. The game object and the canvas come before the panels, the
// panels before Enlazar, and Enlazar before the online part, which refuses to build without the
// game object, the canvas and the main menu.
void ConstructorJuego::Construir() {
  Mundo();
  PlantillaCelda();
  ObjetoJuego();
  Lienzo();
  // Drawing order: later is on top and takes the touch first.
  Marcador();
  Principal();
  Arcade();
  Desafios();
  Multijugador();
  Tienda();
  LootBox();
  Ajustes();
  FinJuego();
  Pausa();
  Carga();
  Despedida();
  Anuncios();
  Tutorial();
  AvisoGuardado();
  Enlazar();
  ConstruirEscenaOnline(s_, e_);  // the online components and panels (app/EscenaOnline.h)
  // Stored after the online part, which receives e_ by reference and can still add to it; a
  // reference set after this line would be absent from what ReferenciasEscenaJuego returns.
  s_.CreateObject("Escena").AddComponent<ReferenciasEscena>().escena = e_;
  // The panels are listed from front to back, the reverse of the drawing order above, so that the
  // panel on top answers the back key first. The question about restarting, for example, stands
  // before the pause panel it covers. A new panel needs its entry at the matching place.
  s_.CreateObject("TeclaAtras")
      .AddComponent<TeclaAtras>(TeclaAtras::Paneles{{tutorial_, "Tutorial/Cerrar"},
                                                    {e_.anuncio, ""},
                                                    {e_.despedida, "Despedida/Cancelar"},
                                                    {e_.carga, ""},
                                                    {e_.preguntaReinicio, "Reinicio/No"},
                                                    {e_.pausa, "Pausa/Continuar"},
                                                    {e_.finJuego, "Fin/Menu"},
                                                    {e_.ajustes, "Ajustes/Volver"},
                                                    {e_.lootBox, "LootBox/Cerrar"},
                                                    {e_.tienda, "Tienda/Volver"},
                                                    {e_.multijugador, "Multijugador/Volver"},
                                                    {e_.desafiosSeleccionar, "DesafiosSeleccionar/Volver"},
                                                    {e_.desafios, "Desafios/Volver"},
                                                    {e_.arcade, "Arcade/Volver"},
                                                    {e_.principal, "Principal/Salir"},
                                                    {e_.marcador, "Marcador/Menu"}},
                                e_.botones);
}

}  // namespace puntos
