#pragma once
// PantallaCarga: the loading screen, a panel with a progress bar that fills
// at one whole bar per second, a per-cent label and a continue button that
// becomes interactable once the bar is full.
//
// MostrarCarga (also when the component starts) sets the step frecuencia to
// duracion / 30, empties the bar, disables the continue button and starts the
// repeating call "cargando" at once, then every frecuencia seconds (a pending
// one is cancelled first, so there is only ever one). Each call adds
// frecuencia to the fill and shows fill * 100 as "#00'%'" (04%, 52%, 100%);
// the call after the fill passes 0.99 stops the calls and enables the button.
// With the default duracion of 1.2 s: 04% … 96%, 100% over 25 calls, the last
// at 0.96 s, and the button at 1.0 s. OnClickContinuar closes the screen
// ("hideMenu" to its own object) and stops the bar where it is.
//
// A duracion that gives no positive, finite step would never fill the bar
// and trap the player behind a disabled button: such a screen shows full at
// once, with the button enabled, and says so in one log line.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class PantallaCarga final : public ComponentOf<PantallaCarga> {
 public:
  PantallaCarga();

  // The progress bar; its fill amount (0 to 1) is the progress.
  Ref<Image> CargandoImage;
  // Seconds; sets the size and the number of the steps.
  float duracion = 1.2f;
  Ref<Text> PorcentajeText;
  Ref<Button> ContinuarButton;
  // Step of the bar and period of the calls; recomputed by MostrarCarga.
  float frecuencia = 0.05f;

  // Shows the screen and restarts the bar.
  void MostrarCarga();
  // One step of the bar.
  void cargando();
  // Handler of the continue button.
  void OnClickContinuar();

  void Start() override;

  // `valor` in the number format "#00'%'": rounded to a whole number (halves
  // away from zero), at least two digits, then "%".
  static std::string formatoPorcentaje(float valor);

 private:
  void MostrarPorcentaje(float fill);
};

}  // namespace puntos
