#pragma once
// The game's sounds, made in code at start-up (there are no sound files):
// mono float PCM at kSampleRate, every sample within -1..1.
//
// Each effect starts from silence and fades to silence, so it never clicks
// at either end. The music loop is rendered onto a circle: a note that rings
// past the loop's end continues at its start, so the loop repeats without a
// seam.

#include "platform/audio/AudioClip.h"

namespace puntos {

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  // A drawn line: a short, soft pluck.
  static AudioClipPtr LinePluck();
  // A closed box: a brighter chime of two rising notes.
  static AudioClipPtr BoxChime();
  // A button: a short, dry click.
  static AudioClipPtr ButtonClick();
  // The end of a match: a small rising fanfare.
  static AudioClipPtr Fanfare();
  // Background music: four gentle bars (C, Am, F, G) that loop seamlessly.
  static AudioClipPtr MusicLoop();
};

}  // namespace puntos
