#pragma once
// botonComprarYMejorarItemV1: one item of the tabbed store: icon, name,
// information, price, level and a bar of the progress towards the next
// upgrade threshold. A click sends "botonComprarMejorar" with the item id
// upwards, to the store. The button is clickable only while the item is
// available for purchase.
//
// Texts that do not read (a level that is not a number, a flag that is not
// True or False, a threshold that is not an integer) are logged: the level
// counts as 0, the item as not available, the threshold is left out.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class botonComprarYMejorarItemV1 final : public ComponentOf<botonComprarYMejorarItemV1> {
 public:
  Ref<Image> v_icono;
  Ref<Button> v_botonComprarYMejorar;
  Ref<Image> v_imagenBarraProgresoMejora;
  Ref<Text> v_textNombre;
  Ref<Text> v_textRequerimientosOInfoMejora;
  Ref<Text> v_textCostoMejora;
  Ref<Text> v_textNivelMejoraActual;
  std::string v_id;
  int v_nivelMejoraActual = 0;
  std::vector<int> v_frecuenciaUpgrade;

  const std::string& id() const { return v_id; }

  void configurarBoton(const std::string& _id, const std::string& _nombre, const std::optional<std::string>& _icono,
                       const std::string& _costo1, const std::string& _nivel, const std::string& _requerimientoOInfo,
                       const std::string& _frecuenciaUpgrade, const std::string& _bloqueado,
                       const std::string& _disponibleParaComprar);
  std::vector<int> calcularUpgrades(const std::string& _datosUpgrade);
  void comprarMejorar();

  void Start() override;

 private:
  bool bloqueado_ = false;  // read and kept; the button does not show it
};

}  // namespace puntos
