// The board routes every sound of its cells to its mixer group, over what the
// kit's sound effects pick for themselves while each cell is copied.
#include <gtest/gtest.h>

#include "Tavix/audio/SonidosTavix.h"
#include "Tavix/audio/contenedorDeAudio.h"
#include "Tavix/audio/efectoSonidoV1.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "tests/board/EscenaTablero.h"

namespace puntos::testing {
namespace {

constexpr std::string_view kJuego = "Juego";

class TableroSonidoTest : public EscenaTablero {
 protected:
  TableroSonidoTest() {
    AudioService& audio = engine.Service<AudioService>();
    audio.SetOutput(std::make_unique<RecordingAudioOutput>());
    SonidosTavix::Preparar(audio.mixer());
    audio.mixer().AddGroup(std::string(kJuego), SonidosTavix::kGrupoSFX);
    // The audio data comes after the template: its effects find no group when
    // made, their copies find the effects group (as in the game's scene).
    scene().CreateObject("datosAudio").AddComponentWith<contenedorDeAudio>([](contenedorDeAudio& d) {
      d.audioGroupSfxEfectos = SonidosTavix::kGrupoSFX;
    });
    const auto clip = std::make_shared<const AudioClip>("linea", std::vector<float>(1000, 0.f), 1000);
    for (const char* holder : {"Lado", "Arriba", "Completo"}) {
      SceneObject& efecto = scene().CreateObject(std::string("Sonido") + holder, plantilla->FindChild(holder));
      efecto.AddComponent<AudioSource>();
      efecto.AddComponentWith<efectoSonidoV1>([&](efectoSonidoV1& e) {
        e.v_ID = 5;
        e.v_audioClip = clip;
      });
    }
    // A source of its own, authored with another group, deeper in the cell.
    SceneObject& propio = scene().CreateObject("Propio", plantilla->FindChild("Lado")->FindChild("Lado_0"));
    propio.AddComponent<AudioSource>().outputAudioMixerGroup = std::string(SonidosTavix::kGrupoMusica);
    propio.SetActive(false);
    tablero->SalidaAudioJuego = std::string(kJuego);
  }

  std::vector<AudioSource*> Fuentes() const { return eje->GetComponentsInChildren<AudioSource>(true); }
};

TEST_F(TableroSonidoTest, EverySoundOfEveryCellOutputsToTheBoardsGroupAfterEachBuild) {
  for (int n : {3, 5}) {
    SCOPED_TRACE(n);
    Construir(n);
    const std::vector<AudioSource*> fuentes = Fuentes();
    ASSERT_EQ(fuentes.size(), std::size_t(n * n * 4));
    for (AudioSource* f : fuentes) EXPECT_EQ(f->outputAudioMixerGroup, kJuego) << f->owner().name();
  }
}

TEST_F(TableroSonidoTest, ALinesSoundIsHeardThroughTheBoardsGroup) {
  Construir(3);
  AudioMixer& mixer = engine.Service<AudioService>().mixer();
  Lado(0, 0);
  AudioSource& sonido = *Celda(0, 0).owner().FindChild("Lado")->FindChild("SonidoLado")->GetComponent<AudioSource>();
  ASSERT_TRUE(sonido.isPlaying());
  EXPECT_FLOAT_EQ(sonido.currentGain(), 1);
  mixer.SetGroupVolume(kJuego, AudioMixer::kSilentDecibels);
  EXPECT_EQ(sonido.currentGain(), 0) << "muting the board's group silences the cells";
}

TEST_F(TableroSonidoTest, WithoutAGroupTheCellsKeepTheirOwn) {
  tablero->SalidaAudioJuego.clear();
  Construir(3);
  for (AudioSource* f : Fuentes()) {
    const bool propio = f->owner().name() == "Propio";
    EXPECT_EQ(f->outputAudioMixerGroup, propio ? SonidosTavix::kGrupoMusica : SonidosTavix::kGrupoSFX);
  }
}

}  // namespace
}  // namespace puntos::testing
