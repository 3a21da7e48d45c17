/*
 * Runs one house panel as either an interstitial or a rewarded video, with anuncio_ telling which
 * is up. MostrarPanel and OcultarPanel change that state and refresh the video button. Each advert
 * schedules its own end message, and closing by hand cancels it first so that it cannot end a
 * later advert. finAnuncio_ only feeds the countdown; the delayed message is what ends the advert.
 */
#include "game/ServicioAnuncios.h"

#include <algorithm>
#include <cmath>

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
  // The panel is left alone if an advert is already up when Start runs.
  if (PanelAnuncio && anuncio_ == Anuncio::Ninguno) PanelAnuncio->SetActive(false);
  if (BotonVideo) BotonVideo->onClick.AddListener([this] { OnClickVerVideo(); });
  if (BotonCerrar) BotonCerrar->onClick.AddListener([this] { OnClickCerrarAnuncio(); });
  ActualizarBoton();
}

void ServicioAnuncios::Update() {
  if (anuncioVisible()) MostrarCuenta();
}

std::int32_t ServicioAnuncios::segundosRestantes() const {
  if (!anuncioVisible()) return 0;
  const double quedan = finAnuncio_ - engine().clock().Now();
  // The small margin absorbs rounding in the clock's sums: 4.0000001 seconds left reads 4, not 5.
  return quedan > 0 ? static_cast<std::int32_t>(std::ceil(quedan - 1e-6)) : 0;
}

void ServicioAnuncios::MostrarCuenta() {
  Text* cuenta = CuentaAtras.Get();
  const std::int32_t n = segundosRestantes();
  // The label is rewritten only when the whole second changes, although Update calls this every
  // time while an advert is up.
  if (!cuenta || n == cuentaMostrada_) return;
  cuentaMostrada_ = n;
  std::string texto =
      idiomaV2::textoTraducido(engine(), anuncio_ == Anuncio::Video ? kTextoCuentaVideo : kTextoCuentaIntersticial);
  // Only the first "{0}" is replaced; a sentence without one is shown unchanged.
  if (const std::size_t k = texto.find("{0}"); k != std::string::npos) texto.replace(k, 3, std::to_string(n));
  cuenta->text = texto;
}

bool ServicioAnuncios::enSilencio() const { return engine().clock().Now() < silencioHasta_; }

void ServicioAnuncios::showInterstitial() {
  // Leaves before the count goes up, so these requests do not bring the next interstitial closer.
  if (anuncioVisible() || enSilencio()) return;
  ++solicitudes_;
  // With cadaCuantos at 3, the first two requests only count and the third shows the panel; 0 or
  // less shows it on every counted request.
  if (solicitudes_ < std::max<std::int32_t>(cadaCuantos, 1)) return;
  solicitudes_ = 0;
  MostrarPanel(Anuncio::Intersticial, duracionAnuncio);
  Invoke(mensajes::kCerrarAnuncio, duracionAnuncio);
}

void ServicioAnuncios::CerrarAnuncio() {
  if (anuncio_ != Anuncio::Intersticial) return;
  OcultarPanel();
  // Measured from the actual end, so closing early also starts the quiet period earlier.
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
  // Cleared at the start, so when FinVideo hides the panel the button stays off until VideoListo.
  videoListo_ = false;
  MostrarPanel(Anuncio::Video, duracionVideo);
  Invoke(mensajes::kFinVideo, duracionVideo);
}

void ServicioAnuncios::OnClickCerrarAnuncio() {
  switch (anuncio_) {
    case Anuncio::Ninguno: return;
    case Anuncio::Intersticial:
      CancelInvoke(mensajes::kCerrarAnuncio);
      CerrarAnuncio();
      return;
    case Anuncio::Video:
      // Not watched to the end: no reward, and the video is still there to watch.
      CancelInvoke(mensajes::kFinVideo);
      log().Info("anuncio: video cerrado antes de terminar, sin recompensa");
      // Must be set before OcultarPanel, which refreshes the button from it; the other way round
      // the button would stay off.
      videoListo_ = true;
      OcultarPanel();
      return;
  }
}

void ServicioAnuncios::FinVideo() {
  if (anuncio_ != Anuncio::Video) return;
  // The panel goes down before the reward message is sent, so its receiver finds no advert up.
  OcultarPanel();
  Invoke(mensajes::kVideoListo, esperaVideo);
  // The controller grants the reward; its receiver takes the text.
  owner().SendMessage(mensajes::kVideoRecompensaCompleto, std::string("1"));
}

void ServicioAnuncios::VideoListo() {
  videoListo_ = true;
  ActualizarBoton();
}

void ServicioAnuncios::MostrarPanel(Anuncio tipo, float duracion) {
  anuncio_ = tipo;
  finAnuncio_ = engine().clock().Now() + duracion;
  // No countdown value equals -1, so MostrarCuenta writes the new sentence even if the last advert
  // ended on the same number. It reads anuncio_ and finAnuncio_, which is why both are set above.
  cuentaMostrada_ = -1;
  MostrarCuenta();
  if (TextoAnuncio && !TextosAnuncio.empty()) {
    // The index is wrapped again when read because TextosAnuncio is public and may have become
    // shorter since the last advert.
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

// Has to be called after any change to videoListo_ or anuncio_, since the button does not follow
// them by itself.
void ServicioAnuncios::ActualizarBoton() {
  if (BotonVideo) BotonVideo->interactable = videoListo_ && !anuncioVisible();
}

bool ServicioAnuncios::getConsentimientoSeguimiento() const {
  // A flag never written reads as no consent; consentimientoPreguntado tells that apart from a
  // refusal.
  return engine().preferences().GetInt(kClaveConsentimiento, 0) == 1;
}

bool ServicioAnuncios::consentimientoPreguntado() const {
  return engine().preferences().GetInt(kClavePreguntado, 0) == 1;
}

void ServicioAnuncios::setConsentimientoSeguimiento(bool consiente) {
  PreferenceStore& store = engine().preferences();
  store.SetInt(kClaveConsentimiento, consiente ? 1 : 0);
  store.SetInt(kClavePreguntado, 1);
}

}  // namespace puntos
