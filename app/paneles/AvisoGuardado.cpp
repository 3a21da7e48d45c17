#include "app/PantallaJuego.h"
#include "game/AvisoProgresoNoGuardado.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::avisoguardado {
namespace {

class PantallaDeAvisoGuardado final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
};

void PantallaDeAvisoGuardado::Construir() {
  // Over everything and taking no touch: shown once when the store cannot
  // keep the player's progress, or had to start afresh. Strips along the
  // bottom of the safe column, above the banner's strip and clear of the
  // balance at the top.
  SceneObject& aviso = Relleno("AvisoGuardado", *lienzo_);
  auto& columna = aviso.AddComponent<MarginBox>(kMargen);
  columna.maxWidth = kAncho - 2 * kMargen;
  columna.reservedBottom = kFranjaBanner;
  auto& pila = aviso.AddComponent<VerticalStack>();
  pila.alignment = LayoutAlign::End;
  pila.spacing = 12;

  SceneObject& reinicio = Pieza("Reinicio", aviso, -1, 330);
  Imagen(reinicio, "", kAcento);
  Traducido(Elemento("TextoReinicio", reinicio, {0, 0}, {1, 0.62f}, {20, 10}, {-20, 0}), "progresoReiniciado",
            kLetraPequena, kTinta)
      .wrap = true;
  Text& ruta = TextoEn(Elemento("Ruta", reinicio, {0, 0.62f}, {1, 1}, {20, 0}, {-20, -10}), "", kLetraPequena - 8,
                       kTinta, TextAlignment::Center, FontStyle::Regular);
  // A path has no spaces to wrap at; a long one is drawn smaller instead.
  ruta.wrap = true;
  ruta.minFontSize = 20;
  ruta.richText = false;
  reinicio.SetActive(false);

  SceneObject& franja = Pieza("Franja", aviso, -1, 150);
  Imagen(franja, "", kAcento);
  Traducido(Elemento("Texto", franja, {0, 0}, {1, 1}, {20, 0}, {-20, 0}), "progresoNoGuardado", kLetraPequena, kTinta)
      .wrap = true;
  franja.SetActive(false);

  aviso.SetActive(false);
  auto& avisador = lienzo_->AddComponent<AvisoProgresoNoGuardado>();
  avisador.Aviso = aviso;
  avisador.Franja = franja;
  avisador.Reinicio = reinicio;
  avisador.RutaCopia = ruta;
  e_.avisoGuardado = aviso;
  Registrar("avisoGuardado", aviso, std::nullopt);
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeAvisoGuardado>(1500);

}  // namespace
}  // namespace puntos::pantallas::avisoguardado
