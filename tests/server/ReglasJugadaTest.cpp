// A move changes only the fields it touches in the board text: whole games of random
// moves on boards of several shapes give, move after move, the board, box owners,
// points, turn and end the board core's own grid rules give.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/MatrizPuntos.h"
#include "board/PuntoDatos.h"
#include "server/Reglas.h"

namespace puntos::server::testing {
namespace {

// The move on the whole grid: read the text into the board core's grid, draw, score
// with its box test, end with its end test, write the text again.
struct Referencia {
  std::string tablero;
  int puntos[3] = {0, 0, 0};
  int turno = 1;
  bool fin = false;
};

void Jugar(Referencia& r, int x, int y, const Movimiento& m) {
  MatrizPuntos grid(x, y);
  PuntoDatos::TransformarPuntosTableroMinimoALogico(r.tablero, grid);
  const int i = static_cast<int>(m.x), j = static_cast<int>(m.y);
  (m.raya == Raya::LADO ? grid.at(i, j).LadoEstaCompleto : grid.at(i, j).ArribaEstaCompleto) = m.skinId;
  const std::vector<Caja> cerradas = PuntoDatos::CajasCerradas(i, j, grid, x, y);
  for (const Caja& c : cerradas) grid.at(c.i, c.j).PuntoEstaCompleto = m.skinId;
  r.puntos[r.turno] += static_cast<int>(cerradas.size());
  if (cerradas.empty()) r.turno = 3 - r.turno;
  r.fin = PuntoDatos::VerificarFinDeJuego(grid, x, y);
  r.tablero = PuntoDatos::TransformarPuntosTableroLogicoAMinimo(grid);
}

TEST(ReglasJugadaTest, RandomWholeGamesMatchTheGridRules) {
  struct Forma {
    int x, y;
  };
  const Forma formas[] = {{2, 2}, {2, 5}, {5, 2}, {3, 3}, {8, 8}, {13, 13}, {40, 6}};
  std::mt19937 rng(29);
  for (const Forma f : formas) {
    const TableroOnline t{7, 1, f.x, f.y, ""};
    std::vector<Movimiento> lineas;
    for (int i = 0; i < f.x; ++i) {
      for (int j = 0; j < f.y; ++j) {
        if (i + 1 < f.x) lineas.push_back({7, i, j, Raya::LADO, ""});
        if (j + 1 < f.y) lineas.push_back({7, i, j, Raya::ARRIBA, ""});
      }
    }
    std::shuffle(lineas.begin(), lineas.end(), rng);
    TableroEstado e{t, std::nullopt, 0};
    Referencia ref{Reglas::TableroVacio(f.x, f.y)};
    const char* uids[] = {"", "ana", "bea"};
    const char* skins[] = {"", "rojo", "azul_2"};
    for (std::size_t k = 0; k < lineas.size(); ++k) {
      Movimiento m = lineas[k];
      m.skinId = skins[ref.turno];
      const auto d = Reglas::AplicarJugada(e, uids[ref.turno], m, "2030-01-02T03:00:00Z");
      ASSERT_TRUE(std::holds_alternative<Juego>(d)) << f.x << "x" << f.y << " move " << k;
      const Juego& j = std::get<Juego>(d);
      Jugar(ref, f.x, f.y, m);
      ASSERT_EQ(j.tablero, ref.tablero) << f.x << "x" << f.y << " move " << k;
      ASSERT_EQ(j.puntosJugador1, ref.puntos[1]);
      ASSERT_EQ(j.puntosJugador2, ref.puntos[2]);
      ASSERT_EQ(j.turno, ref.turno);
      ASSERT_EQ(j.estado == kTerminado, ref.fin) << f.x << "x" << f.y << " move " << k;
      ASSERT_EQ(j.totalJugadas, static_cast<int>(k) + 1);
      // Every box the text gives an owner has its seat in cajas, and no other box.
      Juego leido;
      leido.skinJugador1 = "rojo";
      leido.skinJugador2 = "azul_2";
      leido.tablero = j.tablero;
      ASSERT_EQ(Reglas::DuenosCajas(t, leido), j.cajas);
      e.juego = j;
    }
    ASSERT_EQ(e.juego->estado, kTerminado) << f.x << "x" << f.y;
    EXPECT_EQ(e.juego->resultado, ref.puntos[1] > ref.puntos[2]   ? "jugador1"
                                  : ref.puntos[2] > ref.puntos[1] ? "jugador2"
                                                                  : "empate");
    // A drawn line stays drawn.
    Movimiento otra = lineas.front();
    otra.skinId = "rojo";
    e.juego->estado = kJugando;
    const auto d = Reglas::AplicarJugada(e, e.juego->turno == 1 ? "ana" : "bea", otra, "2030-01-02T03:00:00Z");
    ASSERT_TRUE(std::holds_alternative<Rechazo>(d));
    EXPECT_EQ(std::get<Rechazo>(d).status, 409);
  }
}

TEST(ReglasJugadaTest, AStoredTextInAnotherFormIsReadAsTheGridReadsItAndAMalformedOneRefused) {
  const TableroOnline t{7, 1, 2, 2, ""};
  struct Case {
    const char* tablero;
    const char* despues;  // "" when the stored text cannot be read
  };
  const Case cases[] = {
      // Extra fields after the third, and entries past the board's cells, are dropped.
      {"no,no,no,x|no,no,no|no,no,no|no,no,no|no,no,no|", "rojo,no,no|no,no,no|no,no,no|no,no,no|"},
      // No '|' after the last entry.
      {"no,no,no|no,no,no|no,no,no|no,no,no", "rojo,no,no|no,no,no|no,no,no|no,no,no|"},
      {"no,no,no|no,no,no|no,no,no|", ""},        // an entry missing
      {"no,no|no,no,no|no,no,no|no,no,no|", ""},  // a field missing
  };
  for (const Case& c : cases) {
    Juego j = Reglas::NuevoJuego(t, "2030-01-02T03:00:00Z");
    j.tablero = c.tablero;
    const TableroEstado e{t, j, 0};
    const Movimiento m{7, 0, 0, Raya::LADO, "rojo"};
    if (*c.despues == '\0') {
      EXPECT_THROW(Reglas::AplicarJugada(e, "ana", m, "2030-01-02T03:00:01Z"), std::runtime_error) << c.tablero;
      continue;
    }
    const auto d = Reglas::AplicarJugada(e, "ana", m, "2030-01-02T03:00:01Z");
    ASSERT_TRUE(std::holds_alternative<Juego>(d)) << c.tablero;
    EXPECT_EQ(std::get<Juego>(d).tablero, c.despues);
  }
}

}  // namespace
}  // namespace puntos::server::testing
