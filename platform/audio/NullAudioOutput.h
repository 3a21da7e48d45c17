#pragma once
// An output that plays nothing: the default until the app installs a device
// output, and what a machine without sound gets.

#include "platform/audio/AudioOutput.h"

namespace puntos {

class NullAudioOutput final : public AudioOutput {
 public:
  void Start(VoiceId, const AudioClipPtr&, bool, float) override {}
  void Stop(VoiceId) override {}
  void SetGain(VoiceId, float) override {}
};

}  // namespace puntos
