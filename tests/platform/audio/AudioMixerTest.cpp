// The mixer's decibels: the gain and device volume they stand for, and how
// groups add up.

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"

namespace puntos::testing {
namespace {

// The expected gains follow 10^(dB/20), and the volume is the gain times 128, rounded and capped
// at 128. So -20 dB gives 0.1 and 12.8, which rounds to 13, while 10 dB would give about 405 and
// stays at 128.
TEST(AudioMixerTest, DecibelsMapToGainAndDeviceVolume) {
  const struct {
    float decibels;
    float gain;
    int volume;  // of 128, as SDL_mixer counts
  } cases[] = {
      {0, 1, 128}, {-6.0206f, 0.5f, 64}, {-20, 0.1f, 13},    {-40, 0.01f, 1}, {-79.9f, 1.0116e-4f, 0},
      {-80, 0, 0}, {-200, 0, 0},         {10, 3.1623f, 128},
  };
  for (const auto& c : cases) {
    const float gain = AudioMixer::DecibelsToGain(c.decibels);
    // The tolerance is relative, with a small absolute part so that a gain of 0 still has some
    // room.
    EXPECT_NEAR(gain, c.gain, c.gain * 1e-3f + 1e-7f) << c.decibels << " dB";
    EXPECT_EQ(DeviceVolume(gain, 128), c.volume) << c.decibels << " dB";
  }
  // Compared exactly, because the plain formula would give 0.0001 here, which a loose tolerance
  // could let through.
  EXPECT_EQ(AudioMixer::DecibelsToGain(-80.f), 0.f) << "-80 dB is silence, not just quiet";
}

class MixerGroups : public ::testing::Test {
 protected:
  MixerGroups() {
    mixer.AddGroup("Musica");
    mixer.AddGroup("SFX");
    mixer.AddGroup("Botones", "SFX");
    mixer.ExposeParameter("volumenMaster", "Master");
    mixer.ExposeParameter("volumenSFX", "SFX");
  }
  AudioMixer mixer;
};

TEST_F(MixerGroups, AGroupIsHeardThroughItsParents) {
  ASSERT_TRUE(mixer.SetFloat("volumenMaster", -6.0206f));
  ASSERT_TRUE(mixer.SetFloat("volumenSFX", -6.0206f));
  // Botones has no level set of its own, so it gets SFX times Master: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(mixer.GroupGain("Botones"), 0.25f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain("SFX"), 0.25f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain("Musica"), 0.5f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain(""), 0.5f, 1e-4f) << "no group: the master";
  EXPECT_NEAR(mixer.GroupGain("nadie"), 0.5f, 1e-4f) << "unknown group: the master";
}

TEST_F(MixerGroups, ASilentGroupStaysSilentWhateverItsParentsAdd) {
  // Gains multiply down the chain, so the master's boost of about 3.16 cannot lift a factor of
  // exactly 0.
  mixer.SetFloat("volumenMaster", 10);
  mixer.SetFloat("volumenSFX", -80);
  EXPECT_EQ(mixer.GroupGain("SFX"), 0.f);
  EXPECT_EQ(mixer.GroupGain("Botones"), 0.f);
  EXPECT_GT(mixer.GroupGain("Musica"), 1.f);
}

TEST_F(MixerGroups, OnlyExposedParametersAndKnownGroupsAreTaken) {
  float db = 123;
  EXPECT_FALSE(mixer.SetFloat("volumenMusica", -10)) << "not exposed";
  EXPECT_FALSE(mixer.GetFloat("volumenMusica", db));
  // A refused read must leave the caller's variable untouched.
  EXPECT_EQ(db, 123);
  EXPECT_FALSE(mixer.ExposeParameter("x", "nadie"));
  EXPECT_FALSE(mixer.AddGroup("Musica")) << "name taken";
  EXPECT_FALSE(mixer.AddGroup("Voz", "nadie")) << "unknown parent";

  const auto before = mixer.version();
  mixer.SetFloat("volumenSFX", -3);
  EXPECT_GT(mixer.version(), before);
  ASSERT_TRUE(mixer.GetFloat("volumenSFX", db));
  EXPECT_EQ(db, -3);
}

}  // namespace
}  // namespace puntos::testing
