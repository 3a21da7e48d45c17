/*
 * Keeps one volume and one mode and turns them into mixer levels. Listeners on the bar and the
 * toggles change these two fields, and each change pushes both to the mixer through
 * actualizarAudioMixer. Start attaches the listeners and then restores the stored settings, while
 * guardarConfiguracion writes the fields back as text.
 */
#include "Tavix/audio/manejadorAudioMixer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Tavix/Mensajes.h"
#include "platform/audio/AudioService.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {

namespace {

constexpr float kEncendido = 0.f;
constexpr float kApagado = AudioMixer::kSilentDecibels;

std::string_view Recortar(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Parses a whole number or float strictly. from_chars accepts neither leading spaces nor a plus
// sign, so both are removed first, and the end check rejects trailing characters: " +0.5 " gives
// 0.5, "0.5x" fails. A value out of range for T also fails.
template <class T>
bool Leer(std::string_view s, T& out) {
  s = Recortar(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

manejadorAudioMixer::manejadorAudioMixer() {
  receive(mensajes::kActualizarAudioMixer, &manejadorAudioMixer::actualizarAudioMixer);
  receive(mensajes::kVolumenCheckValue, &manejadorAudioMixer::volumenCheckValue);
  receive(mensajes::kClickToggleMusica, &manejadorAudioMixer::clickToggleMusica);
  receive(mensajes::kClickToggleSFX, &manejadorAudioMixer::clickToggleSFX);
  receive(mensajes::kGuardarConfiguracion, &manejadorAudioMixer::guardarConfiguracion);
  // The settings panel (menu) announces its closing with "hide".
  receive(mensajes::kHide, &manejadorAudioMixer::guardarConfiguracion);
}

AudioMixer* manejadorAudioMixer::mixer() {
  // A mixer assigned beforehand wins; otherwise the engine's is looked up on first use and kept.
  if (!v_audioMixer) v_audioMixer = &engine().Service<AudioService>().mixer();
  return v_audioMixer;
}

void manejadorAudioMixer::Start() {
  const Ref<manejadorAudioMixer> self(this);
  // The listeners are attached before the settings are applied, since setConfiguracion reaches the
  // mixer only through them.
  if (Scrollbar* barra = v_SliderVolumen.Get())
    barra->onValueChanged.AddListener([self](float v) {
      if (self) self->volumenCheckValue(v);
    });
  if (Toggle* musica = v_toggleMusica.Get())
    musica->onValueChanged.AddListener([self](bool on) {
      if (self) self->clickToggleMusica(on);
    });
  if (Toggle* sfx = v_toggleSFX.Get())
    sfx->onValueChanged.AddListener([self](bool on) {
      if (self) self->clickToggleSFX(on);
    });

  const std::string texto = engine().preferences().GetString(kClave, "");
  // The default is empty, so a missing entry and an empty one both lead to the initial settings
  // without a warning.
  if (texto.empty()) {
    setConfiguracion(kVolumenInicial, modoAudioMixer::todo);
  } else if (fromString(texto)) {
    actualizarAudioMixer();
  } else {
    log().Warning("audioConf ilegible: " + texto);
    setConfiguracion(kVolumenInicial, modoAudioMixer::todo);
  }
}

void manejadorAudioMixer::actualizarAudioMixer() {
  AudioMixer* m = mixer();
  // A bar at 0.5 gives 0.5 * 50 - 40 = -15 dB.
  m->SetFloat(kMaster, v_volumen * 50 - 40);
  switch (v_modo) {
    case modoAudioMixer::todo:
      m->SetFloat(kMusica, kEncendido);
      m->SetFloat(kSFX, kEncendido);
      break;
    case modoAudioMixer::sinMusica:
      m->SetFloat(kMusica, kApagado);
      m->SetFloat(kSFX, kEncendido);
      break;
    case modoAudioMixer::sinSFX:
      m->SetFloat(kMusica, kEncendido);
      m->SetFloat(kSFX, kApagado);
      break;
    case modoAudioMixer::nada:
      m->SetFloat(kMusica, kApagado);
      m->SetFloat(kSFX, kApagado);
      break;
  }
}

void manejadorAudioMixer::volumenCheckValue(float _value) {
  v_volumen = _value;
  actualizarAudioMixer();
}

// The mode packs two switches into one value, and this changes only the music half. From nada,
// switching music on gives sinSFX, because effects stay off. A value that matches the current
// state leaves the mode alone.
void manejadorAudioMixer::clickToggleMusica(bool _value) {
  using enum modoAudioMixer;
  if (_value) {
    if (v_modo == sinMusica) v_modo = todo;
    else if (v_modo == nada) v_modo = sinSFX;
  } else {
    if (v_modo == todo) v_modo = sinMusica;
    else if (v_modo == sinSFX) v_modo = nada;
  }
  actualizarAudioMixer();
}

void manejadorAudioMixer::clickToggleSFX(bool _value) {
  using enum modoAudioMixer;
  if (_value) {
    if (v_modo == sinSFX) v_modo = todo;
    else if (v_modo == nada) v_modo = sinMusica;
  } else {
    if (v_modo == todo) v_modo = sinSFX;
    else if (v_modo == sinMusica) v_modo = nada;
  }
  actualizarAudioMixer();
}

std::string manejadorAudioMixer::toString() const {
  char buffer[32];
  // to_chars ignores the locale, so the decimal point is the one from_chars reads back. Seven
  // digits hide the float's rounding: 0.8f is written as "0.8".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v_volumen, std::chars_format::general, 7);
  std::string texto = ec == std::errc() ? std::string(buffer, end) : std::string("0.8");
  return texto + "|" + std::to_string(static_cast<int>(v_modo));
}

bool manejadorAudioMixer::fromString(std::string_view _string) {
  // "0.8|1|x" splits into volume 0.8 and mode 1, and the "x" is dropped.
  const std::size_t barra = _string.find('|');
  if (barra == std::string_view::npos) return false;
  std::string_view resto = _string.substr(barra + 1);
  resto = resto.substr(0, resto.find('|'));  // later pieces are ignored
  float volumen = 0;
  int modo = 0;
  // Both pieces are checked before either field is assigned, so a failure leaves the current
  // settings intact. The finite check is needed because from_chars also accepts "inf" and "nan",
  // and clamp would let a NaN through.
  if (!Leer(_string.substr(0, barra), volumen) || !std::isfinite(volumen) || !Leer(resto, modo)) return false;
  // The bar cannot show more than 0..1.
  v_volumen = std::clamp(volumen, 0.f, 1.f);
  // A number outside the four modes is kept as it is, and toString writes it back unchanged.
  v_modo = static_cast<modoAudioMixer>(modo);
  return true;
}

void manejadorAudioMixer::setConfiguracion(float _volumen, modoAudioMixer _modo) {
  using enum modoAudioMixer;
  // The fields are set before the widgets, whose listeners work from v_modo. With sinMusica
  // already stored, clickToggleMusica(false) and clickToggleSFX(true) find nothing to change; with
  // an older mode still there they would step away from that one instead.
  v_volumen = _volumen;
  v_modo = _modo;
  if (Scrollbar* barra = v_SliderVolumen.Get()) barra->SetValue(_volumen);
  bool musica = false, sfx = false;
  switch (_modo) {
    case todo: musica = sfx = true; break;
    case sinMusica: sfx = true; break;
    case sinSFX: musica = true; break;
    case nada: break;
    default: return;  // an unknown mode leaves the toggles
  }
  if (Toggle* t = v_toggleMusica.Get()) t->SetIsOn(musica);
  if (Toggle* t = v_toggleSFX.Get()) t->SetIsOn(sfx);
}

// Saves the fields, not the state of the widgets.
void manejadorAudioMixer::guardarConfiguracion() { engine().preferences().SetString(kClave, toString()); }

}  // namespace puntos
