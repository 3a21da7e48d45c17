/*
 * Polls the preference store every frame and turns two conditions into notices, each latched by
 * its own flag. Both pass through Mostrar, which shares one column and one hide timer between
 * them; that timer's message ends in OcultarAviso.
 */
#include "game/AvisoProgresoNoGuardado.h"

#include "game/Mensajes.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace puntos {

AvisoProgresoNoGuardado::AvisoProgresoNoGuardado() {
  receive(mensajes::kOcultarAviso, &AvisoProgresoNoGuardado::OcultarAviso);
}

void AvisoProgresoNoGuardado::Update() {
  const PreferenceStore& prefs = engine().preferences();
  if (!reinicioVisto_) {
    // Set aside while the store opened, so known from the first frame on.
    reinicioVisto_ = true;
    if (const std::string copia = prefs.MovedAside(); !copia.empty()) {
      reinicioMostrado_ = true;
      log().Warning("progress starts again: the preference store was unreadable; the old file is kept at " + copia);
      // The folder and the file's name on lines of their own, so a long path
      // keeps a letter that can be read.
      if (Text* ruta = RutaCopia.Get()) {
        const std::size_t barra = copia.rfind('/');
        // "/a/b.db" becomes "/a/" and "b.db"; a path with no slash, or only a leading one, stays
        // on one line.
        ruta->text = barra == std::string::npos || barra == 0
                         ? copia
                         : copia.substr(0, barra + 1) + "\n" + copia.substr(barra + 1);
      }
      Mostrar(Reinicio);
    }
  }
  // Saving can start failing at any frame, so the check repeats until the notice has been shown.
  if (mostrado_) return;
  const bool soloLectura = !prefs.CanSave();
  if (!soloLectura && !prefs.SavingFailed()) return;
  mostrado_ = true;
  log().Warning(soloLectura ? "progress is not being saved: the preference store cannot be written"
                            : "progress is not being saved: the preference store refused a change");
  Mostrar(Franja);
}

void AvisoProgresoNoGuardado::Mostrar(Ref<SceneObject>& franja) {
  if (SceneObject* f = franja.Get()) f->SetActive(true);
  if (SceneObject* aviso = Aviso.Get()) {
    aviso->SetActive(true);
    // Drops the earlier notice's pending hide, which would otherwise cut this one short.
    CancelInvoke(mensajes::kOcultarAviso);
    Invoke(mensajes::kOcultarAviso, Duracion);
  }
}

void AvisoProgresoNoGuardado::OcultarAviso() {
  if (SceneObject* aviso = Aviso.Get()) aviso->SetActive(false);
  // Both strips go off, or an old one would reappear when the column is next shown.
  for (Ref<SceneObject>* franja : {&Franja, &Reinicio}) {
    if (SceneObject* f = franja->Get()) f->SetActive(false);
  }
}

}  // namespace puntos
