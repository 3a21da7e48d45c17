/*
 * Connects the card's button in Start and hands clicks to the icon button's static sender, which
 * supplies the default message name.
 */
#include "Tavix/ui/UiNivelIconoDescripcion.h"

#include "Tavix/ui/UiBotonIconoID.h"

namespace puntos {

void UiNivelIconoDescripcion::OnClickIniciarNivel() { UiBotonIconoID::Avisar(duenio.Get(), EtiquetaMensaje, Id); }

void UiNivelIconoDescripcion::Start() {
  if (Button* b = IniciarButton.Get()) b->onClick.AddListener([this] { OnClickIniciarNivel(); });
}

}  // namespace puntos
