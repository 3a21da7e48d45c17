#pragma once
// NivelBloqueadoEstrellas: the progress record of one level, a plain value.
// Bloqueado is "si" while the level is locked and "no" once it can be played;
// Estrellas is the best star score reached on it (0 to 9: the difficulty base
// 0, 3 or 6 plus the stars). It is stored as one text, Bloqueado "," Estrellas
// ("si,0", "no,5"), under the key VersionJuego + "Nivel" + level id; a key
// never written reads as "si,0".
//
// Reading: the text is split at ","; the first field is Bloqueado, the second
// is read as a decimal int32 (0 when it is not one). A damaged text without
// "," reads the same way with 0 stars: the whole text is Bloqueado, so the
// level shows locked only when it reads "si". FromStringDatos answers whether
// the text had its second field, so the caller can log the damaged record.

#include <cstdint>
#include <string>
#include <string_view>

namespace puntos {

class PreferenceStore;

class NivelBloqueadoEstrellas {
 public:
  // What a key that was never written reads as.
  static constexpr std::string_view kSinRegistro = "si,0";

  std::string Bloqueado = "si";
  std::int32_t Estrellas = 0;

  // Bloqueado + "," + Estrellas in decimal.
  std::string ToStringDatos() const;
  // Reads the text form; false when it has no "," (read with 0 stars).
  bool FromStringDatos(std::string_view _Datos);

  // VersionJuego + "Nivel" + id.
  static std::string Clave(std::string_view versionJuego, std::string_view idNivel);
  // The stored text of a level, "si,0" when it was never written.
  static std::string LeerTexto(const PreferenceStore& store, std::string_view versionJuego, std::string_view idNivel);
  // The stored record of a level; a damaged text is read as FromStringDatos
  // reads it, and `danado`, when given, tells whether it was damaged.
  static NivelBloqueadoEstrellas Leer(const PreferenceStore& store, std::string_view versionJuego,
                                      std::string_view idNivel, bool* danado = nullptr);
  // Writes this record under the level's key; false when it was not stored.
  bool Guardar(PreferenceStore& store, std::string_view versionJuego, std::string_view idNivel) const;

  // The stars (0 to 3) of a star score: (E - 1) mod 3 + 1 for E >= 1, else 0.
  static std::int32_t EstrellasDePuntaje(std::int32_t puntaje);

  friend bool operator==(const NivelBloqueadoEstrellas&, const NivelBloqueadoEstrellas&) = default;
};

}  // namespace puntos
