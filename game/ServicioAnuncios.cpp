/*
 * Runs the house adverts as a small state machine held in anuncio_, so at most one advert is up at
 * a time. Interstitial requests and video presses pass their own checks, open the panel through
 * MostrarPanel and schedule their closing message with Invoke. The closing receivers check
 * anuncio_ before acting, then go through OcultarPanel. Opening and closing both refresh the video
 * button, which depends on anuncio_ and videoListo_ together.
 */
#include "game/ServicioAnuncios.h"

#include <algorithm>

#include "Tavix/idioma/idiomaV2.h"
#include "game/Mensajes.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {

ServicioAnuncios::ServicioAnuncios() {
  receive(mensajes::kShowInterstitial, &ServicioAnuncios::showInterstitial);
  receive(mensajes::kShowBanner, &ServicioAnuncios::showBanner);
  receive(mensajes::kHideBanner, &ServicioAnuncios::hideBanner);
  receive(mensajes::kOnClickVerVideo, &ServicioAnuncios::OnClickVerVideo);
  receive(mensajes::kCerrarAnuncio, &ServicioAnuncios::CerrarAnuncio);
  receive(mensajes::kFinVideo, &ServicioAnuncios::FinVideo);
  receive(mensajes::kVideoListo, &ServicioAnuncios::VideoListo);
}

void ServicioAnuncios::Start() {
  // The test on anuncio_ keeps an advert opened before Start from being hidden while its closing
  // call is still pending.
  if (PanelAnuncio && anuncio_ == Anuncio::Ninguno) PanelAnuncio->SetActive(false);
  if (BotonVideo) BotonVideo->onClick.AddListener([this] { OnClickVerVideo(); });
  ActualizarBoton();
}

// The end time starts at -1, so a clock counting up from zero is outside the quiet period until a
// first interstitial has closed.
bool ServicioAnuncios::enSilencio() const { return engine().clock().Now() < silencioHasta_; }

void ServicioAnuncios::showInterstitial() {
  if (anuncioVisible() || enSilencio()) return;
  ++solicitudes_;
  // With cadaCuantos at 3, the first two requests raise the count to 1 and 2 and return; the third
  // resets it and shows the panel.
  if (solicitudes_ < std::max<std::int32_t>(cadaCuantos, 1)) return;
  solicitudes_ = 0;
  MostrarPanel(Anuncio::Intersticial);
  Invoke(mensajes::kCerrarAnuncio, duracionAnuncio);
}

void ServicioAnuncios::CerrarAnuncio() {
  if (anuncio_ != Anuncio::Intersticial) return;
  OcultarPanel();
  // The quiet period runs from closing, not opening: opened at 100 with the default times, the
  // advert closes at 104 and requests are ignored until 194.
  silencioHasta_ = engine().clock().Now() + periodoSilencio;
}

void ServicioAnuncios::showBanner() {
  if (PanelBanner) PanelBanner->SetActive(true);
}

void ServicioAnuncios::hideBanner() {
  if (PanelBanner) PanelBanner->SetActive(false);
}

bool ServicioAnuncios::bannerVisible() const { return PanelBanner && PanelBanner->activeSelf(); }

void ServicioAnuncios::OnClickVerVideo() {
  if (!videoListo_ || anuncioVisible()) return;
  // The video is used up when it starts, so it cannot be replayed until VideoListo sets the flag
  // again.
  videoListo_ = false;
  MostrarPanel(Anuncio::Video);
  Invoke(mensajes::kFinVideo, duracionVideo);
}

void ServicioAnuncios::FinVideo() {
  if (anuncio_ != Anuncio::Video) return;
  // Clearing anuncio_ before the reward message means a repeated FinVideo stops at the guard and
  // grants nothing.
  OcultarPanel();
  Invoke(mensajes::kVideoListo, esperaVideo);
  // The controller grants the reward; its receiver takes the text.
  owner().SendMessage(mensajes::kVideoRecompensaCompleto, std::string("1"));
}

void ServicioAnuncios::VideoListo() {
  videoListo_ = true;
  // If an interstitial is up at this moment the button stays disabled, and OcultarPanel enables it
  // on closing.
  ActualizarBoton();
}

void ServicioAnuncios::MostrarPanel(Anuncio tipo) {
  anuncio_ = tipo;
  if (TextoAnuncio && !TextosAnuncio.empty()) {
    // The remainder keeps the index in range even if the list was shortened since the last advert.
    // Interstitials and videos share the rotation: with four texts, index 3 is followed by 0.
    TextoAnuncio->text = idiomaV2::textoTraducido(engine(), TextosAnuncio[siguienteTexto_ % TextosAnuncio.size()]);
    siguienteTexto_ = (siguienteTexto_ + 1) % TextosAnuncio.size();
  }
  if (PanelAnuncio) PanelAnuncio->SetActive(true);
  log().Info(tipo == Anuncio::Video ? "anuncio: video" : "anuncio: intersticial");
  ActualizarBoton();
}

void ServicioAnuncios::OcultarPanel() {
  anuncio_ = Anuncio::Ninguno;
  if (PanelAnuncio) PanelAnuncio->SetActive(false);
  ActualizarBoton();
}

void ServicioAnuncios::ActualizarBoton() {
  if (BotonVideo) BotonVideo->interactable = videoListo_ && !anuncioVisible();
}

bool ServicioAnuncios::getConsentimientoSeguimiento() const {
  return engine().preferences().GetInt(kClaveConsentimiento, 0) == 1;
}

bool ServicioAnuncios::consentimientoPreguntado() const {
  return engine().preferences().GetInt(kClavePreguntado, 0) == 1;
}

void ServicioAnuncios::setConsentimientoSeguimiento(bool consiente) {
  PreferenceStore& store = engine().preferences();
  store.SetInt(kClaveConsentimiento, consiente ? 1 : 0);
  // The second flag tells a refusal from a question not yet answered, since both read as 0 under
  // the consent key.
  store.SetInt(kClavePreguntado, 1);
}

}  // namespace puntos
