// What the player hears and how fast the game draws: the sounds of lines,
// boxes and buttons, the music and its settings kept across starts, and the
// frame rate that rises while the board is touched.
#include <algorithm>

#include "Tavix/audio/SonidosTavix.h"
#include "Tavix/rendimiento/ConfiguracionRendimientoV1.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class SonidoYRitmo : public JuegoE2E {
 protected:
  int Veces(const AudioClipPtr& clip) {
    const auto nombres = sonido().started();
    return static_cast<int>(std::count(nombres.begin(), nombres.end(), clip->name()));
  }
  float Db(std::string_view parametro) {
    float db = 999;
    EXPECT_TRUE(engine().Service<AudioService>().mixer().GetFloat(parametro, db)) << parametro;
    return db;
  }
  const SonidosTavix& clips() { return engine().Service<SonidosTavix>(); }
  bool MusicaSuena() {
    for (const auto& [id, voz] : sonido().voices())
      if (voz.clip == clips().musica->name() && voz.loop && voz.gain > 0) return true;
    return false;
  }
};

TEST_F(SonidoYRitmo, LinesBoxesAndButtonsSoundAndTheMusicPlays) {
  Abrir();
  EXPECT_TRUE(MusicaSuena());
  const int clics = Veces(clips().boton);
  Tocar("Principal/Multijugador");
  EXPECT_EQ(Veces(clips().boton), clics + 1);
  Tocar("Multijugador/Tamano4");

  // Four lines round box (0, 0): four line sounds, then the box's.
  const Linea lados[] = {{0, 0, Raya::LADO}, {0, 0, Raya::ARRIBA}, {1, 0, Raya::ARRIBA}, {0, 1, Raya::LADO}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Veces(clips().caja), 0);
    TocarLinea(lados[k]);
    EXPECT_EQ(Veces(clips().linea), k + 1);
  }
  EXPECT_EQ(Veces(clips().caja), 1);
  EXPECT_EQ(Celda(0, 0).EstaPuntoCompleto(), tablero().VisualJugadorSeleccionada[1]);
}

TEST_F(SonidoYRitmo, MusicSwitchAndVolumeAreKeptForTheNextStart) {
  Abrir();
  EXPECT_EQ(Db("volumenMusica"), 0);
  EXPECT_EQ(Db("volumenMaster"), 0);  // volume 0.8 on a first start
  Tocar("Principal/Ajustes");
  TocarObjeto(Descendiente(*e.ajustes, "Musica"));
  EXPECT_EQ(Db("volumenMusica"), -80);
  Fotograma();
  EXPECT_FALSE(MusicaSuena());
  TocarObjeto(Descendiente(*e.ajustes, "Volumen"));  // the middle of the bar: half volume
  EXPECT_EQ(Db("volumenMaster"), 0.5f * 50 - 40);
  EXPECT_EQ(Db("volumenSFX"), 0);
  Tocar("Ajustes/Volver");
  EXPECT_EQ(prefs().GetString("audioConf", ""), "0.5|1");

  Reabrir();
  // Applied at start, before the settings are ever opened.
  EXPECT_EQ(Db("volumenMusica"), -80);
  EXPECT_EQ(Db("volumenMaster"), -15);
  EXPECT_FALSE(MusicaSuena());
  Tocar("Principal/Ajustes");
  EXPECT_FALSE(Descendiente(*e.ajustes, "Musica").GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(Descendiente(*e.ajustes, "Efectos").GetComponent<Toggle>()->isOn());
}

// Each switch and the slider store the settings the moment the player lets
// go of them: a game killed with the settings panel still open keeps them.
TEST_F(SonidoYRitmo, SettingsAreStoredTheMomentTheyChange) {
  Abrir();
  Tocar("Principal/Ajustes");
  TocarObjeto(Descendiente(*e.ajustes, "Efectos"));
  EXPECT_EQ(prefs().GetString("audioConf", ""), "0.8|2");
  EXPECT_EQ(Db("volumenSFX"), -80);
  TocarObjeto(Descendiente(*e.ajustes, "Musica"));
  EXPECT_EQ(prefs().GetString("audioConf", ""), "0.8|3");
  TocarObjeto(Descendiente(*e.ajustes, "Musica"));
  EXPECT_EQ(prefs().GetString("audioConf", ""), "0.8|2");
  TocarObjeto(Descendiente(*e.ajustes, "Volumen"));
  EXPECT_EQ(prefs().GetString("audioConf", ""), "0.5|2");
  const Text& cifra = *Descendiente(*e.ajustes, "VolumenCifra").GetComponent<Text>();
  EXPECT_EQ(cifra.text, "50%");

  Reabrir();  // without closing the panel
  EXPECT_EQ(Db("volumenSFX"), -80);
  EXPECT_EQ(Db("volumenMaster"), -15);
  Tocar("Principal/Ajustes");
  EXPECT_TRUE(Descendiente(*e.ajustes, "Musica").GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(Descendiente(*e.ajustes, "Efectos").GetComponent<Toggle>()->isOn());
  EXPECT_FLOAT_EQ(Descendiente(*e.ajustes, "Volumen").GetComponent<Scrollbar>()->value(), 0.5f);
}

TEST_F(SonidoYRitmo, FrameRateRisesForThreeSecondsAfterEveryLine) {
  Abrir();
  Pasar(1);
  EXPECT_EQ(engine().targetFrameRate(), ConfiguracionRendimientoV1::kFpsBajo);
  Tocar("Principal/Arcade");
  Tocar("Arcade/a4");
  if (tablero().Turno() == 1) Pasar(4);
  ASSERT_EQ(tablero().Turno(), 0);
  ASSERT_EQ(engine().targetFrameRate(), ConfiguracionRendimientoV1::kFpsBajo);

  TocarLinea({0, 0, Raya::LADO});
  EXPECT_EQ(engine().targetFrameRate(), ConfiguracionRendimientoV1::kFpsAlto);
  // The computer's answer 0.35 s later asks again, so the rate stays up 3 s from there.
  Pasar(3.2);
  EXPECT_EQ(engine().targetFrameRate(), ConfiguracionRendimientoV1::kFpsAlto);
  Pasar(0.3);
  EXPECT_EQ(engine().targetFrameRate(), ConfiguracionRendimientoV1::kFpsBajo);
}

}  // namespace
}  // namespace puntos::testing
