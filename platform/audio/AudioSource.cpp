/*
 * Holds at most one voice id, with 0 for none, and checks it on each Update, which drops a voice
 * that has ended and otherwise compares the current gain with the last one sent.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"

namespace puntos {

// voice_ and sentGain_ keep their defaults of 0; with a shared id, destroying the copy would stop
// the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      outputAudioMixerGroup(other.outputAudioMixerGroup) {}

AudioService& AudioSource::audio() const { return engine().Service<AudioService>(); }

float AudioSource::currentGain() const { return volume * audio().mixer().GroupGain(outputAudioMixerGroup); }

void AudioSource::Play() {
  // Without this the old voice would play on with no id left to stop it.
  Stop();
  sentGain_ = currentGain();
  voice_ = audio().Play(clip, loop, sentGain_, engine().time());
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  audio().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && audio().IsPlaying(voice_, engine().time()); }

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (voice_ == 0) return;
  if (!isPlaying()) {
    voice_ = 0;
    return;
  }
  const float gain = currentGain();
  if (gain != sentGain_) {
    sentGain_ = gain;
    audio().SetGain(voice_, gain);
  }
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace puntos
