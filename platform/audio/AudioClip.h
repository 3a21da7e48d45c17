#pragma once
// A sound as PCM data: float samples in -1..1, interleaved by channel, at a
// sample rate. Clips are immutable once made and shared between the sources
// that play them (std::shared_ptr<const AudioClip>), so a clip made at start-up
// lives as long as anything still plays it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace puntos {

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);

  const std::string& name() const { return name_; }
  // Interleaved samples: frame f, channel c is samples()[f * channels() + c].
  const std::vector<float>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Samples per channel.
  std::size_t frames() const { return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0; }
  // Length in seconds.
  double length() const { return sampleRate_ > 0 ? static_cast<double>(frames()) / sampleRate_ : 0; }
  bool empty() const { return frames() == 0; }

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
  int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace puntos
