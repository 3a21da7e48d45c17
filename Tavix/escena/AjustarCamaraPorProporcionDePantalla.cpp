/*
 * Checks the screen's proportion on a repeating timer and places the object at one of two
 * positions. The timer names the same message that the constructor registers, so both must stay in
 * step.
 */
#include "Tavix/escena/AjustarCamaraPorProporcionDePantalla.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

AjustarCamaraPorProporcionDePantalla::AjustarCamaraPorProporcionDePantalla() {
  receive(mensajes::kAjustarCamaraPorProporcionDePantallaEnTiempoReal,
          &AjustarCamaraPorProporcionDePantalla::AjustarCamaraPorProporcionDePantallaEnTiempoReal);
}

void AjustarCamaraPorProporcionDePantalla::Start() {
  InvokeRepeating(mensajes::kAjustarCamaraPorProporcionDePantallaEnTiempoReal, 1, 1);
}

void AjustarCamaraPorProporcionDePantalla::AjustarCamaraPorProporcionDePantallaEnTiempoReal() {
  const Vec2 pantalla = engine().screenSize();
  const float limite = pantalla.x * kProporcion;  // the product in float, as the rule says
  // With a width of 1000 the limit is about 1800: a height of 2000 takes DistanciaDeCamara, 1600
  // the base.
  transform().SetPosition(pantalla.y > limite ? DistanciaDeCamara : DistanciaDeCamaraBase);
}

}  // namespace puntos
