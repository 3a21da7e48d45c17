#pragma once

#include "Tavix/historia/controladorDeDialogo.h"
#include "app/Mensajes.h"
#include "game/JuegoPuntosYRayas.h"

namespace puntos {

// On the game object: the how-to-play story's last choice sends
// "jugarTutorial", which closes the story and opens a 4 x 4 arcade match
// against the computer (asking first while another match is unfinished).
class AccionesTutorial final : public ComponentOf<AccionesTutorial> {
 public:
  static constexpr int kTamanio = 4;

  AccionesTutorial() { receive(mensajes::kJugarTutorial, &AccionesTutorial::jugarTutorial); }

  Ref<controladorDeDialogo> dialogo;
  Ref<JuegoPuntosYRayas> controlador;

  void jugarTutorial() {
    if (controladorDeDialogo* d = dialogo.Get()) d->ocultarDialogo();
    JuegoPuntosYRayas* c = controlador.Get();
    if (!c) return;
    c->PedirPartida([r = controlador] {
      if (JuegoPuntosYRayas* juego = r.Get()) juego->OnClickCrearTableroCuadrado(kTamanio);
    });
  }
};

}  // namespace puntos
