// Sound effects by number, background music by track and buttons that click.

#include "Tavix/audio/botonConSonidoV1.h"
#include "Tavix/audio/efectoSonidoV1.h"
#include "Tavix/audio/musicaFondoV1.h"
#include "tests/tavix/audio/AudioFixture.h"

namespace puntos::testing {
namespace {

using Kind = RecordingAudioOutput::Event::Kind;

// Checks sound effects, background music and a clicking button by what reaches the recording
// output: clips started, live voices and their gain. The tests that need the kit's audio data
// create it first, because the components look it up while they are being made. An effect gets its
// source on the same object, a frame starts the components, and messages then ask for play or
// stop, with or without a number. The button tests use taps instead and watch the half-second
// lock.
class EfectoSonidoTest : public AudioTest {
 protected:
  // A sound effect with its own clip answering `id`, on a new object below `parent`.
  efectoSonidoV1& Efecto(const std::string& clip, int id, SceneObject* parent = nullptr, bool interrumpible = true) {
    SceneObject& o = scene().CreateObject(clip, parent);
    // The source goes on before the effect, which hands its clip and group to it while being made.
    o.AddComponent<AudioSource>();
    return o.AddComponentWith<efectoSonidoV1>([&](efectoSonidoV1& e) {
      e.v_ID = id;
      e.v_audioClip = Clip(clip);
      e.sePuedeIntrrumpir = interrumpible;
    });
  }
  int Count(Kind kind) const {
    int n = 0;
    for (const auto& e : output->events()) n += e.kind == kind;
    return n;
  }
};

TEST_F(EfectoSonidoTest, ALookPlaysOnlyTheEffectWithTheNumberItIsSent) {
  DatosAudio();
  SceneObject& visual = scene().CreateObject("visual");
  efectoSonidoV1& raya = Efecto("raya", 5, &visual);
  efectoSonidoV1& caja = Efecto("caja", 7, &visual);
  engine.Step();
  EXPECT_TRUE(output->events().empty()) << "effects do not play when they start";

  // What the cell view sends when a box is closed.
  visual.BroadcastMessage("desActivarEfecto");
  // Both effects sit below visual and get the broadcast; 7 matches caja and misses raya, which
  // answers 5.
  visual.BroadcastMessage("activarEfecto", 7);
  EXPECT_EQ(output->started(), std::vector<std::string>{"caja"});
  EXPECT_TRUE(caja.v_audioSource->isPlaying());
  EXPECT_FALSE(raya.v_audioSource->isPlaying());
  EXPECT_EQ(caja.v_audioSource->outputAudioMixerGroup, "SFX") << "the effects group of the audio data";

  visual.BroadcastMessage("activarEfecto", 3);
  EXPECT_EQ(output->started().size(), 1u) << "no effect has number 3";
  visual.BroadcastMessage("desActivarEfecto");
  EXPECT_FALSE(caja.v_audioSource->isPlaying());
}

TEST_F(EfectoSonidoTest, ActivarEfectoWithoutANumberPlaysWhateverItsNumber) {
  DatosAudio();
  SceneObject& visual = scene().CreateObject("visual");
  efectoSonidoV1& e = Efecto("boton", 3, &visual);
  engine.Step();
  // Dropping the setup's log lines leaves the last check only what the messages below cause.
  capture.Clear();
  visual.BroadcastMessage("activarEfecto");
  EXPECT_TRUE(e.v_audioSource->isPlaying());
  visual.BroadcastMessage("desActivarEfecto");
  EXPECT_FALSE(e.v_audioSource->isPlaying());
  visual.BroadcastMessage("activarEfecto", 25);
  EXPECT_FALSE(e.v_audioSource->isPlaying()) << "a number not its own";
  EXPECT_TRUE(capture.Lines().empty()) << "no mismatched message";
}

TEST_F(EfectoSonidoTest, APlayingEffectRestartsAndStopsOnlyWhenInterruptible) {
  DatosAudio();
  for (bool interrumpible : {true, false}) {
    SCOPED_TRACE(interrumpible ? "interruptible" : "not interruptible");
    // Both effects answer 1, so the number sent below cannot explain a refused start.
    efectoSonidoV1& e = Efecto(interrumpible ? "si" : "no", 1, nullptr, interrumpible);
    engine.Step();
    output->Clear();
    // No frame runs between these calls, so the source cannot end by itself. Interruptible: two
    // starts, then the stop silences it. Not interruptible: the second start and the stop find it
    // playing and are refused.
    e.activarEfecto();
    e.activarEfecto(1);
    e.desActivarEfecto();
    EXPECT_EQ(Count(Kind::Start), interrumpible ? 2 : 1);
    EXPECT_EQ(e.v_audioSource->isPlaying(), !interrumpible);
  }
}

TEST_F(EfectoSonidoTest, TheAudioDataGivesClipAndGroupAsTheFlagsSay) {
  contenedorDeAudio& datos = DatosAudio();
  SceneObject& o = scene().CreateObject("efecto");
  AudioSource& fuente = o.AddComponent<AudioSource>();
  efectoSonidoV1& e = o.AddComponentWith<efectoSonidoV1>([](efectoSonidoV1& s) {
    // No clip is authored, so the search fills it with the first button clip of the audio data.
    s.buscaSonidoAutomatico = true;
    s.loop = true;
  });
  // No frame has run yet: clip, group and source settings are in place once the component is made.
  EXPECT_EQ(e.v_audioClip, datos.clipBoton[0]);
  EXPECT_EQ(e.getAudioMixerGroup(), "SFX");
  EXPECT_EQ(e.getContendedorDeAudio(), &datos);
  EXPECT_EQ(fuente.clip, datos.clipBoton[0]);
  EXPECT_TRUE(fuente.loop);
  EXPECT_FALSE(fuente.playOnAwake);

  // An authored source keeps its own settings.
  SceneObject& otro = scene().CreateObject("otro");
  AudioSource& propia = otro.AddComponentWith<AudioSource>([](AudioSource& s) { s.outputAudioMixerGroup = "Musica"; });
  otro.AddComponentWith<efectoSonidoV1>([&](efectoSonidoV1& s) {
    // A source assigned by hand counts as authored: the effect writes neither group, clip nor
    // playOnAwake to it, although it has a clip of its own.
    s.v_audioSource = propia;
    s.v_audioClip = Clip("otro");
  });
  EXPECT_EQ(propia.outputAudioMixerGroup, "Musica");
  EXPECT_EQ(propia.clip, nullptr);
  EXPECT_TRUE(propia.playOnAwake);
}

TEST_F(EfectoSonidoTest, WithoutAudioDataTheEffectLogsAndKeepsWhatWasAuthored) {
  // Each flag asks the absent audio data for one thing, and each failed search logs its own line.
  // The two texts differ by a single letter, so the last two columns count them apart.
  const struct {
    bool sonido, mezclador;
    int aduio, adudio;
  } cases[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
  for (const auto& c : cases) {
    capture.Clear();
    SceneObject& o = scene().CreateObject("efecto");
    efectoSonidoV1& e = o.AddComponentWith<efectoSonidoV1>([&](efectoSonidoV1& s) {
      s.buscaSonidoAutomatico = c.sonido;
      s.buscaAudioMixerAutomatico = c.mezclador;
      s.v_audioMixerGroup = "Musica";
    });
    EXPECT_EQ(capture.Count("no encuentro aduio"), c.aduio);
    EXPECT_EQ(capture.Count("no encuentro adudio"), c.adudio);
    EXPECT_EQ(e.getAudioMixerGroup(), "Musica");
    e.activarEfecto();  // no audio source: nothing happens
  }
  EXPECT_TRUE(output->events().empty());
}

TEST_F(EfectoSonidoTest, BackgroundMusicPlaysTheTrackByNumberOnTheMusicGroup) {
  DatosAudio({Clip("click")}, {Clip("tema0", 5), Clip("tema1", 5)});
  SceneObject& musica = scene().CreateObject("musica");
  musica.AddComponent<musicaFondoV1>();
  SceneObject& hijo = scene().CreateObject("efecto", &musica);
  hijo.AddComponent<AudioSource>();
  efectoSonidoV1& e = hijo.AddComponentWith<efectoSonidoV1>([](efectoSonidoV1& s) { s.loop = true; });
  engine.Step();
  ASSERT_FALSE(output->voices().empty());
  EXPECT_EQ(output->started(), (std::vector<std::string>{"tema0", "tema0"})) << "played, then started once more";
  // Two starts but one voice: the second replaces the first instead of sounding over it.
  EXPECT_EQ(output->voices().size(), 1u);
  EXPECT_TRUE(output->voices().begin()->second.loop);
  EXPECT_EQ(e.v_audioSource->outputAudioMixerGroup, "Musica");
  EXPECT_EQ(e.getAudioMixerGroup(), "SFX") << "setAudioClip leaves the field";

  // The number is an index into the two tracks. 1 picks tema1; 2 and 7 lie past the end and fall
  // back to track 0.
  const struct {
    int id;
    const char* track;
  } cases[] = {{1, "tema1"}, {2, "tema0"}, {7, "tema0"}, {0, "tema0"}};
  for (const auto& c : cases) {
    musica.SendMessage("setMusica", c.id);
    EXPECT_EQ(output->started().back(), c.track) << c.id;
    EXPECT_EQ(output->voices().size(), 1u) << "one track at a time";
  }
}

TEST_F(EfectoSonidoTest, MusicSilencedInTheMixerGoesOnAtZeroGain) {
  DatosAudio();
  SceneObject& musica = scene().CreateObject("musica");
  musica.AddComponent<AudioSource>();
  musica.AddComponentWith<efectoSonidoV1>([](efectoSonidoV1& s) { s.loop = true; });
  musica.AddComponent<musicaFondoV1>();
  engine.Step();
  // As a plain amplitude -80 dB would be 0.0001, yet the gain below is exactly 0: this level
  // counts as silence. The voice itself stays alive.
  audio.mixer().SetFloat("volumenMusica", -80);
  engine.Step();
  ASSERT_EQ(output->voices().size(), 1u);
  EXPECT_EQ(output->voices().begin()->second.gain, 0.f);
}

class BotonConSonidoTest : public AudioTest {
 protected:
  // The body runs after the members below are built in declaration order, so audio data, source,
  // button and sound component exist before the frame that starts them.
  BotonConSonidoTest() {
    boton.onClick.AddListener([this] { ++clicks; });
    engine.Step();
  }
  contenedorDeAudio& datos = DatosAudio();  // before the button, which looks for it when made
  SceneObject& canvas = MakeCanvas();
  SceneObject& objeto = [this]() -> SceneObject& {
    SceneObject& o = Box("boton", canvas, {100, 100, 200, 80});
    o.AddComponent<AudioSource>();
    return o;
  }();
  Button& boton = objeto.AddComponent<Button>();
  botonConSonidoV1& sonido = objeto.AddComponent<botonConSonidoV1>();
  int clicks = 0;
  // The middle of the box: 100 + 200 / 2 and 100 + 80 / 2.
  const Vec2 centro{200, 140};
};

TEST_F(BotonConSonidoTest, AClickSoundsAndLocksTheButtonForHalfASecond) {
  Tap(centro);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(output->started(), std::vector<std::string>{"click"});
  EXPECT_EQ(output->voices().size(), 1u);
  EXPECT_EQ(sonido.v_audioSource->outputAudioMixerGroup, "Botones");
  EXPECT_FALSE(boton.interactable);

  // 0.45 s falls inside the lock; the further 0.06 s makes 0.51 s, past its end.
  engine.Advance(0.45, 100);
  Tap(centro);
  EXPECT_EQ(clicks, 1) << "a second click within 0.5 s is impossible";
  engine.Advance(0.06, 100);
  EXPECT_TRUE(boton.interactable);
  Tap(centro);
  EXPECT_EQ(clicks, 2);
  // Two sounds for three taps: the locked tap is silent too.
  EXPECT_EQ(output->started().size(), 2u);
}

TEST_F(BotonConSonidoTest, WithoutCoolDownEveryClickSounds) {
  // Changed after the component has started, so the flag has to be read when a click comes.
  sonido.usarCoolDown = false;
  for (int i = 0; i < 3; ++i) Tap(centro);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(output->started().size(), 3u);
  EXPECT_TRUE(boton.interactable);
}

}  // namespace
}  // namespace puntos::testing
