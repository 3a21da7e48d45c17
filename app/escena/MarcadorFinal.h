#pragma once
// The end screen's final score of every seat: one tile per seat of the match
// just played (two to four), each with the seat's box face, its name and its
// boxes. Tiles of seats the match did not have are switched off.

#include <string>
#include <vector>

#include "Tavix/idioma/idiomaV2.h"
#include "board/Tablero.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class MarcadorFinal final : public ComponentOf<MarcadorFinal> {
 public:
  struct Ficha {
    Ref<SceneObject> raiz;
    Ref<Image> cara;
    Ref<Text> nombre;  // left to the seat names when they are given elsewhere
    Ref<Text> puntos;
  };
  Ref<Tablero> tablero;
  std::vector<Ficha> fichas;
  // Writes "Player n" on the names (off when EtiquetasAsientos names the seats).
  bool nombrar = true;

  void Update() override {
    const Tablero* t = tablero.Get();
    if (!t) return;
    for (std::size_t k = 0; k < fichas.size(); ++k) {
      Ficha& f = fichas[k];
      const bool hay = static_cast<std::int32_t>(k) < t->LimiteJugadores() && k < t->PuntosJugador().size();
      if (f.raiz && f.raiz->activeSelf() != hay) f.raiz->SetActive(hay);
      if (!hay) continue;
      if (f.puntos) f.puntos->text = std::to_string(t->PuntosJugador()[k]);
      if (f.cara && k < t->VisualJugadorSeleccionada.size()) f.cara->sprite = "cara-" + t->VisualJugadorSeleccionada[k];
      if (f.nombre && nombrar)
        f.nombre->text = idiomaV2::textoTraducido(engine(), "jugador") + " " + std::to_string(k + 1);
    }
  }
};

}  // namespace puntos
