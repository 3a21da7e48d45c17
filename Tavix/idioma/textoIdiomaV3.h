#pragma once
// textoIdiomaV3: puts the translated text of its id into the text label on
// its object, unchanged, upper-cased or title-cased (the default), with an
// optional ":" after it.
//
// The label is looked up when the component starts (or by setTextoLiteral
// before that). It refreshes when it starts and when its text is set, never
// by itself every frame. With noTraducir the label shows tipoTexto exactly,
// without case change or ":". Case follows the rules of the current language.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class textoIdiomaV3 final : public ComponentOf<textoIdiomaV3> {
 public:
  enum class modoMuestraTexto { sinCambios = 0, todoMayusculas = 1, primeraLetraMayuscula = 2 };

  textoIdiomaV3();
  explicit textoIdiomaV3(std::string id, modoMuestraTexto modo = modoMuestraTexto::primeraLetraMayuscula);

  Ref<Text> texto;
  std::string tipoTexto;  // text id, or the text itself with noTraducir
  bool noTraducir = false;
  bool agregar2Puntos = false;  // append ":"
  modoMuestraTexto modoTexto = modoMuestraTexto::primeraLetraMayuscula;

  // Refreshes the label.
  void actualizarTexto();
  // Shows the text of another id.
  void setTextoID(const std::string& idTexto);
  // Shows `mensaje` (still translated unless noTraducir), looking the label
  // up first if the component has not started yet.
  void setTextoLiteral(const std::string& mensaje);
  // Preview while the scene is authored: "{" + tipoTexto + ":"? + "}".
  void actualizarTextoEditor();

  void Start() override;

 private:
  void BuscarEtiqueta();
  bool buscado_ = false;
};

}  // namespace puntos
