/*
 * Chooses the language code, first from the stored preference and then from the device, and loads
 * the matching texts from the XML resource into state shared by the whole engine. Awake runs the
 * two steps in that order, and lookups by id go to that shared state rather than to the component.
 */
#include "Tavix/idioma/idiomaV2.h"

#include <algorithm>

#include "Tavix/idioma/IdiomaDispositivo.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {

IdiomaEstado& idiomaV2::Estado(Engine& engine) { return engine.Service<IdiomaEstado>(); }

std::string idiomaV2::textoTraducido(Engine& engine, std::string_view textoId) {
  return Estado(engine).textoTraducido(textoId);
}

void idiomaV2::detectarIdioma() {
  IdiomaEstado& estado = Estado(engine());
  const std::string guardado = engine().preferences().GetString(kClave);
  if (!guardado.empty()) {
    estado.setIdiomaActual(guardado);
    return;
  }
  const std::string codigoDispositivo = CodigoDeLengua(LenguaDelDispositivo());
  if (codigoDispositivo.empty()) return;
  // Without a match the shared code stays as it was. Nothing is stored, so the next Awake asks the
  // device again.
  for (const std::string& codigo : TraduccionDisponible) {
    if (codigo == codigoDispositivo) estado.setIdiomaActual(codigo);
  }
}

void idiomaV2::cargaManual() {
  IdiomaEstado::Carga carga;
  xmlDoc = IdiomaEstado::Parsear(GameAsset, carga);
  if (!carga.bienFormado) log().Error("idiomaV2: the translation resource is not well-formed XML: " + carga.error);
  Estado(engine()).usarDocumento(xmlDoc);
}

void idiomaV2::onClickCambiarIdioma() {
  IdiomaEstado& estado = Estado(engine());
  const std::string nuevo = estado.idiomaActual() == "ES" ? "EN" : "ES";
  estado.setIdiomaActual(nuevo);
  engine().preferences().SetString(kClave, nuevo);
}

void idiomaV2::onClickCambiarIdioma(const std::string& idiomaISO) {
  if (std::find(TraduccionDisponible.begin(), TraduccionDisponible.end(), idiomaISO) == TraduccionDisponible.end())
    return;
  // The code is set before cargaManual because the load takes the entries of the current code; the
  // reverse order would bring in the previous language.
  Estado(engine()).setIdiomaActual(idiomaISO);
  engine().preferences().SetString(kClave, idiomaISO);
  cargaManual();
}

void idiomaV2::Awake() {
  detectarIdioma();
  cargaManual();
}

}  // namespace puntos
