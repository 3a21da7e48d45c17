/*
 * Puts the results of a match on the end screen. Raw figures enter through MostrarDatos, which
 * turns them into text and passes them to the same setters a caller can use directly. The star
 * count is kept in EstrellasTotal, so the display can be replayed later by message without being
 * told the number again. Labels, stars and the animator are optional, and each is tested before
 * use.
 */
#include "game/UiFinJuego.h"

#include <cmath>
#include <cstdio>

#include "Tavix/Mensajes.h"
#include "game/Mensajes.h"
#include "platform/engine/Logger.h"

namespace puntos {

namespace {

void EscribirEn(const Ref<Text>& label, const std::string& texto) {
  if (label) label->text = texto;
}

}  // namespace

UiFinJuego::UiFinJuego() {
  receive(mensajes::kOcultarMenu, &UiFinJuego::OcultarMenu);
  receive(mensajes::kEfectoEstrellas, &UiFinJuego::EfectoEstrellas);
}

void UiFinJuego::setTiempo(const std::string& texto) { EscribirEn(TiempoText, texto); }
void UiFinJuego::setMejorCombo(const std::string& texto) { EscribirEn(MejorComboText, texto); }
void UiFinJuego::setPuntos(const std::string& texto) { EscribirEn(PuntosText, texto); }
void UiFinJuego::setEfectividad(const std::string& texto) { EscribirEn(EfectividadText, texto); }
void UiFinJuego::setNivel(const std::string& texto) { EscribirEn(NivelText, texto); }
void UiFinJuego::setDinero(const std::string& texto) { EscribirEn(DineroText, texto); }

void UiFinJuego::setPistas(std::int32_t usadas) {
  // Showing the row here undoes an earlier OcultarPistas, so a match with hints can follow one
  // without them.
  if (SceneObject* fila = PistasFila.Get()) fila->SetActive(true);
  EscribirEn(PistasText, std::to_string(usadas));
}

void UiFinJuego::OcultarPistas() {
  if (SceneObject* fila = PistasFila.Get()) fila->SetActive(false);
}

std::string UiFinJuego::getVictoriaDerrota() const { return VictoriaDerrotaText ? VictoriaDerrotaText->text : ""; }
void UiFinJuego::setVictoriaDerrota(const std::string& texto) { EscribirEn(VictoriaDerrotaText, texto); }

void UiFinJuego::setEstrellas(std::int32_t n) {
  // The count is stored as given, even outside 1 to 3, and a replay then shows the same result.
  EstrellasTotal = n;
  MostrarEstrellas(n);
}

void UiFinJuego::EfectoEstrellas() { MostrarEstrellas(EstrellasTotal); }

void UiFinJuego::MostrarEstrellas(std::int32_t n) {
  const Ref<SceneObject>* estrellas[] = {&Estrella1, &Estrella2, &Estrella3};
  // All stars go off first; otherwise going from three stars to one would leave the second and
  // third lit.
  for (const auto* e : estrellas)
    if (*e) (*e)->SetActive(false);
  log().Info("EstrellasTotal " + std::to_string(n));
  // The upper bound also keeps k inside the three-element array. With n = 2 the first two stars go
  // on; with 0 or 4 none do, yet the animation below still plays.
  if (n >= 1 && n <= 3)
    for (int k = 0; k < n; ++k)
      if (*estrellas[k]) (*estrellas[k])->SetActive(true);
  if (AnimacionEstrellas) AnimacionEstrellas->Play(kEstadoEstrellas);
}

void UiFinJuego::OcultarMenu() {
  // Only an open panel answers (an inactive object receives no messages).
  if (owner().activeInHierarchy()) owner().SendMessage(mensajes::kHideMenu);
}

void UiFinJuego::OcultarSiguienteDesafio() {
  if (SiguienteDesafio) SiguienteDesafio->owner().SetActive(false);
}

void UiFinJuego::MostrarSiguienteDesafio() {
  if (SiguienteDesafio) SiguienteDesafio->owner().SetActive(true);
}

void UiFinJuego::MostrarDatos(double segundos, std::int32_t mejorCombo, std::int32_t puntos, float efectividad,
                              std::int32_t dinero) {
  setTiempo(FormatoTiempo(segundos));
  setMejorCombo(std::to_string(mejorCombo));
  setPuntos(std::to_string(puntos));
  setEfectividad(FormatoEfectividad(efectividad));
  setDinero(std::to_string(dinero));
}

std::string UiFinJuego::FormatoTiempo(double segundos) {
  // Whole seconds; a clock that went backwards or a bad start time shows zero
  // rather than a negative or garbled time.
  const long long total = std::isfinite(segundos) && segundos > 0 ? static_cast<long long>(std::floor(segundos)) : 0;
  char texto[32];
  // For 3725.9 seconds the total is 3725: 3725 / 3600 gives 1, 62 % 60 gives 2 and 3725 % 60 gives
  // 5, so the text is "01:02:05". Hours have no remainder taken, so 100 hours reads "100:00:00".
  std::snprintf(texto, sizeof texto, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  return texto;
}

std::string UiFinJuego::FormatoEfectividad(double efectividad) {
  const double valor = efectividad * kFactorEfectividad;
  // The finite test comes first because llround has no usable result for infinity or not-a-number.
  // A share of 0.04 gives 3.992, which rounds to 4 and prints as "04%".
  const long long redondeado = std::isfinite(valor) ? std::llround(valor) : 0;
  char texto[32];
  // The sign is written apart from the digits because it would count towards the width of two: -5
  // would print as "-5%" instead of "-05%".
  std::snprintf(texto, sizeof texto, redondeado < 0 ? "-%02lld%%" : "%02lld%%",
                redondeado < 0 ? -redondeado : redondeado);
  return texto;
}

}  // namespace puntos
