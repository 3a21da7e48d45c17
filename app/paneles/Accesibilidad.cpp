/*
 * Adds the accessibility menu, where the player picks a text size and switches reduced motion, and
 * its entry button in the settings. Construir makes the pieces and keeps references to the panel
 * and the settings component; Enlazar then ties the buttons to them by name, so it has to run
 * second. The choices themselves are applied by AjustesAccesibilidad, which this screen only
 * calls.
 */
#include "app/PantallaJuego.h"
#include "app/escena/AjustesAccesibilidad.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Toggle.h"

namespace puntos::pantallas::accesibilidad {
namespace {

using namespace aperturas;

class PantallaDeAccesibilidad final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;

 private:
  // Set at the end of Construir and copied into the button actions by Enlazar.
  Ref<SceneObject> panel_;
  Ref<AjustesAccesibilidad> ajustes_;
};

void PantallaDeAccesibilidad::Construir() {
  // Opened from the settings' row of further buttons.
  if (SceneObject* contenido = e_.ajustes ? e_.ajustes->FindChild("Contenido") : nullptr) {
    // Without a settings panel, or without this row in it, the entry button is left out and the
    // menu is still built.
    if (SceneObject* extras = contenido->FindChild("Extras")) {
      SceneObject& b = Pieza("Accesibilidad", *extras, -1, -1);
      b.GetComponent<LayoutElement>()->flexibleWidth = 1;
      Boton("Ajustes/Accesibilidad", b, "accesibilidad", false, kPizarraClara, kPapel, kLetraPequena + 4);
    }
  }

  SceneObject& p = Panel("AccesibilidadMenu");
  SceneObject& contenido = Contenido(p, 24);
  TituloApilado(contenido, "accesibilidad").minFontSize = 60;
  // Placed on the canvas and not on the panel, so it is not part of what closing the menu hides.
  auto& ajustes = lienzo_->AddComponent<AjustesAccesibilidad>();
  ajustes.lienzo = e_.lienzo;

  // The text size: a caption, then a button per size, each written at it.
  Traducido(Ancha("TamanoPie", contenido, 80), "tamanoTexto", kLetraBoton, kPapel, TextAlignment::Left).wrap = true;
  SceneObject& tamanos = Ancha("Tamanos", contenido, 130);
  tamanos.AddComponent<HorizontalStack>(30.f);
  for (const int porCiento : AjustesAccesibilidad::kTamanos) {
    SceneObject& b = Pieza("Tamano" + std::to_string(porCiento), tamanos, -1, -1);
    b.GetComponent<LayoutElement>()->flexibleWidth = 1;
    // The name carries the percentage, and Enlazar builds the same name to find the button. The
    // label is scaled too: at 150 it would be written at 1.5 times kLetraPequena.
    Boton("Accesibilidad/Tamano" + std::to_string(porCiento), b, std::to_string(porCiento) + " %", true, kPapel, kTinta,
          kLetraPequena * static_cast<float>(porCiento) / 100.f);
    // Keyed by percentage, so the component can reach each size's background.
    ajustes.fondos[porCiento] = b.GetComponent<Image>();
  }

  // Reduced motion: a caption and its switch.
  SceneObject& fila = Ancha("FilaMovimiento", contenido, 110);
  fila.AddComponent<HorizontalStack>(30.f);
  Traducido(Ancha("MovimientoPie", fila, -1), "movimientoReducido", kLetraBoton, kPapel, TextAlignment::Left).wrap =
      true;
  SceneObject& interruptor = Pieza("Movimiento", fila, 180, -1);
  Imagen(interruptor, "", Color{0, 0, 0, 0}, true);
  Toggle& toggle = interruptor.AddComponent<Toggle>(false);
  toggle.style = ToggleStyle::Switch;
  toggle.accentColor = kAcento;
  // The switch's functions hold this checked reference; if the component is gone, the switch reads
  // as off and changes do nothing.
  const Ref<AjustesAccesibilidad> a(&ajustes);
  EnlazarAjuste(
      toggle, [a] { return a && a->MovimientoReducido(); },
      [a](bool on) {
        if (a) a->setMovimientoReducido(on);
      });

  Hueco(contenido);
  VolverApilado("Accesibilidad", contenido);
  panel_ = p;
  ajustes_ = a;
  Registrar("accesibilidad", p, "Accesibilidad/Volver");
}

void PantallaDeAccesibilidad::Enlazar() {
  // The button exists only if Construir found the settings' row.
  if (e_.botones.contains("Ajustes/Accesibilidad")) Al("Ajustes/Accesibilidad", [p = panel_] { Mostrar(p); });
  for (const int porCiento : AjustesAccesibilidad::kTamanos) {
    // The percentage is captured by value, so each button keeps its own size after the loop moves
    // on.
    Al("Accesibilidad/Tamano" + std::to_string(porCiento), [a = ajustes_, porCiento] {
      if (AjustesAccesibilidad* ajustes = a.Get()) ajustes->setTamano(porCiento);
    });
  }
  Al("Accesibilidad/Volver", [p = panel_] { Ocultar(p); });
}

// Initialising this constant is what registers the screen; the route opens it from the menu by the
// same two buttons a player would touch.
[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeAccesibilidad>(
    850, {{"accesibilidad", "the accessibility settings: text size and reduced motion", SinArgumento,
           DesdeMenu({Tocar("Principal/Ajustes"), Tocar("Ajustes/Accesibilidad")})}});

}  // namespace
}  // namespace puntos::pantallas::accesibilidad
