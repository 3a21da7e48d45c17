#pragma once
// ServicioAnuncios: the game's advert service, a component on the game scene
// object. There is no advert network: the "advert" is a house panel of our
// own (PanelAnuncio, promoting the game's modes) shown for a few seconds.
//
// Interstitials: every request ("showInterstitial") outside a quiet period is
// counted, and every cadaCuantos-th one shows the house panel for
// duracionAnuncio seconds; from its end, requests during periodoSilencio
// seconds show nothing and are not counted. A request while the panel is up
// does nothing.
//
// Banner: "showBanner" / "hideBanner" switch PanelBanner on / off.
//
// Rewarded video: the button BotonVideo is interactable only while a video is
// ready (from the start, and again esperaVideo seconds after one was watched)
// and no advert is up. The service listens to the button itself (do not bind
// it again). Watching (OnClickVerVideo) shows the house panel for
// duracionVideo seconds, then sends "videoRecompensaCompleto" with the text
// "1" to its own scene object, once per watched video.
//
// While an advert is up, CuentaAtras counts down the whole seconds left
// (rounded up) in the translated sentence of kTextoCuentaVideo or
// kTextoCuentaIntersticial, and BotonCerrar (which the service also listens
// to itself) closes it at once: an interstitial closed early ends as if its
// time were up (the quiet period starts); a video closed early pays nothing
// and stays ready to be watched.
//
// Tracking consent: two flags in the preference store, under
// kClaveConsentimiento (1 consented, 0 refused) and kClavePreguntado (1 once
// the player has answered). The house advert tracks nobody either way; the
// flags are kept for an advert network that would honour them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace puntos {

class ServicioAnuncios final : public ComponentOf<ServicioAnuncios> {
 public:
  static constexpr std::string_view kClaveConsentimiento = "anunciosConsentimientoSeguimiento";
  static constexpr std::string_view kClavePreguntado = "anunciosConsentimientoPreguntado";

  ServicioAnuncios();

  std::int32_t cadaCuantos = 3;   // an interstitial on every n-th counted request (n < 1 counts as 1)
  float periodoSilencio = 90;     // seconds after an interstitial in which requests show nothing
  float duracionAnuncio = 4;      // seconds an interstitial stays up
  float duracionVideo = 6;        // seconds a rewarded video lasts
  float esperaVideo = 30;         // seconds until the next video is ready
  Ref<SceneObject> PanelAnuncio;  // the house advert, off while no advert is up
  Ref<Text> TextoAnuncio;         // its text, may be absent
  // Translation ids shown on TextoAnuncio, one per advert in turn.
  std::vector<std::string> TextosAnuncio{"anuncioArcade", "anuncioDesafios", "anuncioMultijugador", "anuncioOnline"};
  Ref<SceneObject> PanelBanner;  // the banner, may be absent
  Ref<Button> BotonVideo;        // the rewarded-video button, may be absent
  Ref<Text> CuentaAtras;         // the seconds left of the advert up, may be absent
  Ref<Button> BotonCerrar;       // closes the advert up, may be absent
  // The countdown's sentences, with "{0}" for the seconds.
  static constexpr const char* kTextoCuentaVideo = "anuncioCuentaVideo";
  static constexpr const char* kTextoCuentaIntersticial = "anuncioCuentaIntersticial";

  void Start() override;
  // Keeps the countdown in step with the clock.
  void Update() override;

  // Receivers of the game controller's messages.
  void showInterstitial();
  void showBanner();
  void hideBanner();

  // Plays a rewarded video when one is ready; does nothing otherwise.
  void OnClickVerVideo();
  // Closes the advert up (see above); does nothing when none is.
  void OnClickCerrarAnuncio();
  // Whole seconds left of the advert up, rounded up; 0 when none is.
  std::int32_t segundosRestantes() const;

  bool anuncioVisible() const { return anuncio_ != Anuncio::Ninguno; }
  bool videoListo() const { return videoListo_; }
  bool bannerVisible() const;
  // Counted requests since the last interstitial.
  std::int32_t solicitudes() const { return solicitudes_; }
  // Whether requests are ignored now (quiet period after an interstitial).
  bool enSilencio() const;

  // Tracking consent, in the preference store.
  bool getConsentimientoSeguimiento() const;
  bool consentimientoPreguntado() const;
  void setConsentimientoSeguimiento(bool consiente);

  // Delayed calls.
  void CerrarAnuncio();
  void FinVideo();
  void VideoListo();

 private:
  enum class Anuncio { Ninguno, Intersticial, Video };

  void MostrarPanel(Anuncio tipo, float duracion);
  void MostrarCuenta();
  void OcultarPanel();
  void ActualizarBoton();

  Anuncio anuncio_ = Anuncio::Ninguno;
  bool videoListo_ = true;
  std::int32_t solicitudes_ = 0;
  double silencioHasta_ = -1;
  double finAnuncio_ = 0;  // clock time the advert up ends
  std::int32_t cuentaMostrada_ = -1;
  std::size_t siguienteTexto_ = 0;
};

}  // namespace puntos
