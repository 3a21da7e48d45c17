#include "app/ConstructorJuego.h"
#include "app/escena/ResaltarAsientos.h"

namespace puntos {

void ConstructorJuego::Multijugador() {
  SceneObject& p = Panel("MultijugadorLocalMenu");
  Titulo(p, "partidaLocal");
  Traducido(Centrada("Jugadores", p, 330, 900, 80), "numeroJugadores", kLetraPequena + 8, kGris);
  auto& resaltar = p.AddComponent<ResaltarAsientos>();
  resaltar.tablero = e_.tablero;
  for (int n = 2; n <= 4; ++n) {
    SceneObject& b = Caja("Jugadores" + std::to_string(n), p, 150 + static_cast<float>(n - 2) * 280, 430, 220, 180);
    Boton("Multijugador/Jugadores" + std::to_string(n), b, std::to_string(n), true, kPapel, kTinta, 96);
    resaltar.fondos.emplace_back(b.GetComponent<Image>());
  }
  Traducido(Centrada("Tamano", p, 700, 900, 80), "tamanoTablero", kLetraPequena + 8, kGris);
  for (int n = 4; n <= 9; ++n) {
    const int k = n - 4;
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    SceneObject& b = Caja("Tamano" + std::to_string(n), p, 110 + static_cast<float>(k % 3) * 300,
                          800 + static_cast<float>(k / 3) * 200, 260, 160);
    Boton("Multijugador/Tamano" + std::to_string(n), b, etiqueta, true, kPapel, kTinta);
  }
  Volver("Multijugador", p);
  e_.multijugador = p;
  e_.controlador->MultijugadorLocalMenu = p;
}

void ConstructorJuego::EnlazarMultijugador() {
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
      c->OnClickCrearTableroCuadradoMultijugador(n);
      // Seats 2 and 3 keep the scene's skins, which may be the skin the
      // player equipped or the one drawn for seat 1: give each seat in play a
      // skin no earlier seat wears, before the first line.
      std::vector<std::string>& asientos = t->VisualJugadorSeleccionada;
      for (std::size_t k = 2; k < asientos.size() && k < static_cast<std::size_t>(t->LimiteJugadores); ++k) {
        const auto usado = [&](const std::string& id) {
          return id == "5000" || std::find(asientos.begin(), asientos.begin() + static_cast<long>(k), id) !=
                                     asientos.begin() + static_cast<long>(k);
        };
        if (!usado(asientos[k])) continue;
        for (const std::string& id : SkinsDelJuego()) {
          if (usado(id)) continue;
          asientos[k] = id;
          if (k < c->VistaPreviaJugador.size() && c->VistaPreviaJugador[k]) c->VistaPreviaJugador[k]->PuntoCompleto(id);
          break;
        }
      }
    });
  }
  Al("Multijugador/Volver", [p = e.multijugador] { Ocultar(p); });
}

}  // namespace puntos
