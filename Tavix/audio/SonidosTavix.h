#pragma once
// SonidosTavix: the kit's synthesised sounds and mixer layout, one per engine
// (engine.Service<SonidosTavix>()), so every clip is made once at start-up.
//
// Mixer layout (Preparar): "Master" <- "Musica" and "Master" <- "SFX" <-
// "Botones", with "volumenMaster", "volumenMusica" and "volumenSFX" exposed
// on the first three, so the effects switch also silences button clicks.
// CrearDatosAudio makes the scene object "datosAudio" with its audio data.

#include <string_view>

#include "platform/audio/AudioClip.h"

namespace puntos {

class AudioMixer;
class Scene;
class SceneObject;
class contenedorDeAudio;
class efectoSonidoV1;

class SonidosTavix {
 public:
  static constexpr std::string_view kGrupoMusica = "Musica";
  static constexpr std::string_view kGrupoSFX = "SFX";
  static constexpr std::string_view kGrupoBotones = "Botones";

  SonidosTavix();

  AudioClipPtr linea;   // effect 5: a drawn line
  AudioClipPtr caja;    // effect 7: a closed box
  AudioClipPtr boton;   // a button click
  AudioClipPtr fin;     // the end of a match
  AudioClipPtr musica;  // the background loop

  // Adds the kit's groups and exposed parameters (once; later calls do nothing).
  static void Preparar(AudioMixer& mixer);
  // The object "datosAudio" at the scene root with a contenedorDeAudio of these
  // clips and groups.
  contenedorDeAudio& CrearDatosAudio(Scene& scene) const;
  // An audio source and an efectoSonidoV1 answering `id` with `clip` on `objeto`
  // (a look under a line or a box), to the effects group.
  static efectoSonidoV1& AgregarEfecto(SceneObject& objeto, AudioClipPtr clip, int id);
};

}  // namespace puntos
