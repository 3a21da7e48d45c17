#include "Tavix/escena/AjustarCamaraPorProporcionDePantalla.h"

#include "platform/engine/Engine.h"

namespace puntos {

AjustarCamaraPorProporcionDePantalla::AjustarCamaraPorProporcionDePantalla() {
  receive("AjustarCamaraPorProporcionDePantallaEnTiempoReal",
          &AjustarCamaraPorProporcionDePantalla::AjustarCamaraPorProporcionDePantallaEnTiempoReal);
}

void AjustarCamaraPorProporcionDePantalla::Start() {
  InvokeRepeating("AjustarCamaraPorProporcionDePantallaEnTiempoReal", 1, 1);
}

void AjustarCamaraPorProporcionDePantalla::AjustarCamaraPorProporcionDePantallaEnTiempoReal() {
  const Vec2 pantalla = engine().screenSize();
  const float limite = pantalla.x * kProporcion;  // the product in float, as the rule says
  transform().SetPosition(pantalla.y > limite ? DistanciaDeCamara : DistanciaDeCamaraBase);
}

}  // namespace puntos
