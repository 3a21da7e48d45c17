#include "app/PantallaJuego.h"
#include "app/escena/SoloConPartidaPausada.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::pausa {
namespace {

using namespace aperturas;

namespace {

// Boxes the seats have closed in this match (a challenge's own boxes are nobody's).
int CajasCerradas(const Tablero& t) {
  int cajas = 0;
  for (int k = 0; k < t.LimiteJugadores() && k < static_cast<int>(t.PuntosJugador().size()); ++k)
    cajas += t.PuntosJugador()[static_cast<std::size_t>(k)];
  return cajas;
}

}  // namespace

class PantallaDePausa final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDePausa::Construir() {
  // The paused match: resume it, restart it, or leave it under the main menu.
  // The board stays faintly visible behind.
  const Color velo{kPizarra.r, kPizarra.g, kPizarra.b, 0.9f};
  SceneObject& p = Panel("PausaMenu", velo);
  SceneObject& contenido = Pila("Contenido", p, 40);
  auto& pila = *contenido.GetComponent<VerticalStack>();
  pila.padding = {kMargen, 0, kMargen, 0};
  pila.alignment = LayoutAlign::Center;
  pila.stretchCross = false;
  Traducido(Pieza("Titulo", contenido, kAncho - 2 * kMargen, 200), "pausa", kLetraTitulo, kPapel, TextAlignment::Center,
            FontStyle::Bold);
  BotonApilado("Pausa", contenido, "Continuar", "continuarPartida", kAcento);
  BotonApilado("Pausa", contenido, "Reiniciar", "reiniciar");
  BotonApilado("Pausa", contenido, "Menu", "menuPrincipal", kPizarraClara, kPapel);
  e_.pausa = p;
  Registrar("pausa", p, "Pausa/Continuar");

  // The question before a restart throws closed boxes away: a card of its
  // own over the veiled match.
  SceneObject& r = Panel("ReinicioMenu", velo);
  SceneObject& pregunta = TarjetaPregunta(r, 780);
  const float ancho = kAncho - 2 * kMargen - 80;
  Text& titulo = Traducido(Pieza("Titulo", pregunta, ancho, 180), "reiniciarPregunta", kLetraBoton + 16, kPapel,
                           TextAlignment::Center, FontStyle::Bold);
  titulo.wrap = true;
  Text& aviso = Traducido(Pieza("Aviso", pregunta, ancho, 160), "reiniciarAviso", kLetraPequena + 8, kGris,
                          TextAlignment::Center);
  aviso.wrap = true;
  BotonApilado("Reinicio", pregunta, "Si", "reiniciar", kAcento);
  BotonApilado("Reinicio", pregunta, "No", "cancelar", kPizarra, kPapel);
  e_.preguntaReinicio = r;
  Registrar("preguntaReinicio", r, "Reinicio/No");

  // On the main menu, in its top left corner (the coins hold the right),
  // the way back into a match left paused there or kept from an earlier run.
  if (SceneObject* principal = e_.principal.Get()) {
    SceneObject& b =
        Elemento("Continuar", *principal, {0, 0}, {0, 0}, {kMargen, kMargen}, {kMargen + 560, kMargen + 100});
    Boton("Principal/Continuar", b, "continuarPartidaGuardada", false, kOro, kTinta, kLetraBoton - 8);
    b.SetActive(false);
    auto& solo = principal->AddComponent<SoloConPartidaPausada>();
    solo.tablero = e_.tablero;
    solo.objeto = b;
  }
}

void PantallaDePausa::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const Ref<Tablero> t = e_.tablero;
  const EscenaJuego& e = e_;

  // A restart asks first once boxes are closed, with the match paused meanwhile.
  const auto reiniciar = [c, pausa = e.pausa] {
    Ocultar(pausa);
    if (c) c->OnClickReiniciarJuego();
  };
  const auto pedirReinicio = [t, reiniciar, pregunta = e.preguntaReinicio] {
    if (!t || CajasCerradas(*t) == 0) return reiniciar();
    t->OnClickGamePlayPause();
    Mostrar(pregunta);
  };
  Al("Marcador/Reiniciar", pedirReinicio);
  Al("Pausa/Reiniciar", pedirReinicio);
  Al("Reinicio/Si", [reiniciar, pregunta = e.preguntaReinicio] {
    Ocultar(pregunta);
    reiniciar();
  });
  // No: back to the pause panel when the question came from it, else back to the match.
  Al("Reinicio/No", [t, pregunta = e.preguntaReinicio, pausa = e.pausa] {
    Ocultar(pregunta);
    if (t && !(pausa && pausa->activeInHierarchy())) t->OnClickGamePlayContinue();
  });

  Al("Pausa/Continuar", [t, pausa = e.pausa] {
    Ocultar(pausa);
    if (t) t->OnClickGamePlayContinue();
  });
  // The match stays paused under the main menu, which offers to resume it;
  // another match replaces it.
  Al("Pausa/Menu", [pausa = e.pausa, principal = e.principal] {
    Ocultar(pausa);
    Mostrar(principal);
  });
  if (e.botones.count("Principal/Continuar")) {
    Al("Principal/Continuar", [c, t, principal = e.principal] {
      if (t && SoloConPartidaPausada::Pausada(*t)) {
        Ocultar(principal);
        t->OnClickGamePlayContinue();
      } else if (c) {
        // The controller hides the menus once the stored match is back.
        c->ContinuarPartida();
      }
    });
  }
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDePausa>(
    1000, {{"pausa", "a 13 x 13 match in progress, paused: resume, restart or the main menu", SinArgumento,
            [](Scene& s, std::string_view, const OpcionesPantalla& o) {
              std::vector<Guion::Paso> pasos = PartidaArcade(13, o);
              pasos.push_back(Tocar("Marcador/Menu"));
              pasos.push_back(Esperar(0.3));
              ConstruirConGuion(s, o, std::move(pasos));
            }},
           {"continuar", "the main menu over a paused 13 x 13 match, offering to resume it", SinArgumento,
            [](Scene& s, std::string_view, const OpcionesPantalla& o) {
              std::vector<Guion::Paso> pasos = PartidaArcade(13, o);
              pasos.push_back(Tocar("Marcador/Menu"));
              // The pause panel lays its buttons out on its first frame: a tap
              // before that lands where "Restart" ends up.
              pasos.push_back(Esperar(0.3));
              pasos.push_back(Tocar("Pausa/Menu"));
              pasos.push_back(Esperar(0.3));
              ConstruirConGuion(s, o, std::move(pasos));
            }},
           {"reinicio", "the question before a 6 x 6 match with closed boxes is restarted", SinArgumento,
            [](Scene& s, std::string_view, const OpcionesPantalla& o) {
              std::vector<Guion::Paso> pasos = PartidaArcade(6, o);
              pasos.push_back(Tocar("Marcador/Reiniciar"));
              pasos.push_back(Esperar(0.3));
              ConstruirConGuion(s, o, std::move(pasos));
            }}});

}  // namespace
}  // namespace puntos::pantallas::pausa
