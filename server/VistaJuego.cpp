/*
 * Turns a board and its latest game into the JSON object clients read. Json and JugadaJson both go
 * through Miembros, which takes the game from Vigente, derives the texts the game does not hold as
 * such, and hands the list to StringObject. One `ahora` decides both whether the game has been
 * abandoned and how many seconds are left, so the two agree within an answer. Nothing is written
 * to the store here.
 */
#include "server/VistaJuego.h"

#include <vector>

#include "server/JsonTexto.h"
#include "server/Reglas.h"

namespace puntos::server {

Juego VistaJuego::Vigente(const TableroEstado& estado, const std::string& ahora) {
  // The abandoned check goes first, as its ended copy must win over the stored game. A board
  // without a game gets a new one that exists only in the answer.
  if (std::optional<Juego> fin = Reglas::Abandonado(estado, ahora)) return *fin;
  return estado.juego ? *estado.juego : Reglas::NuevoJuego(estado.tablero, "");
}

namespace {

// The members of the game's state, `resultado` under the given name.
std::string Miembros(const TableroEstado& estado, const std::string& ahora, const char* nombreResultado,
                     std::string_view resultadoJugada) {
  const TableroOnline& t = estado.tablero;
  // Asked of `estado`, since Vigente returns a game even for a board that has none; the id, state
  // and turn holder are then "", "libre" and "".
  const bool hay = estado.juego.has_value();
  const Juego j = VistaJuego::Vigente(estado, ahora);
  // The seconds are counted on the game as shown, so one just ended by time is not measured as the
  // stored, still running one.
  TableroEstado vigente = estado;
  if (hay) vigente.juego = j;
  const int segundos = Reglas::SegundosRestantes(vigente, ahora);
  const std::string id = std::to_string(t.id), tamanio = std::to_string(t.x) + "x" + std::to_string(t.y),
                    total = std::to_string(j.totalJugadas), version = std::to_string(Reglas::Version(j)),
                    p1 = std::to_string(j.puntosJugador1), p2 = std::to_string(j.puntosJugador2),
                    idJuego = hay ? std::to_string(j.id) : std::string(),
                    estadoJuego = hay ? j.estado : std::string("libre"),
                    turnoDe = hay ? Reglas::JugadorIdTurno(j) : std::string(), turno = std::to_string(j.turno),
                    cajas = Reglas::DuenosCajas(t, j),
                    restantes = segundos < 0 ? std::string() : std::to_string(segundos);
  std::vector<Miembro> m;
  // Left out when empty, as Json passes it. JugadaJson gives the move's outcome this name, so the
  // game's own result needs another to keep the names distinct.
  if (!resultadoJugada.empty()) m.push_back({"resultado", resultadoJugada});
  m.insert(m.end(), {{"id", id},
                     {"Tamanio", tamanio},
                     {"ultimaActividad", j.ultimaActividad},
                     {"totalJugadas", total},
                     {"idJugador1", j.idJugador1},
                     {"idJugador2", j.idJugador2},
                     {"puntosJugador1", p1},
                     {"puntosJugador2", p2},
                     {"tablero", j.tablero},
                     {"idJuego", idJuego},
                     {"estado", estadoJuego},
                     {nombreResultado, j.resultado},
                     {"jugadorIdTurno", turnoDe},
                     {"turno", turno},
                     {"nombreJugador1", j.nombreJugador1},
                     {"nombreJugador2", j.nombreJugador2},
                     {"skinJugador1", j.skinJugador1},
                     {"skinJugador2", j.skinJugador2},
                     {"cajas", cajas},
                     {"segundosRestantes", restantes},
                     {"revancha", j.revancha},
                     {"version", version}});
  return StringObject(m);
}

}  // namespace

std::string VistaJuego::Json(const TableroEstado& estado, const std::string& ahora) {
  return Miembros(estado, ahora, "resultado", {});
}

std::string VistaJuego::JugadaJson(const TableroEstado& estado, const std::string& resultadoJugada,
                                   const std::string& ahora) {
  return Miembros(estado, ahora, "resultadoJuego", resultadoJugada);
}

}  // namespace puntos::server
