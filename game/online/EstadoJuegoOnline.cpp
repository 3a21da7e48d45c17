/*
 * Turns the server's text answers into one typed EstadoJuegoOnline and answers seat and winner
 * questions from it. Both De overloads go through Comunes for the fields the two answers share,
 * then take the result from the member that their own answer uses. Numbers that do not read get a
 * fallback instead of failing.
 */
#include "game/online/EstadoJuegoOnline.h"

#include <charconv>
#include <string_view>

namespace puntos {

namespace {

// A decimal integer, or `otro` when the text is not one.
std::int32_t Entero(std::string_view texto, std::int32_t otro) {
  std::int32_t v = 0;
  const char* fin = texto.data() + texto.size();
  const auto [ptr, ec] = std::from_chars(texto.data(), fin, v);
  // The whole text must be consumed: "12" gives 12, while "12x", " 12" and a number too big for 32
  // bits give `otro`.
  return texto.empty() || ec != std::errc() || ptr != fin ? otro : v;
}

template <class R>
void Comunes(EstadoJuegoOnline& e, const R& r) {
  e.tablero = r.tablero;
  e.cajas = r.cajas;
  e.idJuego = r.idJuego;
  e.estado = r.estado;
  e.ids = {r.idJugador1, r.idJugador2};
  e.nombres = {r.nombreJugador1, r.nombreJugador2};
  e.skins = {r.skinJugador1, r.skinJugador2};
  e.puntos = {Entero(r.puntosJugador1, 0), Entero(r.puntosJugador2, 0)};
  e.turno = Entero(r.turno, 0);
  if (e.turno != 1 && e.turno != 2) e.turno = 0;
  e.segundosRestantes = Entero(r.segundosRestantes, -1);
  e.version = Entero(r.version, -1);
  e.revancha = r.revancha;
  // "5x5" gives 5; without an "x" find returns npos and the whole text is read.
  e.tamanio = Entero(std::string_view(r.Tamanio).substr(0, r.Tamanio.find('x')), 0);
  e.completo = e.turno != 0 && !e.estado.empty();
}

}  // namespace

std::int32_t EstadoJuegoOnline::AsientoDe(const std::string& uid) const {
  // Free seats hold an empty id, so an empty uid must not count as a match.
  if (!uid.empty() && ids[0] == uid) return 1;
  if (!uid.empty() && ids[1] == uid) return 2;
  if (ids[0].empty()) return 1;
  if (ids[1].empty()) return 2;
  return 0;
}

std::int32_t EstadoJuegoOnline::Ganador() const {
  if (!Terminado()) return -1;
  if (resultado == "jugador1") return 1;
  if (resultado == "jugador2") return 2;
  return 0;
}

EstadoJuegoOnline EstadoJuegoOnline::De(const VerTableroResponseJson& r) {
  EstadoJuegoOnline e;
  Comunes(e, r);
  e.resultado = r.resultado;
  return e;
}

EstadoJuegoOnline EstadoJuegoOnline::De(const JugadaResponseJson& r) {
  EstadoJuegoOnline e;
  Comunes(e, r);
  e.resultado = r.resultadoJuego;
  return e;
}

}  // namespace puntos
