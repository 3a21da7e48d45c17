#pragma once
// AvisoProgresoNoGuardado: tells the player, once per run, that progress is
// not being saved - when the preference store was opened read-only (a
// read-only file, folder or disk) or refused a change (a full disk). It looks
// at the store every frame; the first time either holds it switches `Aviso`
// on (a strip with the translated text "progresoNoGuardado", authored in the
// scene), logs one line, and switches it off again after `Duracion` seconds.
// Main thread only.

#include "platform/engine/Component.h"

namespace puntos {

class AvisoProgresoNoGuardado final : public ComponentOf<AvisoProgresoNoGuardado> {
 public:
  AvisoProgresoNoGuardado();

  Ref<SceneObject> Aviso;  // the notice, switched off in the scene
  double Duracion = 8;     // seconds the notice stays

  void Update() override;
  // Whether the notice has been shown in this run.
  bool Mostrado() const { return mostrado_; }
  void OcultarAviso();

 private:
  bool mostrado_ = false;
};

}  // namespace puntos
