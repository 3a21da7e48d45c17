/*
 * Keeps rooms, boards, games, stored answers and a waiting queue in one SQLite file in WAL mode.
 * Reads run on the caller's thread over a connection borrowed with Leer. Writes are jobs handed to
 * Escribir, which one writer thread runs in groups, one transaction per group and one savepoint
 * per job, and the caller sleeps until the commit. After a commit the writer raises the generation
 * numbers of the touched boards, then wakes a second thread that copies the log into the database.
 * Since checks and changes share the writer's transaction, no other job can slip between them.
 */
#include "server/SqliteStorage.h"

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "server/Utc.h"

namespace puntos::server {

namespace {

// The message must be read before another call on the same connection replaces it. Being noreturn,
// it lets Paso end on it without a return value.
[[noreturn]] void Fallo(sqlite3* db, const std::string& what) {
  throw std::runtime_error("sqlite: " + what + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}

}  // namespace

// One SQLite connection with its prepared statements, used by one thread at a time.
class SqliteStorage::Conexion {
 public:
  explicit Conexion(const std::string& path) {
    // NOMUTEX drops SQLite's own lock on the connection, so the one-thread-at-a-time rule has to
    // be kept by the callers: the pool lends a connection to one reader, and the writer and the
    // copier each have their own.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails. It holds the message, so the
      // text is copied first and the handle closed after; a null handle means that not even the
      // handle could be allocated.
      const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("sqlite: cannot open " + path + ": " + msg);
    }
    // A lock held by another connection is retried for up to 5000 ms before the call fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    // In WAL mode FULL syncs the log at each commit, so a write reported as done survives a power
    // cut. The cost is one sync per group of jobs, not per job.
    Exec("PRAGMA synchronous=FULL");
    // SQLite leaves foreign keys unchecked unless each connection asks for them, so this belongs
    // here and not in the schema.
    Exec("PRAGMA foreign_keys=ON");
  }
  ~Conexion() {
    // Statements are finalized before the close, because sqlite3_close refuses a connection that
    // still has some.
    for (auto& [sql, st] : cache_) sqlite3_finalize(st);
    sqlite3_close(db_);
  }
  // A copy would finalize the same statements and close the same handle twice.
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  void Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      // The text belongs to SQLite, so it is copied before sqlite3_free releases it.
      const std::string msg = err ? err : "?";
      sqlite3_free(err);
      throw std::runtime_error(std::string("sqlite: ") + sql + ": " + msg);
    }
  }

  // A statement with bound parameters, reset when it goes out of scope.
  class Sentencia {
   public:
    // The statement comes from the connection's cache, keyed by its SQL text. Two live Sentencia
    // objects with the same text on one connection would share one cursor and its bindings, so the
    // first must go out of scope before the second is made.
    Sentencia(Conexion& c, const char* sql) : c_(c), st_(c.Preparar(sql)) {}
    ~Sentencia() {
      // Reset ends the statement's hold on its read snapshot, without which an idle pooled
      // connection would keep the log from being fully copied. It does not forget the bound
      // values, hence the second call.
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
    }
    Sentencia& Bind(std::int64_t v) {
      // Parameters count from 1, so n_ is raised before use: the first Bind fills parameter 1.
      // Columns read with Int and Texto count from 0.
      Check(sqlite3_bind_int64(st_, ++n_, v));
      return *this;
    }
    Sentencia& Bind(const std::string& v) {
      // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may die before the statement
      // runs. The explicit length keeps embedded zero bytes.
      Check(sqlite3_bind_text(st_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
      return *this;
    }
    // True while a row is there.
    bool Paso() {
      const int rc = sqlite3_step(st_);
      if (rc == SQLITE_ROW) return true;
      if (rc == SQLITE_DONE) return false;
      Fallo(c_.db_, "step");
    }
    // Steps to the end and drops the rows, for statements run for their effect. An error throws
    // from Paso.
    void Hacer() {
      while (Paso()) {
      }
    }
    std::int64_t Int(int col) const { return sqlite3_column_int64(st_, col); }
    bool Nulo(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
    std::string Texto(int col) const {
      // The text is fetched before its length because the fetch may convert the value and change
      // its size. NULL comes back as an empty string, so callers that must tell them apart ask
      // Nulo first.
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
      return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, col))) : std::string();
    }

   private:
    void Check(int rc) {
      if (rc != SQLITE_OK) Fallo(c_.db_, "bind");
    }
    Conexion& c_;
    sqlite3_stmt* st_;
    int n_ = 0;
  };

  sqlite3* db() const { return db_; }

 private:
  sqlite3_stmt* Preparar(const char* sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    // PERSISTENT tells SQLite that the statement will be kept for long. A failed prepare throws
    // before the cache is touched, so the cache holds only statements that compiled.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) Fallo(db_, sql);
    cache_.emplace(sql, st);
    return st;
  }

  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*> cache_;
};

namespace {

using Sentencia = SqliteStorage::Conexion::Sentencia;

// Run at each start, hence IF NOT EXISTS throughout. Two partial unique indexes carry rules:
// un_juego_en_curso allows one game in state 'jugando' per board, and esperas_codigo allows a
// non-empty code once, while any number of entries may have an empty one. Columns added later are
// not here but in kColumnasJuego and the constructor.
constexpr const char* kEsquema = R"sql(
CREATE TABLE IF NOT EXISTS salas(
  id INTEGER PRIMARY KEY, nombre_codigo TEXT NOT NULL, regla_max_tablero INTEGER NOT NULL,
  regla_max_tiempo_jugada INTEGER NOT NULL, regla_min_puntos INTEGER NOT NULL,
  regla_min_tiempo_activo INTEGER NOT NULL, max_tableros INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tableros(
  id INTEGER PRIMARY KEY, sala_id INTEGER NOT NULL REFERENCES salas(id),
  x INTEGER NOT NULL, y INTEGER NOT NULL, id_jugador TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS tableros_sala ON tableros(sala_id);
CREATE TABLE IF NOT EXISTS juegos(
  id INTEGER PRIMARY KEY, tablero_id INTEGER NOT NULL REFERENCES tableros(id),
  estado TEXT NOT NULL, resultado TEXT NOT NULL, id_jugador1 TEXT NOT NULL, id_jugador2 TEXT NOT NULL,
  puntos1 INTEGER NOT NULL, puntos2 INTEGER NOT NULL, turno INTEGER NOT NULL,
  total_jugadas INTEGER NOT NULL, tablero TEXT NOT NULL, ultima_actividad TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS juegos_tablero ON juegos(tablero_id, id);
CREATE UNIQUE INDEX IF NOT EXISTS un_juego_en_curso ON juegos(tablero_id) WHERE estado = 'jugando';
CREATE TABLE IF NOT EXISTS solicitudes(
  id TEXT PRIMARY KEY, huella TEXT NOT NULL, status INTEGER NOT NULL, cuerpo TEXT NOT NULL,
  caduca INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS solicitudes_caduca ON solicitudes(caduca);
CREATE TABLE IF NOT EXISTS esperas(
  uid TEXT PRIMARY KEY, nombre TEXT NOT NULL, skin TEXT NOT NULL, tamanio INTEGER NOT NULL,
  codigo TEXT NOT NULL, creada INTEGER NOT NULL, visto INTEGER NOT NULL, tablero_id INTEGER NOT NULL,
  emparejada INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS esperas_cola ON esperas(tamanio, creada) WHERE codigo = '' AND tablero_id = 0;
CREATE UNIQUE INDEX IF NOT EXISTS esperas_codigo ON esperas(codigo) WHERE codigo <> '';
)sql";

// Wall-clock seconds, because the expiry times are stored in the file and must still mean the same
// after a restart, which a monotonic clock would not give.
std::int64_t AhoraUnix() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The answer kept under the registro's id, if any and still kept (422 for another fingerprint).
std::optional<Respuesta> Guardada(SqliteStorage::Conexion& c, const Registro& r) {
  // An answer stored at 1000 with a plazo of 60 seconds has caduca 1060: it is found at 1059 and
  // no longer at 1060, even if its row has not been deleted yet.
  Sentencia s(c, "SELECT huella, status, cuerpo FROM solicitudes WHERE id = ? AND caduca > ?");
  s.Bind(r.id).Bind(AhoraUnix());
  if (!s.Paso()) return std::nullopt;
  if (s.Texto(0) != r.huella) return Storage::OtraHuella();
  return Respuesta{static_cast<int>(s.Int(1)), s.Texto(2)};
}

void Guardar(SqliteStorage::Conexion& c, const Registro& r, const Respuesta& respuesta, bool limpiar) {
  const std::int64_t ahora = AhoraUnix();
  // Uses <= where Guardada uses >, so a row is either still served or free to delete. The callers
  // ask for this sweep on every 256th stored answer, which spreads its cost.
  if (limpiar) Sentencia(c, "DELETE FROM solicitudes WHERE caduca <= ?").Bind(ahora).Hacer();
  // REPLACE is needed because an expired row with the same id may still be in the table; a plain
  // INSERT would fail on it.
  Sentencia(c, "INSERT OR REPLACE INTO solicitudes(id, huella, status, cuerpo, caduca) VALUES(?,?,?,?,?)")
      .Bind(r.id)
      .Bind(r.huella)
      .Bind(respuesta.status)
      .Bind(respuesta.cuerpo)
      .Bind(ahora + r.plazo.count())
      .Hacer();
}

// A game's columns, in the order the INSERT and the UPDATE of juegos both name them.
Sentencia& ConColumnasDeJuego(Sentencia& s, const Juego& j) {
  // Binds 16 values from wherever the statement's counter stands. The INSERT binds the board id
  // before them, 17 in all; the UPDATE binds the game id and board id after them, 18 in all. A new
  // column must go into both statements, here, kSelectEstado and LeerEstado, in matching places.
  return s.Bind(j.estado)
      .Bind(j.resultado)
      .Bind(j.idJugador1)
      .Bind(j.idJugador2)
      .Bind(j.puntosJugador1)
      .Bind(j.puntosJugador2)
      .Bind(j.turno)
      .Bind(j.totalJugadas)
      .Bind(j.tablero)
      .Bind(j.ultimaActividad)
      .Bind(j.nombreJugador1)
      .Bind(j.nombreJugador2)
      .Bind(j.skinJugador1)
      .Bind(j.skinJugador2)
      .Bind(j.cajas)
      .Bind(j.revancha);
}

// Columns added to juegos after its first version, each with its definition: a store
// made before them gets them when it opens.
constexpr std::pair<const char*, const char*> kColumnasJuego[] = {
    {"nombre1", "TEXT NOT NULL DEFAULT ''"}, {"nombre2", "TEXT NOT NULL DEFAULT ''"},
    {"skin1", "TEXT NOT NULL DEFAULT ''"},   {"skin2", "TEXT NOT NULL DEFAULT ''"},
    {"cajas", "TEXT NOT NULL DEFAULT ''"},   {"revancha", "TEXT NOT NULL DEFAULT ''"},
};

// A board joined with its latest game: columns 0-4 the board, 5-21 the game or NULLs,
// 22 its room's time for a move.
constexpr const char* kSelectEstado =
    "SELECT t.id, t.sala_id, t.x, t.y, t.id_jugador, j.id, j.estado, j.resultado, j.id_jugador1, j.id_jugador2,"
    " j.puntos1, j.puntos2, j.turno, j.total_jugadas, j.tablero, j.ultima_actividad,"
    " j.nombre1, j.nombre2, j.skin1, j.skin2, j.cajas, j.revancha,"
    " (SELECT regla_max_tiempo_jugada FROM salas WHERE id = t.sala_id)"
    " FROM tableros t LEFT JOIN juegos j ON j.id = (SELECT MAX(id) FROM juegos WHERE tablero_id = t.id) ";

// Reads by position, so it depends on the column order of kSelectEstado. It copies all it reads,
// and the result outlives the statement.
TableroEstado LeerEstado(const Sentencia& s) {
  TableroEstado e;
  e.tablero = {s.Int(0), s.Int(1), static_cast<int>(s.Int(2)), static_cast<int>(s.Int(3)), s.Texto(4)};
  // A board whose room row is missing gets 0.
  e.plazoJugada = s.Nulo(22) ? 0 : static_cast<int>(s.Int(22));
  // The LEFT JOIN gives NULL in j.id when the board has no game yet; juego then stays empty. The
  // other game columns are NULL too and must not be read as a game.
  if (!s.Nulo(5)) {
    Juego j;
    j.id = s.Int(5);
    j.tablero_id = e.tablero.id;
    j.estado = s.Texto(6);
    j.resultado = s.Texto(7);
    j.idJugador1 = s.Texto(8);
    j.idJugador2 = s.Texto(9);
    j.puntosJugador1 = static_cast<int>(s.Int(10));
    j.puntosJugador2 = static_cast<int>(s.Int(11));
    j.turno = static_cast<int>(s.Int(12));
    j.totalJugadas = static_cast<int>(s.Int(13));
    j.tablero = s.Texto(14);
    j.ultimaActividad = s.Texto(15);
    j.nombreJugador1 = s.Texto(16);
    j.nombreJugador2 = s.Texto(17);
    j.skinJugador1 = s.Texto(18);
    j.skinJugador2 = s.Texto(19);
    j.cajas = s.Texto(20);
    j.revancha = s.Texto(21);
    e.juego = std::move(j);
  }
  return e;
}

// Takes the connection as a parameter so that readers and the writer share it. On the writer it
// also sees changes made earlier in the same transaction, which are not yet visible to readers.
std::optional<TableroEstado> EstadoDeTablero(SqliteStorage::Conexion& c, std::int64_t id) {
  static const std::string sql = std::string(kSelectEstado) + "WHERE t.id = ?";
  Sentencia s(c, sql.c_str());
  s.Bind(id);
  if (!s.Paso()) return std::nullopt;
  return LeerEstado(s);
}

// The fields are filled by position from kSelectSala; changing the order in one of them without
// the other would swap rules silently wherever the types agree.
Sala LeerSala(const Sentencia& s) {
  return {s.Int(0),
          s.Texto(1),
          static_cast<int>(s.Int(2)),
          static_cast<int>(s.Int(3)),
          static_cast<int>(s.Int(4)),
          static_cast<int>(s.Int(5)),
          static_cast<int>(s.Int(6))};
}

constexpr const char* kSelectSala =
    "SELECT id, nombre_codigo, regla_max_tablero, regla_max_tiempo_jugada, regla_min_puntos,"
    " regla_min_tiempo_activo, max_tableros FROM salas ";

}  // namespace

// A connection on loan from the pool, handed back by the destructor. Declare it before any
// Sentencia that uses it: locals die in reverse order, so the statement is reset before another
// thread can take the connection.
struct SqliteStorage::Prestamo {
  SqliteStorage* owner;
  std::unique_ptr<Conexion> c;
  Prestamo(SqliteStorage* d, std::unique_ptr<Conexion> conn) : owner(d), c(std::move(conn)) {}
  Prestamo(Prestamo&&) = default;
  ~Prestamo() {
    // A moved-from loan holds no connection and must not put a null one into the pool.
    if (!c) return;
    std::lock_guard lock(owner->poolMutex_);
    owner->libres_.push_back(std::move(c));
  }
  Conexion& operator*() { return *c; }
};

// The order matters: SQLite is configured before the first connection opens, WAL and the tables
// come before any other connection, and the threads start last.
SqliteStorage::SqliteStorage(const std::string& path) : path_(path) {
  // SQLite's allocation statistics take one process-wide mutex on every allocation,
  // which the parallel readers would queue on. It can only be switched off before
  // SQLite starts; when it has started already the call fails harmlessly.
  static const int memstatus = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  (void)memstatus;
  escritor_ = std::make_unique<Conexion>(path_);
  // The writer reads every board it changes: 64 MiB of page cache keeps the boards in
  // play in memory instead of reading them back from the log for every move.
  escritor_->Exec("PRAGMA cache_size=-65536");
  {
    Sentencia wal(*escritor_, "PRAGMA journal_mode=WAL");
    if (!wal.Paso() || wal.Texto(0) != "wal") throw std::runtime_error("sqlite: cannot switch " + path_ + " to WAL");
  }
  escritor_->Exec(kEsquema);
  {
    std::set<std::string> columnas;
    Sentencia info(*escritor_, "PRAGMA table_info(juegos)");
    while (info.Paso()) columnas.insert(info.Texto(1));
    // Adds just the columns that are absent, so a second start changes nothing. SQLite accepts a
    // NOT NULL column on an existing table only with a non-null default, which is why each
    // definition has one.
    for (const auto& [nombre, definicion] : kColumnasJuego) {
      if (!columnas.contains(nombre))
        escritor_->Exec((std::string("ALTER TABLE juegos ADD COLUMN ") + nombre + " " + definicion).c_str());
    }
  }
  {
    // When each board was created, for freeing the unused ones; boards older than the
    // column count from the day it was added.
    bool creado = false;
    Sentencia info(*escritor_, "PRAGMA table_info(tableros)");
    while (info.Paso()) creado = creado || info.Texto(1) == "creado";
    if (!creado) {
      escritor_->Exec("ALTER TABLE tableros ADD COLUMN creado TEXT NOT NULL DEFAULT ''");
      // An empty text sorts before any time, so without this stamp LiberarTableros would take the
      // old boards for very old ones.
      Sentencia(*escritor_, "UPDATE tableros SET creado = ? WHERE creado = ''")
          .Bind(Utc(std::chrono::system_clock::now()))
          .Hacer();
    }
  }
  // Checkpoints run on their own thread (BucleCopia) after the writer's commits; the
  // writer's own (every 1000 log pages, SQLite's default) then finds little left to
  // copy, and it is what lets the log start again from its beginning: that only
  // happens when a write begins with the whole log copied, which the writer's own
  // checkpoint, run between its transactions, leaves it.
  copiador_ = std::make_unique<Conexion>(path_);
  // Both loops use the connections and tables prepared above, so neither thread may start earlier.
  hiloCopia_ = std::thread([this] { BucleCopia(); });
  hilo_ = std::thread([this] { BucleEscritor(); });
}

// The writer stops first, since it still runs the jobs already queued and signals the copier after
// each commit. The connections close once no thread uses them. Readers must have returned their
// loans by then, because a loan's destructor uses the pool.
SqliteStorage::~SqliteStorage() {
  {
    std::lock_guard lock(colaMutex_);
    parar_ = true;
  }
  colaCv_.notify_all();
  if (hilo_.joinable()) hilo_.join();
  {
    std::lock_guard lock(copiaMutex_);
    pararCopia_ = true;
  }
  copiaCv_.notify_all();
  if (hiloCopia_.joinable()) hiloCopia_.join();
  copiador_.reset();
  libres_.clear();
  escritor_.reset();
}

// Takes the connection returned last, which already has prepared statements, or opens a new one
// outside the lock so that others are not held up by the open. The pool therefore grows to the
// largest number of simultaneous reads.
SqliteStorage::Prestamo SqliteStorage::Leer() {
  {
    std::lock_guard lock(poolMutex_);
    if (!libres_.empty()) {
      auto c = std::move(libres_.back());
      libres_.pop_back();
      return Prestamo(this, std::move(c));
    }
  }
  return Prestamo(this, std::make_unique<Conexion>(path_));
}

// Blocks until the job's group is committed or has failed, and rethrows the job's error. That wait
// is what lets jobs capture the caller's locals by reference. A job must not call it: the writer
// thread would wait for itself. With nombraTableros the job promises to list the boards it changes
// in tocados_; without it all boards count as changed.
void SqliteStorage::Escribir(std::function<void(Conexion&)> job, bool nombraTableros) {
  std::future<void> listo;
  {
    std::lock_guard lock(colaMutex_);
    if (parar_) throw std::runtime_error("sqlite: storage is closing");
    cola_.push_back(Trabajo{std::move(job), {}, nombraTableros});
    // The future is taken under the lock, because once it is released the writer may move the job
    // out of the queue.
    listo = cola_.back().hecho.get_future();
  }
  colaCv_.notify_one();
  listo.get();
}

// Group commit: jobs that arrive while one transaction runs share the next one and its single
// sync. With 600 jobs waiting, the groups are 256, 256 and 88.
void SqliteStorage::BucleEscritor() {
  constexpr std::size_t kMaxGrupo = 256;
  for (;;) {
    std::vector<Trabajo> grupo;
    {
      std::unique_lock lock(colaMutex_);
      colaCv_.wait(lock, [&] { return parar_ || !cola_.empty(); });
      // The wait ends on a job or on the stop flag, so an empty queue here means stopping. Jobs
      // queued before the stop are still run.
      if (cola_.empty()) return;  // stopping and drained
      while (!cola_.empty() && grupo.size() < kMaxGrupo) {
        grupo.push_back(std::move(cola_.front()));
        cola_.pop_front();
      }
    }
    std::vector<std::exception_ptr> errores(grupo.size());
    std::exception_ptr fallo;
    try {
      // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
      // halfway through a job that has already read.
      escritor_->Exec("BEGIN IMMEDIATE");
      for (std::size_t k = 0; k < grupo.size(); ++k) {
        // The savepoint confines a failing job: its changes are undone and the rest of the group
        // still commits.
        escritor_->Exec("SAVEPOINT trabajo");
        if (!grupo[k].nombraTableros) todosTocados_ = true;
        try {
          grupo[k].ejecutar(*escritor_);
          escritor_->Exec("RELEASE trabajo");
        } catch (...) {
          errores[k] = std::current_exception();
          escritor_->Exec("ROLLBACK TO trabajo");
          // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released
          // as well. If either statement throws, the outer catch fails the whole group.
          escritor_->Exec("RELEASE trabajo");
        }
      }
      escritor_->Exec("COMMIT");
    } catch (...) {
      fallo = std::current_exception();
      // After some errors SQLite has already rolled back by itself and is in autocommit again; a
      // ROLLBACK is sent only while the transaction is still open.
      if (!sqlite3_get_autocommit(escritor_->db()))
        sqlite3_exec(escritor_->db(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (!fallo) {
      {
        // After the commit and before the promises are set: whoever sees the new number can read
        // the new data, and a caller whose write has returned already finds the number raised. A
        // board listed by a job that was undone is raised too, which costs at most a needless
        // reread.
        std::lock_guard lock(generacionesMutex_);
        if (todosTocados_) ++epoca_;
        for (const std::int64_t id : tocados_) ++generaciones_[id];
      }
      {
        std::lock_guard lock(copiaMutex_);
        copiar_ = true;
      }
      copiaCv_.notify_one();
    }
    // Also done after a failed group, so that its marks do not carry over to the next one.
    tocados_.clear();
    todosTocados_ = false;
    for (std::size_t k = 0; k < grupo.size(); ++k) {
      // Each promise is set once. A failure of the group comes before a job's own result, because
      // then nothing was committed, not even the jobs that ran well.
      if (fallo) {
        grupo[k].hecho.set_exception(fallo);
      } else if (errores[k]) {
        grupo[k].hecho.set_exception(errores[k]);
      } else {
        grupo[k].hecho.set_value();
      }
    }
  }
}

void SqliteStorage::BucleCopia() {
  // At most one checkpoint every 50 ms: each one flushes the database file, and the
  // commits of that time are copied together.
  constexpr auto kPausa = std::chrono::milliseconds(50);
  std::unique_lock lock(copiaMutex_);
  for (;;) {
    copiaCv_.wait(lock, [&] { return pararCopia_ || copiar_; });
    if (pararCopia_) return;
    // Returns true only when stopping; a timeout goes on to the copy. With commits at 0, 10 and 40
    // ms, the first wakes the thread and one checkpoint at about 50 ms covers all three.
    if (copiaCv_.wait_for(lock, kPausa, [&] { return pararCopia_; })) return;
    // Lowered before the copy, so a commit during it raises the flag again and gets another round.
    // Lowering it afterwards would lose that signal.
    copiar_ = false;
    // The writer takes this mutex after each commit and would otherwise wait for the disk work of
    // the checkpoint.
    lock.unlock();
    // PASSIVE copies what no reader still needs and never waits for the writer; what
    // it leaves is copied next time. A failure (the disk) shows in the writer's commits.
    sqlite3_wal_checkpoint_v2(copiador_->db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

// The epoch sits above bit 40 and the board's own count below it, so raising the epoch changes the
// number of every board at once. Epoch 1 with count 3 gives 1099511627776 + 3 = 1099511627779. A
// board without an entry counts as 0.
std::optional<std::uint64_t> SqliteStorage::Generacion(std::int64_t tableroId) {
  std::lock_guard lock(generacionesMutex_);
  const auto it = generaciones_.find(tableroId);
  return (epoca_ << 40) + (it == generaciones_.end() ? 0 : it->second);
}

// Rooms go in before boards because of the foreign key. Rooms that are in the store but not in the
// list are left as they are.
void SqliteStorage::Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) {
  Escribir([&](Conexion& c) {
    todosTocados_ = true;
    for (const Sala& s : salas) {
      // An upsert and not REPLACE: REPLACE deletes the old row first, which the boards that refer
      // to the room would forbid.
      Sentencia(c,
                "INSERT INTO salas(id, nombre_codigo, regla_max_tablero, regla_max_tiempo_jugada, regla_min_puntos,"
                " regla_min_tiempo_activo, max_tableros) VALUES(?,?,?,?,?,?,?) ON CONFLICT(id) DO UPDATE SET"
                " nombre_codigo=excluded.nombre_codigo, regla_max_tablero=excluded.regla_max_tablero,"
                " regla_max_tiempo_jugada=excluded.regla_max_tiempo_jugada, regla_min_puntos=excluded.regla_min_puntos,"
                " regla_min_tiempo_activo=excluded.regla_min_tiempo_activo, max_tableros=excluded.max_tableros")
          .Bind(s.id)
          .Bind(s.nombre_codigo)
          .Bind(s.regla_max_tablero)
          .Bind(s.regla_max_tiempo_jugada)
          .Bind(s.regla_min_puntos)
          .Bind(s.regla_min_tiempo_activo)
          .Bind(s.max_tableros)
          .Hacer();
    }
    for (const TableroOnline& t : tableros) {
      // A board that already exists keeps its stored owner and size. IGNORE does not cover foreign
      // keys, so a board naming an unknown room throws and undoes the whole job.
      Sentencia(c, "INSERT OR IGNORE INTO tableros(id, sala_id, x, y, id_jugador) VALUES(?,?,?,?,?)")
          .Bind(t.id)
          .Bind(t.sala_id)
          .Bind(t.x)
          .Bind(t.y)
          .Bind(t.idJugador)
          .Hacer();
    }
  });
}

std::vector<Sala> SqliteStorage::Salas() {
  Prestamo p = Leer();
  static const std::string sql = std::string(kSelectSala) + "ORDER BY id";
  Sentencia s(*p, sql.c_str());
  std::vector<Sala> out;
  while (s.Paso()) out.push_back(LeerSala(s));
  return out;
}

std::optional<Sala> SqliteStorage::SalaPorId(std::int64_t id) {
  Prestamo p = Leer();
  static const std::string sql = std::string(kSelectSala) + "WHERE id = ?";
  Sentencia s(*p, sql.c_str());
  s.Bind(id);
  if (!s.Paso()) return std::nullopt;
  return LeerSala(s);
}

// One statement reads the whole room, so all its boards come from the same snapshot even while the
// writer commits. Boards without a game are included.
std::vector<TableroEstado> SqliteStorage::TablerosDeSala(std::int64_t salaId) {
  Prestamo p = Leer();
  static const std::string sql = std::string(kSelectEstado) + "WHERE t.sala_id = ? ORDER BY t.id";
  Sentencia s(*p, sql.c_str());
  s.Bind(salaId);
  std::vector<TableroEstado> out;
  while (s.Paso()) out.push_back(LeerEstado(s));
  return out;
}

std::optional<TableroEstado> SqliteStorage::Tablero(std::int64_t id) {
  Prestamo p = Leer();
  return EstadoDeTablero(*p, id);
}

Storage::CreacionTablero SqliteStorage::CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador) {
  CreacionTablero r;
  Escribir(
      [&](Conexion& c) {
        r = CrearEn(c, nuevo, maximo, maximoDelJugador);
        if (r.id) tocados_.push_back(*r.id);
      },
      true);
  return r;
}

// Leaves id empty when a cap refuses the board, with delJugador set if it was the player's own
// cap. With maximo 10 and 9 boards in use it inserts and reports usados 10; the next call is
// refused. It must run inside a writer job, or two calls could both take the last place.
Storage::CreacionTablero SqliteStorage::CrearEn(Conexion& c, const TableroOnline& nuevo, int maximo,
                                                int maximoDelJugador) {
  CreacionTablero r;
  {
    Sentencia s(c, "SELECT COUNT(*) FROM tableros WHERE sala_id = ?");
    s.Bind(nuevo.sala_id);
    r.usados = s.Paso() ? static_cast<int>(s.Int(0)) : 0;
  }
  if (r.usados >= maximo) return r;
  // A cap of 0 means no limit per player, and a board without an owner is not counted against
  // anyone.
  if (maximoDelJugador > 0 && !nuevo.idJugador.empty()) {
    Sentencia s(c, "SELECT COUNT(*) FROM tableros WHERE sala_id = ? AND id_jugador = ?");
    s.Bind(nuevo.sala_id).Bind(nuevo.idJugador);
    if (s.Paso() && s.Int(0) >= maximoDelJugador) {
      r.delJugador = true;
      return r;
    }
  }
  Sentencia(c, "INSERT INTO tableros(sala_id, x, y, id_jugador, creado) VALUES(?,?,?,?,?)")
      .Bind(nuevo.sala_id)
      .Bind(nuevo.x)
      .Bind(nuevo.y)
      .Bind(nuevo.idJugador)
      .Bind(Utc(std::chrono::system_clock::now()))
      .Hacer();
  // The value is per connection, and only the writer thread uses this one, so it is the id of the
  // row just inserted.
  r.id = sqlite3_last_insert_rowid(c.db());
  ++r.usados;
  return r;
}

Storage::Decision SqliteStorage::ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) {
  Decision d = Rechazo{500, "not run"};
  Escribir(
      [&](Conexion& c) {
        // Listed before the outcome is known, so a rejected change raises the board's generation
        // as well.
        tocados_.push_back(tableroId);
        d = ActualizarEn(c, tableroId, decidir);
      },
      true);
  return d;
}

// The read-decide-write of ActualizarJuego on the writer's connection.
Storage::Decision SqliteStorage::ActualizarEn(Conexion& c, std::int64_t tableroId, const Decidir& decidir) {
  Decision d = Rechazo{500, "not run"};
  std::optional<TableroEstado> e = EstadoDeTablero(c, tableroId);
  if (!e) {
    d = Rechazo{404, "no board with that id"};
    return d;
  }
  {
    Sentencia s(c, "SELECT regla_max_tiempo_jugada FROM salas WHERE id = ?");
    s.Bind(e->tablero.sala_id);
    if (s.Paso()) e->plazoJugada = static_cast<int>(s.Int(0));
  }
  // The callback runs on the writer thread inside the transaction: the state it sees cannot change
  // before its answer is stored, but while it runs all other writes wait. A Rechazo goes back with
  // nothing written.
  d = decidir(*e);
  Juego* j = std::get_if<Juego>(&d);
  if (!j) return d;
  // Id 0 marks a new game. Its row id is written back into d, so the caller gets the stored game.
  // A second game in state 'jugando' on the same board breaks the unique index and throws.
  if (j->id == 0) {
    Sentencia insertar(
        c,
        "INSERT INTO juegos(tablero_id, estado, resultado, id_jugador1, id_jugador2, puntos1, puntos2, turno,"
        " total_jugadas, tablero, ultima_actividad, nombre1, nombre2, skin1, skin2, cajas, revancha)"
        " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    ConColumnasDeJuego(insertar.Bind(tableroId), *j).Hacer();
    j->id = sqlite3_last_insert_rowid(c.db());
  } else {
    Sentencia actualizar(
        c,
        "UPDATE juegos SET estado=?, resultado=?, id_jugador1=?, id_jugador2=?, puntos1=?, puntos2=?, turno=?,"
        " total_jugadas=?, tablero=?, ultima_actividad=?, nombre1=?, nombre2=?, skin1=?, skin2=?, cajas=?,"
        " revancha=? WHERE id=? AND tablero_id=?");
    ConColumnasDeJuego(actualizar, *j).Bind(j->id).Bind(tableroId).Hacer();
    // Zero rows means that the game does not exist or belongs to another board. Throwing undoes
    // the job instead of reporting a change that was not stored.
    if (sqlite3_changes(c.db()) != 1) throw std::runtime_error("sqlite: game to update is gone");
  }
  return d;
}

Storage::ConteoJuegos SqliteStorage::ContarEn(Conexion& c, std::int64_t salaId) {
  // COUNT(*) counts boards and COUNT(j.id) skips the NULLs of boards without a running game: 5
  // boards with 2 games in play give 5 and 2. The unique index on running games keeps the join
  // from counting a board twice.
  Sentencia s(c,
              "SELECT COUNT(*), COUNT(j.id) FROM tableros t LEFT JOIN juegos j ON j.tablero_id = t.id AND"
              " j.estado = 'jugando' WHERE t.sala_id = ?");
  s.Bind(salaId);
  ConteoJuegos out;
  if (s.Paso()) {
    out.tableros = static_cast<int>(s.Int(0));
    out.activos = static_cast<int>(s.Int(1));
  }
  return out;
}

std::optional<Respuesta> SqliteStorage::ActualizarJuego(std::int64_t tableroId, const Decidir& decidir,
                                                        const Registro& registro, bool contarSala,
                                                        const ResponderJuego& responder) {
  std::optional<Respuesta> out;
  Escribir(
      [&](Conexion& c) {
        // The lookup, the change and the stored answer share one savepoint, so a repeated request
        // finds either the kept answer or no trace of the first attempt. This also holds for two
        // copies in one group, as the second sees the row of the first.
        out = Guardada(c, registro);
        if (out) return;
        tocados_.push_back(tableroId);
        const Decision d = ActualizarEn(c, tableroId, decidir);
        ConteoJuegos conteo;
        if (contarSala) {
          Sentencia s(c, "SELECT sala_id FROM tableros WHERE id = ?");
          s.Bind(tableroId);
          // Counted after the update, so a game that has just started or ended is already
          // reflected.
          if (s.Paso()) conteo = ContarEn(c, s.Int(0));
        }
        out = responder(d, conteo);
        // An empty answer is not kept, and a repeat of the request then runs again; the change to
        // the game, if there was one, is still committed.
        if (out) Guardar(c, registro, *out, ++registradas_ % 256 == 0);
      },
      true);
  return out;
}

Respuesta SqliteStorage::CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador,
                                      const Registro& registro, const ResponderTablero& responder) {
  Respuesta out;
  Escribir(
      [&](Conexion& c) {
        if (std::optional<Respuesta> kept = Guardada(c, registro)) {
          out = *kept;
          return;
        }
        const CreacionTablero creado = CrearEn(c, nuevo, maximo, maximoDelJugador);
        if (creado.id) tocados_.push_back(*creado.id);
        out = responder(creado);
        // Refusals are stored like successes, so repeating the request gives the same refusal
        // until it expires, even if a place has become free.
        Guardar(c, registro, out, ++registradas_ % 256 == 0);
      },
      true);
  return out;
}

// Frees boards that have an owner, were created before antesDe and have no game active since then.
// With antesDe on day 10, a board of day 3 last played on day 8 goes, and one played on day 12
// stays. Times are compared as text, so antesDe must have the same format as the stored ones.
int SqliteStorage::LiberarTableros(const std::string& antesDe) {
  int libres = 0;
  Escribir(
      [&](Conexion& c) {
        // The ids are collected first, so that the query is finished before its tables are
        // changed.
        std::vector<std::int64_t> ids;
        {
          Sentencia s(c,
                      "SELECT t.id FROM tableros t WHERE t.id_jugador <> '' AND t.creado < ? AND NOT EXISTS"
                      " (SELECT 1 FROM juegos j WHERE j.tablero_id = t.id AND j.ultima_actividad >= ?)");
          s.Bind(antesDe).Bind(antesDe);
          while (s.Paso()) ids.push_back(s.Int(0));
        }
        tocados_.insert(tocados_.end(), ids.begin(), ids.end());
        for (const std::int64_t id : ids) {
          // Games go before their board, because the foreign key forbids deleting a board that
          // games still refer to.
          Sentencia(c, "DELETE FROM juegos WHERE tablero_id = ?").Bind(id).Hacer();
          Sentencia(c, "DELETE FROM tableros WHERE id = ?").Bind(id).Hacer();
        }
        libres = static_cast<int>(ids.size());
      },
      true);
  return libres;
}

Storage::ConteoJuegos SqliteStorage::ContarJuegos(std::int64_t salaId) {
  Prestamo p = Leer();
  return ContarEn(*p, salaId);
}

namespace {

constexpr const char* kColumnasEspera =
    "SELECT uid, nombre, skin, tamanio, codigo, creada, visto, tablero_id, emparejada FROM esperas ";

// Filled by position in the column order of kColumnasEspera; the two must change together.
Espera LeerEspera(const Sentencia& s) {
  return {s.Texto(0), s.Texto(1), s.Texto(2), static_cast<int>(s.Int(3)), s.Texto(4), s.Int(5),
          s.Int(6),   s.Int(7),   s.Int(8)};
}

// The queue's primitives on the writer's connection, inside its transaction: the one
// writer is what keeps two requests from pairing with the same entry.
class OpsSqlite final : public OperacionesEspera {
 public:
  using Crear = std::function<std::optional<std::int64_t>(const TableroOnline&, int, const Juego&)>;
  OpsSqlite(SqliteStorage::Conexion& c, Crear crear) : c_(c), crear_(std::move(crear)) {}
  std::optional<Espera> Propia(const std::string& uid) override {
    static const std::string sql = std::string(kColumnasEspera) + "WHERE uid = ?";
    // The temporary statement lives until the end of this expression, so Una reads the row before
    // it is reset and returns copies.
    return Una(Sentencia(c_, sql.c_str()).Bind(uid));
  }
  // Takes the oldest entry of the same size that has no code, is not paired yet, is not the
  // player's own and was seen at vistoDesde or later. Of entries created at 100 and 105 it gives
  // the one of 100; uid breaks ties, so the choice is repeatable.
  std::optional<Espera> Candidata(int tamanio, const std::string& uid, std::int64_t vistoDesde) override {
    static const std::string sql = std::string(kColumnasEspera) +
                                   "WHERE codigo = '' AND tablero_id = 0 AND tamanio = ? AND uid <> ? AND visto >= ?"
                                   " ORDER BY creada, uid LIMIT 1";
    return Una(Sentencia(c_, sql.c_str()).Bind(tamanio).Bind(uid).Bind(vistoDesde));
  }
  std::optional<Espera> PorCodigo(const std::string& codigo) override {
    // The second condition keeps an empty code from matching the entries of the open queue, and
    // matches that of the partial index so that SQLite can use it.
    static const std::string sql = std::string(kColumnasEspera) + "WHERE codigo = ? AND codigo <> ''";
    return Una(Sentencia(c_, sql.c_str()).Bind(codigo));
  }
  void Guardar(const Espera& e) override {
    // A player has one entry, and saving replaces it. REPLACE also removes another player's entry
    // that holds the same non-empty code, so a new code has to be free beforehand.
    Sentencia(
        c_,
        "INSERT OR REPLACE INTO esperas(uid, nombre, skin, tamanio, codigo, creada, visto, tablero_id, emparejada)"
        " VALUES(?,?,?,?,?,?,?,?,?)")
        .Bind(e.uid)
        .Bind(e.nombre)
        .Bind(e.skin)
        .Bind(e.tamanio)
        .Bind(e.codigo)
        .Bind(e.creada)
        .Bind(e.visto)
        .Bind(e.tableroId)
        .Bind(e.emparejada)
        .Hacer();
  }
  void Borrar(const std::string& uid) override { Sentencia(c_, "DELETE FROM esperas WHERE uid = ?").Bind(uid).Hacer(); }
  // An entry last seen exactly at antesDe stays.
  void Limpiar(std::int64_t antesDe) override {
    Sentencia(c_, "DELETE FROM esperas WHERE visto < ?").Bind(antesDe).Hacer();
  }
  std::optional<std::int64_t> CrearPartida(const TableroOnline& tablero, int maximo, const Juego& juego) override {
    return crear_(tablero, maximo, juego);
  }

 private:
  static std::optional<Espera> Una(Sentencia& s) {
    if (!s.Paso()) return std::nullopt;
    return LeerEspera(s);
  }
  SqliteStorage::Conexion& c_;
  Crear crear_;
};

}  // namespace

// The whole pairing runs as one job: queue entries, board and game are committed together or not
// at all. The lambda gives the queue a way to create a board with its game on the same connection.
Emparejamiento SqliteStorage::Esperar(const PeticionEspera& peticion) {
  Emparejamiento out;
  Escribir([&](Conexion& c) {
    OpsSqlite ops(c, [&c](const TableroOnline& tablero, int maximo, const Juego& juego) -> std::optional<std::int64_t> {
      // The 0 lifts the per-player cap, so only the room's maximum can refuse the board; the queue
      // then gets an empty id.
      const CreacionTablero creado = CrearEn(c, tablero, maximo, 0);
      if (!creado.id) return std::nullopt;
      // The new board has no game, so the state is ignored. The given game must have id 0 to be
      // inserted; another id would find no row to update and throw, which takes the new board back
      // too.
      ActualizarEn(c, *creado.id, [&](const TableroEstado&) -> Decision {
        Juego j = juego;
        j.tablero_id = *creado.id;
        return j;
      });
      return creado.id;
    });
    out = ColaEspera::Resolver(ops, peticion);
  });
  return out;
}

}  // namespace puntos::server
