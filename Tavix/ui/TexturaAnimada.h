#pragma once
// TexturaAnimada: a flipbook. Every frecuenciaFotograma seconds the world
// sprite of its object (our mesh renderer) shows the next texture of the
// list, forward (Avanza) or backward (Regresa); at the end it starts over
// with Repetir, or stops. PingPing does nothing.
//
// Textures are art names, as sprites are. A period of 0 or less would call
// every frame without end of time; it is taken as one frame at 60 fps.

#include <string>
#include <vector>

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

namespace puntos {

class TexturaAnimada final : public ComponentOf<TexturaAnimada> {
 public:
  enum class ModoAnimacionTextura : int { Avanza = 0, Regresa = 1, PingPing = 2 };

  TexturaAnimada() { receive(mensajes::kAnimar, &TexturaAnimada::animar); }

  ModoAnimacionTextura animacion = ModoAnimacionTextura::Avanza;
  bool Repetir = false;
  float frecuenciaFotograma = 0.05f;
  std::vector<std::string> Texturas;
  Ref<Sprite> mr;
  int cont = 0;

  void Reiniciar();
  void animar();
  void Start() override;
};

}  // namespace puntos
