#include "app/PantallaJuego.h"

namespace puntos::pantallas::preguntaPartida {
namespace {

using namespace aperturas;

class PantallaDePreguntaPartida final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDePreguntaPartida::Construir() {
  // Another match asked for while one is unfinished: keep it or start anew.
  // A card of its own over the veiled menu it was asked from.
  const Color velo{kPizarra.r, kPizarra.g, kPizarra.b, 0.9f};
  SceneObject& p = Panel("PreguntaPartidaMenu", velo);
  SceneObject& pregunta = TarjetaPregunta(p, 840);
  const float ancho = kAncho - 2 * kMargen - 80;
  Traducido(Pieza("Titulo", pregunta, ancho, 180), "partidaSinTerminar", kLetraBoton + 16, kPapel,
            TextAlignment::Center, FontStyle::Bold)
      .wrap = true;
  Traducido(Pieza("Aviso", pregunta, ancho, 160), "partidaSinTerminarAviso", kLetraPequena + 8, kGris,
            TextAlignment::Center)
      .wrap = true;
  BotonApilado("PreguntaPartida", pregunta, "Seguir", "continuarPartidaGuardada", kAcento, kTinta, 840, 140);
  BotonApilado("PreguntaPartida", pregunta, "Nueva", "empezarNuevaPartida", kPizarra, kPapel, 840, 140);
  e_.preguntaPartida = p;
  // The back key keeps the unfinished match: nothing is lost by it.
  Registrar("preguntaPartida", p, "PreguntaPartida/Seguir");
  e_.controlador->PreguntaPartidaMenu = p;
}

void PantallaDePreguntaPartida::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  // The puzzles' list is a menu the controller does not know: a kept match
  // comes back over it too.
  const auto problemas = e_.paneles.find("problemas");
  const Ref<SceneObject> lista = problemas == e_.paneles.end() ? Ref<SceneObject>() : problemas->second;
  Al("PreguntaPartida/Seguir", [c, lista] {
    if (!c) return;
    Ocultar(lista);
    c->OnClickSeguirPartida();
  });
  Al("PreguntaPartida/Nueva", [c] {
    if (c) c->OnClickEmpezarNuevaPartida();
  });
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDePreguntaPartida>(
    1050, {{"sin-terminar", "the question before another match replaces a 4 x 4 match left paused", SinArgumento,
            [](Scene& s, std::string_view, const OpcionesPantalla& o) {
              std::vector<Guion::Paso> pasos = PartidaArcade(4, o);
              pasos.push_back(Tocar("Marcador/Menu"));
              pasos.push_back(Esperar(0.3));
              pasos.push_back(Tocar("Pausa/Menu"));
              pasos.push_back(Esperar(0.3));
              pasos.push_back(Tocar("Principal/Arcade"));
              pasos.push_back(Esperar(0.3));
              pasos.push_back(Tocar("Arcade/a5"));
              pasos.push_back(Esperar(0.3));
              ConstruirConGuion(s, o, std::move(pasos));
            }}});

}  // namespace
}  // namespace puntos::pantallas::preguntaPartida
