/*
 * Plays background music through a child sound effect: Start finds that effect and selects track
 * 0, and setMusica, also registered as a message, fetches the audio data again on each call.
 */
#include "Tavix/audio/musicaFondoV1.h"
#include "Tavix/Mensajes.h"

namespace puntos {

musicaFondoV1::musicaFondoV1() { receive(mensajes::kSetMusica, &musicaFondoV1::setMusica); }

void musicaFondoV1::Start() {
  v_efectoAudio = owner().GetComponentInChildren<efectoSonidoV1>();
  setMusica(0);
  if (efectoSonidoV1* efecto = v_efectoAudio.Get()) efecto->activarEfecto();
}

void musicaFondoV1::setMusica(int _id) {
  efectoSonidoV1* efecto = v_efectoAudio.Get();
  if (!efecto) return;
  v_audio = efecto->getContendedorDeAudio();
  contenedorDeAudio* datos = v_audio.Get();
  if (!datos || datos->clipMusicaFondo.empty()) return;
  const auto& pistas = datos->clipMusicaFondo;
  // Negative ids fall back too: with 3 tracks, -1 and 3 both give 0.
  const std::size_t pista =
      _id >= 0 && static_cast<std::size_t>(_id) < pistas.size() ? static_cast<std::size_t>(_id) : 0;
  efecto->setAudioClip(pistas[pista], datos->audioGroupMusicaFondo);
  efecto->activarEfecto();
}

}  // namespace puntos
