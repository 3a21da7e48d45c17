/*
 * Polls the store until saving is impossible or has failed, then warns once and shows the notice,
 * which a delayed message to OcultarAviso hides again.
 */
#include "game/AvisoProgresoNoGuardado.h"

#include "game/Mensajes.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {

AvisoProgresoNoGuardado::AvisoProgresoNoGuardado() {
  receive(mensajes::kOcultarAviso, &AvisoProgresoNoGuardado::OcultarAviso);
}

void AvisoProgresoNoGuardado::Update() {
  if (mostrado_) return;
  const PreferenceStore& prefs = engine().preferences();
  const bool soloLectura = !prefs.CanSave();
  if (!soloLectura && !prefs.SavingFailed()) return;
  // Set before Aviso is looked up, so a missing notice still gives one warning, not one per frame.
  mostrado_ = true;
  log().Warning(soloLectura ? "progress is not being saved: the preference store cannot be written"
                            : "progress is not being saved: the preference store refused a change");
  if (SceneObject* aviso = Aviso.Get()) {
    aviso->SetActive(true);
    Invoke(mensajes::kOcultarAviso, Duracion);
  }
}

void AvisoProgresoNoGuardado::OcultarAviso() {
  if (SceneObject* aviso = Aviso.Get()) aviso->SetActive(false);
}

}  // namespace puntos
