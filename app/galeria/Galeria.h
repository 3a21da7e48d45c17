#pragma once
// The kit gallery: a scene of the app with one live page per kit component
// (`puntos --open galeria` shows the index, `galeria:NAME` one page), where a
// person sees the component work: buttons call its operations and its stored
// record is shown as text.
//
// Adding a page takes one file, app/galeria/Pagina<Name>.cpp, that registers
// itself when the program starts:
//
//   namespace {
//   void Construir(PaginaGaleria& p) { ... }
//   [[maybe_unused]] const bool registrada =
//       RegistrarPaginaGaleria({"energia", "juegoConEnergia", "Units that recharge over time", Construir});
//   }  // namespace
//
// The folder is one library linked whole into the app, so such a file needs
// no other change anywhere. Pages are listed on the index by name.
//
// Scenes: the screen "galeria" (with or without a page) registers the engine
// scenes "galeria/indice" and "galeria/NAME", which the index's cards and a
// page's back button (and Escape) load.
// The preference store is the engine's, so a page's stored record survives
// going back to the index and opening the page again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

class Engine;
class Scene;
class PaginaGaleria;

struct EntradaGaleria {
  std::string nombre;       // "energia": opened as galeria:energia, the index card's title
  std::string titulo;       // the component's name, the page's title
  std::string descripcion;  // one short line under the title
  std::function<void(PaginaGaleria&)> construir;
};

// Adds a page; false (logged to stderr at start-up) for an empty or repeated
// name. Called from static initialisers, so it only touches its own table.
bool RegistrarPaginaGaleria(EntradaGaleria entrada);
// Every registered page, sorted by name.
std::vector<const EntradaGaleria*> PaginasGaleria();
const EntradaGaleria* BuscarPaginaGaleria(std::string_view nombre);

// The engine scene names.
inline constexpr std::string_view kEscenaGaleria = "galeria/indice";
std::string EscenaPaginaGaleria(std::string_view nombre);

// Registers the index and every page as engine scenes.
void RegistrarEscenasGaleria(Engine& engine);
// Builds the index (empty name) or the named page into `scene`; false for an
// unknown page.
bool ConstruirGaleria(Scene& scene, std::string_view pagina);

}  // namespace puntos
