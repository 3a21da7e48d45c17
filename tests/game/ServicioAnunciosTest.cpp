// The house advert service: interstitials on every n-th request with a quiet
// period, the banner, the rewarded video and its reward message, the
// countdown and the close button of an advert up, consent.

#include "game/ServicioAnuncios.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Tavix/idioma/idiomaV2.h"
#include "platform/data/PreferenceStore.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// Stands for the game controller's reward receiver, which takes the text.
class Recompensas : public ComponentOf<Recompensas> {
 public:
  // Registers the method under the message name, so a message sent to the object reaches it.
  Recompensas() { receive("videoRecompensaCompleto", &Recompensas::videoRecompensaCompleto); }
  void videoRecompensaCompleto(const std::string& recompensa) { recibidas.push_back(recompensa); }
  // Keeps the texts in order of arrival, so a test can check how often a reward came as well as
  // what it said.
  std::vector<std::string> recibidas;
};

class AnunciosTest : public EngineTest {
 protected:
  AnunciosTest() {
    juego = &scene().CreateObject("Juego");
    recompensas = &juego->AddComponent<Recompensas>();
    anuncios = &juego->AddComponent<ServicioAnuncios>();
    anuncios->cadaCuantos = 3;
    anuncios->periodoSilencio = 60;
    anuncios->duracionAnuncio = 4;
    anuncios->duracionVideo = 6;
    anuncios->esperaVideo = 30;
    anuncios->PanelAnuncio = scene().CreateObject("AnuncioCasa");
    anuncios->TextoAnuncio = scene().CreateObject("Texto", &*anuncios->PanelAnuncio).AddComponent<Text>();
    anuncios->PanelBanner = scene().CreateObject("Banner");
    anuncios->BotonVideo = scene().CreateObject("BotonVideo").AddComponent<Button>();
    anuncios->CuentaAtras = scene().CreateObject("Cuenta", &*anuncios->PanelAnuncio).AddComponent<Text>();
    anuncios->BotonCerrar = scene().CreateObject("Cerrar", &*anuncios->PanelAnuncio).AddComponent<Button>();
    engine.Step();
  }
  bool Panel() const { return anuncios->PanelAnuncio->activeSelf(); }
  // Requests as the controller sends them; how many of them showed the panel.
  int Pedir(int veces) {
    int mostrados = 0;
    for (int k = 0; k < veces; ++k) {
      const bool antes = Panel();
      juego->SendMessage("showInterstitial");
      mostrados += !antes && Panel();
    }
    return mostrados;
  }
  void Ver() { anuncios->BotonVideo->onClick.Invoke(); }
  void Cerrar() { anuncios->BotonCerrar->onClick.Invoke(); }
  void CargarIdiomas() {
    std::ifstream archivo(std::string(PUNTOS_SOURCE_DIR) + "/assets/idiomas.xml");
    std::stringstream recurso;
    recurso << archivo.rdbuf();
    scene().CreateObject("Idioma").AddComponent<idiomaV2>(recurso.str(), std::vector<std::string>{"ES", "EN"});
  }
  bool BotonListo() const { return anuncios->BotonVideo->interactable; }

  SceneObject* juego = nullptr;
  Recompensas* recompensas = nullptr;
  ServicioAnuncios* anuncios = nullptr;
};

TEST_F(AnunciosTest, IntersticialCadaTercerPedidoYSilencioDespues) {
  EXPECT_FALSE(Panel());
  EXPECT_EQ(Pedir(2), 0);
  EXPECT_EQ(Pedir(1), 1);  // the third request
  EXPECT_TRUE(anuncios->anuncioVisible());
  EXPECT_EQ(Pedir(5), 0);  // while it is up: nothing, not counted
  engine.Advance(3.9);
  EXPECT_TRUE(Panel());
  engine.Advance(0.2);
  EXPECT_FALSE(Panel());  // up for duracionAnuncio seconds

  // The quiet period runs from the advert's end; requests in it are not counted.
  EXPECT_TRUE(anuncios->enSilencio());
  EXPECT_EQ(Pedir(10), 0);
  EXPECT_EQ(anuncios->solicitudes(), 0);
  // About 0.1 s of the quiet period has already passed, so this reaches about 59.9 of its 60 s;
  // the 0.3 s below crosses the end.
  engine.Advance(59.8);
  EXPECT_EQ(Pedir(3), 0);
  engine.Advance(0.3);
  EXPECT_FALSE(anuncios->enSilencio());
  // The count starts from zero after the silence: two requests are not enough and the third shows
  // the advert.
  EXPECT_EQ(Pedir(2), 0);
  EXPECT_EQ(Pedir(1), 1);
}

TEST_F(AnunciosTest, CadaCuantosUnoOMenosMuestraCadaPedido) {
  for (int n : {1, 0, -4}) {
    anuncios->cadaCuantos = n;
    anuncios->periodoSilencio = 0;
    EXPECT_EQ(Pedir(1), 1) << n;
    // Lets the 4 s advert close, so the next value of n starts from a hidden panel.
    engine.Advance(4.1);
    EXPECT_FALSE(Panel()) << n;
  }
}

TEST_F(AnunciosTest, BannerEncendidoYApagado) {
  juego->SendMessage("showBanner");
  EXPECT_TRUE(anuncios->bannerVisible());
  juego->SendMessage("hideBanner");
  EXPECT_FALSE(anuncios->PanelBanner->activeSelf());
  juego->SendMessage("hideBanner");
  EXPECT_FALSE(anuncios->bannerVisible());
}

TEST_F(AnunciosTest, VideoConRecompensaUnaVezYBotonSoloMientrasEstaListo) {
  EXPECT_TRUE(BotonListo());
  Ver();
  EXPECT_TRUE(Panel());
  EXPECT_FALSE(BotonListo());
  Ver();  // a second press while it plays does nothing
  engine.Advance(5.9);
  EXPECT_TRUE(recompensas->recibidas.empty());  // only a finished video pays
  engine.Advance(0.2);
  EXPECT_EQ(recompensas->recibidas, (std::vector<std::string>{"1"}));
  EXPECT_FALSE(Panel());
  EXPECT_FALSE(BotonListo());

  Ver();  // not ready yet
  engine.Advance(29.8);
  // The wait runs from the video's end at 6 s and so lasts until 36 s: the clock is now at about
  // 35.9 s, and 0.3 s later the button is back.
  EXPECT_FALSE(anuncios->videoListo());
  EXPECT_FALSE(BotonListo());
  engine.Advance(0.3);
  EXPECT_TRUE(BotonListo());
  // The press made during the wait was dropped, not kept for later, so there is still one reward.
  EXPECT_EQ(recompensas->recibidas.size(), 1u);

  Ver();
  engine.Advance(6.1);
  EXPECT_EQ(recompensas->recibidas, (std::vector<std::string>{"1", "1"}));
}

TEST_F(AnunciosTest, NiVideoDuranteUnIntersticialNiIntersticialDuranteUnVideo) {
  Pedir(3);
  EXPECT_FALSE(BotonListo());
  Ver();
  engine.Advance(4.1);  // the interstitial ends; the video never started
  // A video started by that press would still be playing at 4.1 of its 6 s, so the ready button is
  // what shows that it never began.
  EXPECT_TRUE(BotonListo());
  EXPECT_TRUE(recompensas->recibidas.empty());

  anuncios->periodoSilencio = 0;
  engine.Advance(0.1);
  Ver();
  EXPECT_EQ(Pedir(3), 0);
  engine.Advance(6.1);
  // One reward and a hidden panel show that the three requests neither stopped the video nor left
  // an advert open after it.
  EXPECT_EQ(recompensas->recibidas.size(), 1u);
  EXPECT_FALSE(Panel());
}

TEST_F(AnunciosTest, LaCuentaAtrasMuestraLosSegundosQueQuedan) {
  CargarIdiomas();
  const struct {
    bool video;
    double pasados;
    const char* texto;
  } casos[] = {
      {false, 0, "El anuncio termina en 4 s"},
      {false, 0.5, "El anuncio termina en 4 s"},
      {false, 1.0, "El anuncio termina en 3 s"},
      {false, 3.5, "El anuncio termina en 1 s"},
      {true, 0, "Recompensa en 6 s"},
      {true, 2.2, "Recompensa en 4 s"},
      {true, 5.9, "Recompensa en 1 s"},
  };
  anuncios->cadaCuantos = 1;
  anuncios->periodoSilencio = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    engine.Advance(40);  // no advert up, the video ready again
    ASSERT_FALSE(Panel());
    if (c.video) Ver();
    else Pedir(1);
    ASSERT_TRUE(Panel());
    if (c.pasados > 0) engine.Advance(c.pasados);
    EXPECT_EQ(anuncios->CuentaAtras->text, c.texto);
  }
}

TEST_F(AnunciosTest, CerrarUnIntersticialLoTerminaYEmpiezaElSilencio) {
  Pedir(3);
  engine.Advance(1);
  Cerrar();
  EXPECT_FALSE(Panel());
  EXPECT_TRUE(anuncios->enSilencio());
  EXPECT_TRUE(BotonListo());
  Cerrar();  // nothing up: nothing happens
  EXPECT_FALSE(Panel());

  // The next one lasts its whole time: the first one's end does not close it.
  anuncios->periodoSilencio = 0;
  engine.Advance(60.1);
  EXPECT_EQ(Pedir(3), 1);
  engine.Advance(1);
  Cerrar();
  EXPECT_EQ(Pedir(3), 1);
  engine.Advance(3.5);  // past the closed one's end
  EXPECT_TRUE(Panel());
  engine.Advance(0.6);
  EXPECT_FALSE(Panel());
}

TEST_F(AnunciosTest, CerrarUnVideoAntesDeTiempoNoPagaYLoDejaListo) {
  Ver();
  engine.Advance(3);
  Cerrar();
  EXPECT_FALSE(Panel());
  EXPECT_TRUE(BotonListo());
  // Watched again at once, it pays when it ends, not when the closed one would have.
  Ver();
  engine.Advance(3.1);
  EXPECT_TRUE(recompensas->recibidas.empty());
  EXPECT_TRUE(Panel());
  engine.Advance(3);
  EXPECT_EQ(recompensas->recibidas, (std::vector<std::string>{"1"}));
  EXPECT_FALSE(BotonListo());
}

TEST_F(AnunciosTest, ElPanelMuestraLosModosTraducidosPorTurno) {
  CargarIdiomas();
  anuncios->cadaCuantos = 1;
  anuncios->periodoSilencio = 0;
  std::vector<std::string> vistos;
  for (int k = 0; k < 5; ++k) {
    Pedir(1);
    vistos.push_back(anuncios->TextoAnuncio->text);
    engine.Advance(4.1);
  }
  for (const auto& t : vistos) EXPECT_FALSE(t.empty() || t.front() == '[') << t;  // translated, not missing
  EXPECT_NE(vistos[0], vistos[1]);
  EXPECT_EQ(vistos[4], vistos[0]);  // four modes in turn
}

TEST_F(AnunciosTest, ConsentimientoEnElAlmacen) {
  EXPECT_FALSE(anuncios->getConsentimientoSeguimiento());
  EXPECT_FALSE(anuncios->consentimientoPreguntado());
  anuncios->setConsentimientoSeguimiento(true);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(engine.preferences().GetInt(ServicioAnuncios::kClaveConsentimiento, -1), 1);
  EXPECT_EQ(engine.preferences().GetInt(ServicioAnuncios::kClavePreguntado, -1), 1);
  anuncios->setConsentimientoSeguimiento(false);
  EXPECT_FALSE(anuncios->getConsentimientoSeguimiento());
  // A refusal is an answer too, so the question still counts as asked.
  EXPECT_TRUE(anuncios->consentimientoPreguntado());
}

TEST_F(AnunciosTest, SinPanelesNadaFalla) {
  ServicioAnuncios& solo = scene().CreateObject("Solo").AddComponent<ServicioAnuncios>();
  solo.cadaCuantos = 1;
  engine.Step();
  solo.showInterstitial();
  solo.showBanner();
  solo.OnClickVerVideo();
  // The advert's state is kept even with no panel to show it, whereas the banner counts as visible
  // only with its panel.
  EXPECT_TRUE(solo.anuncioVisible());
  EXPECT_FALSE(solo.bannerVisible());
}

}  // namespace
}  // namespace puntos::testing
