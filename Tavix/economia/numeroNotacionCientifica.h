#pragma once
// numeroNotacionCientifica: shows an idle number in three labels: the base
// as a whole number with thousands separated ("12,346"; 0 shows nothing), the
// suffix of its exponent (K, M, B, T, q, Q; "x10" from 7 on) and, from 7 on,
// the exponent itself (the count of thousand-groups: 7 for 1000^7).
//
// Until it is given a number the base label is empty and the two others show
// "xxx". The thousands separator is authored (separadorMiles).

#include <string>

#include "Tavix/economia/unidadesIDLE.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class numeroNotacionCientifica final : public ComponentOf<numeroNotacionCientifica> {
 public:
  numeroNotacionCientifica();

  Ref<Text> v_base;
  Ref<Text> v_notacion;
  Ref<Text> v_exponente;
  unidadesIDLE v_unidad;
  std::string separadorMiles = ",";

  void setUnidad(const unidadesIDLE& _unidad);
  void setUnidadString(const std::string& _u) { setUnidad(unidadesIDLE::fromStringText(_u)); }

  // The base rounded to a whole number, thousands separated; "" for 0.
  static std::string FormatoMiles(double base, const std::string& separador);
  // The suffix of an exponent: "" up to 0, K M B T q Q for 1 to 6, "x10" on.
  static std::string Sufijo(std::int32_t exponente);

  void Awake() override;
};

}  // namespace puntos
