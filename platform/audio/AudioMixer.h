#pragma once
// The audio mixer: a tree of named groups, each with a volume in decibels,
// and parameters exposed by name that stand for a group's volume, as in
// "volumenMusica" -> the group "Musica".
//
// A source that outputs to a group is heard at the sum of the decibels of the
// group and each of its parents, turned into a linear gain (10^(dB/20)). A
// group at kSilentDecibels (-80 dB) or below silences itself and everything
// below it, whatever the other groups add. The root group "Master" always
// exists; an unknown or empty group name stands for it.
//
// version() goes up on every change, so that playing sources can notice that
// their gain must be pushed to the output again.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace puntos {

class AudioMixer {
 public:
  static constexpr std::string_view kMasterGroup = "Master";
  // At or below this level a group is silent.
  static constexpr float kSilentDecibels = -80.f;

  AudioMixer();

  // Adds a group below `parent`; false when the name is taken or the parent
  // is unknown.
  bool AddGroup(std::string name, std::string_view parent = kMasterGroup);
  bool HasGroup(std::string_view name) const { return groups_.contains(name); }

  // Makes `parameter` stand for the volume of `group`; false for an unknown group.
  bool ExposeParameter(std::string parameter, std::string_view group);
  // Sets an exposed parameter in decibels; false when it is not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  // Reads an exposed parameter; false (and `decibels` untouched) when it is not exposed.
  bool GetFloat(std::string_view parameter, float& decibels) const;

  // A group's own volume in decibels (0 for an unknown group).
  float GroupVolume(std::string_view group) const;
  bool SetGroupVolume(std::string_view group, float decibels);

  // The linear gain a source on `group` gets through the group and its parents.
  float GroupGain(std::string_view group) const;

  std::uint64_t version() const { return version_; }

  // 10^(dB/20), and exactly 0 at kSilentDecibels or below.
  static float DecibelsToGain(float decibels);

 private:
  struct Group {
    std::string parent;  // empty for the root
    float decibels = 0;
  };

  std::map<std::string, Group, std::less<>> groups_;
  std::map<std::string, std::string, std::less<>> parameters_;
  std::uint64_t version_ = 0;
};

}  // namespace puntos
