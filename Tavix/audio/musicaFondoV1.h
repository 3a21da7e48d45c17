#pragma once
// musicaFondoV1: background music. When it starts it takes the first
// efectoSonidoV1 on its object or below, picks track 0 and plays it, then
// starts that effect once more (an interruptible effect restarts at once).
// setMusica(id) plays track id of the audio data's clipMusicaFondo, or track 0
// when id is past the end, on the music group. Author the effect with `loop`.

#include "Tavix/audio/contenedorDeAudio.h"
#include "Tavix/audio/efectoSonidoV1.h"
#include "platform/engine/Component.h"

namespace puntos {

class musicaFondoV1 final : public ComponentOf<musicaFondoV1> {
 public:
  musicaFondoV1();

  Ref<efectoSonidoV1> v_efectoAudio;
  Ref<contenedorDeAudio> v_audio;

  void setMusica(int _id);

  void Start() override;
};

}  // namespace puntos
