#pragma once
// botonConRollin: a button whose label shows the value of a rotary selector
// in list mode, and which opens that selector on its panel `rollinObj`
// ("showMenu") and closes it ("hideMenu"): by a second click, by
// ocultarManual, or by itself tiempoOcultarAutomatico seconds after the last
// value change (checked every 0.5 s; 0 or less: never). Every click starts
// the selector again at its first position with the entries
// listaOpcionesRoller. The selector is the first one on the panel or its
// active descendants when the component starts; the button's clicks are
// bound then too.

#include <string>
#include <vector>

#include "Tavix/selector/SelectRotatorio.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace puntos {

class botonConRollin final : public ComponentOf<botonConRollin> {
 public:
  // Seconds between two checks of the automatic close.
  static constexpr double kPeriodoOcultar = 0.5;

  botonConRollin();

  Ref<Button> boton;
  Ref<Text> texto;
  Ref<SelectRotatorio> rollin;
  Ref<SceneObject> rollinObj;
  Ref<Text> etiquetaText;
  std::string textoEtiqueta;
  bool activo = false;
  float tiempoOcultarAutomatico = 0;
  double ultimaIteracion = 0;
  std::vector<std::string> listaOpcionesRoller;

  void onClickBotonRollin();
  std::string Value() const;
  void setValue(const std::string& valor);
  void reiniciar();
  void nuevoValorRotador();
  void ocultarAutomarico();
  void ocultarManual();
  void actualizarRollin();

  void Start() override;

 private:
  void AlPanel(const char* mensaje);
  const Button* escuchado_ = nullptr;
};

}  // namespace puntos
