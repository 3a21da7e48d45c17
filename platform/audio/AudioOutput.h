#pragma once
// Where voices are heard: the seam between the audio model and a device.
// The AudioService numbers voices and decides when a non-looping voice has
// ended (by engine time); an output only starts, stops and re-levels them.
// Gains are linear and may exceed 1 (a mixer group above 0 dB); an output
// clamps them to what its device can do (DeviceVolume).
//
// Outputs are used from the main thread only.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace puntos {

using VoiceId = std::uint64_t;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays `clip` from its start as `voice`, over and over when `loop`.
  virtual void Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float gain) = 0;
  // Silences `voice`; a voice that ended or is unknown is ignored.
  virtual void Stop(VoiceId voice) = 0;
  // Changes the gain of a playing voice.
  virtual void SetGain(VoiceId voice, float gain) = 0;
};

// A linear gain as a device volume of 0..maxVolume: clamped to 0..1, rounded.
inline int DeviceVolume(float gain, int maxVolume) {
  const float g = std::isfinite(gain) ? std::clamp(gain, 0.f, 1.f) : 0.f;
  return static_cast<int>(std::lround(g * static_cast<float>(maxVolume)));
}

}  // namespace puntos
