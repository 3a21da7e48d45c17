#pragma once
// CajasBotin: the loot boxes of the skin store, with no engine. A box is a
// credit bought with coins (or granted for a watched advert video) and
// opened for a skin the player does not own yet, drawn at random. The
// credits are kept under VersionJuego + "PuedeDesbloquearNuevoBox", so that
// bought boxes survive a restart; a purchase (coins and credit) and an
// opening (skin and credit) each land in one store transaction.
//
// The inventory is reached through Cartera, so the rules are tested without
// the kit's component; the game controller adapts inventarioOfflineV5.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace puntos {

class Logger;
class PreferenceStore;
class RandomSource;

class CajasBotin {
 public:
  // What the store needs of the player's inventory.
  class Cartera {
   public:
    virtual ~Cartera() = default;
    virtual std::int32_t Dinero() const = 0;
    virtual void AgregarDinero(std::int32_t monedas) = 0;
    // True once the skin was ever added (its count may be 0).
    virtual bool Conoce(const std::string& skin) const = 0;
    virtual void AgregarSkin(const std::string& skin) = 0;
  };

  CajasBotin(PreferenceStore& prefs, std::string versionJuego) : prefs_(prefs), version_(std::move(versionJuego)) {}

  std::string Clave() const { return version_ + "PuedeDesbloquearNuevoBox"; }
  // The stored credits (never below 0).
  std::int32_t LeerCreditos() const;
  void GuardarCreditos(std::int32_t creditos);

  // Buys one box for `costo` coins: false, and nothing changes, when the
  // price is negative (it would pay the player) or the coins do not reach it.
  bool Comprar(Cartera& cartera, std::int32_t costo, std::int32_t& creditos);
  // Opens one box: a skin of `skins` the player never had, drawn by `azar`,
  // added to the inventory for one credit. Nothing without a credit or
  // without such a skin.
  std::optional<std::string> Abrir(Cartera& cartera, const std::vector<std::string>& skins, RandomSource& azar,
                                   Logger& log, std::int32_t& creditos);

 private:
  PreferenceStore& prefs_;
  std::string version_;
};

}  // namespace puntos
