#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace puntos {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = Synth::kSampleRate;

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// Scales the buffer so that its largest magnitude is `peak`.
void Normalise(std::vector<float>& s, float peak) {
  float max = 0;
  for (float v : s) max = std::max(max, std::fabs(v));
  if (max <= 0) return;
  for (float& v : s) v *= peak / max;
}

// Fades the last `seconds` linearly to silence.
void FadeOut(std::vector<float>& s, double seconds) {
  const std::size_t n = std::min(s.size(), Samples(seconds));
  for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// A tone of summed partials (multiple of the frequency, amplitude) with a
// linear attack and an exponential decay, added into `out` from `start`
// (wrapping around the end when `wrap`).
struct Partial {
  double ratio, amplitude;
};
void AddTone(std::vector<float>& out, double start, double seconds, double freq,
             std::initializer_list<Partial> partials, double attack, double decay, double gain, bool wrap = false) {
  const std::size_t first = Samples(start);
  const std::size_t count = Samples(seconds);
  // Each partial is a phasor turned by one sample's angle per step: much
  // cheaper than a sine per sample, and exact enough in double.
  struct Phasor {
    double re = 1, im = 0, stepRe, stepIm, amplitude;
  };
  std::vector<Phasor> phasors;
  for (const Partial& p : partials) {
    const double w = 2 * kPi * freq * p.ratio / kRate;
    phasors.push_back({1, 0, std::cos(w), std::sin(w), p.amplitude});
  }
  // The exponential decay, one factor per sample.
  const double fallStep = std::exp(-1 / (decay * kRate));
  double fall = 1;
  const std::size_t size = out.size();
  if (size == 0) return;
  // The samples written, and where the first goes: past the end they wrap to
  // the start or stop. One step per sample, no division in the loop.
  const std::size_t n = wrap ? count : first >= size ? 0 : std::min(count, size - first);
  std::size_t i = wrap ? first % size : first;
  constexpr double kPaso = 1 / kRate;
  for (std::size_t k = 0; k < n; ++k, i = i + 1 == size ? 0 : i + 1) {
    const double t = static_cast<double>(k) * kPaso;
    double env = t < attack ? t / attack : fall;
    if (t >= attack) fall *= fallStep;
    // The last 5 ms go to zero so that no note ends on a step.
    const double left = seconds - t;
    if (left < 0.005) env *= std::max(0.0, left / 0.005);
    double v = 0;
    for (Phasor& p : phasors) {
      v += p.amplitude * p.im;
      const double re = p.re * p.stepRe - p.im * p.stepIm;
      p.im = p.re * p.stepIm + p.im * p.stepRe;
      p.re = re;
    }
    out[i] += static_cast<float>(gain * env * v);
  }
}

AudioClipPtr Make(const char* name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(name, std::move(samples), Synth::kSampleRate, 1);
}

}  // namespace

AudioClipPtr Synth::LinePluck() {
  std::vector<float> s(Samples(0.22));
  AddTone(s, 0, 0.22, Note(74), {{1, 1}, {2, 0.3}, {3, 0.08}}, 0.004, 0.055, 1);
  Normalise(s, 0.5f);
  return Make("linea", std::move(s));
}

AudioClipPtr Synth::BoxChime() {
  std::vector<float> s(Samples(0.75));
  // Bell-like partials (slightly inharmonic) make it brighter than the pluck.
  AddTone(s, 0.0, 0.6, Note(88), {{1, 1}, {2.76, 0.35}, {5.4, 0.12}}, 0.003, 0.16, 1);
  AddTone(s, 0.09, 0.66, Note(95), {{1, 1}, {2.76, 0.3}, {5.4, 0.1}}, 0.003, 0.2, 0.9);
  FadeOut(s, 0.02);
  Normalise(s, 0.6f);
  return Make("caja", std::move(s));
}

AudioClipPtr Synth::ButtonClick() {
  std::vector<float> s(Samples(0.03));
  uint32_t seed = 0x1234567u;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    seed = seed * 1664525u + 1013904223u;  // a fixed noise, the same every run
    const double noise = static_cast<double>(seed >> 8) / double(1u << 24) * 2 - 1;
    const double attack = std::min(1.0, t / 0.0008);
    s[i] = static_cast<float>(
        attack * (0.4 * noise * std::exp(-t / 0.003) + std::sin(2 * kPi * 1800 * t) * std::exp(-t / 0.007)));
  }
  FadeOut(s, 0.005);
  Normalise(s, 0.5f);
  return Make("boton", std::move(s));
}

AudioClipPtr Synth::Fanfare() {
  std::vector<float> s(Samples(1.4));
  const std::initializer_list<Partial> brass = {{1, 1}, {2, 0.5}, {3, 0.33}, {4, 0.2}, {5, 0.12}};
  const int notes[] = {72, 76, 79};
  for (int n = 0; n < 3; ++n) AddTone(s, 0.13 * n, 0.16, Note(notes[n]), brass, 0.01, 0.25, 0.8);
  AddTone(s, 0.39, 1.0, Note(84), brass, 0.015, 0.45, 1);
  AddTone(s, 0.39, 1.0, Note(76), {{1, 1}, {2, 0.3}}, 0.03, 0.5, 0.4);
  FadeOut(s, 0.05);
  Normalise(s, 0.6f);
  return Make("fin", std::move(s));
}

AudioClipPtr Synth::MusicLoop() {
  constexpr double kBeat = 60.0 / 96;  // 96 beats a minute
  constexpr int kBars = 4;
  std::vector<float> s(Samples(kBars * 4 * kBeat));
  // C, A minor, F, G: root (bass) and the three chord tones.
  const int chords[kBars][4] = {{48, 60, 64, 67}, {45, 57, 60, 64}, {41, 57, 60, 65}, {43, 55, 59, 62}};
  const std::initializer_list<Partial> pad = {{1, 1}, {2, 0.15}};
  const std::initializer_list<Partial> bell = {{1, 1}, {2, 0.2}, {3, 0.05}};
  for (int bar = 0; bar < kBars; ++bar) {
    const double t0 = bar * 4 * kBeat;
    // A soft pad that rings into the next bar (and from the last bar into the first).
    for (int n = 1; n < 4; ++n) AddTone(s, t0, 4 * kBeat + 0.8, Note(chords[bar][n]), pad, 0.35, 2.2, 0.12, true);
    // A bass note on beats 1 and 3.
    for (int b = 0; b < 4; b += 2)
      AddTone(s, t0 + b * kBeat, 2 * kBeat, Note(chords[bar][0]), pad, 0.02, 0.5, 0.3, true);
    // An arpeggio of eighth notes over the chord, one octave up.
    for (int e = 0; e < 8; ++e) {
      const int tone = chords[bar][1 + (e % 3)] + 12;
      AddTone(s, t0 + e * kBeat / 2, 0.6, Note(tone), bell, 0.006, 0.18, e % 2 ? 0.12 : 0.18, true);
    }
  }
  Normalise(s, 0.45f);
  return Make("musica", std::move(s));
}

}  // namespace puntos
