/*
 * Turns one item's texts from the store data into a clickable store entry. configurarBoton does
 * nearly all the work: it shows name, price and information as given, but parses level, thresholds
 * and flags, with a fallback for a level or flag that does not read. The id it stores is what
 * comprarMejorar sends, so a click reports the item configured last. Start only connects the click
 * and sets how the bar fills; the amount comes from configurarBoton.
 */
#include "Tavix/tienda/botonComprarYMejorarItemV1.h"

#include "Tavix/Mensajes.h"
#include "Tavix/tienda/LecturaDatosTienda.h"
#include "platform/engine/Logger.h"

namespace puntos {

namespace {

void Poner(const Ref<Text>& label, const std::string& texto) {
  if (Text* t = label.Get()) t->text = texto;
}

}  // namespace

void botonComprarYMejorarItemV1::Start() {
  if (Button* b = v_botonComprarYMejorar.Get()) b->onClick.AddListener([this] { comprarMejorar(); });
  if (Image* barra = v_imagenBarraProgresoMejora.Get()) barra->fillMethod = FillMethod::Horizontal;
}

// Bad pieces are dropped, not replaced: "5;x;20" gives {5, 20} and one warning. The warning names
// v_id, so configurarBoton stores the id before calling this.
std::vector<int> botonComprarYMejorarItemV1::calcularUpgrades(const std::string& _datosUpgrade) {
  int descartados = 0;
  std::vector<int> umbrales = tienda::LeerUmbrales(_datosUpgrade, &descartados);
  if (descartados > 0)
    log().Warning("botonComprarYMejorarItemV1: umbrales no enteros en " + v_id + " (" + _datosUpgrade + ")");
  return umbrales;
}

void botonComprarYMejorarItemV1::configurarBoton(const std::string& _id, const std::string& _nombre,
                                                 const std::optional<std::string>& _icono, const std::string& _costo1,
                                                 const std::string& _nivel, const std::string& _requerimientoOInfo,
                                                 const std::string& _frecuenciaUpgrade, const std::string& _bloqueado,
                                                 const std::string& _disponibleParaComprar) {
  log().Info("boton " + _id + " " + _disponibleParaComprar);
  v_id = _id;
  if (Image* i = v_icono.Get()) i->sprite = _icono.value_or(std::string());
  Poner(v_textNombre, _nombre);
  Poner(v_textCostoMejora, _costo1);
  const auto nivel = tienda::LeerEntero(_nivel);
  if (!nivel) log().Warning("botonComprarYMejorarItemV1: nivel no numerico en " + _id + " (" + _nivel + ")");
  v_nivelMejoraActual = nivel.value_or(0);
  // The label shows the parsed level, not the text received: "x" appears as "Nivel 0.".
  Poner(v_textNivelMejoraActual, "Nivel " + std::to_string(v_nivelMejoraActual) + ".");
  Poner(v_textRequerimientosOInfoMejora, _requerimientoOInfo);
  v_frecuenciaUpgrade = calcularUpgrades(_frecuenciaUpgrade);

  const auto bloqueado = tienda::LeerBool(_bloqueado);
  const auto disponible = tienda::LeerBool(_disponibleParaComprar);
  if (!bloqueado || !disponible)
    log().Warning("botonComprarYMejorarItemV1: marcas no legibles en " + _id + " (" + _bloqueado + ", " +
                  _disponibleParaComprar + ")");
  bloqueado_ = bloqueado.value_or(false);
  // Availability alone decides whether the button takes clicks; the locked flag has no part in it.
  if (Button* b = v_botonComprarYMejorar.Get()) b->interactable = disponible.value_or(false);
  // Needs the level and thresholds stored above. Level 7 with 5;10;20 lies between 5 and 10, so
  // the fill is (7 - 5) / (10 - 5) = 0.4.
  if (Image* barra = v_imagenBarraProgresoMejora.Get())
    barra->SetFillAmount(tienda::RellenoMejora(v_nivelMejoraActual, v_frecuenciaUpgrade));
}

void botonComprarYMejorarItemV1::comprarMejorar() { owner().SendMessageUpwards(mensajes::kBotonComprarMejorar, v_id); }

}  // namespace puntos
