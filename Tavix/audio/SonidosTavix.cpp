/*
 * Makes the kit's clips once with the synthesiser and hands them out: a scene object gets the
 * default clips and group names, and single objects get a source with an effect of their own. The
 * group names written into the audio data are the ones Preparar registers in the mixer, so the two
 * must stay in step.
 */
#include "Tavix/audio/SonidosTavix.h"

#include "Tavix/audio/contenedorDeAudio.h"
#include "Tavix/audio/efectoSonidoV1.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/engine/Scene.h"

namespace puntos {

SonidosTavix::SonidosTavix()
    : linea(Synth::LinePluck()),
      caja(Synth::BoxChime()),
      boton(Synth::ButtonClick()),
      fin(Synth::Fanfare()),
      musica(Synth::MusicLoop()) {}

void SonidosTavix::Preparar(AudioMixer& mixer) {
  mixer.AddGroup(std::string(kGrupoMusica));
  mixer.AddGroup(std::string(kGrupoSFX));
  mixer.AddGroup(std::string(kGrupoBotones), kGrupoSFX);
  mixer.ExposeParameter("volumenMaster", AudioMixer::kMasterGroup);
  mixer.ExposeParameter("volumenMusica", kGrupoMusica);
  mixer.ExposeParameter("volumenSFX", kGrupoSFX);
}

contenedorDeAudio& SonidosTavix::CrearDatosAudio(Scene& scene) const {
  SceneObject& o = scene.CreateObject(std::string(contenedorDeAudio::kObjeto));
  return o.AddComponentWith<contenedorDeAudio>([&](contenedorDeAudio& d) {
    d.audioGroupSfxButton = kGrupoBotones;
    d.audioGroupSfxEfectos = kGrupoSFX;
    d.audioGroupMusicaFondo = kGrupoMusica;
    // The button and effect components read only the front of this list.
    d.clipBoton = {boton};
    d.clipMusicaFondo = {musica};
  });
}

efectoSonidoV1& SonidosTavix::AgregarEfecto(SceneObject& objeto, AudioClipPtr clip, int id) {
  // The source goes on first because efectoSonidoV1 looks for one on its own object in Awake, and
  // without it activarEfecto returns without a sound.
  objeto.AddComponent<AudioSource>();
  return objeto.AddComponentWith<efectoSonidoV1>([&](efectoSonidoV1& e) {
    e.v_ID = id;
    e.v_audioClip = std::move(clip);
  });
}

}  // namespace puntos
