#pragma once
// What a gallery page builder gets: the page's scene, a frame with the title
// and the back button already made, and pieces to fill the page's area from
// the top down. Sizes are reference pixels of the 1080 x 1920 canvas.
//
//   void Construir(PaginaGaleria& p) {
//     SceneObject& o = p.Objeto("Habilidades");          // holds the component
//     auto& h = o.AddComponent<habilidadesOfflineV5>(...);
//     p.Etiqueta("Unlock and upgrade skills; the record is written at once.");
//     p.Botones({{"mejorarHabilidad(fuego, 1)", [&h] { h.mejorarHabilidad("fuego", 1); }}});
//     p.Registro("habilidadesOfflineV5demo");            // the stored text, live
//     p.Vivo([&h] { return "level " + ...; });           // any text, live
//   }
//
// Components on the page are made by the builder and owned by their scene
// objects; lambdas may capture them by reference, since the buttons and live
// texts live in the same scene and go with it.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class Engine;
class PreferenceStore;
class Scene;
class SceneObject;

namespace galeria {
inline const Color kFondo = Color::FromRgb(0x1E2433);
inline const Color kFondoClaro = Color::FromRgb(0x2E3650);
inline const Color kPapel = Color::FromRgb(0xF4F1EA);
inline const Color kTinta = Color::FromRgb(0x2B2F3A);
inline const Color kGris = Color::FromRgb(0x9AA0A6);
inline const Color kAcento = Color::FromRgb(0xE69F00);
inline constexpr float kAncho = 1080;
inline constexpr float kAlto = 1920;
inline constexpr float kMargen = 43;
inline constexpr float kLetraTitulo = 84;
inline constexpr float kLetra = 44;
inline constexpr float kLetraPequena = 44;  // 2.2 % of the short side even in landscape
inline constexpr float kEspacio = 24;       // between rows of the page
}  // namespace galeria

// The value under `clave` as the gallery shows it: a text as it stands, a
// number with its kind, or "(nothing stored)".
std::string TextoDeRegistro(const PreferenceStore& prefs, const std::string& clave);

// `texto` cut into lines of at most `columnas` characters: at spaces where
// it can, inside long words where not (the renderer wraps only at spaces,
// and stored records have none).
std::string EnvolverTexto(std::string_view texto, std::size_t columnas);

class PaginaGaleria {
 public:
  using Accion = std::pair<std::string, std::function<void()>>;

  // `area` is the page's area inside its frame.
  PaginaGaleria(Scene& scene, SceneObject& area);

  Scene& scene() const { return scene_; }
  Engine& engine() const;
  // The area below the title and above the back button; the rows below fill
  // it from the top.
  SceneObject& area() const { return area_; }

  // A plain scene object (outside the UI) for the page's components.
  SceneObject& Objeto(const std::string& nombre);

  // The next row across the area, `alto` high; later rows go below it.
  SceneObject& Fila(float alto);
  // A row with a text, wrapped to the row's width.
  Text& Etiqueta(const std::string& texto, float alto = 70, float letra = galeria::kLetraPequena,
                 Color color = galeria::kGris);
  // A row of buttons sharing its width, in order.
  std::vector<Button*> Botones(const std::vector<Accion>& acciones, float alto = 120);
  // A button filling `padre`, with a literal label.
  Button& Boton(SceneObject& padre, const std::string& texto, std::function<void()> accion,
                float letra = galeria::kLetra);
  // A row on a card with a text that others may change (a component's label).
  Text& Tarjeta(const std::string& texto, float alto = 90, float letra = galeria::kLetra);
  // A row on a card whose text is `texto()` every frame (shrunk, then
  // wrapped at spaces, to fit).
  Text& Vivo(std::function<std::string()> texto, float alto = 90, float letra = galeria::kLetra);
  // A captioned card showing the preference-store text under `clave` as it
  // stands, every frame ("(nothing stored)" while the key is absent),
  // wrapped.
  Text& Registro(const std::string& clave, float alto = 200);

  // A bar filled to `valor()` (0 to 1) every frame.
  Image& Barra(std::function<float()> valor, float alto = 40, Color color = galeria::kAcento);
  // A captioned card with the last log lines written while the page is open,
  // newest first (refusals and skipped pieces show there).
  Text& Bitacora(float alto = 200, std::size_t lineas = 4);

  // Reference pixels used by the rows so far.
  float usado() const { return y_; }

 private:
  Scene& scene_;
  SceneObject& area_;
  float y_ = 0;
  int filas_ = 0;
};

}  // namespace puntos
