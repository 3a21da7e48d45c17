/*
 * Offers a local match for two to four seats on boards from 4x4 to 9x9. The two choices are not
 * equal: a seat button only changes the limit, while a size button asks for the match at once, so
 * seats have to be picked first. The controller may put a question before it runs the callback
 * that creates the board. That callback then replaces skins of the later seats that clash with
 * earlier ones. The registration at the end drives the same buttons from a script, with seats and
 * size taken from its argument.
 */
#include "app/PantallaJuego.h"
#include "app/escena/ResaltarAsientos.h"
#include "board/ColoresSkin.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"

namespace puntos::pantallas::multijugador {
namespace {

using namespace aperturas;

class PantallaDeMultijugador final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeMultijugador::Construir() {
  SceneObject& p = Panel("MultijugadorLocalMenu");
  SceneObject& contenido = Contenido(p);
  TituloApilado(contenido, "partidaLocal");
  Traducido(Ancha("Jugadores", contenido, 90), "numeroJugadores", kLetraPequena + 8, kGris).wrap = true;
  auto& resaltar = p.AddComponent<ResaltarAsientos>();
  resaltar.tablero = e_.tablero;
  SceneObject& jugadores = Ancha("FilaJugadores", contenido, -1);
  auto& gridJugadores = jugadores.AddComponent<GridLayout>();
  // Three cells of 220 with two gaps of 60 make one row 780 wide, so no vertical gap is needed.
  gridJugadores.columns = 3;
  gridJugadores.cellSize = {220, 180};
  gridJugadores.spacing = {60, 0};
  // Enlazar binds these keys with a loop over the same range, and the size buttons below likewise.
  // Change both loops together.
  for (int n = 2; n <= 4; ++n) {
    SceneObject& b = Relleno("Jugadores" + std::to_string(n), jugadores);
    Boton("Multijugador/Jugadores" + std::to_string(n), b, std::to_string(n), true, kPapel, kTinta, 96);
    // Only the position ties a background to its seat count: index 0 is the button for 2 seats,
    // index 2 the one for 4.
    resaltar.fondos.emplace_back(b.GetComponent<Image>());
  }
  Hueco(contenido, 0.3f);
  Traducido(Ancha("Tamano", contenido, 90), "tamanoTablero", kLetraPequena + 8, kGris).wrap = true;
  SceneObject& tamanos = Ancha("Tamanos", contenido, -1);
  auto& gridTamanos = tamanos.AddComponent<GridLayout>();
  // Six sizes in three columns give two rows, 860 wide and 360 high with the gaps of 40.
  gridTamanos.columns = 3;
  gridTamanos.cellSize = {260, 160};
  gridTamanos.spacing = {40, 40};
  for (int n = 4; n <= 9; ++n) {
    // A finished label such as "4x4", passed to Boton with true. Buttons labelled by a text id
    // pass false.
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    Boton("Multijugador/Tamano" + std::to_string(n), Relleno("Tamano" + std::to_string(n), tamanos), etiqueta, true,
          kPapel, kTinta);
  }
  Hueco(contenido);
  VolverApilado("Multijugador", contenido);
  e_.multijugador = p;
  Registrar("multijugador", p, "Multijugador/Volver");
  e_.controlador->MultijugadorLocalMenu = p;
}

void PantallaDeMultijugador::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const Ref<Tablero> t = e_.tablero;
  const EscenaJuego& e = e_;

  // Local multiplayer.
  for (int n = 2; n <= 4; ++n) {
    Al("Multijugador/Jugadores" + std::to_string(n), [c, n] {
      if (c) c->OnClickCambiarLimiteJugadores(n);
    });
  }
  for (int n = 4; n <= 9; ++n) {
    Al("Multijugador/Tamano" + std::to_string(n), [c, t, n] {
      if (!c || !t) return;
      // An unfinished match is asked about first.
      c->PedirPartida([c, t, n] {
        if (!c || !t) return;
        c->OnClickCrearTableroCuadradoMultijugador(n);
        // Seats 2 and 3 keep the scene's skins, which may be the skin the
        // player equipped or the one drawn for seat 1, or close to them in
        // colour: give each seat in play a skin whose colour is far from every
        // earlier seat's (or, when none is, one no earlier seat wears), before
        // the first line.
        std::vector<std::string>& asientos = t->VisualJugadorSeleccionada;
        // Indexes count from zero, so this covers the third and fourth seats: two seats skip the
        // loop, three visit only index 2. The size test keeps a short list from being overrun.
        for (std::size_t k = 2; k < asientos.size() && k < static_cast<std::size_t>(t->LimiteJugadores()); ++k) {
          // Copied afresh on each pass, so index 3 is compared with the skin index 2 has just been
          // given.
          const std::vector<std::string> antes(asientos.begin(), asientos.begin() + static_cast<long>(k));
          const auto usado = [&](const std::string& id) {
            // "5000" counts as taken: it is never handed out, and a seat holding it is treated as
            // a clash.
            return id == "5000" || std::find(antes.begin(), antes.end(), id) != antes.end();
          };
          // Includes usado, so a skin that passes is both unworn and far in colour from the
          // earlier seats.
          const auto cerca = [&](const std::string& id) { return usado(id) || !LejosDeTodas(id, antes); };
          if (!cerca(asientos[k])) continue;
          const std::vector<std::string>& skins = SkinsDelJuego();
          // The first match in the game's skin order wins, so the same seats give the same result.
          auto elegida = std::find_if_not(skins.begin(), skins.end(), cerca);
          if (elegida == skins.end()) {
            // No skin is far enough. One that is merely close in colour stays; only a taken one is
            // exchanged, for the first that is free. With "A", "B", "A" the third seat gets the
            // first skin other than "A", "B" and "5000", and keeps "A" if there is none.
            if (!usado(asientos[k])) continue;
            elegida = std::find_if_not(skins.begin(), skins.end(), usado);
            if (elegida == skins.end()) continue;
          }
          asientos[k] = *elegida;
          // The scoreboard's tile has a preview of its own, which must be given the new skin as
          // well. The list may be shorter than the seats or hold an empty ref.
          if (k < c->VistaPreviaJugador.size() && c->VistaPreviaJugador[k])
            c->VistaPreviaJugador[k]->PuntoCompleto(*elegida);
        }
      });
    });
  }
  Al("Multijugador/Volver", [p = e.multijugador] { Ocultar(p); });
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeMultijugador>(
    500,
    {{"multijugador", "multijugador:S[:N]  a local match of S seats (2 to 4) on N x N (4 to 9, default 6)",
      [](std::string_view a) {
        const std::size_t colon = a.find(':');
        // Without a colon the whole argument is the seat count. The size is checked only once the
        // seats pass, so the first error is the one reported.
        std::string error = Rango(a.substr(0, colon), 2, 4, "the seat count");
        if (error.empty() && colon != std::string_view::npos)
          error = Rango(a.substr(colon + 1), 4, 9, "the board size");
        return error;
      },
      [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
        const std::size_t colon = a.find(':');
        // Entero's result is dereferenced unchecked, relying on the argument check above. "3:8"
        // gives 3 seats on 8x8, and "4" gives 4 seats on 6x6.
        const int asientos = *Entero(a.substr(0, colon));
        const int n = colon == std::string_view::npos ? 6 : *Entero(a.substr(colon + 1));
        // Seats are tapped before the size, because the size tap starts the match.
        ConstruirConGuion(
            s, o,
            {Tocar("Principal/Multijugador"), Tocar("Multijugador/Jugadores" + std::to_string(asientos)),
             Tocar("Multijugador/Tamano" + std::to_string(n)), Jugar({-1}, kRitmo, HastaParte(0.5)), Reposo()});
      },
      "4"},
     {"local", "the local match's seats and board sizes", SinArgumento, DesdeMenu({Tocar("Principal/Multijugador")})}});

}  // namespace
}  // namespace puntos::pantallas::multijugador
