#pragma once
// Shared pieces of the kit's audio tests: an engine whose audio goes to a
// recording output through the kit's mixer layout, and short clips.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tavix/audio/SonidosTavix.h"
#include "Tavix/audio/contenedorDeAudio.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {

// A silent clip of the given length at 1000 samples a second.
inline AudioClipPtr Clip(const std::string& name, double seconds = 1) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.f),
                                           1000);
}

class AudioTest : public UiTest {
 protected:
  AudioTest() {
    auto out = std::make_unique<RecordingAudioOutput>();
    output = out.get();
    audio.SetOutput(std::move(out));
    SonidosTavix::Preparar(audio.mixer());
  }

  // The object "datosAudio" with the kit's groups and named clips.
  contenedorDeAudio& DatosAudio(std::vector<AudioClipPtr> boton = {Clip("click")},
                                std::vector<AudioClipPtr> musica = {Clip("tema0", 5)}) {
    return scene().CreateObject("datosAudio").AddComponentWith<contenedorDeAudio>([&](contenedorDeAudio& d) {
      d.audioGroupSfxButton = SonidosTavix::kGrupoBotones;
      d.audioGroupSfxEfectos = SonidosTavix::kGrupoSFX;
      d.audioGroupMusicaFondo = SonidosTavix::kGrupoMusica;
      d.clipBoton = std::move(boton);
      d.clipMusicaFondo = std::move(musica);
    });
  }

  float Db(std::string_view parameter) const {
    float db = 999;
    EXPECT_TRUE(audio.mixer().GetFloat(parameter, db)) << parameter;
    return db;
  }

  AudioService& audio = engine.Service<AudioService>();
  RecordingAudioOutput* output = nullptr;
};

}  // namespace puntos::testing
