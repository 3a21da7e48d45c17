#pragma once
// Storage: where the game server keeps rooms, boards and games. Every operation is
// one transaction; ActualizarJuego runs the caller's read-check-write decision inside
// it, so two concurrent requests on one board never both see the same old game.
// A write returns only once it is durable (for SqliteStorage: on disk). Failures of
// the store itself throw std::runtime_error.

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "server/Modelo.h"

namespace puntos::server {

class Storage {
 public:
  virtual ~Storage() = default;

  // Inserts the rooms and boards that are missing and updates the rule fields of the
  // rooms that exist. Boards already present are left as they are.
  virtual void Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) = 0;
  // Every room, by id.
  virtual std::vector<Sala> Salas() = 0;
  // One room.
  virtual std::optional<Sala> SalaPorId(std::int64_t id) = 0;
  // The boards of a room by id, each with its latest game.
  virtual std::vector<TableroEstado> TablerosDeSala(std::int64_t salaId) = 0;
  // One board with its latest game.
  virtual std::optional<TableroEstado> Tablero(std::int64_t id) = 0;

  struct CreacionTablero {
    std::optional<std::int64_t> id;  // empty when the room already held `maximo` boards
    int usados = 0;                  // boards in the room afterwards
  };
  // Adds a board (its id is chosen by the store) unless the room holds `maximo` boards.
  virtual CreacionTablero CrearTablero(const TableroOnline& nuevo, int maximo) = 0;

  using Decision = std::variant<Rechazo, Juego>;
  using Decidir = std::function<Decision(const TableroEstado&)>;
  // Reads the board, its latest game and its room's time rule, asks `decidir`, and stores the game it
  // returns (a new game when its id is 0, else an update). Answers the decision with
  // the stored game's id filled in; Rechazo{404} for an unknown board.
  virtual Decision ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) = 0;

  struct ConteoJuegos {
    int tableros = 0;  // boards in the room
    int activos = 0;   // boards of the room with a running game
  };
  virtual ConteoJuegos ContarJuegos(std::int64_t salaId) = 0;
};

}  // namespace puntos::server
