#pragma once
// contenedorDeAudio: the kit's audio data, kept on the scene object named
// "datosAudio": the mixer groups that buttons, effects and music go to, and
// the clips they use by default. It has no behaviour.
//
// Mixer groups are group names of the engine's AudioMixer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace puntos {

class contenedorDeAudio final : public ComponentOf<contenedorDeAudio> {
 public:
  // Name of the scene object the sound components look on.
  static constexpr std::string_view kObjeto = "datosAudio";

  std::string audioGroupSfxButton;                 // output of button clicks
  std::string audioGroupSfxEfectos;                // output of sound effects
  std::string audioGroupMusicaFondo;               // output of background music
  std::vector<AudioClipPtr> clipBoton;             // element 0: default clip of buttons and effects
  std::vector<AudioClipPtr> clipMusicaFondo;       // music tracks, by number
  std::vector<AudioClipPtr> clipMusicaFondoExtra;  // further tracks, unused here

  // The first contenedorDeAudio on the active object "datosAudio" or below it,
  // or null.
  static contenedorDeAudio* Buscar(const Scene& scene);
};

}  // namespace puntos
