/*
 * Works out the next state of a game from the stored state and one request, and hands it back as a
 * new value. AplicarJugada and Revancha return either a changed copy of the game or a Rechazo, so
 * a refused request leaves the caller's state as it was. A seat is free while its player id is
 * empty, and box owners live in cajas, one character per cell at i * y + j. Times arrive as UTC
 * text and become seconds only for the move clock, which SegundosRestantes reports and Abandonado
 * enforces.
 */
#include "server/Reglas.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "board/MatrizPuntos.h"
#include "board/PuntoDatos.h"
#include "server/TableroTexto.h"

namespace puntos::server {

std::string Reglas::TableroVacio(int x, int y) {
  return PuntoDatos::TransformarPuntosTableroLogicoAMinimo(MatrizPuntos(x, y));
}

// Seats, skins and cajas stay empty: AplicarJugada fills a seat on that player's first move, and
// DuenosCajas builds the owners. The id is not set either, and the router's rematch answer tells a
// new game by its id of 0.
Juego Reglas::NuevoJuego(const TableroOnline& tablero, const std::string& ahora) {
  Juego juego;
  juego.tablero_id = tablero.id;
  juego.tablero = TableroVacio(tablero.x, tablero.y);
  juego.ultimaActividad = ahora;
  return juego;
}

bool Reglas::SkinValida(const std::string& skin) {
  // "no" is the text a box without an owner carries, so as a skin it would make a closed box look
  // open.
  if (skin.empty() || skin.size() > 32 || skin == "no") return false;
  for (char c : skin) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A free seat has an empty id, so the empty checks keep an empty uid from matching one.
int Reglas::Asiento(const Juego& juego, const std::string& uid) {
  if (!juego.idJugador1.empty() && juego.idJugador1 == uid) return 1;
  if (!juego.idJugador2.empty() && juego.idJugador2 == uid) return 2;
  return 0;
}

namespace {

// Seconds since the epoch of "YYYY-MM-DDTHH:MM:SSZ"; empty when the text is not that.
std::optional<std::int64_t> Segundos(const std::string& utc) {
  std::tm tm{};
  // strptime stops after the last character the format used, so the next line also requires the
  // end of the text: "2024-01-01T00:00:00Zx" is refused.
  const char* end = strptime(utc.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm);
  if (!end || *end != '\0') return std::nullopt;
  // timegm reads the fields as UTC; mktime would shift them by the machine's time zone.
  return static_cast<std::int64_t>(timegm(&tm));
}

// Whether every box (i < x - 1, j < y - 1) has an owner seat in `cajas`.
bool TodasLasCajas(const TableroOnline& t, const std::string& cajas) {
  // The last row and column of cells name no box and stay '0', so they are left out. On a 3 by 3
  // board the boxes are at indices 0, 1, 3 and 4.
  for (int i = 0; i + 1 < t.x; ++i) {
    const std::size_t fila = static_cast<std::size_t>(i) * static_cast<std::size_t>(t.y);
    for (int j = 0; j + 1 < t.y; ++j) {
      if (cajas[fila + static_cast<std::size_t>(j)] == '0') return false;
    }
  }
  return true;
}

}  // namespace

std::string Reglas::DuenosCajas(const TableroOnline& tablero, const Juego& juego) {
  const std::size_t celdas =
      static_cast<std::size_t>(std::max(0, tablero.x)) * static_cast<std::size_t>(std::max(0, tablero.y));
  // Stored owners are used only when there is exactly one per cell; an empty or wrongly sized
  // cajas is rebuilt from the board text below.
  if (juego.cajas.size() == celdas) return juego.cajas;
  std::string duenos(celdas, '0');
  MatrizPuntos grid(tablero.x, tablero.y);
  try {
    PuntoDatos::TransformarPuntosTableroMinimoALogico(juego.tablero, grid);
  } catch (const std::out_of_range&) {
    // An unreadable board gives no owners here instead of an error, whereas AplicarJugada throws
    // for the same text.
    return duenos;
  }
  for (int i = 0; i < tablero.x; ++i) {
    for (int j = 0; j < tablero.y; ++j) {
      const std::string& caja = grid.at(i, j).PuntoEstaCompleto;
      if (caja == "no") continue;
      const std::size_t k =
          static_cast<std::size_t>(i) * static_cast<std::size_t>(tablero.y) + static_cast<std::size_t>(j);
      // Seat 2 gets a box only when its skin matches and differs from seat 1's. With equal skins,
      // or a skin that matches neither seat, the box counts for seat 1.
      duenos[k] = !juego.skinJugador2.empty() && caja == juego.skinJugador2 && caja != juego.skinJugador1 ? '2' : '1';
    }
  }
  return duenos;
}

int Reglas::SegundosRestantes(const TableroEstado& estado, const std::string& ahora) {
  if (!estado.juego || estado.juego->estado != kJugando || estado.plazoJugada <= 0) return -1;
  if (JugadorIdTurno(*estado.juego).empty()) return -1;
  const std::optional<std::int64_t> desde = Segundos(estado.juego->ultimaActividad);
  const std::optional<std::int64_t> hasta = Segundos(ahora);
  if (!desde || !hasta) return -1;
  // With 30 seconds a move, 12 seconds after the last activity gives 18 and 45 seconds gives 0. If
  // `ahora` is earlier than the last activity, the result stays at 30.
  return static_cast<int>(std::clamp<std::int64_t>(estado.plazoJugada - (*hasta - *desde), 0, estado.plazoJugada));
}

std::optional<Juego> Reglas::Abandonado(const TableroEstado& estado, const std::string& ahora) {
  if (!estado.juego || estado.juego->estado != kJugando || estado.plazoJugada <= 0) return std::nullopt;
  const Juego& j = *estado.juego;
  if (JugadorIdTurno(j).empty()) return std::nullopt;
  const std::optional<std::int64_t> desde = Segundos(j.ultimaActividad);
  const std::optional<std::int64_t> hasta = Segundos(ahora);
  // The game ends at the very second SegundosRestantes reaches 0: with a limit of 30, 29 seconds
  // elapsed is still in time and 30 is not.
  if (!desde || !hasta || *hasta - *desde < estado.plazoJugada) return std::nullopt;
  Juego fin = j;
  fin.estado = kTerminado;
  // The result follows the turn alone. Points are left as they are, so the winner may have fewer.
  fin.resultado = j.turno == 1 ? "jugador2" : "jugador1";
  fin.ultimaActividad = ahora;
  return fin;
}

std::string Reglas::JugadorIdTurno(const Juego& juego) {
  if (juego.estado != kJugando) return {};
  return juego.turno == 1 ? juego.idJugador1 : juego.idJugador2;
}

// Checks come before changes, and the changes go to a copy. The order also decides which refusal a
// move with several problems gets: board limits, skin, seat, turn, then the drawn line.
std::variant<Rechazo, Juego> Reglas::AplicarJugada(const TableroEstado& estado, const std::string& uid,
                                                   const Movimiento& m, const std::string& ahora,
                                                   const std::string& nombre) {
  const TableroOnline& t = estado.tablero;
  const bool lado = m.raya == Raya::LADO;
  // The Lado line of the last column and the Arriba line of the last row do not exist.
  if (m.x < 0 || m.y < 0 || m.x >= t.x || m.y >= t.y || (lado && m.x >= t.x - 1) || (!lado && m.y >= t.y - 1)) {
    return Rechazo{400, "the line is outside the board"};
  }
  if (!SkinValida(m.skinId)) return Rechazo{400, "skinId must be 1 to 32 letters, digits, '_' or '-', not \"no\""};

  // A finished game is not continued: the move opens a new one, and its mover takes seat 1.
  Juego juego = estado.juego && estado.juego->estado == kJugando ? *estado.juego : NuevoJuego(t, ahora);

  // The seat is only chosen here. It is written into the game after the turn and line checks, so a
  // refused newcomer does not occupy it.
  int asiento = Asiento(juego, uid);
  if (asiento == 0) {
    if (juego.idJugador1.empty()) {
      asiento = 1;
    } else if (juego.idJugador2.empty()) {
      asiento = 2;
    } else {
      return Rechazo{403, "the game already has two players"};
    }
  }
  if (asiento != juego.turno) return Rechazo{409, "it is not your turn"};

  // The board text is changed in place: only the fields this move touches.
  std::string normal;  // a stored text in another form than the server writes, rewritten in it
  std::optional<TableroTexto> texto = TableroTexto::Leer(juego.tablero, t.x, t.y);
  if (!texto) {
    MatrizPuntos grid(t.x, t.y);
    try {
      PuntoDatos::TransformarPuntosTableroMinimoALogico(juego.tablero, grid);
    } catch (const std::out_of_range&) {
      // Bad stored data is not the player's fault, so it is thrown and not returned as a Rechazo;
      // the router answers it with a 500.
      throw std::runtime_error("stored board string is malformed");
    }
    normal = PuntoDatos::TransformarPuntosTableroLogicoAMinimo(grid);
    texto = TableroTexto::Leer(normal, t.x, t.y);
    if (!texto) throw std::runtime_error("stored board string is malformed");
  }
  // The limits were checked on the 64-bit values, so these casts cannot lose anything.
  const int i = static_cast<int>(m.x);
  const int j = static_cast<int>(m.y);
  const TableroTexto::Campo campo = lado ? TableroTexto::kLado : TableroTexto::kArriba;
  if (texto->Dibujada(i, j, campo)) return Rechazo{409, "the line is already drawn"};
  texto->Poner(i, j, campo, m.skinId);

  // The seats as they were before this move decide a stored game's owners.
  juego.cajas = DuenosCajas(t, juego);
  if (asiento == 1 && juego.idJugador1.empty()) {
    juego.idJugador1 = uid;
    juego.nombreJugador1 = nombre;
    juego.skinJugador1 = m.skinId;
  }
  if (asiento == 2 && juego.idJugador2.empty()) {
    juego.idJugador2 = uid;
    juego.nombreJugador2 = nombre;
    juego.skinJugador2 = m.skinId;
  }

  // A line closes at most the boxes on either side of it: box (i, j), and the box
  // to its left or below, named by the cell (i - 1, j) or (i, j - 1).
  std::vector<Caja> cerradas;
  // A LADO line borders (i, j) and (i, j - 1), an ARRIBA line (i, j) and (i - 1, j), so three
  // candidates serve both kinds. One line can close two boxes and score 2.
  for (const Caja caja : {Caja{i, j}, Caja{i - 1, j}, Caja{i, j - 1}}) {
    if (caja.i >= 0 && caja.j >= 0 && texto->CajaCerrable(caja.i, caja.j)) cerradas.push_back(caja);
  }
  for (const Caja& caja : cerradas) {
    texto->Poner(caja.i, caja.j, TableroTexto::kCaja, m.skinId);
    juego.cajas[static_cast<std::size_t>(caja.i) * static_cast<std::size_t>(t.y) + static_cast<std::size_t>(caja.j)] =
        static_cast<char>('0' + asiento);
  }
  const int cajas = static_cast<int>(cerradas.size());

  (asiento == 1 ? juego.puntosJugador1 : juego.puntosJugador2) += cajas;
  // 3 - turno swaps 1 and 2. After closing a box the turn is left alone, which is how the router
  // recognises a "caja" move.
  if (cajas == 0) juego.turno = 3 - juego.turno;
  ++juego.totalJugadas;
  juego.tablero = texto->Escribir();  // made in full before the text it reads is replaced
  juego.ultimaActividad = ahora;
  // Must run after the new owners are written, or the move that closes the last box would not end
  // the game.
  if (TodasLasCajas(t, juego.cajas)) {
    juego.estado = kTerminado;
    juego.resultado = juego.puntosJugador1 > juego.puntosJugador2   ? "jugador1"
                      : juego.puntosJugador2 > juego.puntosJugador1 ? "jugador2"
                                                                    : "empate";
  }
  return juego;
}

// revancha is empty when nobody has asked, "1" or "2" for the seat that asked, and "no" once
// declined.
std::variant<Rechazo, Juego> Reglas::Revancha(const TableroEstado& estado, const std::string& uid, bool acepta,
                                              const std::string& ahora) {
  if (!estado.juego) return Rechazo{404, "the board has no game"};
  // An overdue game is closed in the same step, so the game returned for an asked rematch carries
  // that ending too.
  Juego j = Abandonado(estado, ahora).value_or(*estado.juego);
  if (j.estado == kJugando) return Rechazo{409, "the game is not over"};
  const int asiento = Asiento(j, uid);
  if (asiento == 0) return Rechazo{403, "the account did not play this game"};
  const std::string mio = std::to_string(asiento), suyo = std::to_string(3 - asiento);
  if (!acepta) {
    // Tested before the rival's request, since a repeated decline finds "no" there and must not be
    // refused.
    if (j.revancha == "no") return j;
    if (j.revancha != suyo) return Rechazo{409, "the rival has not asked for a rematch"};
    j.revancha = "no";
    return j;
  }
  if (j.revancha == "no") return Rechazo{409, "the rival declined the rematch"};
  // Covers both no request yet and this seat's own earlier one. Only the rival's request gets past
  // here and starts the new game.
  if (j.revancha != suyo) {
    j.revancha = mio;
    return j;
  }
  Juego nuevo = NuevoJuego(estado.tablero, ahora);
  nuevo.idJugador1 = j.idJugador2;
  nuevo.nombreJugador1 = j.nombreJugador2;
  nuevo.skinJugador1 = j.skinJugador2;
  nuevo.idJugador2 = j.idJugador1;
  nuevo.nombreJugador2 = j.nombreJugador1;
  nuevo.skinJugador2 = j.skinJugador1;
  return nuevo;
}

int Reglas::Version(const Juego& juego) {
  // A game of 12 moves has version 12, then 13 when a rematch is asked and 14 when it is declined.
  return juego.totalJugadas + (juego.revancha == "no" ? 2 : juego.revancha.empty() ? 0 : 1);
}

}  // namespace puntos::server
