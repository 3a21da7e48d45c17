#pragma once
// manejadorAudioMixer: the audio settings. It links the settings panel's
// volume bar and its music and effects toggles to the mixer's exposed
// parameters "volumenMaster", "volumenMusica" and "volumenSFX".
//
// Mixer values: master = volume * 50 - 40 dB (0 -> -40, 0.8 -> 0, 1 -> +10);
// music and effects 0 dB when on, -80 dB (silent) when off, by the mode; a
// mode outside 0..3 sets only the master.
//
// Settings text under "audioConf": the volume in the general format with at
// most 7 significant digits ("0.8"), "|", the mode's number: "0.8|0". It is
// read when the component starts (missing or unreadable: 0.8 and `todo`) and
// written (guardarConfiguracion) whenever the settings panel it sits on
// closes, which the panel announces with "hide" on its object.
//
// v_audioMixer defaults to the engine's AudioService mixer.

#include <string>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"

namespace puntos {

class manejadorAudioMixer final : public ComponentOf<manejadorAudioMixer> {
 public:
  enum class modoAudioMixer : int { todo = 0, sinMusica = 1, sinSFX = 2, nada = 3 };

  static constexpr std::string_view kClave = "audioConf";
  static constexpr std::string_view kMaster = "volumenMaster";
  static constexpr std::string_view kMusica = "volumenMusica";
  static constexpr std::string_view kSFX = "volumenSFX";
  static constexpr float kVolumenInicial = 0.8f;

  manejadorAudioMixer();

  AudioMixer* v_audioMixer = nullptr;
  Ref<Scrollbar> v_SliderVolumen;
  Ref<Toggle> v_toggleMusica;
  Ref<Toggle> v_toggleSFX;
  modoAudioMixer v_modo = modoAudioMixer::todo;
  float v_volumen = kVolumenInicial;

  // Pushes volume and mode to the mixer.
  void actualizarAudioMixer();
  // Listeners of the bar and the toggles.
  void volumenCheckValue(float _value);
  void clickToggleMusica(bool _value);
  void clickToggleSFX(bool _value);
  // The settings text, and reading it back; fromString returns false and
  // changes nothing when the text is not "<float>|<int>".
  std::string toString() const;
  bool fromString(std::string_view _string);
  // Stores volume and mode, then moves the bar and the toggles to them (their
  // listeners set the mixer).
  void setConfiguracion(float _volumen, modoAudioMixer _modo);
  // Writes the settings text under "audioConf".
  void guardarConfiguracion();

  void Start() override;

 private:
  AudioMixer* mixer();
};

}  // namespace puntos
