/*
 * Finds a volume in two lookups, from exposed parameter to group name and from there to the group.
 * Gains are not cached: GroupGain adds up the path to the root on each call. Groups must be added
 * parents first, and before a parameter is exposed for them.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace puntos {

AudioMixer::AudioMixer() { groups_.emplace(std::string(kMasterGroup), Group{}); }

bool AudioMixer::AddGroup(std::string name, std::string_view parent) {
  if (name.empty() || groups_.contains(name) || !groups_.contains(parent)) return false;
  groups_.emplace(std::move(name), Group{std::string(parent), 0});
  ++version_;
  return true;
}

bool AudioMixer::ExposeParameter(std::string parameter, std::string_view group) {
  if (!groups_.contains(group)) return false;
  // Exposing the same parameter again points it at the new group. The version stays put because no
  // gain changes.
  parameters_[std::move(parameter)] = std::string(group);
  return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = parameters_.find(parameter);
  return it != parameters_.end() && SetGroupVolume(it->second, decibels);
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  decibels = GroupVolume(it->second);
  return true;
}

float AudioMixer::GroupVolume(std::string_view group) const {
  auto it = groups_.find(group);
  return it == groups_.end() ? 0.f : it->second.decibels;
}

bool AudioMixer::SetGroupVolume(std::string_view group, float decibels) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return false;
  it->second.decibels = decibels;
  ++version_;
  return true;
}

float AudioMixer::GroupGain(std::string_view group) const {
  auto it = groups_.find(group);
  if (it == groups_.end()) it = groups_.find(kMasterGroup);
  float sum = 0;
  // Walk up to the root; the tree is built parent-first, so this ends.
  while (it != groups_.end()) {
    // Tested per group, not on the sum: -80 dB under a parent at +20 dB would add up to -60 dB and
    // still be heard.
    if (it->second.decibels <= kSilentDecibels) return 0.f;
    sum += it->second.decibels;
    if (it->second.parent.empty()) break;
    it = groups_.find(it->second.parent);
  }
  // A group at -6 dB below a parent at -14 dB sums to -20 dB, a gain of 0.1.
  return DecibelsToGain(sum);
}

float AudioMixer::DecibelsToGain(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.f;  // also NaN
  return std::pow(10.f, decibels / 20.f);
}

}  // namespace puntos
