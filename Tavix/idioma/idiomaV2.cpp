/*
 * Ties the engine's shared language state to the stored preference, the device language and the
 * log. Awake picks the code and then loads, in that order, because loading indexes only the blocks
 * of the current code and the default one. Of the two click handlers, the one without an argument
 * leaves reloading to a later cargaManual, while the other reloads itself.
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
  // A stored choice outranks the device language and is taken without consulting
  // TraduccionDisponible.
  if (!guardado.empty()) {
    estado.setIdiomaActual(guardado);
    return;
  }
  const std::string codigoDispositivo = CodigoDeLengua(LenguaDelDispositivo());
  if (codigoDispositivo.empty()) return;
  for (const std::string& codigo : TraduccionDisponible) {
    if (codigo == codigoDispositivo) estado.setIdiomaActual(codigo);
  }
}

void idiomaV2::cargaManual() {
  IdiomaEstado::Carga carga;
  xmlDoc = IdiomaEstado::Parsear(GameAsset, carga);
  if (!carga.bienFormado) log().Error("idiomaV2: " + NombreRecurso + " is not well-formed XML: " + carga.error);
  IdiomaEstado& estado = Estado(engine());
  // Passed on even when null, which empties the shared tables, so labels show the missing-text
  // form and not entries of an earlier load.
  estado.usarDocumento(xmlDoc);
  if (!xmlDoc) return;
  const IdiomaEstado::Huecos& huecos = estado.huecos();
  const std::string codigo = estado.idiomaActual();
  const std::string defecto(IdiomaEstado::kIdiomaPorDefecto);
  if (huecos.sinPorDefecto) log().Error("idiomaV2: " + NombreRecurso + " has no " + defecto + " block");
  // For the default language, a missing block was reported just above and there is no other
  // language to compare with.
  if (codigo == defecto) return;
  if (huecos.sinIdioma) {
    log().Warning("idiomaV2: " + NombreRecurso + " has no " + codigo + " block; its texts are shown in " + defecto);
  } else if (!huecos.sinTraducir.empty()) {
    // Names one id as a sample to keep the log to one line: missing A, B and C gives "lacks 3
    // texts (A, ...)".
    const std::size_t n = huecos.sinTraducir.size();
    log().Warning("idiomaV2: " + NombreRecurso + ": the " + codigo + " block lacks " + std::to_string(n) +
                  (n == 1 ? " text (" : " texts (") + huecos.sinTraducir.front() + (n > 1 ? ", ..." : "") +
                  "), shown in " + defecto);
  }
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
  // The code must change before cargaManual, or the old language's block would be indexed again.
  Estado(engine()).setIdiomaActual(idiomaISO);
  engine().preferences().SetString(kClave, idiomaISO);
  cargaManual();
}

void idiomaV2::Awake() {
  detectarIdioma();
  cargaManual();
}

}  // namespace puntos
