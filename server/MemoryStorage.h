#pragma once
// MemoryStorage: the Storage held in memory, one mutex around everything. For tests
// and the fuzz target; nothing survives the object.

#include <map>
#include <mutex>

#include "server/Storage.h"

namespace puntos::server {

class MemoryStorage final : public Storage {
 public:
  void Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) override;
  std::vector<Sala> Salas() override;
  std::optional<Sala> SalaPorId(std::int64_t id) override;
  std::vector<TableroEstado> TablerosDeSala(std::int64_t salaId) override;
  std::optional<TableroEstado> Tablero(std::int64_t id) override;
  CreacionTablero CrearTablero(const TableroOnline& nuevo, int maximo) override;
  Decision ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) override;
  ConteoJuegos ContarJuegos(std::int64_t salaId) override;

 private:
  TableroEstado EstadoDe(const TableroOnline& t) const;

  std::mutex mutex_;
  std::map<std::int64_t, Sala> salas_;
  std::map<std::int64_t, TableroOnline> tableros_;
  std::map<std::int64_t, Juego> juegos_;  // by game id
  std::int64_t siguienteJuego_ = 1;
};

}  // namespace puntos::server
