// The SQLite store: what was written is there after reopening the file, and moves sent
// at once from many threads are each checked against the moves before them.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/Reglas.h"
#include "server/SqliteStorage.h"
#include "ServerTestKit.h"

namespace puntos::server::testing {
namespace {

Storage::Decision Play(Storage& s, std::int64_t board, const std::string& uid, int x, int y, Raya raya) {
  Movimiento m{board, x, y, raya, "6"};
  return s.ActualizarJuego(board, [&](const TableroEstado& e) { return Reglas::AplicarJugada(e, uid, m, "t"); });
}

TEST(SqliteStorageTest, EverythingWrittenIsThereAfterReopening) {
  TempDb db;
  const SalasConfig salas = TestSalas();
  std::optional<TableroEstado> written;
  std::int64_t made = 0;
  {
    SqliteStorage s(db.path());
    s.Sembrar(salas.salas, salas.tableros);
    made = s.CrearTablero(TableroOnline{0, 2, 5, 5, "ana"}, 10).id.value();
    ASSERT_TRUE(std::holds_alternative<Juego>(Play(s, 20, "ana", 0, 0, Raya::kLado)));
    ASSERT_TRUE(std::holds_alternative<Juego>(Play(s, 20, "bea", 0, 0, Raya::kArriba)));
    written = s.Tablero(20);
  }
  SqliteStorage again(db.path());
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

TEST(SqliteStorageTest, ConcurrentCopiesOfOneMoveApplyOnce) {
  TempDb db;
  SqliteStorage s(db.path());
  const SalasConfig salas = TestSalas();
  s.Sembrar(salas.salas, salas.tableros);
  constexpr int kThreads = 16;
  std::atomic<int> applied{0}, refused{0};
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; ++k) {
    threads.emplace_back([&] {
      const Storage::Decision d = Play(s, 10, "ana", 2, 3, Raya::kArriba);
      (std::holds_alternative<Juego>(d) ? applied : refused)++;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(applied.load(), 1);
  EXPECT_EQ(refused.load(), kThreads - 1);
  EXPECT_EQ(s.Tablero(10)->juego->totalJugadas, 1);
}

TEST(SqliteStorageTest, TwoPlayersRacingOnOneBoardAlternateAndCountEveryLineOnce) {
  TempDb db;
  SqliteStorage s(db.path());
  const SalasConfig salas = TestSalas();
  s.Sembrar(salas.salas, salas.tableros);
  // Two threads per player try every Lado line of board 10 (no Lado line alone closes
  // a box, so every applied move passes the turn and the game cannot end).
  std::atomic<int> applied{0};
  std::vector<std::thread> threads;
  for (const char* uid : {"ana", "bea", "ana", "bea"}) {
    threads.emplace_back([&, uid] {
      for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 7; ++i)
          for (int j = 0; j < 8; ++j) applied += std::holds_alternative<Juego>(Play(s, 10, uid, i, j, Raya::kLado));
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

}  // namespace
}  // namespace puntos::server::testing
