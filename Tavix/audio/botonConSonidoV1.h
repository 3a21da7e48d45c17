#pragma once
// botonConSonidoV1: a button that clicks. When created it takes the click clip
// (clipBoton[0]) and the button group from the audio data on "datosAudio"
// (logging "no encuentro adudio" without it), sets up the audio source of its
// object unless one was authored, and takes the button of its object unless
// one was authored. From its start every click plays the sound and, with
// usarCoolDown, locks the button for kCoolDown seconds.

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

namespace puntos {

class botonConSonidoV1 final : public ComponentOf<botonConSonidoV1> {
 public:
  static constexpr double kCoolDown = 0.5;

  botonConSonidoV1();

  bool buscaSonidoAutomatico = true;
  bool buscaAudioMixerAutomatico = true;
  bool usarCoolDown = true;
  std::string v_audioMixerGroup;
  AudioClipPtr v_audioClip;
  Ref<AudioSource> v_audioSource;
  Ref<Button> v_boton;

  // Click listener: sound, then the lock.
  void onButtonClick();
  // The delayed call that ends the lock.
  void DesbloquearBotonConSonido();

  void Awake() override;
  void Start() override;
};

}  // namespace puntos
