/*
 * Fills the object's label with tipoTexto, raw or translated, and copies the same result to the
 * labels below when asked. The messages, Start and Update all end in actualizarTexto, which writes
 * only to labels that BuscarEtiquetas has already found.
 */
#include "Tavix/idioma/textoIdiomaV2.h"

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/CambioMayusculas.h"
#include "Tavix/idioma/idiomaV2.h"

namespace puntos {

textoIdiomaV2::textoIdiomaV2() {
  receive(mensajes::kActualizarTexto, &textoIdiomaV2::actualizarTexto);
  receive(mensajes::kSetTextoID, &textoIdiomaV2::setTextoID);
  receive(mensajes::kSetTextoLiteral, &textoIdiomaV2::setTextoLiteral);
}

textoIdiomaV2::textoIdiomaV2(std::string id, modoMuestraTexto modo) : textoIdiomaV2() {
  tipoTexto = std::move(id);
  modoTexto = modo;
}

void textoIdiomaV2::BuscarEtiquetas(bool tambienHijos) {
  texto = owner().GetComponent<Text>();
  if (tambienHijos) {
    // Start searches again even after setTextoLiteral did, so the list is emptied first or the
    // labels below would be held twice.
    textoInChildren.clear();
    for (Text* t : owner().GetComponentsInChildren<Text>(true)) textoInChildren.emplace_back(t);
  }
  buscado_ = true;
}

void textoIdiomaV2::actualizarTexto() {
  Text* label = texto.Get();
  // Without a label on its own object, the labels below are left untouched too.
  if (!label) return;
  std::string final;
  if (noTraducir) {
    final = tipoTexto;
  } else {
    final = idiomaV2::textoTraducido(engine(), tipoTexto);
    if (modoTexto == modoMuestraTexto::todoMayusculas) final = Mayusculas(final, idiomaV2::idiomaActual(engine()));
  }
  label->text = final;
  if (modificarTextoInChildren) {
    for (const Ref<Text>& hijo : textoInChildren) {
      if (Text* t = hijo.Get()) t->text = final;
    }
  }
}

void textoIdiomaV2::setTextoID(const std::string& idTexto) {
  tipoTexto = idTexto;
  actualizarTexto();
}

void textoIdiomaV2::setTextoLiteral(const std::string& mensaje) {
  if (!buscado_) BuscarEtiquetas(modificarTextoInChildren);
  tipoTexto = mensaje;
  actualizarTexto();
}

void textoIdiomaV2::Start() {
  BuscarEtiquetas(true);
  actualizarTexto();
}

void textoIdiomaV2::Update() {
  if (actualizarEnTiempoReal) actualizarTexto();
}

}  // namespace puntos
