// The audio settings: mixer values by volume and mode, the panel's bar and
// toggles, and the stored settings text.

#include <tuple>

#include "Tavix/audio/manejadorAudioMixer.h"
#include "platform/data/PreferenceStore.h"
#include "tests/tavix/audio/AudioFixture.h"

namespace puntos::testing {
namespace {

using Modo = manejadorAudioMixer::modoAudioMixer;

// Checks the audio settings from widget to storage: the bar and two toggles change the component's
// volume and mode, each change goes on to the mixer, and the pair is kept as text such as 0.8|0
// under the preference audioConf. Ajustes wires the widgets in before the component starts, and
// its frame makes the component read the stored text, so a test that wants stored settings writes
// them first. Mixer reads the levels back in the order master, music, effects.
class AjustesAudioTest : public AudioTest {
 protected:
  // The settings component with its bar and toggles, as authored (bar at 0,
  // toggles off), started in one frame.
  manejadorAudioMixer& Ajustes(bool start = true) {
    SceneObject& o = scene().CreateObject("ajustes");
    Scrollbar& bar = scene().CreateObject("volumen", &o).AddComponent<Scrollbar>();
    Toggle& musica = scene().CreateObject("musica", &o).AddComponent<Toggle>();
    Toggle& sfx = scene().CreateObject("sfx", &o).AddComponent<Toggle>();
    manejadorAudioMixer& m = o.AddComponentWith<manejadorAudioMixer>([&](manejadorAudioMixer& a) {
      a.v_SliderVolumen = bar;
      a.v_toggleMusica = musica;
      a.v_toggleSFX = sfx;
    });
    if (start) engine.Step();
    return m;
  }
  std::tuple<float, float, float> Mixer() const { return {Db("volumenMaster"), Db("volumenMusica"), Db("volumenSFX")}; }
};

TEST_F(AjustesAudioTest, TheVolumeSetsTheMasterInDecibels) {
  manejadorAudioMixer& m = Ajustes();
  // The cases fit decibels = 50 * volume - 40: 0.8 gives 0 and 0.5 gives -15.
  const struct { float volume, decibels; } cases[] = {{0, -40}, {0.8f, 0}, {1, 10}, {0.5f, -15}};
  for (const auto& c : cases) {
    m.v_SliderVolumen->SetValue(c.volume);
    EXPECT_NEAR(Db("volumenMaster"), c.decibels, 1e-4f) << "volume " << c.volume;
    EXPECT_FLOAT_EQ(m.v_volumen, c.volume);
  }
}

TEST_F(AjustesAudioTest, TheTogglesWalkTheModesAndSetMusicAndEffects) {
  manejadorAudioMixer& m = Ajustes();
  ASSERT_EQ(m.v_modo, Modo::todo);
  ASSERT_TRUE(m.v_toggleMusica->isOn() && m.v_toggleSFX->isOn());
  // The rows form a walk, each starting from the mode the last one left. A mode stands for the
  // pair of switches: music off gives sinMusica, effects off as well gives nada, and music back on
  // leaves sinSFX. A group switched off goes to -80 dB, one switched on to 0.
  const struct {
    const char* step;
    bool musica;  // which toggle
    bool on;
    Modo modo;
    float musicaDb, sfxDb;
  } steps[] = {
      {"music off", true, false, Modo::sinMusica, -80, 0},  {"effects off", false, false, Modo::nada, -80, -80},
      {"music on", true, true, Modo::sinSFX, 0, -80},       {"effects on", false, true, Modo::todo, 0, 0},
      {"effects off", false, false, Modo::sinSFX, 0, -80},  {"music off", true, false, Modo::nada, -80, -80},
      {"effects on", false, true, Modo::sinMusica, -80, 0},
  };
  for (const auto& s : steps) {
    (s.musica ? m.v_toggleMusica : m.v_toggleSFX)->SetIsOn(s.on);
    EXPECT_EQ(m.v_modo, s.modo) << s.step;
    EXPECT_EQ(Db("volumenMusica"), s.musicaDb) << s.step;
    EXPECT_EQ(Db("volumenSFX"), s.sfxDb) << s.step;
  }
}

TEST_F(AjustesAudioTest, ARepeatedSwitchKeepsTheModeButPushesItsValuesAgain) {
  manejadorAudioMixer& m = Ajustes();
  m.clickToggleMusica(false);
  ASSERT_EQ(m.v_modo, Modo::sinMusica);
  // A level moved behind the component's back shows whether the repeated switch writes again.
  audio.mixer().SetFloat("volumenMusica", -3);
  m.clickToggleMusica(false);
  EXPECT_EQ(m.v_modo, Modo::sinMusica);
  EXPECT_EQ(Db("volumenMusica"), -80);
}

TEST_F(AjustesAudioTest, AModeOutsideTheTableSetsOnlyTheMaster) {
  manejadorAudioMixer& m = Ajustes();
  // Levels that no mode sets, so a write to either group would show.
  audio.mixer().SetFloat("volumenMusica", -7);
  audio.mixer().SetFloat("volumenSFX", -9);
  // Mode 7 is read without complaint, although the modes with values run from 0 to 3. The master
  // still follows the volume: 50 * 1 - 40 = 10.
  ASSERT_TRUE(m.fromString("1|7"));
  m.actualizarAudioMixer();
  EXPECT_EQ(Mixer(), std::make_tuple(10.f, -7.f, -9.f));
}

TEST_F(AjustesAudioTest, WithoutStoredSettingsTheDefaultsMoveTheBarAndToggles) {
  manejadorAudioMixer& m = Ajustes();
  // The widgets were authored at 0 and off, so these values come from the component.
  EXPECT_FLOAT_EQ(m.v_SliderVolumen->value(), 0.8f);
  EXPECT_TRUE(m.v_toggleMusica->isOn());
  EXPECT_TRUE(m.v_toggleSFX->isOn());
  EXPECT_EQ(Mixer(), std::make_tuple(0.f, 0.f, 0.f));
  EXPECT_EQ(m.toString(), "0.8|0");
}

TEST_F(AjustesAudioTest, StoredSettingsSetTheMixerAndLeaveTheWidgetsAsAuthored) {
  // Written before the component exists, because it reads the text when it starts.
  engine.preferences().SetString("audioConf", "0.25|2");
  manejadorAudioMixer& m = Ajustes();
  EXPECT_FLOAT_EQ(m.v_volumen, 0.25f);
  EXPECT_EQ(m.v_modo, Modo::sinSFX);
  // 50 * 0.25 - 40 = -27.5, and mode 2 silences the effects alone.
  EXPECT_EQ(Mixer(), std::make_tuple(-27.5f, 0.f, -80.f));
  EXPECT_EQ(m.v_SliderVolumen->value(), 0.f);
  EXPECT_FALSE(m.v_toggleMusica->isOn());
}

TEST_F(AjustesAudioTest, UnreadableStoredSettingsFallBackToTheDefaults) {
  // Rejected as a whole: a missing separator or half, words, infinite or undefined volumes, a
  // fractional mode and a decimal comma. One good half does not survive, as 0.5|x also ends at
  // 0.8.
  for (const char* stored : {"abc", "0.5", "|1", "0.5|", "0.5|x", "x|1", "nan|0", "inf|1", "0.5|1.5", "0,5|1"}) {
    SCOPED_TRACE(stored);
    engine.preferences().SetString("audioConf", stored);
    capture.Clear();
    manejadorAudioMixer& m = Ajustes();
    EXPECT_FLOAT_EQ(m.v_volumen, 0.8f);
    EXPECT_EQ(m.v_modo, Modo::todo);
    EXPECT_EQ(Mixer(), std::make_tuple(0.f, 0.f, 0.f));
    EXPECT_EQ(capture.Count("audioConf"), 1);
    // This component goes before the next round, which needs a fresh start to read the next text.
    scene().Destroy(m.owner());
    engine.Step();
  }
}

TEST_F(AjustesAudioTest, TheSettingsTextIsWrittenAndReadBackAlike) {
  manejadorAudioMixer& m = Ajustes();
  // The mode is written as its number and the volume with up to seven significant digits, so
  // 0.123456789 becomes 0.1234568, and 0.0001 is not turned into exponent form.
  const struct {
    float volume;
    Modo modo;
    const char* text;
  } cases[] = {
      {0.8f, Modo::todo, "0.8|0"},
      {0.25f, Modo::nada, "0.25|3"},
      {1, Modo::sinMusica, "1|1"},
      {0, Modo::sinSFX, "0|2"},
      {0.123456789f, Modo::todo, "0.1234568|0"},
      {0.0001f, Modo::todo, "0.0001|0"},
  };
  for (const auto& c : cases) {
    m.v_volumen = c.volume;
    m.v_modo = c.modo;
    EXPECT_EQ(m.toString(), c.text);
    // A volume outside the range cannot pass for one that was read.
    m.v_volumen = -1;
    m.v_modo = Modo::todo;
    ASSERT_TRUE(m.fromString(c.text)) << c.text;
    EXPECT_NEAR(m.v_volumen, c.volume, 1e-6f) << c.text;
    EXPECT_EQ(m.v_modo, c.modo) << c.text;
  }
  // A volume past the bar's ends is brought back onto it.
  ASSERT_TRUE(m.fromString("1.5|0"));
  EXPECT_EQ(m.v_volumen, 1.f);
}

TEST_F(AjustesAudioTest, ClosingTheSettingsPanelStoresTheSettings) {
  manejadorAudioMixer& m = Ajustes();
  m.v_SliderVolumen->SetValue(0.5f);
  // With music still on this makes the mode sinSFX, the 2 in the stored text.
  m.v_toggleSFX->SetIsOn(false);
  EXPECT_FALSE(engine.preferences().HasKey("audioConf")) << "nothing is written while the panel is open";
  m.owner().SendMessage("hide");  // what the panel announces when it closes
  EXPECT_EQ(engine.preferences().GetString("audioConf"), "0.5|2");

  // The next start reads it back.
  scene().Destroy(m.owner());
  engine.Step();
  manejadorAudioMixer& otra = Ajustes();
  EXPECT_EQ(otra.toString(), "0.5|2");
  EXPECT_EQ(Mixer(), std::make_tuple(-15.f, 0.f, -80.f));
}

}  // namespace
}  // namespace puntos::testing
