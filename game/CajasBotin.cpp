/*
 * Buys boxes and opens them against a credit counter the caller owns. Both operations check first,
 * then change the inventory, the counter and its stored value inside one transaction.
 */
#include "game/CajasBotin.h"

#include <algorithm>

#include "board/RandomSource.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Logger.h"

namespace puntos {

std::int32_t CajasBotin::LeerCreditos() const { return std::max(0, prefs_.GetInt(Clave(), 0)); }

void CajasBotin::GuardarCreditos(std::int32_t creditos) { prefs_.SetInt(Clave(), creditos); }

bool CajasBotin::Comprar(Cartera& cartera, std::int32_t costo, std::int32_t& creditos) {
  if (costo < 0 || cartera.Dinero() < costo) return false;
  PreferenceStore::Transaction transaccion(prefs_);
  cartera.AgregarDinero(-costo);
  // The caller's counter must hold the current credits on entry: the stored number is overwritten
  // with it, not raised.
  ++creditos;
  GuardarCreditos(creditos);
  transaccion.Commit();
  return true;
}

std::optional<std::string> CajasBotin::Abrir(Cartera& cartera, const std::vector<std::string>& skins,
                                             RandomSource& azar, Logger& log, std::int32_t& creditos) {
  if (creditos <= 0) return std::nullopt;
  std::vector<std::string> candidatos;
  for (const std::string& id : skins) {
    if (!cartera.Conoce(id)) candidatos.push_back(id);
  }
  log.Info("disonibles " + std::to_string(candidatos.size()));
  if (candidatos.empty()) return std::nullopt;
  // The draw counts on Range leaving out its upper end: three candidates give 0, 1 or 2, and at()
  // would throw on a 3.
  const std::int32_t k = azar.Range(0, static_cast<std::int32_t>(candidatos.size()));
  std::string id = candidatos.at(static_cast<std::size_t>(k));
  log.Info("nuevo " + id);
  PreferenceStore::Transaction transaccion(prefs_);
  cartera.AgregarSkin(id);
  --creditos;
  GuardarCreditos(creditos);
  transaccion.Commit();
  return id;
}

}  // namespace puntos
