// The stores that keep their data in a database (a SQLite file, PostgreSQL), from one set
// of cases: what was written is there after reopening, and moves sent at once from many
// threads, or through several stores on one database, are each checked against the
// moves before them.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "ServerTestKit.h"
#include "server/Reglas.h"
#include "server/Utc.h"

namespace puntos::server::testing {
namespace {

Storage::Decision Play(Storage& s, std::int64_t board, const std::string& uid, int x, int y, Raya raya) {
  Movimiento m{board, x, y, raya, "6"};
  return s.ActualizarJuego(board, [&](const TableroEstado& e) { return Reglas::AplicarJugada(e, uid, m, "t", uid); });
}

class StorageTest : public ::testing::TestWithParam<Store> {
 protected:
  void SetUp() override {
    PUNTOS_SKIP_WITHOUT(db_);
    store_ = db_.Open();
    store_->Sembrar(salas_.salas, salas_.tableros);
  }
  TestDatabase db_{GetParam()};
  const SalasConfig salas_ = TestSalas();
  std::unique_ptr<Storage> store_;
};

TEST_P(StorageTest, EverythingWrittenIsThereAfterReopening) {
  store_.reset();
  const SalasConfig& salas = salas_;
  std::optional<TableroEstado> written;
  std::int64_t made = 0;
  {
    std::unique_ptr<Storage> opened = db_.Open();
    Storage& s = *opened;
    s.Sembrar(salas.salas, salas.tableros);
    made = s.CrearTablero(TableroOnline{0, 2, 5, 5, "ana"}, 10, 0).id.value();
    ASSERT_TRUE(std::holds_alternative<Juego>(Play(s, 20, "ana", 0, 0, Raya::LADO)));
    ASSERT_TRUE(std::holds_alternative<Juego>(Play(s, 20, "bea", 0, 0, Raya::ARRIBA)));
    written = s.Tablero(20);
  }
  std::unique_ptr<Storage> reopened = db_.Open();
  Storage& again = *reopened;
  again.Sembrar(salas.salas, salas.tableros);  // seeding again keeps what is there
  EXPECT_EQ(again.Salas(), salas.salas);
  const std::optional<TableroEstado> read = again.Tablero(20);
  ASSERT_TRUE(read && read->juego && written->juego);
  EXPECT_EQ(read->tablero, written->tablero);
  EXPECT_EQ(*read->juego, *written->juego);
  EXPECT_EQ(read->juego->totalJugadas, 2);
  EXPECT_EQ(read->juego->idJugador2, "bea");
  const std::optional<TableroEstado> board = again.Tablero(made);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->tablero, (TableroOnline{made, 2, 5, 5, "ana"}));
  EXPECT_FALSE(board->juego);
}

// A database made before seats and box owners were kept: it opens, its games read
// with empty seats, each box's owner seat comes from the seats' skins, and the next
// move stores the owners.
TEST_P(StorageTest, AStoreMadeBeforeSeatsWereKeptOpensAndItsGamesKeepTheirOwners) {
  store_.reset();
  const bool pg = GetParam() == Store::kPostgres;
  db_.Sql(std::string(pg ? "ALTER TABLE juegos DROP COLUMN nombre1, DROP COLUMN nombre2, DROP COLUMN skin1,"
                           " DROP COLUMN skin2, DROP COLUMN cajas; UPDATE esquema_version SET version = 2;"
                         : "ALTER TABLE juegos DROP COLUMN nombre1; ALTER TABLE juegos DROP COLUMN nombre2;"
                           " ALTER TABLE juegos DROP COLUMN skin1; ALTER TABLE juegos DROP COLUMN skin2;"
                           " ALTER TABLE juegos DROP COLUMN cajas;") +
          " INSERT INTO juegos(tablero_id, estado, resultado, id_jugador1, id_jugador2, puntos1, puntos2, turno,"
          " total_jugadas, tablero, ultima_actividad) VALUES(20, 'jugando', '', 'ana', 'bea', 1, 3, 2, 10,"
          " '1,1,2|2,1,2|2,no,no|2,2,2|1,2,1|2,no,no|no,2,no|no,no,no|no,no,no|', 't')");
  store_ = db_.Open();
  std::optional<TableroEstado> e = store_->Tablero(20);
  ASSERT_TRUE(e && e->juego);
  EXPECT_EQ(e->juego->cajas, "");
  EXPECT_EQ(e->juego->skinJugador1, "");
  EXPECT_EQ(Reglas::DuenosCajas(e->tablero, *e->juego), "110110000");  // no skins known: seat 1's
  e->juego->skinJugador1 = "1";
  e->juego->skinJugador2 = "2";
  EXPECT_EQ(Reglas::DuenosCajas(e->tablero, *e->juego), "220210000");
  // bea (seat 2, in turn) draws a free line: the owners read are stored with it.
  ASSERT_TRUE(std::holds_alternative<Juego>(Play(*store_, 20, "bea", 2, 1, Raya::ARRIBA)));
  EXPECT_EQ(store_->Tablero(20)->juego->cajas, "110110000");
}

TEST_P(StorageTest, ConcurrentCopiesOfOneMoveApplyOnce) {
  Storage& s = *store_;
  constexpr int kThreads = 16;
  std::atomic<int> applied{0}, refused{0};
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; ++k) {
    threads.emplace_back([&] {
      const Storage::Decision d = Play(s, 10, "ana", 2, 3, Raya::ARRIBA);
      (std::holds_alternative<Juego>(d) ? applied : refused)++;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(applied.load(), 1);
  EXPECT_EQ(refused.load(), kThreads - 1);
  EXPECT_EQ(s.Tablero(10)->juego->totalJugadas, 1);
}

TEST_P(StorageTest, TwoPlayersRacingOnOneBoardAlternateAndCountEveryLineOnce) {
  Storage& s = *store_;
  // Two threads per player try every Lado line of board 10 (no Lado line alone closes
  // a box, so every applied move passes the turn and the game cannot end).
  std::atomic<int> applied{0};
  std::vector<std::thread> threads;
  for (const char* uid : {"ana", "bea", "ana", "bea"}) {
    threads.emplace_back([&, uid] {
      for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 7; ++i)
          for (int j = 0; j < 8; ++j) applied += std::holds_alternative<Juego>(Play(s, 10, uid, i, j, Raya::LADO));
    });
  }
  for (auto& t : threads) t.join();
  const Juego j = *s.Tablero(10)->juego;
  int drawn = 0;
  for (std::size_t at = 0; (at = j.tablero.find("6,", at)) != std::string::npos; ++at) ++drawn;
  EXPECT_EQ(j.totalJugadas, applied.load());
  EXPECT_EQ(drawn, applied.load());
  EXPECT_EQ(j.turno, 1 + applied.load() % 2);
  EXPECT_GT(applied.load(), 0);
}

// Two stores on one database stand for two server instances: the same move sent through
// both at once is applied once, and the room's board limit holds across them.
TEST_P(StorageTest, TwoStoresOnOneDatabaseApplyAMoveOnceAndKeepTheBoardLimit) {
  std::unique_ptr<Storage> other = db_.Open();
  std::atomic<int> applied{0};
  std::vector<std::thread> threads;
  for (int k = 0; k < 8; ++k) {
    Storage& s = k % 2 ? *other : *store_;
    threads.emplace_back([&] { applied += std::holds_alternative<Juego>(Play(s, 20, "ana", 1, 1, Raya::ARRIBA)); });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(applied.load(), 1);
  EXPECT_EQ(other->Tablero(20)->juego->totalJugadas, 1);

  // Room 1 holds 3 seeded boards and at most 4: of six concurrent creations one wins.
  std::atomic<int> made{0};
  threads.clear();
  for (int k = 0; k < 6; ++k) {
    Storage& s = k % 2 ? *other : *store_;
    threads.emplace_back([&] { made += s.CrearTablero(TableroOnline{0, 1, 4, 4, "bea"}, 4, 0).id.has_value(); });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(store_->TablerosDeSala(1).size(), 4u);
  // New boards take ids above the seeded ones.
  EXPECT_GT(store_->TablerosDeSala(1).back().tablero.id, 21);
}

// Players who join the quick-match queue at once through two stores on one database
// are each paired exactly once: every board made has two different players, seated in
// its game, and nobody is on two boards.
TEST_P(StorageTest, PlayersRacingIntoTheQueueThroughTwoStoresArePairedOnceEach) {
  std::unique_ptr<Storage> other = db_.Open();
  constexpr int kJugadores = 12;
  std::vector<std::int64_t> tableros(kJugadores, 0);
  std::vector<std::thread> threads;
  for (int k = 0; k < kJugadores; ++k) {
    Storage& s = k % 2 ? *other : *store_;
    threads.emplace_back([&, k] {
      PeticionEspera p;
      p.tipo = PeticionEspera::Tipo::Rapida;
      p.yo.uid = "j" + std::to_string(k);
      p.yo.nombre = "J";
      p.yo.skin = "1";
      p.yo.tamanio = 5;
      p.ahora = 1'000'000;
      p.ahoraUtc = "2030-01-02T03:04:05Z";
      p.salas = {Sala{1, "uno", 8, 60, 0, 0, 100}};
      for (int intento = 0; intento < 400 && tableros[k] == 0; ++intento) {
        const Emparejamiento e = s.Esperar(p);
        if (e.estado == Emparejamiento::Estado::Emparejado) tableros[k] = e.tableroId;
        p.tipo = PeticionEspera::Tipo::Consultar;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  for (auto& t : threads) t.join();
  std::map<std::int64_t, std::set<std::string>> jugadores;
  for (int k = 0; k < kJugadores; ++k) {
    ASSERT_NE(tableros[k], 0) << "j" << k << " was never paired";
    jugadores[tableros[k]].insert("j" + std::to_string(k));
  }
  EXPECT_EQ(jugadores.size(), static_cast<std::size_t>(kJugadores / 2));
  for (const auto& [id, uids] : jugadores) {
    ASSERT_EQ(uids.size(), 2u) << "board " << id;
    const std::optional<TableroEstado> e = store_->Tablero(id);
    ASSERT_TRUE(e && e->juego);
    EXPECT_EQ(e->tablero.x, 5);
    EXPECT_EQ((std::set<std::string>{e->juego->idJugador1, e->juego->idJugador2}), uids);
  }
}

// One creator's share of a room holds across two stores on one database: of six
// concurrent creations by one account with a share of two, two are made; another
// account still gets its own.
TEST_P(StorageTest, ACreatorsShareOfARoomHoldsAcrossStores) {
  std::unique_ptr<Storage> other = db_.Open();
  std::atomic<int> made{0}, refusedAsTheirs{0};
  std::vector<std::thread> threads;
  for (int k = 0; k < 6; ++k) {
    Storage& s = k % 2 ? *other : *store_;
    threads.emplace_back([&] {
      const Storage::CreacionTablero c = s.CrearTablero(TableroOnline{0, 1, 4, 4, "carla"}, 100, 2);
      made += c.id.has_value();
      refusedAsTheirs += c.delJugador;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(made.load(), 2);
  EXPECT_EQ(refusedAsTheirs.load(), 4);
  const Storage::CreacionTablero dani = store_->CrearTablero(TableroOnline{0, 1, 4, 4, "dani"}, 100, 2);
  EXPECT_TRUE(dani.id);
  EXPECT_EQ(dani.usados, 3 + 2 + 1);
  EXPECT_TRUE(store_->CrearTablero(TableroOnline{0, 1, 4, 4, "carla"}, 100, 0).id) << "0: no share";
}

// Boards players made and left without a game are freed with their games; a board with
// a recent move, and the boards of the rooms file, stay.
TEST_P(StorageTest, FreesThePlayersBoardsWithoutARecentGame) {
  const auto now = std::chrono::system_clock::now();
  const std::int64_t idle = store_->CrearTablero(TableroOnline{0, 1, 4, 4, "ana"}, 100, 0).id.value();
  const std::int64_t played = store_->CrearTablero(TableroOnline{0, 1, 4, 4, "bea"}, 100, 0).id.value();
  const std::int64_t recent = store_->CrearTablero(TableroOnline{0, 1, 4, 4, "carla"}, 100, 0).id.value();
  auto move = [&](std::int64_t board, const std::string& uid, const std::string& at) {
    Movimiento m{board, 0, 0, Raya::LADO, "6"};
    return store_->ActualizarJuego(board,
                                   [&](const TableroEstado& e) { return Reglas::AplicarJugada(e, uid, m, at, uid); });
  };
  ASSERT_TRUE(std::holds_alternative<Juego>(move(played, "bea", Utc(now - std::chrono::hours(30)))));
  ASSERT_TRUE(std::holds_alternative<Juego>(move(recent, "carla", Utc(now + std::chrono::hours(2)))));
  ASSERT_TRUE(std::holds_alternative<Juego>(move(10, "dani", Utc(now - std::chrono::hours(30)))));

  EXPECT_EQ(store_->LiberarTableros(Utc(now - std::chrono::hours(1))), 0) << "every board was made just now";
  EXPECT_EQ(store_->LiberarTableros(Utc(now + std::chrono::hours(1))), 2);
  EXPECT_FALSE(store_->Tablero(idle));
  EXPECT_FALSE(store_->Tablero(played)) << "its old game goes with it";
  ASSERT_TRUE(store_->Tablero(recent));
  EXPECT_EQ(store_->Tablero(recent)->juego->totalJugadas, 1);
  ASSERT_TRUE(store_->Tablero(10)) << "a board of the rooms file stays";
  EXPECT_EQ(store_->Tablero(10)->juego->totalJugadas, 1);
  EXPECT_EQ(store_->TablerosDeSala(1).size(), 3u + 1u);
  EXPECT_TRUE(store_->CrearTablero(TableroOnline{0, 1, 4, 4, "ana"}, 5, 1).id) << "the freed one counts no more";
}

INSTANTIATE_TEST_SUITE_P(Stores, StorageTest, ::testing::Values(Store::kSqlite, Store::kPostgres),
                         [](const auto& info) { return StoreName(info.param); });

// The writer leaves checkpoints to a thread of its own: moves still reach the database
// file itself while the store stays open, not only its log.
TEST(SqliteStorageTest, MovesReachTheDatabaseFileWhileTheStoreIsOpen) {
  TempDb file, copia;
  SqliteStorage store(file.path());
  const SalasConfig salas = TestSalas();
  store.Sembrar(salas.salas, salas.tableros);
  const std::int64_t board = salas.tableros.front().id;
  ASSERT_TRUE(std::holds_alternative<Juego>(Play(store, board, "ana", 0, 0, Raya::LADO)));
  // The file alone, without its log, as a copy taken now would hold it.
  int jugadas = -1;
  for (int intento = 0; intento < 100 && jugadas != 1; ++intento) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::filesystem::copy_file(file.path(), copia.path(), std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(copia.path().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT total_jugadas FROM juegos WHERE tablero_id = ?", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_int64(st, 1, board);
      jugadas = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  EXPECT_EQ(jugadas, 1);
}

// Under moves that never pause, the log still starts again from its beginning: its
// file stays a few MiB however much is written through it.
TEST(SqliteStorageTest, TheLogStaysSmallUnderMovesThatNeverPause) {
  TempDb file;
  SqliteStorage store(file.path());
  const SalasConfig salas = TestSalas();
  store.Sembrar(salas.salas, salas.tableros);
  constexpr int kHilos = 8;
  std::vector<std::int64_t> boards;
  for (int k = 0; k < kHilos; ++k) {
    const auto c = store.CrearTablero(TableroOnline{0, 1, 8, 8, "p" + std::to_string(k)}, 1000, 0);
    ASSERT_TRUE(c.id);
    boards.push_back(*c.id);
  }
  // About 64 MiB of the boards' pages go through the log (a move dirties at least its
  // game's page), unless the machine is too slow to write them in 30 s.
  constexpr long kJugadas = 16384;
  std::atomic<long> hechas{0};
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::vector<std::thread> hilos;
  for (int k = 0; k < kHilos; ++k) {
    hilos.emplace_back([&, k] {
      const std::string uid = "p" + std::to_string(k);
      while (hechas.load() < kJugadas && std::chrono::steady_clock::now() < fin) {
        // One seat plays every line but the last row's and column's missing ones; the
        // finished game is followed by a new one.
        for (int x = 0; x < 8; ++x) {
          for (int y = 0; y < 8; ++y) {
            for (Raya r : {Raya::LADO, Raya::ARRIBA}) {
              if ((r == Raya::LADO && x == 7) || (r == Raya::ARRIBA && y == 7)) continue;
              Movimiento m{boards[static_cast<std::size_t>(k)], x, y, r, "6"};
              const Storage::Decision d =
                  store.ActualizarJuego(m.idTablero, [&](const TableroEstado& e) -> Storage::Decision {
                    Juego j = e.juego && e.juego->estado == kJugando ? *e.juego : Reglas::NuevoJuego(e.tablero, "t");
                    j.idJugador1 = uid;
                    j.turno = 1;  // the one seat is always in turn
                    TableroEstado propio = e;
                    propio.juego = j;
                    return Reglas::AplicarJugada(propio, uid, m, "t", uid);
                  });
              ASSERT_TRUE(std::holds_alternative<Juego>(d));
              ++hechas;
            }
          }
        }
      }
    });
  }
  for (auto& h : hilos) h.join();
  if (hechas.load() < kJugadas) GTEST_SKIP() << "only " << hechas.load() << " moves in 30 s";
  EXPECT_LT(std::filesystem::file_size(file.path() + "-wal"), 24u << 20);
}

// A file from before boards kept their creation time: its player boards count as made
// when the file is opened, so none is freed at once and all are in time.
TEST(SqliteStorageTest, AnOlderFilesBoardsCountFromTheDayItIsOpened) {
  TempDb file;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().c_str(), &db), SQLITE_OK);
    const char* old =
        "CREATE TABLE salas(id INTEGER PRIMARY KEY, nombre_codigo TEXT NOT NULL, regla_max_tablero INTEGER NOT NULL,"
        " regla_max_tiempo_jugada INTEGER NOT NULL, regla_min_puntos INTEGER NOT NULL,"
        " regla_min_tiempo_activo INTEGER NOT NULL, max_tableros INTEGER NOT NULL);"
        "CREATE TABLE tableros(id INTEGER PRIMARY KEY, sala_id INTEGER NOT NULL REFERENCES salas(id),"
        " x INTEGER NOT NULL, y INTEGER NOT NULL, id_jugador TEXT NOT NULL);"
        "INSERT INTO salas VALUES(1, 'uno', 8, 60, 0, 0, 10); INSERT INTO tableros VALUES(7, 1, 4, 4, 'ana');";
    EXPECT_EQ(sqlite3_exec(db, old, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  SqliteStorage store(file.path());
  const auto now = std::chrono::system_clock::now();
  EXPECT_EQ(store.LiberarTableros(Utc(now - std::chrono::hours(1))), 0);
  EXPECT_EQ(store.LiberarTableros(Utc(now + std::chrono::hours(1))), 1);
  EXPECT_FALSE(store.Tablero(7));
}

TEST(PostgresStorageTest, RefusesADatabaseOfANewerSchemaAndABadAddress) {
  TestDatabase db(Store::kPostgres);
  PUNTOS_SKIP_WITHOUT(db);
  db.Open();  // creates the schema
  {
    PGconn* c = PQconnectdb(db.setting().c_str());
    PQclear(PQexec(c, "UPDATE esquema_version SET version = version + 1"));
    PQfinish(c);
  }
  try {
    db.Open();
    ADD_FAILURE() << "opened a database of a newer schema";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
  }
  EXPECT_THROW(PostgresStorage("postgresql:///nada?host=/nonexistent&port=1", 2), std::runtime_error);
  EXPECT_TRUE(PostgresStorage::EsUri("postgresql://ana@db:5432/puntos"));
  EXPECT_TRUE(PostgresStorage::EsUri("postgres://db/puntos"));
  EXPECT_FALSE(PostgresStorage::EsUri("/var/lib/puntos/puntos-server.db"));
}

// After the database restarts, pooled connections are broken: the next reads and moves
// find out before doing anything, reconnect and are answered, instead of failing once
// per pooled connection.
TEST(PostgresStorageTest, ReadsAndMovesGoOnAfterTheDatabaseRestarts) {
  TestDatabase db(Store::kPostgres);
  PUNTOS_SKIP_WITHOUT(db);
  const char* ctl = std::getenv("PUNTOS_TEST_PG_CTL");
  if (!ctl) GTEST_SKIP() << "no PUNTOS_TEST_PG_CTL";
  std::unique_ptr<Storage> s = db.Open();
  const SalasConfig salas = TestSalas();
  s->Sembrar(salas.salas, salas.tableros);
  // Several connections in the pool, all of them used once.
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k) threads.emplace_back([&] { s->Tablero(10); });
  for (auto& t : threads) t.join();
  ASSERT_EQ(std::system((std::string(ctl) + " restart -m immediate >/dev/null").c_str()), 0);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(s->Tablero(10).has_value());
  EXPECT_TRUE(std::holds_alternative<Juego>(Play(*s, 20, "ana", 0, 0, Raya::LADO)));
  EXPECT_EQ(s->Tablero(20)->juego->totalJugadas, 1);
}

}  // namespace
}  // namespace puntos::server::testing
