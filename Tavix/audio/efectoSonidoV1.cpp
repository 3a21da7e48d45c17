/*
 * Plays one sound effect on request, through direct calls or messages. Awake resolves the audio
 * data, then clip and group, then the source, in that order because the source is filled from the
 * results of the earlier steps. Afterwards playing and stopping both go through v_audioSource and
 * do nothing when there is none.
 */
#include "Tavix/audio/efectoSonidoV1.h"

#include "platform/engine/Logger.h"
#include "platform/montaje/Mensajes.h"

namespace puntos {

efectoSonidoV1::efectoSonidoV1() {
  // The cast picks the overload without a number; the numbered one is registered through
  // activarEfectoPorId, whose name is not overloaded.
  receive(mensajes::kActivarEfecto, static_cast<void (efectoSonidoV1::*)()>(&efectoSonidoV1::activarEfecto));
  receive(mensajes::kActivarEfecto, &efectoSonidoV1::activarEfectoPorId);
  receive(mensajes::kDesActivarEfecto, &efectoSonidoV1::desActivarEfecto);
}

void efectoSonidoV1::Awake() {
  v_audio = contenedorDeAudio::Buscar(scene());
  contenedorDeAudio* datos = v_audio.Get();
  if (buscaSonidoAutomatico) {
    if (!datos) {
      log().Warning("no encuentro aduio");
    } else {
      if (!datos->clipBoton.empty()) v_audioClip = datos->clipBoton.front();
      if (buscaAudioMixerAutomatico) v_audioMixerGroup = datos->audioGroupSfxEfectos;
    }
  }
  // Runs whatever the clip flag says, so with both flags set and no audio data both warnings are
  // logged.
  if (buscaAudioMixerAutomatico) {
    if (!datos) {
      log().Warning("no encuentro adudio");
    } else {
      v_audioMixerGroup = datos->audioGroupSfxEfectos;
    }
  }
  if (v_audioSource) return;  // an authored source keeps its own settings
  v_audioSource = owner().GetComponent<AudioSource>();
  if (AudioSource* fuente = v_audioSource.Get()) {
    fuente->playOnAwake = false;
    fuente->loop = loop;
    fuente->outputAudioMixerGroup = v_audioMixerGroup;
    if (v_audioClip) fuente->clip = v_audioClip;
  }
}

void efectoSonidoV1::activarEfecto() {
  AudioSource* fuente = v_audioSource.Get();
  if (!fuente) return;
  if (!fuente->isPlaying() || sePuedeIntrrumpir) fuente->Play();  // Play restarts a playing source
}

void efectoSonidoV1::activarEfecto(int _id) {
  if (_id == v_ID) activarEfecto();
}

void efectoSonidoV1::desActivarEfecto() {
  // A sound that may not be interrupted ignores the stop too, so a looping one plays on.
  if (!sePuedeIntrrumpir) return;
  if (AudioSource* fuente = v_audioSource.Get()) fuente->Stop();
}

void efectoSonidoV1::setAudioClip(AudioClipPtr _clip, const std::string& _audioMixerGroup) {
  // Copied here before the parameter is moved from below.
  v_audioClip = _clip;
  if (AudioSource* fuente = v_audioSource.Get()) {
    fuente->clip = std::move(_clip);
    fuente->outputAudioMixerGroup = _audioMixerGroup;
  }
}

}  // namespace puntos
