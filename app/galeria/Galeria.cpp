#include "app/galeria/Galeria.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

using namespace galeria;

namespace {

// The pages by name. Filled by static initialisers of the page files, so it
// is made on first use rather than being a namespace-scope object.
std::map<std::string, EntradaGaleria, std::less<>>& Tabla() {
  static std::map<std::string, EntradaGaleria, std::less<>> tabla;
  return tabla;
}

// Escape: from a page back to the index; on the index it closes the app.
class TeclaAtrasGaleria final : public ComponentOf<TeclaAtrasGaleria> {
 public:
  bool enIndice = false;

  void Update() override {
    if (!engine().input().GetKeyDown(Key::Escape)) return;
    if (enIndice) engine().Quit();
    else engine().LoadScene(std::string(kEscenaGaleria));
  }
};

// The canvas with the background and the title rows; returns the column
// the page goes in.
SceneObject& Marco(Scene& s, const std::string& titulo, const std::string& subtitulo, bool enIndice) {
  s.CreateObject("TeclaAtras").AddComponent<TeclaAtrasGaleria>().enIndice = enIndice;
  SceneObject& lienzo = s.CreateObject("Canvas");
  auto& canvas = lienzo.AddComponent<Canvas>();
  canvas.referenceResolution = {kAncho, kAlto};
  // Landscape windows show the whole portrait page, centred.
  canvas.scaleMode = CanvasScaleMode::MatchByShape;
  lienzo.AddComponent<RectTransform>().Stretch();
  SceneObject& fondo = Elemento(s, "Fondo", lienzo, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  fondo.AddComponent<Image>("").color = kFondo;
  // A portrait column, centred when the window is wider than the canvas.
  SceneObject& columna = Elemento(s, "Columna", lienzo, {0.5f, 0}, {0.5f, 1}, {-kAncho / 2, 0}, {kAncho / 2, 0});
  Letras(Elemento(s, "Titulo", columna, {0, 0}, {1, 0}, {kMargen, 60}, {-kMargen, 170}), titulo, kLetraTitulo, kPapel,
         TextAlignment::Center, FontStyle::Bold);
  Letras(Elemento(s, "Subtitulo", columna, {0, 0}, {1, 0}, {kMargen, 180}, {-kMargen, 240}), subtitulo, kLetraPequena,
         kGris, TextAlignment::Center, FontStyle::Regular);
  return columna;
}

void Indice(Scene& s) {
  SceneObject& columna = Marco(s, "Tavix", "The kit gallery: every component live", true);
  // The cards use the whole window's width, in two columns.
  SceneObject& lienzo = *s.Find("Canvas");
  SceneObject& lista = Elemento(s, "Paginas", lienzo, {0, 0}, {1, 1}, {kMargen, 290}, {-kMargen, -kMargen});
  const std::vector<const EntradaGaleria*> paginas = PaginasGaleria();
  auto& rejilla = lista.AddComponent<GridLayout>();
  rejilla.columns = 2;
  // Room for a description of three lines, less when that many rows would
  // not fit the height below the title.
  const float filas = static_cast<float>((paginas.size() + 1) / 2);
  constexpr float kAltoLista = kAlto - 290 - kMargen;
  const float alto = filas > 0 ? (kAltoLista - kEspacio * (filas - 1)) / filas : 240;
  rejilla.cellSize = {0, std::min(240.f, alto)};
  rejilla.spacing = {kEspacio, kEspacio};
  for (const EntradaGaleria* p : paginas) {
    SceneObject& carta = Elemento(s, p->nombre, lista, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    carta.AddComponent<Image>("boton").color = kPapel;
    Engine* engine = &s.engine();
    const std::string escena = EscenaPaginaGaleria(p->nombre);
    carta.AddComponent<Button>().onClick.AddListener([engine, escena] { engine->LoadScene(escena); });
    // The page's short name: component names are single long words that a
    // half-width card cannot hold at a readable size; the page shows it.
    Letras(Elemento(s, "Titulo", carta, {0, 0}, {1, 0}, {16, 16}, {-16, 80}), p->nombre, kLetra, kTinta,
           TextAlignment::Center, FontStyle::Bold);
    Letras(Elemento(s, "Descripcion", carta, {0, 0}, {1, 1}, {16, 76}, {-16, -12}), p->descripcion, kLetraPequena,
           kFondoClaro, TextAlignment::Top, FontStyle::Regular)
        .wrap = true;
  }
  if (paginas.empty())
    Letras(Elemento(s, "Vacio", columna, {0, 0}, {1, 0}, {kMargen, 300}, {-kMargen, 380}), "(no pages)", kLetra, kGris,
           TextAlignment::Center, FontStyle::Regular);
}

void Pagina(Scene& s, const EntradaGaleria& entrada) {
  SceneObject& columna = Marco(s, entrada.titulo, entrada.descripcion, false);
  SceneObject& area = Elemento(s, "Pagina", columna, {0, 0}, {1, 1}, {kMargen, 280}, {-kMargen, -200});
  SceneObject& volver = Elemento(s, "Volver", columna, {0.5f, 1}, {0.5f, 1}, {-300, -170}, {300, -50});
  PaginaGaleria pagina(s, area);
  Engine* engine = &s.engine();
  auto& boton = pagina.Boton(volver, "< Gallery", [engine] { engine->LoadScene(std::string(kEscenaGaleria)); });
  boton.owner().GetComponent<Image>()->color = kFondoClaro;
  volver.child(0).GetComponent<Text>()->color = kPapel;
  entrada.construir(pagina);
}

}  // namespace

bool RegistrarPaginaGaleria(EntradaGaleria entrada) {
  if (entrada.nombre.empty() || !entrada.construir || Tabla().contains(entrada.nombre)) {
    std::fprintf(stderr, "galeria: page \"%s\" not registered (empty, without a builder, or repeated)\n",
                 entrada.nombre.c_str());
    return false;
  }
  std::string nombre = entrada.nombre;
  Tabla().emplace(std::move(nombre), std::move(entrada));
  return true;
}

std::vector<const EntradaGaleria*> PaginasGaleria() {
  std::vector<const EntradaGaleria*> paginas;
  for (const auto& [nombre, entrada] : Tabla()) paginas.push_back(&entrada);
  return paginas;
}

const EntradaGaleria* BuscarPaginaGaleria(std::string_view nombre) {
  const auto it = Tabla().find(nombre);
  return it == Tabla().end() ? nullptr : &it->second;
}

std::string EscenaPaginaGaleria(std::string_view nombre) { return "galeria/" + std::string(nombre); }

void RegistrarEscenasGaleria(Engine& engine) {
  engine.RegisterScene(std::string(kEscenaGaleria), [](Scene& s) { ConstruirGaleria(s, ""); });
  for (const EntradaGaleria* p : PaginasGaleria())
    engine.RegisterScene(EscenaPaginaGaleria(p->nombre),
                         [nombre = p->nombre](Scene& s) { ConstruirGaleria(s, nombre); });
}

bool ConstruirGaleria(Scene& scene, std::string_view pagina) {
  if (pagina.empty()) {
    Indice(scene);
    return true;
  }
  const EntradaGaleria* entrada = BuscarPaginaGaleria(pagina);
  if (!entrada) return false;
  Pagina(scene, *entrada);
  return true;
}

}  // namespace puntos
