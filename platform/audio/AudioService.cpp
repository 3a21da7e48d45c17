/*
 * Keeps a table of voice end times, filled by Play, and passes Stop and SetGain on to the output
 * only for voices still in it.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/NullAudioOutput.h"

namespace puntos {

AudioService::AudioService() : output_(std::make_unique<NullAudioOutput>()) {}

void AudioService::SetOutput(std::unique_ptr<AudioOutput> output) {
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
  // Numbering goes on from nextVoice_, so an id still held from the old output never matches a new
  // voice.
  voices_.clear();
}

VoiceId AudioService::Play(const AudioClipPtr& clip, bool loop, float gain, double now) {
  if (!clip || clip->empty()) return 0;
  // Forget the voices that have ended, so the table stays small.
  std::erase_if(voices_, [now](const auto& kv) { return !kv.second.loop && now >= kv.second.end; });
  const VoiceId voice = nextVoice_++;
  voices_[voice] = {now + clip->length(), loop};
  output_->Start(voice, clip, loop, gain);
  return voice;
}

void AudioService::Stop(VoiceId voice) {
  if (voices_.erase(voice) > 0) output_->Stop(voice);
}

void AudioService::SetGain(VoiceId voice, float gain) {
  if (voices_.contains(voice)) output_->SetGain(voice, gain);
}

bool AudioService::IsPlaying(VoiceId voice, double now) const {
  auto it = voices_.find(voice);
  // The end is exclusive: a 0.5 s clip started at 2.0 is over at exactly 2.5.
  return it != voices_.end() && (it->second.loop || now < it->second.end);
}

}  // namespace puntos
