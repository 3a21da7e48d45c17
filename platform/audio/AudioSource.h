#pragma once
// A component that plays one clip through a mixer group of the engine's
// AudioService.
//
// Play starts the clip from its beginning, also when it is already playing
// (a restart). With playOnAwake the clip starts when the component starts
// (its first frame), so components set up in Awake can still switch that off.
// While playing, the gain (volume times the group's gain) is pushed to the
// output whenever it changes, the mixer's included. The voice stops when the
// component is destroyed. A template copy keeps the settings but not the voice.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Component.h"

namespace puntos {

class AudioService;

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

  AudioClipPtr clip;
  float volume = 1;  // 0..1, times the group's gain
  bool loop = false;
  bool playOnAwake = true;
  // The mixer group heard through; empty for the master group.
  std::string outputAudioMixerGroup;

  void Play();
  void Stop();
  bool isPlaying() const;
  // The gain the source is heard at now.
  float currentGain() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  AudioService& audio() const;

  VoiceId voice_ = 0;
  float sentGain_ = 0;
};

}  // namespace puntos
