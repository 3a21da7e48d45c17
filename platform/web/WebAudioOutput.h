#pragma once
// The audio output of the browser build: Web Audio. Each clip becomes an
// AudioBuffer once (the same synthesized samples as on the desktop), each
// voice a buffer source through a gain node. Browsers start sound only after
// a user's gesture: the page makes its AudioContext on the first tap, and
// looping voices (the music) asked for before it start then.

#include "platform/audio/AudioOutput.h"

namespace puntos {

class WebAudioOutput final : public AudioOutput {
 public:
  void Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float gain) override;
  void Stop(VoiceId voice) override;
  void SetGain(VoiceId voice, float gain) override;
};

}  // namespace puntos
