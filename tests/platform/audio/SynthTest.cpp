// The synthesised sounds: real sound within range, silent edges, and a music
// loop without a seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"

namespace puntos::testing {
namespace {

// Root mean square, a measure of loudness: a constant 0.5 gives 0.5. The sum is kept in double so
// that long clips lose little precision. The samples must not be empty, or the division is 0 / 0.
float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return static_cast<float>(std::sqrt(sum / double(s.size())));
}

TEST(SynthTest, EveryClipIsAudibleWithinRangeAndOfAFittingLength) {
  const struct {
    AudioClipPtr clip;
    double minSeconds, maxSeconds;
  } cases[] = {
      {Synth::LinePluck(), 0.1, 0.4}, {Synth::BoxChime(), 0.3, 1.0}, {Synth::ButtonClick(), 0.01, 0.08},
      {Synth::Fanfare(), 0.8, 2.0},   {Synth::MusicLoop(), 6, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip->name());
    // Has to come before Rms, which needs at least one sample. A failure here ends the whole test,
    // so later clips go unchecked.
    ASSERT_FALSE(c.clip->empty());
    EXPECT_EQ(c.clip->sampleRate(), Synth::kSampleRate);
    EXPECT_GE(c.clip->length(), c.minSeconds);
    EXPECT_LE(c.clip->length(), c.maxSeconds);
    const auto& s = c.clip->samples();
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && std::fabs(v) <= 1; }));
    EXPECT_GT(Rms(s), 0.02f) << "audible";
  }
}

TEST(SynthTest, EffectsStartAndEndInSilence) {
  for (const AudioClipPtr& clip : {Synth::LinePluck(), Synth::BoxChime(), Synth::ButtonClick(), Synth::Fanfare()}) {
    SCOPED_TRACE(clip->name());
    const auto& s = clip->samples();
    // An effect that began or ended away from zero would jump from or to silence, which is heard
    // as a click.
    EXPECT_LT(std::fabs(s.front()), 0.01f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
  }
}

TEST(SynthTest, TheMusicLoopJoinsItsEndToItsStartWithoutAStep) {
  const AudioClipPtr music = Synth::MusicLoop();
  const auto& s = music->samples();
  float largestStep = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
  // When the clip loops, the last sample is followed by the first, so their difference is the step
  // heard at the seam.
  const float seam = std::fabs(s.front() - s.back());
  EXPECT_LE(seam, largestStep) << "the seam is no bigger a step than any inside the loop";
  EXPECT_LT(seam, 0.02f);
  // Whole beats at 96 a minute: the loop repeats on the beat.
  const double beats = music->length() * 96 / 60;
  // A 10 s loop, for example, would be 10 * 96 / 60 = 16 beats. The tolerance of 0.001 beat is
  // about 0.6 ms.
  EXPECT_NEAR(beats, std::round(beats), 1e-3);
}

TEST(SynthTest, ClipsAreTheSameOnEveryRun) {
  EXPECT_EQ(Synth::ButtonClick()->samples(), Synth::ButtonClick()->samples());
}

}  // namespace
}  // namespace puntos::testing
