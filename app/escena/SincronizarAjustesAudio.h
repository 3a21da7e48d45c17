#pragma once

#include "Tavix/audio/manejadorAudioMixer.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"

namespace puntos {

// Shows the stored audio settings on the settings panel's bar and switches.
// The audio settings apply a stored text to the mixer only and leave the
// widgets where they were authored, so a second start would show music on
// while it is off; this moves them silently, after the settings started.
class SincronizarAjustesAudio final : public ComponentOf<SincronizarAjustesAudio> {
 public:
  void Start() override {
    const manejadorAudioMixer* audio = owner().GetComponent<manejadorAudioMixer>();
    if (!audio) return;
    using Modo = manejadorAudioMixer::modoAudioMixer;
    if (Scrollbar* barra = audio->v_SliderVolumen.Get()) barra->SetValueWithoutNotify(audio->v_volumen);
    if (Toggle* t = audio->v_toggleMusica.Get())
      t->SetIsOnWithoutNotify(audio->v_modo == Modo::todo || audio->v_modo == Modo::sinSFX);
    if (Toggle* t = audio->v_toggleSFX.Get())
      t->SetIsOnWithoutNotify(audio->v_modo == Modo::todo || audio->v_modo == Modo::sinMusica);
  }
};

}  // namespace puntos
