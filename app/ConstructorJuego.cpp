#include "app/ConstructorJuego.h"
#include "Tavix/idioma/direccionLecturaIdioma.h"
#include "app/escena/CursorTeclado.h"
#include "app/escena/FocoBotones.h"
#include "app/escena/ReferenciasEscena.h"
#include "app/escena/TeclaAtras.h"

namespace puntos {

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

void ConstructorJuego::Construir() {
  Mundo();
  PlantillaCelda();
  ObjetoJuego();
  Lienzo();
  obra_.lienzo = lienzo_;
  // Drawing order: a later screen is on top and takes the touch first.
  std::vector<std::unique_ptr<PantallaJuego>> pantallas;
  for (const RegistroPantalla* r : PantallasRegistradas()) {
    pantallas.push_back(r->crear(s_, e_, obra_));
    pantallas.back()->Construir();
  }
  // Every button is bound once every screen exists: each screen binds its own.
  e_.heuristica->IconosDificultad = obra_.iconosDificultad;
  e_.heuristica->TextosDificultad = obra_.textosDificultad;
  for (const auto& p : pantallas) p->Enlazar();
  s_.CreateObject("Escena").AddComponent<ReferenciasEscena>().escena = e_;
  // The back key looks from the top down.
  TeclaAtras::Paneles atras(obra_.atras.rbegin(), obra_.atras.rend());
  s_.CreateObject("TeclaAtras").AddComponent<TeclaAtras>(std::move(atras), e_.botones);
  // Tab and Shift-Tab through the buttons, a ring around the focused one.
  SceneObject& anillo = s_.CreateObject("AnilloFoco", lienzo_);
  auto& rt = anillo.AddComponent<RectTransform>();
  rt.Stretch();
  rt.offsetMin = {-12, -12};
  rt.offsetMax = {12, 12};
  constexpr float kGrosor = 8;
  struct Borde {
    Vec2 anclaMin, anclaMax, desdeMin, desdeMax;
  };
  for (const Borde& b : {Borde{{0, 0}, {1, 0}, {0, 0}, {0, kGrosor}}, Borde{{0, 1}, {1, 1}, {0, -kGrosor}, {0, 0}},
                         Borde{{0, 0}, {0, 1}, {0, 0}, {kGrosor, 0}}, Borde{{1, 0}, {1, 1}, {-kGrosor, 0}, {0, 0}}}) {
    SceneObject& borde = s_.CreateObject("Borde", &anillo);
    auto& brt = borde.AddComponent<RectTransform>();
    brt.anchorMin = b.anclaMin;
    brt.anchorMax = b.anclaMax;
    brt.offsetMin = b.desdeMin;
    brt.offsetMax = b.desdeMax;
    auto& img = borde.AddComponent<Image>("");
    img.color = kColorFoco;
    img.raycastTarget = false;
  }
  anillo.SetActive(false);
  auto& foco = s_.CreateObject("FocoBotones").AddComponent<FocoBotones>();
  foco.botones = e_.botones;
  foco.anillo = anillo;
  if (auto* cursor = e_.juego->GetComponent<CursorTeclado>()) cursor->foco = foco;
}

}  // namespace puntos
