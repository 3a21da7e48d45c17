#pragma once
// efectoSonidoV1: a sound effect that plays when told to, by call or by the
// by-name messages "activarEfecto" (without a number: plays; with an int:
// only its own number v_ID) and "desActivarEfecto".
//
// When created (Awake) it finds the audio data on "datosAudio" and, as its
// flags say, takes the default clip (clipBoton[0]) and the effects group from
// it; without audio data it logs "no encuentro aduio" (looking for the clip)
// or "no encuentro adudio" (looking for the group) and keeps what was
// authored. Unless an audio source was authored, it sets up the one on its
// own object: not playing on start, looping as `loop`, to v_audioMixerGroup,
// with v_audioClip when there is one.

#include <string>

#include "Tavix/audio/contenedorDeAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace puntos {

class efectoSonidoV1 final : public ComponentOf<efectoSonidoV1> {
 public:
  efectoSonidoV1();

  bool buscaSonidoAutomatico = false;
  bool buscaAudioMixerAutomatico = true;
  bool sePuedeIntrrumpir = true;
  bool loop = false;
  int v_ID = 0;
  std::string v_audioMixerGroup;
  AudioClipPtr v_audioClip;
  Ref<AudioSource> v_audioSource;
  Ref<contenedorDeAudio> v_audio;

  // Starts the sound if it is not playing; restarts it when it is and may be
  // interrupted.
  void activarEfecto();
  // The same, only for the number v_ID.
  void activarEfecto(int _id);
  // Stops the sound when it may be interrupted.
  void desActivarEfecto();
  // The clip becomes v_audioClip and the source's clip; the source outputs
  // to `_audioMixerGroup` (v_audioMixerGroup keeps its value).
  void setAudioClip(AudioClipPtr _clip, const std::string& _audioMixerGroup);
  contenedorDeAudio* getContendedorDeAudio() const { return v_audio.Get(); }
  const std::string& getAudioMixerGroup() const { return v_audioMixerGroup; }

  void Awake() override;

 private:
  void activarEfectoPorId(int _id) { activarEfecto(_id); }
};

}  // namespace puntos
