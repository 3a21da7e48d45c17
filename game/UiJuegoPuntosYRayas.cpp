/*
 * Turns the board's counts into the label texts of the match display. Actualizar passes each
 * number through the two formatters and then through the setters, which share two small helpers,
 * so a label missing from the scene reads as empty and is skipped on writing. Nothing is
 * remembered here between refreshes except what the labels themselves hold.
 */
#include "game/UiJuegoPuntosYRayas.h"

#include <cstdio>

namespace puntos {

namespace {

std::string Leer(const Ref<Text>& label) { return label ? label->text : ""; }
void Escribir(const Ref<Text>& label, const std::string& texto) {
  if (label) label->text = texto;
}

}  // namespace

std::string UiJuegoPuntosYRayas::getPuntosJugador1() const { return Leer(PuntosJugador1Text); }
void UiJuegoPuntosYRayas::setPuntosJugador1(const std::string& texto) { Escribir(PuntosJugador1Text, texto); }
std::string UiJuegoPuntosYRayas::getPuntosJugador2() const { return Leer(PuntosJugador2Text); }
void UiJuegoPuntosYRayas::setPuntosJugador2(const std::string& texto) { Escribir(PuntosJugador2Text, texto); }
std::string UiJuegoPuntosYRayas::getPuntosJugador3() const { return Leer(PuntosJugador3Text); }
void UiJuegoPuntosYRayas::setPuntosJugador3(const std::string& texto) { Escribir(PuntosJugador3Text, texto); }
std::string UiJuegoPuntosYRayas::getPuntosJugador4() const { return Leer(PuntosJugador4Text); }
void UiJuegoPuntosYRayas::setPuntosJugador4(const std::string& texto) { Escribir(PuntosJugador4Text, texto); }
std::string UiJuegoPuntosYRayas::getCombo() const { return Leer(ComboText); }
void UiJuegoPuntosYRayas::setCombo(const std::string& texto) { Escribir(ComboText, texto); }

void UiJuegoPuntosYRayas::Actualizar(const std::array<std::int32_t, 4>& puntosJugador, std::int32_t limiteJugadores,
                                     std::int32_t contCombo) {
  setPuntosJugador1(FormatoPuntos(puntosJugador[0]));
  setPuntosJugador2(FormatoPuntos(puntosJugador[1]));
  // With two players both of these labels are emptied, with three only the fourth, so a count from
  // an earlier, larger match does not linger.
  setPuntosJugador3(limiteJugadores >= 3 ? FormatoPuntos(puntosJugador[2]) : "");
  setPuntosJugador4(limiteJugadores >= 4 ? FormatoPuntos(puntosJugador[3]) : "");
  setCombo(FormatoCombo(contCombo));
  // "x00" says nothing: the label shows only while a run of boxes lasts.
  if (ComboText) ComboText->SetEnabled(contCombo > 0);
}

std::string UiJuegoPuntosYRayas::FormatoPuntos(std::int32_t valor) {
  // The "00" pattern: the minus sign comes before the two digits.
  const long long v = valor;
  char texto[16];
  // The sign is written apart because the width of two would count it: plain "%02lld" turns -1
  // into "-1", this gives "-01". Widening first keeps -v from overflowing on the lowest 32-bit
  // value, whose text of 11 characters fits the buffer.
  std::snprintf(texto, sizeof texto, v < 0 ? "-%02lld" : "%02lld", v < 0 ? -v : v);
  return texto;
}

std::string UiJuegoPuntosYRayas::FormatoCombo(std::int32_t contCombo) { return "x" + FormatoPuntos(contCombo); }

}  // namespace puntos
