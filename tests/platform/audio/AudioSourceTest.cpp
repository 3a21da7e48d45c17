// Audio sources on the engine's audio service: when they play, for how long,
// and the gains they hand the output.

#include <gtest/gtest.h>

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/Engine.h"

namespace puntos::testing {
namespace {

// Silent samples at 1000 per second, so a length in seconds maps directly to a count: 0.5 s is 500
// samples. Only the timing matters to these tests.
AudioClipPtr Clip(const char* name, double seconds) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.f),
                                           1000);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto out = std::make_unique<RecordingAudioOutput>();
    // The raw pointer is taken before the move hands ownership to the service. It lets the tests
    // read the recorded events and is valid only while the service keeps this output.
    output = out.get();
    audio.SetOutput(std::move(out));
    audio.mixer().AddGroup("SFX");
    audio.mixer().ExposeParameter("volumenSFX", "SFX");
  }

  AudioSource& Source(AudioClipPtr clip, bool playOnAwake = false) {
    return scene().CreateObject("fuente").AddComponentWith<AudioSource>([&](AudioSource& s) {
      s.clip = std::move(clip);
      s.playOnAwake = playOnAwake;
      s.outputAudioMixerGroup = "SFX";
    });
  }
  Scene& scene() { return engine.scene(); }

  Engine engine;
  // Must stay declared after engine, since members are initialised in declaration order and this
  // reference comes from it.
  AudioService& audio = engine.Service<AudioService>();
  RecordingAudioOutput* output = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthAndALoopUntilStopped) {
  AudioSource& once = Source(Clip("corto", 0.5));
  AudioSource& loop = Source(Clip("bucle", 0.5));
  loop.loop = true;
  engine.Step();
  once.Play();
  loop.Play();
  EXPECT_TRUE(once.isPlaying());
  // 0.45 s is still inside the 0.5 s clip. The further 0.1 s brings it to 0.55 s, past the end of
  // the one-shot, while the loop goes on.
  engine.Advance(0.45, 100);
  EXPECT_TRUE(once.isPlaying());
  engine.Advance(0.1, 100);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(loop.isPlaying());
  loop.Stop();
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_EQ(output->started(), (std::vector<std::string>{"corto", "bucle"}));
  EXPECT_TRUE(output->voices().size() == 1u) << "only the ended one-shot is left on a timeless output";
}

TEST_F(AudioSourceTest, PlayRestartsAndPlayOnAwakeWaitsForTheStart) {
  AudioSource& s = Source(Clip("a", 1), true);
  EXPECT_TRUE(output->events().empty()) << "nothing plays before the first frame";
  engine.Step();
  ASSERT_EQ(output->started().size(), 1u);
  s.Play();
  // The three events are the start from playOnAwake, then the stop and the new start caused by
  // Play().
  ASSERT_EQ(output->events().size(), 3u);
  EXPECT_EQ(output->events()[1].kind, RecordingAudioOutput::Event::Kind::Stop);
  EXPECT_EQ(output->events()[2].kind, RecordingAudioOutput::Event::Kind::Start);
}

TEST_F(AudioSourceTest, MixerChangesReachAPlayingVoice) {
  AudioSource& s = Source(Clip("a", 10));
  s.volume = 0.5f;
  engine.Step();
  s.Play();
  ASSERT_EQ(output->voices().size(), 1u);
  // The source's volume times its group's gain: 0.5 * 1 here, and 0.5 * 0.5 = 0.25 once SFX drops
  // by about 6 dB.
  EXPECT_NEAR(output->voices().begin()->second.gain, 0.5f, 1e-6f);

  audio.mixer().SetFloat("volumenSFX", -6.0206f);
  engine.Step();
  EXPECT_NEAR(output->voices().begin()->second.gain, 0.25f, 1e-4f);
  audio.mixer().SetFloat("volumenSFX", -80);
  engine.Step();
  // Silence keeps the voice alive at gain 0 instead of ending it, so begin() still has an entry to
  // read.
  EXPECT_EQ(output->voices().begin()->second.gain, 0.f);

  const auto events = output->events().size();
  engine.Step();
  EXPECT_EQ(output->events().size(), events) << "an unchanged gain is not sent again";
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsVoiceAndEmptyClipsPlayNothing) {
  AudioSource& s = Source(Clip("a", 10));
  AudioSource& empty = Source(nullptr);
  engine.Step();
  s.Play();
  empty.Play();
  EXPECT_FALSE(empty.isPlaying());
  // The voice is checked only after the next step, which gives the engine a frame to carry out the
  // destruction.
  scene().Destroy(s.owner());
  engine.Step();
  EXPECT_TRUE(output->voices().empty());
}

}  // namespace
}  // namespace puntos::testing
