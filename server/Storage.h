#pragma once
// Storage: where the game server keeps rooms, boards and games. Every operation is
// one transaction; ActualizarJuego runs the caller's read-check-write decision inside
// it, so two concurrent requests on one board never both see the same old game.
// A write returns only once it is durable (for SqliteStorage: on disk). Failures of
// the store itself throw std::runtime_error; NoDisponible when the store cannot be
// reached at all (no database server, no primary), so the request may be tried later.
//
// Recorded writes: the request-answering writes also take a Registro, the request's
// id and a fingerprint of it. The answer is made inside the write's transaction and
// kept with the id; a later write under the same id, while it is kept, changes nothing
// and gets the kept answer (or 422 when the fingerprint differs). A write whose commit
// outcome is unknown (the connection went at COMMIT) is run again under its id, which
// either finds it committed or makes it now: never applied twice.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "server/ColaEspera.h"
#include "server/Modelo.h"

namespace puntos::server {

// The store cannot be reached now.
struct NoDisponible : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An answer as kept with the write that made it.
struct Respuesta {
  int status = 200;
  std::string cuerpo;  // JSON
  bool operator==(const Respuesta&) const = default;
};

// What a write is recorded under.
struct Registro {
  std::string id;      // unique per request (the client's key scoped to user and endpoint, or the server's own)
  std::string huella;  // the request's fingerprint: a reused id with another fingerprint is refused
  std::chrono::seconds plazo{24 * 60 * 60};  // how long the answer is kept
};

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
  // The same, as the latest writes left it: for a player who has just written, where
  // Tablero may read a standby that has not applied the write yet.
  virtual std::optional<TableroEstado> TableroAlDia(std::int64_t id) { return Tablero(id); }

  // A number that changes whenever a write to the board commits, read before the
  // board itself: equal numbers mean nothing was written between the reads. Only a
  // store that sees every write (SqliteStorage: one process owns the file's writes)
  // answers; the others, whose writes may come from other instances, answer empty.
  virtual std::optional<std::uint64_t> Generacion(std::int64_t /*tableroId*/) { return std::nullopt; }

  struct CreacionTablero {
    std::optional<std::int64_t> id;  // empty when a cap was reached
    int usados = 0;                  // boards in the room afterwards
    bool delJugador = false;         // refused because the creator holds its cap of the room's boards
  };
  // Adds a board (its id is chosen by the store) unless the room holds `maximo` boards,
  // or its creator (idJugador) holds `maximoDelJugador` of them already (0: no cap).
  virtual CreacionTablero CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador) = 0;

  using Decision = std::variant<Rechazo, Juego>;
  using Decidir = std::function<Decision(const TableroEstado&)>;
  // Reads the board, its latest game and its room's time rule, asks `decidir`, and stores the game it
  // returns (a new game when its id is 0, else an update). Answers the decision with
  // the stored game's id filled in; Rechazo{404} for an unknown board.
  virtual Decision ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) = 0;

  // Frees the boards players created that have had no game since `antesDe` (UTC, as
  // ultimaActividad is written): created before it, and no game with a move at or after
  // it. Their games go with them. Boards seeded from the rooms file stay. Answers how
  // many were freed.
  virtual int LiberarTableros(const std::string& antesDe) = 0;

  struct ConteoJuegos {
    int tableros = 0;  // boards in the room
    int activos = 0;   // boards of the room with a running game
  };
  virtual ConteoJuegos ContarJuegos(std::int64_t salaId) = 0;

  // ActualizarJuego recorded under `registro`. `responder` makes the answer from the
  // decision (its game id filled in) and, when `contarSala`, the room's game counts
  // after the write; an empty answer keeps nothing (a step before the answering write),
  // and is what comes back then. A kept answer comes back as it was kept.
  using ResponderJuego = std::function<std::optional<Respuesta>(const Decision&, const ConteoJuegos&)>;
  virtual std::optional<Respuesta> ActualizarJuego(std::int64_t tableroId, const Decidir& decidir,
                                                   const Registro& registro, bool contarSala,
                                                   const ResponderJuego& responder) = 0;
  // CrearTablero recorded under `registro`, its answer made by `responder`.
  using ResponderTablero = std::function<Respuesta(const CreacionTablero&)>;
  virtual Respuesta CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador, const Registro& registro,
                                 const ResponderTablero& responder) = 0;

  // Runs ColaEspera::Resolver on the waiting entries in one transaction: two requests
  // never pair with the same waiting player, and a pairing's board, game and entries are
  // written together.
  virtual Emparejamiento Esperar(const PeticionEspera& peticion) = 0;

  // The answer to a reused id whose fingerprint differs.
  static Respuesta OtraHuella() { return {422, R"({"error":"this Idempotency-Key was used for another request"})"}; }
};

}  // namespace puntos::server
