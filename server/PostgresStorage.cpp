/*
 * Keeps rooms, boards, games, recorded answers and waiting entries in PostgreSQL through pools of
 * connections. Leer lends a connection whose statements are prepared, and the Prestamo gives it
 * back when it goes. Reads pass through Consultar, which may use a separate read pool, while
 * changes pass through Transaccion, which runs a body between BEGIN and COMMIT and may run it
 * again. The helpers that take a Conexion expect such a transaction open, because their row locks
 * and the recorded answer must end with the same commit. Migrar has to finish before a pooled
 * connection is used, as the prepared statements name its tables.
 */
#include "server/PostgresStorage.h"

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace puntos::server {

namespace {

// A failure the database reported, with its SQLSTATE ("" when the connection broke).
struct ErrorPg : std::runtime_error {
  ErrorPg(std::string estado, const std::string& what) : std::runtime_error(what), sqlstate(std::move(estado)) {}
  std::string sqlstate;
  // 40001 is a serialization failure and 40P01 a deadlock. Either way the transaction has failed
  // as a whole, so it must be run again from BEGIN, not from the statement that failed.
  bool Reintentable() const { return sqlstate == "40001" || sqlstate == "40P01"; }
};

// The name is what Ejecutar is called with; it is also the name the statement has in the server's
// session.
struct Preparada {
  const char* nombre;
  const char* sql;
};

// A board joined with its latest game: columns 0-4 the board, 5-20 the game or NULLs,
// 21 its room's time for a move.
#define PUNTOS_SELECT_ESTADO                                                                                   \
  "SELECT t.id, t.sala_id, t.x, t.y, t.id_jugador, j.id, j.estado, j.resultado, j.id_jugador1, j.id_jugador2," \
  " j.puntos1, j.puntos2, j.turno, j.total_jugadas, j.tablero, j.ultima_actividad,"                            \
  " j.nombre1, j.nombre2, j.skin1, j.skin2, j.cajas, j.revancha,"                                              \
  " (SELECT regla_max_tiempo_jugada FROM salas WHERE id = t.sala_id)"                                          \
  " FROM tableros t LEFT JOIN juegos j ON j.id = (SELECT MAX(id) FROM juegos WHERE tablero_id = t.id) "
// LeerEspera reads these columns by position and espera_guardar binds $1 to $9 in this order, so a
// new column has to be added in all three places.
#define PUNTOS_COLUMNAS_ESPERA "uid, nombre, skin, tamanio, codigo, creada, visto, tablero_id, emparejada"
#define PUNTOS_SELECT_SALA                                                                  \
  "SELECT id, nombre_codigo, regla_max_tablero, regla_max_tiempo_jugada, regla_min_puntos," \
  " regla_min_tiempo_activo, max_tableros FROM salas "
// LeerJuego reads these 17 columns by position from a starting column. The joined board query
// lists the game's columns in the same order, from column 5 to 21, and the two must stay alike.
#define PUNTOS_COLUMNAS_JUEGO                                                                         \
  "id, estado, resultado, id_jugador1, id_jugador2, puntos1, puntos2, turno, total_jugadas, tablero," \
  " ultima_actividad, nombre1, nombre2, skin1, skin2, cajas, revancha"

// Every statement, prepared on every connection when it opens.
constexpr Preparada kSentencias[] = {
    {"salas", PUNTOS_SELECT_SALA "ORDER BY id"},
    {"sala", PUNTOS_SELECT_SALA "WHERE id = $1"},
    {"sala_bloquear", "SELECT id FROM salas WHERE id = $1 FOR UPDATE"},
    {"sala_sembrar",
     "INSERT INTO salas(id, nombre_codigo, regla_max_tablero, regla_max_tiempo_jugada, regla_min_puntos,"
     " regla_min_tiempo_activo, max_tableros) VALUES($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(id) DO UPDATE SET"
     " nombre_codigo = excluded.nombre_codigo, regla_max_tablero = excluded.regla_max_tablero,"
     " regla_max_tiempo_jugada = excluded.regla_max_tiempo_jugada, regla_min_puntos = excluded.regla_min_puntos,"
     " regla_min_tiempo_activo = excluded.regla_min_tiempo_activo, max_tableros = excluded.max_tableros"},
    {"tablero_sembrar",
     "INSERT INTO tableros(id, sala_id, x, y, id_jugador) VALUES($1, $2, $3, $4, $5) ON CONFLICT(id) DO NOTHING"},
    // Seeded boards carry their own ids: the generator must start above them, and must
    // never go back (another instance may have drawn a higher id already).
    {"tableros_secuencia",
     "SELECT setval(pg_get_serial_sequence('tableros', 'id'), GREATEST((SELECT COALESCE(MAX(id), 1) FROM tableros),"
     " (SELECT last_value FROM tableros_id_seq)))"},
    {"tableros_contar", "SELECT COUNT(*) FROM tableros WHERE sala_id = $1"},
    // Boards players made with no game since $1, locked; those another write holds wait
    // for the next round.
    {"tableros_sin_juego",
     "SELECT t.id FROM tableros t WHERE t.id_jugador <> '' AND t.creado < $2::timestamptz AND NOT EXISTS"
     " (SELECT 1 FROM juegos j WHERE j.tablero_id = t.id AND j.ultima_actividad >= $1::text)"
     " FOR UPDATE OF t SKIP LOCKED"},
    {"juegos_borrar", "DELETE FROM juegos WHERE tablero_id = ANY($1::bigint[])"},
    {"tableros_borrar", "DELETE FROM tableros WHERE id = ANY($1::bigint[])"},
    {"tableros_contar_del_jugador", "SELECT COUNT(*) FROM tableros WHERE sala_id = $1 AND id_jugador = $2"},
    {"tablero_insertar", "INSERT INTO tableros(sala_id, x, y, id_jugador) VALUES($1, $2, $3, $4) RETURNING id"},
    {"tablero_bloquear",
     "SELECT t.id, t.sala_id, t.x, t.y, t.id_jugador, s.regla_max_tiempo_jugada FROM tableros t"
     " JOIN salas s ON s.id = t.sala_id WHERE t.id = $1 FOR UPDATE OF t"},
    {"estado", PUNTOS_SELECT_ESTADO "WHERE t.id = $1"},
    {"estados_sala", PUNTOS_SELECT_ESTADO "WHERE t.sala_id = $1 ORDER BY t.id"},
    {"juego_ultimo", "SELECT " PUNTOS_COLUMNAS_JUEGO " FROM juegos WHERE tablero_id = $1 ORDER BY id DESC LIMIT 1"},
    {"juego_insertar",
     "INSERT INTO juegos(tablero_id, estado, resultado, id_jugador1, id_jugador2, puntos1, puntos2, turno,"
     " total_jugadas, tablero, ultima_actividad, nombre1, nombre2, skin1, skin2, cajas, revancha)"
     " VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17) RETURNING id"},
    {"juego_actualizar",
     "UPDATE juegos SET estado = $1, resultado = $2, id_jugador1 = $3, id_jugador2 = $4, puntos1 = $5, puntos2 = $6,"
     " turno = $7, total_jugadas = $8, tablero = $9, ultima_actividad = $10, nombre1 = $11, nombre2 = $12,"
     " skin1 = $13, skin2 = $14, cajas = $15, revancha = $16 WHERE id = $17 AND tablero_id = $18"},
    // The waiting entries (ColaEspera); each read holds its row until the commit.
    {"espera_propia", "SELECT " PUNTOS_COLUMNAS_ESPERA " FROM esperas WHERE uid = $1 FOR UPDATE"},
    {"espera_candidata",
     "SELECT " PUNTOS_COLUMNAS_ESPERA " FROM esperas WHERE codigo = '' AND tablero_id = 0 AND tamanio = $1"
     " AND uid <> $2 AND visto >= $3 ORDER BY creada, uid LIMIT 1 FOR UPDATE SKIP LOCKED"},
    {"espera_codigo", "SELECT " PUNTOS_COLUMNAS_ESPERA " FROM esperas WHERE codigo = $1 AND codigo <> '' FOR UPDATE"},
    {"espera_guardar",
     "INSERT INTO esperas(" PUNTOS_COLUMNAS_ESPERA ") VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9) ON CONFLICT(uid)"
     " DO UPDATE SET nombre = excluded.nombre, skin = excluded.skin, tamanio = excluded.tamanio,"
     " codigo = excluded.codigo, creada = excluded.creada, visto = excluded.visto, tablero_id = excluded.tablero_id,"
     " emparejada = excluded.emparejada"},
    {"espera_borrar", "DELETE FROM esperas WHERE uid = $1"},
    {"esperas_limpiar", "DELETE FROM esperas WHERE visto < $1"},
    {"solicitud_leer", "SELECT huella, status, cuerpo FROM solicitudes WHERE id = $1 AND caduca > now()"},
    // An expired row under the same id is taken over; a live one is left alone (no row
    // changes: another request under the id committed meanwhile).
    {"solicitud_guardar",
     "INSERT INTO solicitudes(id, huella, status, cuerpo, caduca) VALUES($1, $2, $3, $4,"
     " now() + make_interval(secs => $5)) ON CONFLICT(id) DO UPDATE SET huella = excluded.huella,"
     " status = excluded.status, cuerpo = excluded.cuerpo, caduca = excluded.caduca WHERE solicitudes.caduca <= now()"},
    {"solicitudes_limpiar",
     "DELETE FROM solicitudes WHERE id IN (SELECT id FROM solicitudes WHERE caduca <= now() LIMIT 1000)"},
    {"juegos_contar",
     "SELECT COUNT(*), COUNT(j.id) FROM tableros t LEFT JOIN juegos j ON j.tablero_id = t.id AND"
     " j.estado = 'jugando' WHERE t.sala_id = $1"},
};

#undef PUNTOS_SELECT_ESTADO
#undef PUNTOS_SELECT_SALA
#undef PUNTOS_COLUMNAS_JUEGO
#undef PUNTOS_COLUMNAS_ESPERA

// The advisory lock schema changes run under: a fixed key, the bytes of "puntos".
constexpr const char* kBloqueoMigracion = "SELECT pg_advisory_xact_lock(123649666609011)";

// The schema of version 1.
constexpr const char* kEsquemaV1[] = {
    "CREATE TABLE IF NOT EXISTS salas(id BIGINT PRIMARY KEY, nombre_codigo TEXT NOT NULL,"
    " regla_max_tablero INTEGER NOT NULL, regla_max_tiempo_jugada INTEGER NOT NULL,"
    " regla_min_puntos INTEGER NOT NULL, regla_min_tiempo_activo INTEGER NOT NULL, max_tableros INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tableros(id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
    " sala_id BIGINT NOT NULL REFERENCES salas(id), x INTEGER NOT NULL, y INTEGER NOT NULL,"
    " id_jugador TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS tableros_sala ON tableros(sala_id)",
    "CREATE TABLE IF NOT EXISTS juegos(id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
    " tablero_id BIGINT NOT NULL REFERENCES tableros(id), estado TEXT NOT NULL, resultado TEXT NOT NULL,"
    " id_jugador1 TEXT NOT NULL, id_jugador2 TEXT NOT NULL, puntos1 INTEGER NOT NULL, puntos2 INTEGER NOT NULL,"
    " turno INTEGER NOT NULL, total_jugadas INTEGER NOT NULL, tablero TEXT NOT NULL,"
    " ultima_actividad TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS juegos_tablero ON juegos(tablero_id, id)",
    "CREATE UNIQUE INDEX IF NOT EXISTS un_juego_en_curso ON juegos(tablero_id) WHERE estado = 'jugando'",
};

// The schema changes, in order; a database at version v gets those above v. A new one
// is a new entry with the next number, and kEsquemaVersion follows it.
struct Migracion {
  // The version the schema has once sentencias have run. They run in their order, within the one
  // transaction of Migrar.
  int version;
  std::vector<const char*> sentencias;
};
// Version 3: each seat's display name and skin, and each box's owner seat.
constexpr const char* kEsquemaV3[] = {
    "ALTER TABLE juegos ADD COLUMN IF NOT EXISTS nombre1 TEXT NOT NULL DEFAULT '',"
    " ADD COLUMN IF NOT EXISTS nombre2 TEXT NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS skin1 TEXT NOT NULL DEFAULT "
    "'',"
    " ADD COLUMN IF NOT EXISTS skin2 TEXT NOT NULL DEFAULT '', ADD COLUMN IF NOT EXISTS cajas TEXT NOT NULL DEFAULT ''",
};

// Version 4: when each board was created, for freeing the unused ones (boards older
// than the column count from the day it was added).
constexpr const char* kEsquemaV4[] = {
    "ALTER TABLE tableros ADD COLUMN IF NOT EXISTS creado TIMESTAMPTZ NOT NULL DEFAULT now()",
};

// Version 5: a rematch asked at the end of a game, and the players waiting for a rival.
constexpr const char* kEsquemaV5[] = {
    "ALTER TABLE juegos ADD COLUMN IF NOT EXISTS revancha TEXT NOT NULL DEFAULT ''",
    "CREATE TABLE IF NOT EXISTS esperas(uid TEXT PRIMARY KEY, nombre TEXT NOT NULL, skin TEXT NOT NULL,"
    " tamanio INTEGER NOT NULL, codigo TEXT NOT NULL, creada BIGINT NOT NULL, visto BIGINT NOT NULL,"
    " tablero_id BIGINT NOT NULL, emparejada BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS esperas_cola ON esperas(tamanio, creada) WHERE codigo = '' AND tablero_id = 0",
    "CREATE UNIQUE INDEX IF NOT EXISTS esperas_codigo ON esperas(codigo) WHERE codigo <> ''",
};

// Kept in ascending order, because Migrar walks the list once and later entries build on earlier
// ones: version 3 alters the juegos table that version 1 creates.
const Migracion kMigraciones[] = {
    {1, {std::begin(kEsquemaV1), std::end(kEsquemaV1)}},
    // The answers of recorded writes, by request id, until they expire.
    {2,
     {"CREATE TABLE IF NOT EXISTS solicitudes(id TEXT PRIMARY KEY, huella TEXT NOT NULL, status INTEGER NOT NULL,"
      " cuerpo TEXT NOT NULL, caduca TIMESTAMPTZ NOT NULL)",
      "CREATE INDEX IF NOT EXISTS solicitudes_caduca ON solicitudes(caduca)"}},
    {3, {std::begin(kEsquemaV3), std::end(kEsquemaV3)}},
    {4, {std::begin(kEsquemaV4), std::end(kEsquemaV4)}},
    {5, {std::begin(kEsquemaV5), std::end(kEsquemaV5)}},
};

// Parameters travel as text, and the server converts them to the type the statement needs.
std::string NumeroSql(std::int64_t v) { return std::to_string(v); }

}  // namespace

// One result, freed when it goes.
class PostgresStorage::Resultado {
 public:
  // Takes ownership of the result. A null one is allowed, since PQclear ignores it.
  explicit Resultado(PGresult* r) : r_(r) {}
  ~Resultado() { PQclear(r_); }
  // Leaves the source null, so that its destructor does not free the rows a second time.
  Resultado(Resultado&& o) noexcept : r_(std::exchange(o.r_, nullptr)) {}
  Resultado& operator=(Resultado&&) = delete;
  int Filas() const { return PQntuples(r_); }
  bool Nulo(int fila, int col) const { return PQgetisnull(r_, fila, col) != 0; }
  std::string Texto(int fila, int col) const {
    return std::string(PQgetvalue(r_, fila, col), static_cast<std::size_t>(PQgetlength(r_, fila, col)));
  }
  // A NULL column reads as an empty string, on which stoll throws, so columns that may be NULL
  // need a Nulo test first.
  std::int64_t Int(int fila, int col) const { return std::stoll(PQgetvalue(r_, fila, col)); }
  int Int32(int fila, int col) const { return static_cast<int>(Int(fila, col)); }
  // PQcmdTuples gives an empty string for commands that affect no rows by nature; that counts as
  // 0.
  std::int64_t Cambios() const {
    const char* n = PQcmdTuples(r_);
    return n && *n ? std::stoll(n) : 0;
  }

 private:
  PGresult* r_;
};

using Resultado = PostgresStorage::Resultado;

// One connection with every statement prepared; used by one thread at a time.
class PostgresStorage::Conexion {
 public:
  explicit Conexion(const std::string& uri) : pg_(PQconnectdb(uri.c_str())) {
    if (!pg_) throw ErrorPg("", "postgresql: out of memory");
    if (PQstatus(pg_) != CONNECTION_OK) {
      // The message belongs to the connection, so it is copied before PQfinish. The connection has
      // to be closed by hand here, because a constructor that throws gets no destructor call.
      const std::string msg = PQerrorMessage(pg_);
      PQfinish(pg_);
      throw ErrorPg("", "postgresql: cannot connect: " + msg);
    }
    // Notices ("relation already exists, skipping") are not worth a log line.
    PQsetNoticeProcessor(
        pg_, [](void*, const char*) {}, nullptr);
  }
  ~Conexion() { PQfinish(pg_); }
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  // Reconnects a connection that broke, and prepares the statements once per session.
  void Asegurar() {
    if (!Viva()) {
      PQreset(pg_);
      rota_ = false;
      // Prepared statements live in the server's session, and the reset opened a new one, so they
      // must all be prepared again.
      preparada_ = false;
      if (PQstatus(pg_) != CONNECTION_OK)
        throw ErrorPg("", std::string("postgresql: cannot reconnect: ") + PQerrorMessage(pg_));
    }
    if (preparada_) return;
    // With no parameter types given, the server infers them from the statement; where that is not
    // enough the SQL carries a cast such as $1::bigint[].
    for (const Preparada& p : kSentencias) Comprobar(PQprepare(pg_, p.nombre, p.sql, 0, nullptr), p.nombre);
    preparada_ = true;
  }

  // A statement without parameters (transaction control, schema).
  Resultado Sql(const char* sql) { return Comprobar(PQexec(pg_, sql), sql); }

  // A prepared statement with text parameters.
  Resultado Ejecutar(const char* nombre, const std::vector<std::string>& params = {}) {
    // The pointers borrow from params, which outlives the call since PQexecPrepared returns only
    // when the result is in.
    std::vector<const char*> valores;
    valores.reserve(params.size());
    for (const std::string& p : params) valores.push_back(p.c_str());
    return Comprobar(PQexecPrepared(pg_, nombre, static_cast<int>(valores.size()), valores.data(), nullptr, nullptr, 0),
                     nombre);
  }

  // True for a failed transaction as well, which still needs its ROLLBACK. On a dead connection
  // the status is unknown rather than idle, so callers ask Viva first.
  bool EnTransaccion() const { return PQtransactionStatus(pg_) != PQTRANS_IDLE; }
  // PQstatus alone is not enough: a server that has become read-only still has a healthy
  // connection, and only rota_ records that it must be replaced.
  bool Viva() const { return !rota_ && PQstatus(pg_) == CONNECTION_OK; }

 private:
  Resultado Comprobar(PGresult* r, const char* que) {
    // libpq returns no result at all when it runs out of memory or cannot send the command; that
    // is treated as a fatal error.
    const ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK) return Resultado(r);
    const char* estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    std::string msg = r ? PQresultErrorMessage(r) : PQerrorMessage(pg_);
    PQclear(r);
    // No SQLSTATE (the connection went), a connection failure (08...) or the server
    // shutting down (57P...): this connection is done with, whatever PQstatus says.
    const std::string_view st = estado ? estado : "";
    // 25006: a read-only transaction, i.e. this server is no longer the primary.
    if (st.empty() || st.starts_with("08") || st.starts_with("57P") || st == "25006") rota_ = true;
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    throw ErrorPg(estado ? estado : "", std::string("postgresql: ") + que + ": " + msg);
  }

  PGconn* pg_;
  bool preparada_ = false;
  bool rota_ = false;
};

// A pooled connection, given back to its pool when the handle goes.
class PostgresStorage::Prestamo {
 public:
  Prestamo(Pool& pool, std::unique_ptr<Conexion> c) : pool_(pool), c_(std::move(c)) {}
  // The moved-from handle is left without a connection, and its destructor then returns nothing to
  // the pool.
  Prestamo(Prestamo&& o) noexcept : pool_(o.pool_), c_(std::move(o.c_)) {}
  // A broken connection goes back as well: it still counts in abiertas, and Asegurar resets it
  // when it is lent next. The lock is released before notify_one so that the woken thread does not
  // run straight into it.
  ~Prestamo() {
    if (!c_) return;
    {
      std::lock_guard lock(pool_.mutex);
      pool_.libres.push_back(std::move(c_));
    }
    pool_.libre.notify_one();
  }
  Conexion& operator*() { return *c_; }
  Conexion* operator->() { return c_.get(); }

 private:
  // A reference, so the pool must outlive the handles it has lent.
  Pool& pool_;
  std::unique_ptr<Conexion> c_;
};

namespace {

// The game starts at column col: 0 for juego_ultimo, 5 for the joined board query. Neither selects
// the game's tablero_id, so the caller passes it.
Juego LeerJuego(const Resultado& r, int fila, int col, std::int64_t tableroId) {
  Juego j;
  j.id = r.Int(fila, col);
  j.tablero_id = tableroId;
  j.estado = r.Texto(fila, col + 1);
  j.resultado = r.Texto(fila, col + 2);
  j.idJugador1 = r.Texto(fila, col + 3);
  j.idJugador2 = r.Texto(fila, col + 4);
  j.puntosJugador1 = r.Int32(fila, col + 5);
  j.puntosJugador2 = r.Int32(fila, col + 6);
  j.turno = r.Int32(fila, col + 7);
  j.totalJugadas = r.Int32(fila, col + 8);
  j.tablero = r.Texto(fila, col + 9);
  j.ultimaActividad = r.Texto(fila, col + 10);
  j.nombreJugador1 = r.Texto(fila, col + 11);
  j.nombreJugador2 = r.Texto(fila, col + 12);
  j.skinJugador1 = r.Texto(fila, col + 13);
  j.skinJugador2 = r.Texto(fila, col + 14);
  j.cajas = r.Texto(fila, col + 15);
  j.revancha = r.Texto(fila, col + 16);
  return j;
}

// Needs the board in columns 0 to 4, an order that tablero_bloquear and the joined board query
// both keep.
TableroOnline LeerTablero(const Resultado& r, int fila) {
  return {r.Int(fila, 0), r.Int(fila, 1), r.Int32(fila, 2), r.Int32(fila, 3), r.Texto(fila, 4)};
}

TableroEstado LeerEstado(const Resultado& r, int fila) {
  TableroEstado e;
  e.tablero = LeerTablero(r, fila);
  // The LEFT JOIN gives NULLs for a board that never had a game, so a NULL game id means there is
  // none. Column 22, after the game's last one, is the room's time for a move.
  if (!r.Nulo(fila, 5)) e.juego = LeerJuego(r, fila, 5, e.tablero.id);
  if (!r.Nulo(fila, 22)) e.plazoJugada = r.Int32(fila, 22);
  return e;
}

// Positional, in the order of PUNTOS_SELECT_SALA, which is also the order of the fields of Sala.
Sala LeerSala(const Resultado& r, int fila) {
  return {r.Int(fila, 0),   r.Texto(fila, 1), r.Int32(fila, 2), r.Int32(fila, 3),
          r.Int32(fila, 4), r.Int32(fila, 5), r.Int32(fila, 6)};
}

// These 16 values are $1 to $16 of juego_actualizar, where ActualizarEn appends the game's and the
// board's id as $17 and $18. For juego_insertar it puts the board's id in front, which moves them
// to $2 to $17.
std::vector<std::string> ParametrosJuego(const Juego& j) {
  return {j.estado,
          j.resultado,
          j.idJugador1,
          j.idJugador2,
          NumeroSql(j.puntosJugador1),
          NumeroSql(j.puntosJugador2),
          NumeroSql(j.turno),
          NumeroSql(j.totalJugadas),
          j.tablero,
          j.ultimaActividad,
          j.nombreJugador1,
          j.nombreJugador2,
          j.skinJugador1,
          j.skinJugador2,
          j.cajas,
          j.revancha};
}

}  // namespace

// The two schemes libpq accepts, compared with case.
bool PostgresStorage::EsUri(const std::string& setting) {
  const std::string_view s(setting);
  return s.starts_with("postgresql://") || s.starts_with("postgres://");
}

PostgresStorage::PostgresStorage(const std::string& uri, std::size_t pool, const std::string& lectura) : uri_(uri) {
  escritura_.uri = uri;
  // At least one connection: with a size of 0, Leer would wait forever for a slot that cannot
  // exist.
  escritura_.tamanio = std::max<std::size_t>(pool, 1);
  if (!lectura.empty()) {
    lectura_ = std::make_unique<Pool>();
    lectura_->uri = lectura;
    lectura_->tamanio = escritura_.tamanio;
  }
  // The pools open their connections on demand, so this is the first contact with the database: if
  // it cannot be reached, or its schema is too new, the constructor throws.
  Migrar();
}

// Defined here because destroying the pools' unique_ptr<Conexion> needs the complete type, which
// only this file has.
PostgresStorage::~PostgresStorage() = default;

long PostgresStorage::Reintentos() const {
  std::lock_guard lock(mutex_);
  return reintentos_;
}

PostgresStorage::Prestamo PostgresStorage::Leer() { return Leer(escritura_); }

// Lends a connection ready for use, or throws NoDisponible when the database cannot be reached. A
// thread that already holds a loan should not ask for a second one: in a pool of one it would wait
// for itself.
PostgresStorage::Prestamo PostgresStorage::Leer(Pool& pool) {
  std::unique_ptr<Conexion> c;
  {
    std::unique_lock lock(pool.mutex);
    // Waits without a time limit. With tamanio 4, the fifth caller sleeps here until one of the
    // four handles is destroyed or an attempt to open a connection fails.
    pool.libre.wait(lock, [&] { return !pool.libres.empty() || pool.abiertas < pool.tamanio; });
    if (!pool.libres.empty()) {
      c = std::move(pool.libres.back());
      pool.libres.pop_back();
    } else {
      // The slot is counted before the connection exists, so that others arriving meanwhile cannot
      // open more than tamanio.
      ++pool.abiertas;  // opened below, outside the lock
    }
  }
  if (!c) {
    try {
      c = std::make_unique<Conexion>(pool.uri);
    } catch (const ErrorPg& e) {
      {
        std::lock_guard lock(pool.mutex);
        // Gives the reserved slot back; without this each failed attempt would shrink the pool for
        // good. The notify then lets a waiting thread make its own attempt.
        --pool.abiertas;
      }
      pool.libre.notify_one();
      throw NoDisponible(e.what());
    }
  }
  // The handle takes the connection before Asegurar runs, so that an exception below still returns
  // it to the pool.
  Prestamo p(pool, std::move(c));
  try {
    p->Asegurar();
  } catch (const ErrorPg& e) {
    // No server, or none that takes writes (target_session_attrs), answers now.
    if (!p->Viva()) throw NoDisponible(e.what());
    // The connection itself is fine, so this is an error of a statement, such as one that does not
    // prepare, and not an outage.
    throw;
  }
  return p;
}

// Runs body in a transaction and runs it again after a conflict, or, with registrada, after a
// connection lost midway. The body must therefore set its results afresh each time and have no
// effects outside the database. Holding the Registro check inside the body is what makes the
// second kind of rerun harmless: if the lost COMMIT did go through, the rerun finds the kept
// answer and changes nothing.
void PostgresStorage::Transaccion(const std::function<void(Conexion&)>& body, bool registrada) {
  // The pause after a conflict grows by 200 microseconds a try: 0.2 ms after the first, 2 ms after
  // the tenth, and 87 ms in all over 29 pauses.
  constexpr int kIntentos = 30;
  // A recorded write that broke off is run again until a primary answers, this long at
  // most; then its outcome is left to a resend under the same id.
  const auto limite = std::chrono::steady_clock::now() + kEsperaDesenlace;
  bool incierta = false;  // a try broke off after BEGIN: it may have committed
  for (int intento = 1;; ++intento) {
    // Declared inside the loop, so that each new try first returns its connection and then borrows
    // again, which is when a broken one gets reset.
    std::optional<Prestamo> p;
    try {
      p.emplace(Leer());
    } catch (const NoDisponible&) {
      // While no earlier try can have committed, an outage is reported at once. Otherwise the
      // caller would be told of a failure that may have been a success, so it asks again every 100
      // ms until limite.
      if (!incierta || std::chrono::steady_clock::now() >= limite) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      continue;
    }
    // Tells a failure of BEGIN, after which nothing can have been written, from one after it, when
    // the outcome may be unknown.
    bool empezada = false;
    try {
      try {
        (*p)->Sql("BEGIN");
      } catch (const ErrorPg&) {
        // Nothing was done yet: a connection found broken here (the database restarted
        // since it was last used) is reset and the transaction starts again.
        if ((*p)->Viva() || intento == kIntentos) throw;
        continue;
      }
      empezada = true;
      body(**p);
      (*p)->Sql("COMMIT");
      return;
    } catch (const ErrorPg& e) {
      Conexion& c = **p;
      // Rolled back before the handle goes: a connection returned with its transaction open would
      // keep its row locks and pass the transaction on to the next borrower.
      if (c.Viva() && c.EnTransaccion()) {
        try {
          c.Sql("ROLLBACK");
        } catch (const ErrorPg&) {
          // The connection is reset when it is lent next.
        }
      }
      if (!c.Viva() && empezada) {
        // The connection went midway, perhaps at COMMIT: the outcome is unknown.
        if (!registrada) throw std::runtime_error(std::string(e.what()) + " (the outcome is unknown)");
        incierta = true;
        if (std::chrono::steady_clock::now() >= limite)
          throw NoDisponible(std::string(e.what()) + " (the outcome is left to a resend)");
        continue;
      }
      // BEGIN never succeeded here, so nothing was written and the request can simply be refused.
      if (!c.Viva()) throw NoDisponible(e.what());
      // An error that a rerun would only meet again, such as a broken constraint, goes to the
      // caller at once.
      if (!e.Reintentable() || intento == kIntentos) throw;
      {
        std::lock_guard lock(mutex_);
        ++reintentos_;
      }
      // Back off a little, more each time, so the competing transaction can finish.
      std::this_thread::sleep_for(std::chrono::microseconds(200 * intento));
    } catch (...) {
      // Reached by exceptions that are not ErrorPg, from the body's callbacks or from ActualizarEn
      // when its game is gone. They are rolled back and passed on without another try.
      Conexion& c = **p;
      if (c.Viva() && c.EnTransaccion()) {
        try {
          c.Sql("ROLLBACK");
        } catch (const ErrorPg&) {
        }
      }
      throw;
    }
  }
}

// Uses a connection of its own that skips Asegurar, because the statements cannot be prepared
// until their tables exist.
void PostgresStorage::Migrar() {
  // One transaction under a transaction-scoped advisory lock: instances started together
  // on an empty database queue here, the first creates and migrates the schema, and the
  // others then find it current. Without the lock, concurrent CREATE TABLE IF NOT EXISTS
  // of the same table fails on the catalogue's unique index in all but one of them.
  Conexion c(uri_);
  c.Sql("BEGIN");
  try {
    c.Sql(kBloqueoMigracion);
    c.Sql("CREATE TABLE IF NOT EXISTS esquema_version(id INTEGER PRIMARY KEY, version INTEGER NOT NULL)");
    // The table has a single row, id 1. A new database starts at version 0 and so gets the whole
    // list of migrations.
    c.Sql("INSERT INTO esquema_version(id, version) VALUES(1, 0) ON CONFLICT(id) DO NOTHING");
    Resultado v = c.Sql("SELECT version FROM esquema_version WHERE id = 1 FOR UPDATE");
    const int version = v.Filas() ? v.Int32(0, 0) : 0;
    // An older server must not work on a schema it does not know, so it stops before changing
    // anything.
    if (version > kEsquemaVersion) {
      throw std::runtime_error("postgresql: the database has schema version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(kEsquemaVersion));
    }
    for (const Migracion& m : kMigraciones) {
      // A database at version 2 skips entries 1 and 2 and runs 3, 4 and 5.
      if (m.version <= version) continue;
      for (const char* sql : m.sentencias) c.Sql(sql);
    }
    // PostgreSQL can roll back schema changes, so the new number and the changes it stands for are
    // committed together or not at all.
    if (version < kEsquemaVersion) {
      c.Sql(("UPDATE esquema_version SET version = " + std::to_string(kEsquemaVersion) + " WHERE id = 1").c_str());
    }
    c.Sql("COMMIT");
  } catch (...) {
    if (c.Viva() && c.EnTransaccion()) c.Sql("ROLLBACK");
    throw;
  }
}

void PostgresStorage::Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) {
  Transaccion([&](Conexion& c) {
    // Rooms come before boards, because tableros.sala_id refers to salas. Existing rooms take the
    // new rules, while existing boards are left alone.
    for (const Sala& s : salas) {
      c.Ejecutar("sala_sembrar", {NumeroSql(s.id), s.nombre_codigo, NumeroSql(s.regla_max_tablero),
                                  NumeroSql(s.regla_max_tiempo_jugada), NumeroSql(s.regla_min_puntos),
                                  NumeroSql(s.regla_min_tiempo_activo), NumeroSql(s.max_tableros)});
    }
    for (const TableroOnline& t : tableros) {
      c.Ejecutar("tablero_sembrar",
                 {NumeroSql(t.id), NumeroSql(t.sala_id), NumeroSql(t.x), NumeroSql(t.y), t.idJugador});
    }
    // Must follow the inserts, as it reads the highest id: with boards up to 12 the next one
    // created gets 13, unless the sequence already stands higher, say at 20, in which case it
    // stays there.
    c.Ejecutar("tableros_secuencia");
  });
}

// Runs one prepared statement outside a transaction. Since it may be sent twice, it suits reads
// and statements that can be repeated without harm. With lectura it uses the read pool if one was
// configured, and the pool for writes otherwise.
PostgresStorage::Resultado PostgresStorage::Consultar(const char* nombre, const std::vector<std::string>& params,
                                                      bool lectura) {
  Pool& pool = lectura && lectura_ ? *lectura_ : escritura_;
  for (int intento = 1;; ++intento) {
    Prestamo p = Leer(pool);
    try {
      // The rows belong to the result and not to the connection, so they stay readable after the
      // handle has gone back.
      return p->Ejecutar(nombre, params);
    } catch (const ErrorPg& e) {
      // A read changes nothing: on a connection that broke since its last use it is
      // asked once more, on the connection reset.
      if (p->Viva()) throw;
      if (intento == 2) throw NoDisponible(e.what());
    }
  }
}

std::vector<Sala> PostgresStorage::Salas() {
  const Resultado r = Consultar("salas", {}, true);
  std::vector<Sala> out;
  for (int k = 0; k < r.Filas(); ++k) out.push_back(LeerSala(r, k));
  return out;
}

std::optional<Sala> PostgresStorage::SalaPorId(std::int64_t id) {
  const Resultado r = Consultar("sala", {NumeroSql(id)}, true);
  if (r.Filas() == 0) return std::nullopt;
  return LeerSala(r, 0);
}

std::vector<TableroEstado> PostgresStorage::TablerosDeSala(std::int64_t salaId) {
  const Resultado r = Consultar("estados_sala", {NumeroSql(salaId)}, true);
  std::vector<TableroEstado> out;
  for (int k = 0; k < r.Filas(); ++k) out.push_back(LeerEstado(r, k));
  return out;
}

std::optional<TableroEstado> PostgresStorage::Tablero(std::int64_t id) {
  const Resultado r = Consultar("estado", {NumeroSql(id)}, true);
  if (r.Filas() == 0) return std::nullopt;
  return LeerEstado(r, 0);
}

// The same query as Tablero, but on the pool for writes: a read server may lag behind, while this
// one shows a write as soon as it is committed.
std::optional<TableroEstado> PostgresStorage::TableroAlDia(std::int64_t id) {
  const Resultado r = Consultar("estado", {NumeroSql(id)});
  if (r.Filas() == 0) return std::nullopt;
  return LeerEstado(r, 0);
}

Storage::CreacionTablero PostgresStorage::CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador) {
  CreacionTablero out;
  Transaccion([&](Conexion& c) { out = CrearEn(c, nuevo, maximo, maximoDelJugador); });
  return out;
}

Storage::Decision PostgresStorage::ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) {
  // A placeholder only: Transaccion returns normally only after the body has replaced it.
  Decision d = Rechazo{500, "not run"};
  Transaccion([&](Conexion& c) { d = ActualizarEn(c, tableroId, decidir, nullptr); });
  return d;
}

// Expects an open transaction. Locking the board's row makes two moves on one board take turns, so
// the second decides on the game the first one left. decidir runs while that lock is held and may
// run again if the transaction does. salaId, when given, is set only if the board exists.
Storage::Decision PostgresStorage::ActualizarEn(Conexion& c, std::int64_t tableroId, const Decidir& decidir,
                                                std::int64_t* salaId) {
  const Resultado t = c.Ejecutar("tablero_bloquear", {NumeroSql(tableroId)});
  if (t.Filas() == 0) return Rechazo{404, "no board with that id"};
  TableroEstado e;
  e.tablero = LeerTablero(t, 0);
  e.plazoJugada = t.Int32(0, 5);
  if (salaId) *salaId = e.tablero.sala_id;
  // Read in a statement of its own after the lock: at PostgreSQL's default isolation level each
  // statement sees what was committed before it began, including the move this one may have waited
  // for.
  const Resultado ultimo = c.Ejecutar("juego_ultimo", {NumeroSql(tableroId)});
  if (ultimo.Filas() > 0) e.juego = LeerJuego(ultimo, 0, 0, tableroId);
  Decision d = decidir(e);
  Juego* j = std::get_if<Juego>(&d);
  // A refusal writes nothing here, but the transaction still commits, so that the recorded variant
  // can store the refusal.
  if (!j) return d;
  std::vector<std::string> params = ParametrosJuego(*j);
  if (j->id == 0) {
    params.insert(params.begin(), NumeroSql(tableroId));
    // The id the database drew goes back into the decision, so the caller sees the game as stored.
    j->id = c.Ejecutar("juego_insertar", params).Int(0, 0);
  } else {
    params.push_back(NumeroSql(j->id));
    params.push_back(NumeroSql(tableroId));
    // The statement matches on both game and board id. No row changed means that this board has no
    // such game, and throwing undoes the transaction.
    if (c.Ejecutar("juego_actualizar", params).Cambios() != 1) {
      throw std::runtime_error("postgresql: game to update is gone");
    }
  }
  return d;
}

// Expects an open transaction. An unknown room gives back a result without an id, just as a
// refusal does.
Storage::CreacionTablero PostgresStorage::CrearEn(Conexion& c, const TableroOnline& nuevo, int maximo,
                                                  int maximoDelJugador) {
  CreacionTablero out;
  // The room's row is the lock that keeps two instances from both adding the last board.
  if (c.Ejecutar("sala_bloquear", {NumeroSql(nuevo.sala_id)}).Filas() == 0) return out;
  out.usados = c.Ejecutar("tableros_contar", {NumeroSql(nuevo.sala_id)}).Int32(0, 0);
  // The room's limit comes first, so delJugador is set only when the room still had space. With
  // maximo 3 and three boards, the answer is no id and usados 3.
  if (out.usados >= maximo) return out;
  if (maximoDelJugador > 0 && !nuevo.idJugador.empty() &&
      c.Ejecutar("tableros_contar_del_jugador", {NumeroSql(nuevo.sala_id), nuevo.idJugador}).Int32(0, 0) >=
          maximoDelJugador) {
    out.delJugador = true;
    return out;
  }
  const Resultado id = c.Ejecutar("tablero_insertar",
                                  {NumeroSql(nuevo.sala_id), NumeroSql(nuevo.x), NumeroSql(nuevo.y), nuevo.idJugador});
  out.id = id.Int(0, 0);
  // The count was taken before the insert: two boards before make it 3 now.
  ++out.usados;
  return out;
}

// An expired answer is filtered out by the query itself, so it is treated like an id not seen
// before. A live one with another fingerprint gives OtraHuella in place of the stored answer.
std::optional<Respuesta> PostgresStorage::Guardada(Conexion& c, const Registro& r) {
  const Resultado g = c.Ejecutar("solicitud_leer", {r.id});
  if (g.Filas() == 0) return std::nullopt;
  if (g.Texto(0, 0) != r.huella) return OtraHuella();
  return Respuesta{g.Int32(0, 1), g.Texto(0, 2)};
}

// Runs in the transaction that makes the change, so the change and its answer are kept or lost
// together. If a live row already has the id, no row changes and a 40001 is thrown on purpose:
// Transaccion rolls this change back and runs the body again, where Guardada finds the other
// request's answer.
void PostgresStorage::Guardar(Conexion& c, const Registro& r, const Respuesta& respuesta) {
  const Resultado w = c.Ejecutar(
      "solicitud_guardar", {r.id, r.huella, NumeroSql(respuesta.status), respuesta.cuerpo, NumeroSql(r.plazo.count())});
  // Another request under this id committed since this one looked: run again, and find it.
  if (w.Cambios() != 1) throw ErrorPg("40001", "postgresql: the request id was taken meanwhile");
}

// Works on every 256th call and deletes up to 1000 expired rows. As 256 recorded writes add at
// most 256 rows, a backlog of expired ones shrinks. A failure is swallowed because the caller's
// own write has already been committed.
void PostgresStorage::Limpiar() {
  if (++registradas_ % 256 != 0) return;
  try {
    Consultar("solicitudes_limpiar", {});
  } catch (const std::exception&) {
    // Expired answers are cleared next time.
  }
}

std::optional<Respuesta> PostgresStorage::ActualizarJuego(std::int64_t tableroId, const Decidir& decidir,
                                                          const Registro& registro, bool contarSala,
                                                          const ResponderJuego& responder) {
  std::optional<Respuesta> out;
  Transaccion(
      [&](Conexion& c) {
        // Looked up before anything else, so that a resend gets its first answer and decidir does
        // not run for it.
        out = Guardada(c, registro);
        if (out) return;
        std::int64_t salaId = 0;
        const Decision d = ActualizarEn(c, tableroId, decidir, &salaId);
        ConteoJuegos conteo;
        // salaId is still 0 when the board was not found, and the counts then stay at their
        // defaults.
        if (contarSala && salaId != 0) {
          // Asked in the same transaction after the update, so it includes the change made just
          // above.
          const Resultado r = c.Ejecutar("juegos_contar", {NumeroSql(salaId)});
          conteo = {r.Int32(0, 0), r.Int32(0, 1)};
        }
        out = responder(d, conteo);
        if (out) Guardar(c, registro, *out);
      },
      true);
  // Called once the transaction has returned its connection, since it borrows one itself; with a
  // pool of one it would otherwise block.
  Limpiar();
  return out;
}

Respuesta PostgresStorage::CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador,
                                        const Registro& registro, const ResponderTablero& responder) {
  Respuesta out;
  Transaccion(
      [&](Conexion& c) {
        if (std::optional<Respuesta> kept = Guardada(c, registro)) {
          out = *kept;
          return;
        }
        // The answer is stored even when the board was refused, so a resend hears the same.
        out = responder(CrearEn(c, nuevo, maximo, maximoDelJugador));
        Guardar(c, registro, out);
      },
      true);
  Limpiar();
  return out;
}

// Deletes the boards that players created before antesDe and that have had no move since, together
// with their games. Boards locked by another write are skipped and left for a later call.
int PostgresStorage::LiberarTableros(const std::string& antesDe) {
  int libres = 0;
  Transaccion([&](Conexion& c) {
    // The same moment twice: $1 is compared as text with ultima_actividad, $2 as a timestamp with
    // creado. The text comparison follows time only if both strings have the same format.
    const Resultado r = c.Ejecutar("tableros_sin_juego", {antesDe, antesDe});
    libres = r.Filas();
    if (libres == 0) return;
    // Builds one array literal for both deletes: boards 4 and 9 give "{4,9}".
    std::string ids = "{";
    for (int k = 0; k < libres; ++k) ids += (k ? "," : "") + NumeroSql(r.Int(k, 0));
    ids += "}";
    // Games first, because juegos.tablero_id refers to tableros and the database would refuse to
    // delete a board that still has some.
    c.Ejecutar("juegos_borrar", {ids});
    c.Ejecutar("tableros_borrar", {ids});
  });
  return libres;
}

// The join yields one row a board, since a unique index allows a single running game on each, and
// COUNT(j.id) skips the boards without one. Three boards with one game running give 3 and 1.
Storage::ConteoJuegos PostgresStorage::ContarJuegos(std::int64_t salaId) {
  const Resultado r = Consultar("juegos_contar", {NumeroSql(salaId)}, true);
  ConteoJuegos c;
  if (r.Filas() > 0) {
    c.tableros = r.Int32(0, 0);
    c.activos = r.Int32(0, 1);
  }
  return c;
}

namespace {

// Reads the first row only, so the caller must have checked that there is one.
Espera LeerEspera(const Resultado& r) {
  return {r.Texto(0, 0), r.Texto(0, 1), r.Texto(0, 2), r.Int32(0, 3), r.Texto(0, 4),
          r.Int(0, 5),   r.Int(0, 6),   r.Int(0, 7),   r.Int(0, 8)};
}

}  // namespace

// Runs the queue's decision in one transaction, so pairing two players, creating their board and
// starting the game are committed together. The transaction is not a recorded one: a connection
// lost midway ends in an error and not in a rerun.
Emparejamiento PostgresStorage::Esperar(const PeticionEspera& peticion) {
  // The queue's primitives on the transaction's connection; row locks keep two requests
  // from pairing with the same entry, and a held candidate is passed over, not waited for.
  class Ops final : public OperacionesEspera {
   public:
    Ops(PostgresStorage& s, Conexion& c) : s_(s), c_(c) {}
    std::optional<Espera> Propia(const std::string& uid) override { return Una(c_.Ejecutar("espera_propia", {uid})); }
    std::optional<Espera> Candidata(int tamanio, const std::string& uid, std::int64_t vistoDesde) override {
      return Una(c_.Ejecutar("espera_candidata", {NumeroSql(tamanio), uid, NumeroSql(vistoDesde)}));
    }
    std::optional<Espera> PorCodigo(const std::string& codigo) override {
      return Una(c_.Ejecutar("espera_codigo", {codigo}));
    }
    // Replaces the player's own entry if there is one. An invite code that another player's entry
    // already has breaks the unique index on codigo, and that error goes up through Transaccion.
    void Guardar(const Espera& e) override {
      c_.Ejecutar("espera_guardar", {e.uid, e.nombre, e.skin, NumeroSql(e.tamanio), e.codigo, NumeroSql(e.creada),
                                     NumeroSql(e.visto), NumeroSql(e.tableroId), NumeroSql(e.emparejada)});
    }
    void Borrar(const std::string& uid) override { c_.Ejecutar("espera_borrar", {uid}); }
    void Limpiar(std::int64_t antesDe) override { c_.Ejecutar("esperas_limpiar", {NumeroSql(antesDe)}); }
    std::optional<std::int64_t> CrearPartida(const TableroOnline& tablero, int maximo, const Juego& juego) override {
      // A limit of 0 switches off the per-player check, so a match is refused only when the room
      // is full or unknown.
      const CreacionTablero creado = CrearEn(c_, tablero, maximo, 0);
      if (!creado.id) return std::nullopt;
      // Goes through the usual update path: the new board has no game yet, and a juego with id 0
      // is inserted as its first. The copy is there to receive the board's id, which did not exist
      // when the caller made the game.
      s_.ActualizarEn(
          c_, *creado.id,
          [&](const TableroEstado&) -> Decision {
            Juego j = juego;
            j.tablero_id = *creado.id;
            return j;
          },
          nullptr);
      return creado.id;
    }

   private:
    // One row at most can come back: uid is the primary key, a non-empty codigo is unique and the
    // candidate query has LIMIT 1.
    static std::optional<Espera> Una(const Resultado& r) {
      if (r.Filas() == 0) return std::nullopt;
      return LeerEspera(r);
    }
    PostgresStorage& s_;
    Conexion& c_;
  };
  Emparejamiento out;
  Transaccion([&](Conexion& c) {
    // Made anew for each run, because a rerun may be on a different connection.
    Ops ops(*this, c);
    out = ColaEspera::Resolver(ops, peticion);
  });
  return out;
}

}  // namespace puntos::server
