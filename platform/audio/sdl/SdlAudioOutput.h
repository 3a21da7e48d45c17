#pragma once
// The audio output on SDL_mixer: each voice plays on a mixer channel, its gain
// set as the channel's volume (DeviceVolume: clamped to 0..1 of
// MIX_MAX_VOLUME, so -80 dB and below is silent).
//
// Clips are converted once to the device's format and rate and kept while
// the clip lives. A channel that finished its clip may be taken by a later
// voice; stopping or re-levelling the earlier voice then does nothing, since
// the channel is remembered with the voice that last took it.
//
// Open the output after SDL_Init; it initialises and quits SDL's audio
// subsystem on its own. Main thread only.

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace puntos {

class Logger;

class SdlAudioOutput final : public AudioOutput {
 public:
  // Opens the default audio device with `channels` mixer channels; null,
  // after one log line, when there is no device.
  static std::unique_ptr<SdlAudioOutput> Open(Logger& log, int channels = 32);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float gain) override;
  void Stop(VoiceId voice) override;
  void SetGain(VoiceId voice, float gain) override;

  // Whether SDL_mixer still plays the voice.
  bool IsPlaying(VoiceId voice) const;

 private:
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::vector<unsigned char> bytes;
    Mix_Chunk* chunk = nullptr;
  };

  SdlAudioOutput(Logger& log, int channels, int rate, unsigned short format, int deviceChannels);
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  // The channel of `voice` while that voice still holds it, else -1.
  int ChannelOf(VoiceId voice) const;

  Logger& log_;
  int rate_;
  unsigned short format_;
  int deviceChannels_;
  std::vector<VoiceId> channelVoice_;
  std::unordered_map<VoiceId, int> voiceChannel_;
  std::map<const AudioClip*, Converted> chunks_;
  bool warnedFull_ = false;
};

}  // namespace puntos
