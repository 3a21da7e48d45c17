/*
 * Turns a button click into a by-name message to the owner object; Start connects the button, and
 * the sending itself sits in a static method so that other components can share it.
 */
#include "Tavix/ui/UiBotonIconoID.h"

#include "Tavix/Mensajes.h"

namespace puntos {

void UiBotonIconoID::Avisar(SceneObject* duenio, const std::string& etiqueta, const std::string& id) {
  if (!duenio) return;
  duenio->SendMessage(etiqueta.empty() ? std::string(mensajes::kOnClickIniciarNivel) : etiqueta, id);
}

void UiBotonIconoID::OnClickIniciarNivel() { Avisar(Duenio.Get(), EtiquetaMensaje, Id); }

void UiBotonIconoID::Start() {
  if (Button* b = IniciarButton.Get()) b->onClick.AddListener([this] { OnClickIniciarNivel(); });
}

}  // namespace puntos
