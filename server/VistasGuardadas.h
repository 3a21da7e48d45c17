#pragma once
// VistasGuardadas: the VerJuego answers last made, one per board, each kept with the
// board's generation in the store (Storage::Generacion) and the second it was made
// for. An answer is given again only for the same board, generation and second: a
// write to the board changes its generation, and the time left to move changes with
// the second. Safe from any thread.

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace puntos::server {

class VistasGuardadas {
 public:
  // The answer kept for the board at that generation and second, if any.
  std::optional<std::string> Buscar(std::int64_t tablero, std::uint64_t generacion, std::string_view ahora) const;
  // Keeps `cuerpo` as the board's answer at that generation and second.
  void Guardar(std::int64_t tablero, std::uint64_t generacion, std::string_view ahora, std::string cuerpo);

 private:
  // Boards kept in one part at most; beyond, the part starts again empty (boards
  // freed and made anew would otherwise pile up).
  static constexpr std::size_t kMaxPorParte = 4096;
  struct Vista {
    std::uint64_t generacion = 0;
    std::string ahora;
    std::string cuerpo;
  };
  struct Parte {
    mutable std::mutex mutex;
    std::unordered_map<std::int64_t, Vista> vistas;
  };
  Parte& ParteDe(std::int64_t tablero) const { return partes_[static_cast<std::uint64_t>(tablero) % partes_.size()]; }
  mutable std::array<Parte, 16> partes_;
};

}  // namespace puntos::server
