/*
 * Writes one label from tipoTexto: unless noTraducir is set, it looks up the translation, changes
 * its case by the current language's rules and then appends the colon. Start and the message
 * handlers share that path, while actualizarTextoEditor bypasses translation and shows the raw id
 * in braces.
 */
#include "Tavix/idioma/textoIdiomaV3.h"

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/CambioMayusculas.h"
#include "Tavix/idioma/idiomaV2.h"

namespace puntos {

textoIdiomaV3::textoIdiomaV3() {
  receive(mensajes::kActualizarTexto, &textoIdiomaV3::actualizarTexto);
  receive(mensajes::kSetTextoID, &textoIdiomaV3::setTextoID);
  receive(mensajes::kSetTextoLiteral, &textoIdiomaV3::setTextoLiteral);
}

textoIdiomaV3::textoIdiomaV3(std::string id, modoMuestraTexto modo) : textoIdiomaV3() {
  tipoTexto = std::move(id);
  modoTexto = modo;
}

void textoIdiomaV3::BuscarEtiqueta() {
  texto = owner().GetComponent<Text>();
  buscado_ = true;
}

void textoIdiomaV3::actualizarTexto() {
  Text* label = texto.Get();
  if (!label) return;
  if (noTraducir) {
    label->text = tipoTexto;
    return;
  }
  std::string final = idiomaV2::textoTraducido(engine(), tipoTexto);
  const std::string& idioma = idiomaV2::idiomaActual(engine());
  switch (modoTexto) {
    case modoMuestraTexto::sinCambios: break;
    case modoMuestraTexto::todoMayusculas: final = Mayusculas(final, idioma); break;
    case modoMuestraTexto::primeraLetraMayuscula: final = TituloPalabras(final, idioma); break;
  }
  if (agregar2Puntos) final += ":";
  label->text = std::move(final);
}

void textoIdiomaV3::setTextoID(const std::string& idTexto) {
  // Before the label has been looked up only the id is kept; Start shows it later.
  tipoTexto = idTexto;
  actualizarTexto();
}

void textoIdiomaV3::setTextoLiteral(const std::string& mensaje) {
  if (!buscado_) BuscarEtiqueta();
  tipoTexto = mensaje;
  actualizarTexto();
}

void textoIdiomaV3::actualizarTextoEditor() {
  // Tests the reference rather than buscado_, so the preview works without Start and searches
  // again if no label was found. Id "menu" with agregar2Puntos gives "{menu:}".
  if (!texto) BuscarEtiqueta();
  if (Text* label = texto.Get()) label->text = "{" + tipoTexto + (agregar2Puntos ? ":" : "") + "}";
}

void textoIdiomaV3::Start() {
  BuscarEtiqueta();
  actualizarTexto();
}

}  // namespace puntos
