#pragma once

#include <string>

#include "app/escena/AvisoBreve.h"
#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "game/botonComprarItemV1.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

namespace puntos {

// On a challenge card or a skin of the store: a tap while it is locked tells
// the player how to open it (the scene's AvisoBreve shows `textoId`). Works
// on template copies: everything is looked up when the copy starts.
class ExplicaBloqueo final : public ComponentOf<ExplicaBloqueo> {
 public:
  ExplicaBloqueo() = default;
  explicit ExplicaBloqueo(std::string id) : textoId(std::move(id)) {}

  std::string textoId;

  void Start() override {
    if (Button* b = owner().GetComponent<Button>()) b->onClick.AddListener([this] { AlTocar(); });
  }

 private:
  bool Bloqueado() const {
    if (const auto* tarjeta = owner().GetComponent<BotonNivelBloqueadoConEstrellas>()) return tarjeta->estaBloqueado();
    if (const auto* skin = owner().GetComponent<botonComprarItemV1>()) return skin->v_bloqueado;
    return false;
  }
  void AlTocar() {
    if (!Bloqueado()) return;
    if (AvisoBreve* aviso = scene().FindComponent<AvisoBreve>(true)) aviso->Mostrar(textoId);
  }
};

}  // namespace puntos
