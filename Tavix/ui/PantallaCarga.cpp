#include "Tavix/ui/PantallaCarga.h"

#include <cmath>
#include <cstdio>

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

PantallaCarga::PantallaCarga() {
  receive(mensajes::kMostrarCarga, &PantallaCarga::MostrarCarga);
  receive(mensajes::kCargando, &PantallaCarga::cargando);
  receive(mensajes::kOnClickContinuar, &PantallaCarga::OnClickContinuar);
}

void PantallaCarga::Start() { MostrarCarga(); }

void PantallaCarga::MostrarCarga() {
  frecuencia = duracion / 30;
  CancelInvoke(mensajes::kCargando);
  if (!(frecuencia > 0) || !std::isfinite(frecuencia)) {
    log().Warning("PantallaCarga: duracion " + std::to_string(duracion) + " gives no step; the bar shows full");
    if (Image* barra = CargandoImage.Get()) barra->SetFillAmount(1);
    MostrarPorcentaje(1);
    if (Button* boton = ContinuarButton.Get()) boton->interactable = true;
    return;
  }
  if (Image* barra = CargandoImage.Get()) barra->SetFillAmount(0);
  if (Button* boton = ContinuarButton.Get()) boton->interactable = false;
  // The float step as a period rounded to the microsecond: 1.2f / 30 is a
  // hair above 0.04, which would put every call one frame late on a clock
  // whose frames fall on multiples of 0.01 s.
  InvokeRepeating(mensajes::kCargando, 0, std::round(static_cast<double>(frecuencia) * 1e6) / 1e6);
}

void PantallaCarga::cargando() {
  Image* barra = CargandoImage.Get();
  if (!barra) {
    // Nothing to fill: stop, and let the player go on.
    CancelInvoke(mensajes::kCargando);
    if (Button* boton = ContinuarButton.Get()) boton->interactable = true;
    return;
  }
  if (barra->fillAmount() > 0.99f) {
    CancelInvoke(mensajes::kCargando);
    if (Button* boton = ContinuarButton.Get()) boton->interactable = true;
    return;
  }
  barra->SetFillAmount(barra->fillAmount() + frecuencia);
  MostrarPorcentaje(barra->fillAmount());
}

void PantallaCarga::MostrarPorcentaje(float fill) {
  if (Text* etiqueta = PorcentajeText.Get()) etiqueta->text = formatoPorcentaje(fill * 100);
}

void PantallaCarga::OnClickContinuar() {
  SendMessage(mensajes::kHideMenu);
  CancelInvoke(mensajes::kCargando);
}

std::string PantallaCarga::formatoPorcentaje(float valor) {
  if (std::isnan(valor)) return "NaN%";
  if (std::isinf(valor)) return valor > 0 ? "Infinity%" : "-Infinity%";
  // std::round takes halves away from zero, as the format does.
  const double entero = std::round(std::fabs(static_cast<double>(valor)));
  char digitos[64];
  std::snprintf(digitos, sizeof digitos, "%02.0f", entero);
  // A value that rounds to zero shows without a sign.
  return std::string(valor < 0 && entero > 0 ? "-" : "") + digitos + "%";
}

}  // namespace puntos
