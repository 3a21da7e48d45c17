/*
 * Passes a dialog's texts and click actions on to its widgets through three local helpers. Each
 * helper resolves its reference at the moment of the call and keeps nothing, so a text or action
 * given while the widget is missing is dropped, not applied later.
 */
#include "Tavix/ui/UiDialogo.h"

namespace puntos {

namespace {

void EscribirEtiqueta(const Ref<Text>& etiqueta, const std::string& texto) {
  if (Text* t = etiqueta.Get()) t->text = texto;
}

void EscribirEnBoton(const Ref<Button>& boton, const std::string& texto) {
  Button* b = boton.Get();
  if (!b) return;
  // The caption is a separate Text found through the button's object, so a button without one is
  // left as it is.
  if (Text* t = b->owner().GetComponentInChildren<Text>(true)) t->text = texto;
}

void Escuchar(const Ref<Button>& boton, std::function<void()> accion) {
  // The action arrives by value and is moved on, which spares a copy of whatever it captured.
  if (Button* b = boton.Get()) b->onClick.AddListener(std::move(accion));
}

}  // namespace

void UiDialogo::setTitulo(const std::string& titulo) { EscribirEtiqueta(tituloText, titulo); }
void UiDialogo::setDescripcion(const std::string& descripcion) { EscribirEtiqueta(tituloDescripcion, descripcion); }
void UiDialogo::setTextoSiButton(const std::string& texto) { EscribirEnBoton(SiButton, texto); }
void UiDialogo::setTextoNoButton(const std::string& texto) { EscribirEnBoton(NoButton, texto); }
void UiDialogo::onClickSiButton(std::function<void()> accion) { Escuchar(SiButton, std::move(accion)); }
void UiDialogo::onClickNoButton(std::function<void()> accion) { Escuchar(NoButton, std::move(accion)); }

}  // namespace puntos
