#pragma once
// PostgresStorage: the Storage in a PostgreSQL database (libpq), for several stateless
// server instances over one shared database. Requests take plain row
// locks only; the schema changes at start run under an advisory lock.
//
// Consistency across instances: a write is one transaction that first locks the row it
// decides about (the board for a move or a new game, the room for a new board) with
// SELECT ... FOR UPDATE, then reads, asks the caller's decision and writes. Two
// instances racing on one board therefore queue on that row and the second one decides
// on what the first one committed. A transaction that fails with a serialization failure
// or a deadlock (what serializable engines answer instead of waiting) is run again from
// the start, a bounded number of times. A write is answered only after COMMIT returned,
// which with synchronous_commit on means the commit record is on disk.
//
// Connections: a pool of at most `pool` connections, each with every statement prepared
// once. A connection that broke (the server restarted, the network went) is reset the
// next time it is lent; a read or a transaction that finds it broken before it did
// anything runs again on the reset connection, while one that broke midway fails with
// std::runtime_error (a transaction cut off at COMMIT may or may not have committed).
// The schema is created or migrated at start, in one transaction under that lock, so
// instances started together on an empty database all come up; its version is kept in
// `esquema_version`, and a database written by a newer server is refused. Bound
// parameters only.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Storage.h"

namespace puntos::server {

class PostgresStorage final : public Storage {
 public:
  // The schema version this server writes.
  static constexpr int kEsquemaVersion = 5;

  // uri: any libpq connection string or URI ("postgresql://user@host:port/db"); for a
  // cluster, every node with target_session_attrs=read-write, so that a reset connection
  // finds the new primary. lectura: an optional URI for the reads (the rooms, the boards,
  // VerJuego), e.g. the nodes with target_session_attrs=prefer-standby, with a pool of
  // its own; TableroAlDia and the writes always use `uri`.
  // Connects once, creates or migrates the schema. Throws std::runtime_error.
  PostgresStorage(const std::string& uri, std::size_t pool, const std::string& lectura = "");
  ~PostgresStorage() override;
  PostgresStorage(const PostgresStorage&) = delete;
  PostgresStorage& operator=(const PostgresStorage&) = delete;

  // Whether the database setting names a PostgreSQL database rather than a file.
  static bool EsUri(const std::string& setting);

  void Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) override;
  std::vector<Sala> Salas() override;
  std::optional<Sala> SalaPorId(std::int64_t id) override;
  std::vector<TableroEstado> TablerosDeSala(std::int64_t salaId) override;
  std::optional<TableroEstado> Tablero(std::int64_t id) override;
  std::optional<TableroEstado> TableroAlDia(std::int64_t id) override;
  CreacionTablero CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador) override;
  Decision ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) override;
  int LiberarTableros(const std::string& antesDe) override;
  ConteoJuegos ContarJuegos(std::int64_t salaId) override;
  std::optional<Respuesta> ActualizarJuego(std::int64_t tableroId, const Decidir& decidir, const Registro& registro,
                                           bool contarSala, const ResponderJuego& responder) override;
  Respuesta CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador, const Registro& registro,
                         const ResponderTablero& responder) override;
  Emparejamiento Esperar(const PeticionEspera& peticion) override;

  // How long a recorded write whose connection broke off waits for a primary to settle it.
  static constexpr std::chrono::seconds kEsperaDesenlace{15};

  // Transactions run again after a serialization failure or deadlock, since start.
  long Reintentos() const;

  class Conexion;
  class Resultado;

 private:
  // A pool of connections to one URI.
  struct Pool {
    std::string uri;
    std::size_t tamanio = 1;
    std::mutex mutex;
    std::condition_variable libre;
    std::vector<std::unique_ptr<Conexion>> libres;
    std::size_t abiertas = 0;
  };
  class Prestamo;
  Prestamo Leer(Pool& pool);
  Prestamo Leer();  // of the write pool
  // One read statement on a pooled connection (of the read pool, when `lectura`).
  Resultado Consultar(const char* nombre, const std::vector<std::string>& params, bool lectura = false);
  // Runs `body` in one transaction on a pooled connection, again on a retryable failure.
  // A recorded one (its body looks its request id up first) is also run again after its
  // connection broke off, on the next primary, until kEsperaDesenlace has passed.
  void Transaccion(const std::function<void(Conexion&)>& body, bool registrada = false);
  void Migrar();
  Decision ActualizarEn(Conexion& c, std::int64_t tableroId, const Decidir& decidir, std::int64_t* salaId);
  static CreacionTablero CrearEn(Conexion& c, const TableroOnline& nuevo, int maximo, int maximoDelJugador);
  static std::optional<Respuesta> Guardada(Conexion& c, const Registro& r);
  static void Guardar(Conexion& c, const Registro& r, const Respuesta& respuesta);
  // Every 256th recorded write clears expired answers.
  void Limpiar();

  std::string uri_;
  Pool escritura_;
  std::unique_ptr<Pool> lectura_;  // null: reads use escritura_
  mutable std::mutex mutex_;       // reintentos_
  long reintentos_ = 0;
  std::atomic<long> registradas_{0};
};

}  // namespace puntos::server
