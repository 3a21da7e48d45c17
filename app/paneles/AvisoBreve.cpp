#include "app/escena/AvisoBreve.h"
#include "app/PantallaJuego.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/MarginBox.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::avisobreve {
namespace {

class PantallaDeAvisoBreve final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
};

void PantallaDeAvisoBreve::Construir() {
  // Over the panels and taking no touch: a card in the lower part of the
  // safe column, above the back buttons and the banner's strip.
  SceneObject& capa = Relleno("AvisoBreve", *lienzo_);
  auto& columna = capa.AddComponent<MarginBox>(kMargen);
  columna.maxWidth = kAncho - 2 * kMargen;
  columna.reservedBottom = kFranjaBanner + 240;
  auto& pila = capa.AddComponent<VerticalStack>();
  pila.alignment = LayoutAlign::End;

  SceneObject& tarjeta = Pieza("Tarjeta", capa, -1, 150);
  Imagen(tarjeta, "boton", kPapel);
  Text& texto = TextoEn(Elemento("Texto", tarjeta, {0, 0}, {1, 1}, {30, 10}, {-30, -10}), "", kLetraPequena, kTinta,
                        TextAlignment::Center, FontStyle::Regular);
  texto.wrap = true;
  tarjeta.SetActive(false);

  auto& aviso = lienzo_->AddComponent<AvisoBreve>();
  aviso.tarjeta = tarjeta;
  aviso.texto = texto;
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeAvisoBreve>(1510);

}  // namespace
}  // namespace puntos::pantallas::avisobreve
