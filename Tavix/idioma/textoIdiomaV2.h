#pragma once
// textoIdiomaV2: puts the translated text of its id into the text label on
// its object, optionally upper-cased, and optionally into every label below.
//
// The labels are looked up when the component starts (or by setTextoLiteral
// before that). It refreshes when it starts and, with actualizarEnTiempoReal,
// every frame; panels refresh it each time they are shown (message
// "actualizarTexto"). Without a label it does nothing. Upper case follows the
// rules of the current language. primeraLetraMayuscula leaves the text as it
// is in this class (textoIdiomaV3 title-cases).

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class textoIdiomaV2 final : public ComponentOf<textoIdiomaV2> {
 public:
  enum class modoMuestraTexto { sinCambios = 0, todoMayusculas = 1, primeraLetraMayuscula = 2 };

  textoIdiomaV2();
  explicit textoIdiomaV2(std::string id, modoMuestraTexto modo = modoMuestraTexto::sinCambios);

  Ref<Text> texto;
  std::vector<Ref<Text>> textoInChildren;
  std::string tipoTexto;  // text id, or the text itself with noTraducir
  bool actualizarEnTiempoReal = false;
  bool noTraducir = false;
  bool modificarTextoInChildren = false;
  modoMuestraTexto modoTexto = modoMuestraTexto::sinCambios;

  // Refreshes the label (and the labels below, with modificarTextoInChildren).
  void actualizarTexto();
  // Shows the text of another id.
  void setTextoID(const std::string& idTexto);
  // Shows `mensaje` (still translated unless noTraducir), looking the labels
  // up first if the component has not started yet.
  void setTextoLiteral(const std::string& mensaje);

  void Start() override;
  void Update() override;

 private:
  void BuscarEtiquetas(bool tambienHijos);
  bool buscado_ = false;
};

}  // namespace puntos
