#pragma once
// The engine's sound, one per engine (engine.Service<AudioService>()): the
// mixer and the output that voices go to.
//
// Voices are numbered here and timed here: a non-looping voice counts as
// playing from its start until its clip's length has passed in engine time,
// so tests on a manual clock see the same as the app does. The output is a
// NullAudioOutput until the app installs a device one (SetOutput); voices
// already playing stay on the output they were started on only as far as
// that output lives, so install the output before anything plays.

#include <memory>
#include <unordered_map>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace puntos {

class AudioService {
 public:
  AudioService();

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }
  AudioOutput& output() { return *output_; }
  // Replaces the output (null: a NullAudioOutput); forgets the voices.
  void SetOutput(std::unique_ptr<AudioOutput> output);

  // Starts `clip` at time `now`; returns its voice, or 0 for an empty clip.
  VoiceId Play(const AudioClipPtr& clip, bool loop, float gain, double now);
  void Stop(VoiceId voice);
  void SetGain(VoiceId voice, float gain);
  bool IsPlaying(VoiceId voice, double now) const;

 private:
  struct Voice {
    double end;  // engine time the clip ends; ignored when looping
    bool loop;
  };

  AudioMixer mixer_;
  std::unique_ptr<AudioOutput> output_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
};

}  // namespace puntos
