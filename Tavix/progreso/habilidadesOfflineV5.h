#pragma once
// habilidadesOfflineV5: which skills the player has unlocked, at which level,
// and which are equipped, kept in a HabilidadesDatos (its record and reading
// rules are described there) and written through to the preference store
// under "habilidadesOfflineV5" + idVersionJuego.
//
// Contract:
//  - Fields in order: idVersionJuego, cargarOnStart, then the value's two
//    maps. An empty idVersionJuego logs "se recomienda usar un identificador
//    de habilidades para el juego" on every load and save, and the skills
//    work in memory only.
//  - desbloquearHabilidad and mejorarHabilidad save before they return when
//    they change something. An id holding "-", "|" or ";" is refused with
//    one log line: nothing changes, nothing is saved, mejorarHabilidad
//    answers false.
//  - cargar reads the stored record (the current record when the key is
//    missing) and replaces the state with it; pieces it could not read are
//    skipped and reported in one log line, the rest loads. Loading writes
//    nothing. With cargarOnStart, loading when the component starts, and
//    every load after it, is followed by "actualizarHabilidades" and
//    "actualizarEfectos" to the own object (no receiver needed: they are
//    hooks for the game's own components).
//  - Equipping, unequipping and replacing have no behaviour; the equipped
//    map is filled only by loading.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tavix/progreso/HabilidadesDatos.h"
#include "platform/engine/Component.h"

namespace puntos {

class habilidadesOfflineV5 final : public ComponentOf<habilidadesOfflineV5> {
 public:
  static constexpr std::string_view kPrefijoClave = "habilidadesOfflineV5";

  habilidadesOfflineV5() = default;
  explicit habilidadesOfflineV5(std::string _idVersionJuego, bool _cargarOnStart = false)
      : idVersionJuego(std::move(_idVersionJuego)), cargarOnStart(_cargarOnStart) {}

  std::string idVersionJuego;
  bool cargarOnStart = false;

  void Start() override;

  // Unlocks at level 1 and saves; an unlocked skill stays as it is.
  void desbloquearHabilidad(const std::string& _id);
  // Raises an unlocked skill's level and saves: true. A locked skill is
  // unlocked at level 1 instead (the increment is not applied) and saved:
  // false.
  bool mejorarHabilidad(const std::string& _id, std::int32_t _incrementoDeNivel);
  std::int32_t getNivelHabilidad(const std::string& _id) const { return datos_.nivel(_id); }
  std::int32_t getNivelHabilidadEquipada(const std::string& _id) const { return datos_.nivelEquipada(_id); }
  bool estaDesbloquearHabilidad(const std::string& _id) const { return datos_.desbloqueada(_id); }

  // No behaviour.
  void equiparHabilidad(const std::string&) {}
  void desequiparHabilidad(const std::string&) {}
  void remplazarHabilidad(const std::string&, const std::string&) {}

  // Writes the record; false when nothing was stored.
  bool guardar();
  void cargar();
  std::string toStringDatos() const { return datos_.toStringDatos(); }
  // Replaces the state in memory; writes nothing.
  HabilidadesDatos::Lectura fromStringDatos(std::string_view _datos) { return datos_.fromStringDatos(_datos); }

  std::string clave() const { return std::string(kPrefijoClave) + idVersionJuego; }
  const HabilidadesDatos& datos() const { return datos_; }

 private:
  bool Valido(std::string_view operacion, const std::string& id);

  HabilidadesDatos datos_;
};

}  // namespace puntos
