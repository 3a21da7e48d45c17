#include "platform/web/WebAudioOutput.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, puntos_audio_start, (double voice, double clip, const float* samples, int count, int rate, int channels,
                                 int loop, float gain), {
  Module.puntos.audioStart(voice, clip, HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate, channels,
                           loop, gain);
});
EM_JS(void, puntos_audio_stop, (double voice), { Module.puntos.audioStop(voice); });
EM_JS(void, puntos_audio_gain, (double voice, float gain), { Module.puntos.audioGain(voice, gain); });
// clang-format on

namespace puntos {

void WebAudioOutput::Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float gain) {
  if (!clip || clip->empty()) return;
  // The clip's address names its buffer on the page; clips live as long as
  // the game's synthesized set, which is made once.
  puntos_audio_start(static_cast<double>(voice), static_cast<double>(reinterpret_cast<std::uintptr_t>(clip.get())),
                     clip->samples().data(), static_cast<int>(clip->samples().size()), clip->sampleRate(),
                     clip->channels(), loop ? 1 : 0, static_cast<float>(DeviceVolume(gain, 1000)) / 1000);
}

void WebAudioOutput::Stop(VoiceId voice) { puntos_audio_stop(static_cast<double>(voice)); }

void WebAudioOutput::SetGain(VoiceId voice, float gain) {
  puntos_audio_gain(static_cast<double>(voice), static_cast<float>(DeviceVolume(gain, 1000)) / 1000);
}

}  // namespace puntos
