/*
 * Writes each call to an event log and mirrors it in a map of held voices; started() reads the
 * log, so Clear() empties its result while the map stays.
 */
#include "platform/audio/RecordingAudioOutput.h"

namespace puntos {

void RecordingAudioOutput::Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float gain) {
  const std::string name = clip ? clip->name() : std::string();
  events_.push_back({Event::Kind::Start, voice, name, loop, gain});
  voices_[voice] = {name, loop, gain};
}

void RecordingAudioOutput::Stop(VoiceId voice) {
  events_.push_back({Event::Kind::Stop, voice, {}, false, 0});
  voices_.erase(voice);
}

void RecordingAudioOutput::SetGain(VoiceId voice, float gain) {
  events_.push_back({Event::Kind::Gain, voice, {}, false, gain});
  // A gain for a voice not held is logged but adds no entry to the map.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

std::vector<std::string> RecordingAudioOutput::started() const {
  std::vector<std::string> out;
  for (const Event& e : events_)
    if (e.kind == Event::Kind::Start) out.push_back(e.clip);
  return out;
}

}  // namespace puntos
