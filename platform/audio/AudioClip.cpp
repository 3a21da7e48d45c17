#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace puntos {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(std::max(0, sampleRate)),
      channels_(std::max(1, channels)) {
  // A trailing partial frame cannot be played; drop it.
  samples_.resize(frames() * static_cast<std::size_t>(channels_));
}

}  // namespace puntos
