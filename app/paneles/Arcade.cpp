/*
 * Shows the arcade's board sizes as a grid of cards and registers three scripted openings.
 * Construir builds the panel and leaves it and the cards' buttons in e_; Enlazar then copies the
 * panel out of e_ for the back button, so it has to run second. Two of the openings start a match
 * through PartidaArcade, and zoom adds the gesture of Pellizco to its end.
 */
#include "app/PantallaJuego.h"
#include "app/escena/AjusteCamaraTablero.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"

namespace puntos::pantallas::arcade {
namespace {

using namespace aperturas;

class PantallaDeArcade final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeArcade::Construir() {
  SceneObject& p = Panel("ArcadeMenu");
  SceneObject& contenido = Contenido(p);
  TituloApilado(contenido, "arcade");
  SubtituloApilado(contenido, "elegirTamano");
  SceneObject& rejilla = Ancha("Rejilla", contenido, -1);
  rejilla.GetComponent<LayoutElement>()->flexibleHeight = 1;
  auto& grid = rejilla.AddComponent<GridLayout>();
  grid.columns = 3;
  grid.cellSize = {260, 220};
  grid.spacing = {40, 40};
  // Twelve cards, a4 to a15, make four rows of three. The id also ends the button's name, so
  // scripts reach the 6 x 6 board as Arcade/a6.
  for (int n = 4; n <= 15; ++n) {
    const std::string id = "a" + std::to_string(n);
    SceneObject& tarjeta = TarjetaNivel(id, rejilla);
    auto* nivel = tarjeta.GetComponent<BotonNivelBloqueadoConEstrellas>();
    nivel->Id = id;
    nivel->Duenio = e_.juego;
    e_.botones["Arcade/" + id] = tarjeta.GetComponent<Button>();
  }
  VolverApilado("Arcade", contenido);
  e_.arcade = p;
  Registrar("arcade", p, "Arcade/Volver");
  e_.controlador->ArcadeMenu = p;
}

void PantallaDeArcade::Enlazar() {
  const EscenaJuego& e = e_;

  // Arcade: the cards call the controller themselves.
  Al("Arcade/Volver", [p = e.arcade] { Ocultar(p); });
}

// Two fingers on the middle of the board's zone spread to `veces` their
// distance over a few frames and lift: the pinch a player makes to zoom in.
Guion::Paso Pellizco(float veces) {
  // Counts the calls of the step; on the heap, it lasts from one call to the next and copies of
  // the step share it.
  auto paso = std::make_shared<int>(0);
  return [veces, paso](Guion& g) {
    const EscenaJuego& e = g.escena();
    const auto* ajuste = e.camara ? e.camara->owner().GetComponent<AjusteCamaraTablero>() : nullptr;
    // True ends the step, so without a zone to pinch the script moves on and no finger goes down.
    if (!ajuste || !ajuste->zona) return true;
    const Rect zona = ajuste->zona->rect();
    const Vec2 medio = zona.center();
    const float desde = 0.15f * std::min(zona.width, zona.height);
    constexpr int kPasos = 8;
    PointerInput& input = g.engine().input();
    const int k = (*paso)++;
    // With veces at 2.5 and desde at 120, calls 0 and 1 both give 120, call 8 gives 277.5 and call
    // 9 gives 300. The clamp holds the start for the press, and the last widening comes with the
    // release.
    const float d = desde * (1 + (veces - 1) * static_cast<float>(std::clamp(k - 1, 0, kPasos)) / kPasos);
    const Vec2 a = medio - Vec2{d / 2, 0};
    const Vec2 b = medio + Vec2{d / 2, 0};
    if (k == 0) {
      input.Press(a, 1);
      input.Press(b, 2);
    } else if (k <= kPasos) {
      input.Move(a, 1);
      input.Move(b, 2);
    } else {
      input.Release(a, 1);
      input.Release(b, 2);
      return true;
    }
    return false;
  };
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeArcade>(
    300, {{"arcade", "arcade:N  an N x N match (4 to 15, default 6) against the computer, in progress",
           [](std::string_view a) { return a.empty() ? "" : Rango(a, 4, 15, "the board size"); },
           [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
             // Counts on the check above having turned away all but numbers from 4 to 15; an empty
             // argument passes it and means 6.
             ConstruirConGuion(s, o, PartidaArcade(a.empty() ? 6 : *Entero(a), o));
           },
           "13"},
          {"zoom", "zoom:N  an N x N arcade match in progress (11 to 15, default 15), pinched to 2.5 times",
           [](std::string_view a) { return a.empty() ? "" : Rango(a, 11, 15, "the board size"); },
           [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
             std::vector<Guion::Paso> pasos = PartidaArcade(a.empty() ? 15 : *Entero(a), o);
             pasos.push_back(Pellizco(2.5f));
             ConstruirConGuion(s, o, std::move(pasos));
           },
           "15"},
          {"tamanos-arcade", "the arcade's board sizes", SinArgumento, DesdeMenu({Tocar("Principal/Arcade")})}});

}  // namespace
}  // namespace puntos::pantallas::arcade
