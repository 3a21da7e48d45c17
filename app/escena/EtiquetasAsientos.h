#pragma once

#include <string>
#include <vector>

#include "Tavix/idioma/idiomaV2.h"
#include "board/Tablero.h"
#include "game/JuegoPuntosYRayas.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace puntos {

// Names the seats on the score tiles of the in-match display and marks the
// tile of the seat in turn. Against the computer the seats read "you" and
// "CPU"; in a local match "Player 1" to "Player 4"; online the signed-in
// player's name (its stored display name) and "rival". The numbers on the
// tiles stay the display's own (UiJuegoPuntosYRayas); this only adds names.
class EtiquetasAsientos final : public ComponentOf<EtiquetasAsientos> {
 public:
  Ref<Tablero> tablero;
  Ref<JuegoPuntosYRayas> controlador;
  std::vector<Ref<Text>> nombres;        // one per seat
  std::vector<Ref<SceneObject>> marcas;  // the frame of each seat's tile, on for the seat in turn

  // Longer names are cut to this many characters and an ellipsis.
  static constexpr std::size_t kLargoNombre = 10;

  void Update() override {
    const Tablero* t = tablero.Get();
    const JuegoPuntosYRayas* c = controlador.Get();
    if (!t || !c) return;
    for (std::size_t k = 0; k < nombres.size(); ++k) {
      Text* n = nombres[k].Get();
      if (!n) continue;
      const std::string texto = Nombre(c->ModoJuegoActual, static_cast<int>(k));
      if (n->text != texto) n->text = texto;
    }
    // A finished match (or none yet) has no seat in turn.
    const bool enJuego = !t->TurnoBloqueado;
    for (std::size_t k = 0; k < marcas.size(); ++k) {
      SceneObject* m = marcas[k].Get();
      const bool encendida = enJuego && t->Turno() == static_cast<int>(k);
      if (m && m->activeSelf() != encendida) m->SetActive(encendida);
    }
  }

  // The name of seat `k` in a match of that mode, in the current language.
  std::string Nombre(JuegoPuntosYRayas::ModoJuego modo, int k) {
    using M = JuegoPuntosYRayas::ModoJuego;
    Engine& e = engine();
    switch (modo) {
      case M::arcade:
      case M::desafio: return idiomaV2::textoTraducido(e, k == 0 ? "asientoTu" : "asientoCpu");
      case M::Online:
        if (k == 0) {
          const std::string propio = e.preferences().GetString("displayName", "");
          return propio.empty() ? idiomaV2::textoTraducido(e, "asientoTu") : Acortar(propio);
        }
        return idiomaV2::textoTraducido(e, "asientoRival");
      case M::Multijugador: break;
    }
    std::string nombre = idiomaV2::textoTraducido(e, "asientoJugador");
    if (const std::size_t n = nombre.find("{0}"); n != std::string::npos) nombre.replace(n, 3, std::to_string(k + 1));
    return nombre;
  }

  // At most kLargoNombre characters (UTF-8 aware), then "…".
  static std::string Acortar(const std::string& nombre) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < nombre.size(); ++i) {
      if ((static_cast<unsigned char>(nombre[i]) & 0xC0) == 0x80) continue;
      if (caracteres == kLargoNombre) return nombre.substr(0, i) + "…";
      ++caracteres;
    }
    return nombre;
  }
};

}  // namespace puntos
