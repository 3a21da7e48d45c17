#pragma once
// AvisoProgresoNoGuardado: tells the player, once per run, what became of
// their progress. When the preference store was opened read-only (a
// read-only file, folder or disk), refused a change (a full disk) or lost its
// file while running, it switches on `Franja` (a strip with the translated
// text "progresoNoGuardado", authored in the scene). When the store found its
// file unreadable and set it aside for a fresh one, it switches on `Reinicio`
// (the translated text "progresoReiniciado") and writes where the old file
// now is into `RutaCopia`. Either shows `Aviso`, the column holding both, logs
// one line, and goes again after `Duracion` seconds. Main thread only.

#include "platform/engine/Component.h"

namespace puntos {

class Text;

class AvisoProgresoNoGuardado final : public ComponentOf<AvisoProgresoNoGuardado> {
 public:
  AvisoProgresoNoGuardado();

  Ref<SceneObject> Aviso;     // the column of notices, switched off in the scene
  Ref<SceneObject> Franja;    // "progress is not being saved"
  Ref<SceneObject> Reinicio;  // "progress restarted; the old file is kept at ..."
  Ref<Text> RutaCopia;        // where the old file is kept
  double Duracion = 8;        // seconds a notice stays

  void Update() override;
  // Whether the notice that progress is not saved has been shown in this run.
  bool Mostrado() const { return mostrado_; }
  // Whether the notice of a store set aside has been shown in this run.
  bool ReinicioMostrado() const { return reinicioMostrado_; }
  void OcultarAviso();

 private:
  void Mostrar(Ref<SceneObject>& franja);

  bool mostrado_ = false;
  bool reinicioVisto_ = false;
  bool reinicioMostrado_ = false;
};

}  // namespace puntos
