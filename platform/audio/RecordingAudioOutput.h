#pragma once
// An output that plays nothing and remembers what it was asked, for tests:
// every start, stop and gain change in order, and the voices it holds as
// playing (started and not stopped; it knows no time, so a finished
// non-looping voice stays listed until stopped).

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace puntos {

class RecordingAudioOutput final : public AudioOutput {
 public:
  struct Event {
    enum class Kind { Start, Stop, Gain } kind;
    VoiceId voice;
    std::string clip;  // the clip's name (Start only)
    bool loop = false;
    float gain = 0;
  };
  struct Voice {
    std::string clip;
    bool loop = false;
    float gain = 0;
  };

  void Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float gain) override;
  void Stop(VoiceId voice) override;
  void SetGain(VoiceId voice, float gain) override;

  const std::vector<Event>& events() const { return events_; }
  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  // Names of the clips started so far, in order.
  std::vector<std::string> started() const;
  void Clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
  std::map<VoiceId, Voice> voices_;
};

}  // namespace puntos
