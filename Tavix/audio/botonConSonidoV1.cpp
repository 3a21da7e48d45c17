/*
 * Plays a sound on each click and can lock the button for a moment. Awake settles the clip, group,
 * source and button, Start subscribes to that button, and a click plays the sound and queues the
 * unlocking by message name, which works through the receiver registered in the constructor.
 */
#include "Tavix/audio/botonConSonidoV1.h"

#include "Tavix/Mensajes.h"
#include "Tavix/audio/contenedorDeAudio.h"
#include "platform/engine/Logger.h"

namespace puntos {

botonConSonidoV1::botonConSonidoV1() {
  receive(mensajes::kOnButtonClick, &botonConSonidoV1::onButtonClick);
  receive(mensajes::kDesbloquearBotonConSonido, &botonConSonidoV1::DesbloquearBotonConSonido);
}

void botonConSonidoV1::Awake() {
  if (buscaSonidoAutomatico) {
    if (contenedorDeAudio* datos = contenedorDeAudio::Buscar(scene())) {
      // An empty list leaves the authored clip in place.
      if (!datos->clipBoton.empty()) v_audioClip = datos->clipBoton.front();
      if (buscaAudioMixerAutomatico) v_audioMixerGroup = datos->audioGroupSfxButton;
    } else {
      log().Warning("no encuentro adudio");
    }
  }
  if (!v_audioSource) {
    v_audioSource = owner().GetComponent<AudioSource>();
    if (AudioSource* fuente = v_audioSource.Get()) {
      // Clip and group reach the source only in this branch, so an authored source keeps its own.
      fuente->clip = v_audioClip;
      fuente->playOnAwake = false;
      fuente->outputAudioMixerGroup = v_audioMixerGroup;
    }
  }
  if (!v_boton) v_boton = owner().GetComponent<Button>();
}

void botonConSonidoV1::Start() {
  if (Button* boton = v_boton.Get()) {
    boton->onClick.AddListener([self = Ref<botonConSonidoV1>(this)] {
      if (self) self->onButtonClick();
    });
  }
}

void botonConSonidoV1::onButtonClick() {
  if (AudioSource* fuente = v_audioSource.Get()) fuente->Play();
  // Without the cool-down the button is never disabled, so no unlocking is queued.
  if (!usarCoolDown) return;
  if (Button* boton = v_boton.Get()) boton->interactable = false;
  Invoke(mensajes::kDesbloquearBotonConSonido, kCoolDown);
}

void botonConSonidoV1::DesbloquearBotonConSonido() {
  if (Button* boton = v_boton.Get()) boton->interactable = true;
}

}  // namespace puntos
