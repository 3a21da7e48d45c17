#pragma once
// SqliteStorage: the Storage in one SQLite file, the server's embedded default.
//
// Durability: the file runs in WAL mode with synchronous=FULL, so a commit returns only
// after the log is flushed to disk; a write's answer therefore waits for its data to be
// on disk (NORMAL would only flush at checkpoints and could lose acknowledged moves on
// a power cut). To keep that affordable every write goes to one writer thread that
// applies the queued writes together in one transaction, each in its own savepoint,
// commits once (one flush for the whole group) and only then answers them all.
// Reads use a pool of separate connections: WAL lets them run beside the writer, and
// each read is a single statement, so it sees one consistent snapshot.
// The log is copied back into the database file (checkpointed) by a thread of its own
// after the writer's commits, so most of the cost of a move's pages is paid beside the
// writes instead of between them; the writer's own checkpoints copy the rest.
// All SQL is prepared with bound parameters.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/Storage.h"

namespace puntos::server {

class SqliteStorage final : public Storage {
 public:
  // Opens or creates the file and its tables. Throws std::runtime_error on failure.
  explicit SqliteStorage(const std::string& path);
  // Finishes the queued writes and closes the file.
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  void Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) override;
  std::vector<Sala> Salas() override;
  std::optional<Sala> SalaPorId(std::int64_t id) override;
  std::vector<TableroEstado> TablerosDeSala(std::int64_t salaId) override;
  std::optional<TableroEstado> Tablero(std::int64_t id) override;
  CreacionTablero CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador) override;
  Decision ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) override;
  int LiberarTableros(const std::string& antesDe) override;
  ConteoJuegos ContarJuegos(std::int64_t salaId) override;
  std::optional<Respuesta> ActualizarJuego(std::int64_t tableroId, const Decidir& decidir, const Registro& registro,
                                           bool contarSala, const ResponderJuego& responder) override;
  Respuesta CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador, const Registro& registro,
                         const ResponderTablero& responder) override;
  Emparejamiento Esperar(const PeticionEspera& peticion) override;
  // Counted by this store's writer after each commit: the file's writes must all go
  // through this store (one server process on the file).
  std::optional<std::uint64_t> Generacion(std::int64_t tableroId) override;

  class Conexion;

 private:
  struct Trabajo {
    std::function<void(Conexion&)> ejecutar;
    std::promise<void> hecho;
    bool nombraTableros = false;  // the job adds the boards it writes to tocados_
  };

  // Runs `job` on the writer inside the next group transaction; returns after commit.
  // A job that does not name the boards it writes (nombraTableros) may have written
  // any: every board's generation changes with its commit.
  void Escribir(std::function<void(Conexion&)> job, bool nombraTableros = false);
  void BucleEscritor();
  void BucleCopia();
  static Decision ActualizarEn(Conexion& c, std::int64_t tableroId, const Decidir& decidir);
  static CreacionTablero CrearEn(Conexion& c, const TableroOnline& nuevo, int maximo, int maximoDelJugador);
  static ConteoJuegos ContarEn(Conexion& c, std::int64_t salaId);

  // A read connection from the pool, given back when the handle goes.
  struct Prestamo;
  Prestamo Leer();

  std::string path_;
  std::unique_ptr<Conexion> escritor_;
  std::mutex colaMutex_;
  std::condition_variable colaCv_;
  std::deque<Trabajo> cola_;
  bool parar_ = false;
  std::thread hilo_;
  long registradas_ = 0;
  // The boards the running group wrote (writer thread only); `todos` for a write
  // that may touch any board.
  std::vector<std::int64_t> tocados_;
  bool todosTocados_ = false;
  std::mutex generacionesMutex_;
  std::unordered_map<std::int64_t, std::uint64_t> generaciones_;
  std::uint64_t epoca_ = 0;  // rises when a write may have touched any board  // recorded writes, on the writer thread;
                             // every 256th clears expired answers

  std::unique_ptr<Conexion> copiador_;  // the checkpoints' connection
  std::mutex copiaMutex_;
  std::condition_variable copiaCv_;
  bool copiar_ = false;  // a commit since the last checkpoint
  bool pararCopia_ = false;
  std::thread hiloCopia_;

  std::mutex poolMutex_;
  std::vector<std::unique_ptr<Conexion>> libres_;
};

}  // namespace puntos::server
