/*
 * Decides each matchmaking request by reading and rewriting the entries behind OperacionesEspera.
 * Resolver first drops forgotten entries and looks up the caller's own, answers a match still
 * remembered unless a new invite is asked for, and then branches on the request type. A quick
 * match and its poll both go through Rapida; that step and the joining of an invite end in
 * Emparejar, which creates the board and marks both entries. Nothing is kept here between calls,
 * and the time comes from the request.
 */
#include "server/ColaEspera.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "server/Reglas.h"

namespace puntos::server {

namespace {

using Estado = Emparejamiento::Estado;

// codigo and caduca keep their defaults; the invite branches of Resolver fill them in afterwards.
Emparejamiento Con(Estado estado, std::int64_t tablero = 0) {
  Emparejamiento e;
  e.estado = estado;
  e.tableroId = tablero;
  return e;
}

// The entry's match, while it is remembered.
std::optional<std::int64_t> Pareja(const Espera& e, std::int64_t ahora) {
  // A tableroId of 0 marks an unpaired entry. A match made at 1000 is still answered at 1059 and
  // no longer at 1060.
  if (e.tableroId == 0 || ahora - e.emparejada >= ColaEspera::kRecordarEmparejada) return std::nullopt;
  return e.tableroId;
}

// Pairs `uno` (who waited) with `dos`: a board and its game, both entries pointing at it.
Emparejamiento Emparejar(OperacionesEspera& ops, const PeticionEspera& p, Espera uno, Espera dos) {
  std::optional<std::int64_t> id;
  for (const Sala& sala : ColaEspera::SalasPara(p.salas, uno.tamanio)) {
    const TableroOnline tablero{0, sala.id, uno.tamanio, uno.tamanio, uno.uid};
    id = ops.CrearPartida(tablero, sala.max_tableros, ColaEspera::JuegoNuevo(tablero, uno, dos, p.ahoraUtc));
    if (id) break;
  }
  if (!id) return Con(Estado::Lleno);
  // The entries are written only once a board exists, so Lleno leaves the player who waited as
  // they were. An invite's code stays on its entry, which lets a later Unirse find it and answer
  // Usada.
  for (Espera* e : {&uno, &dos}) {
    e->tableroId = *id;
    e->emparejada = p.ahora;
    ops.Guardar(*e);
  }
  return Con(Estado::Emparejado, *id);
}

// The quick-match step: paired with the one waiting longest, or waiting.
Emparejamiento Rapida(OperacionesEspera& ops, const PeticionEspera& p, const std::optional<Espera>& propia) {
  Espera yo = p.yo;
  yo.codigo.clear();
  yo.tableroId = 0;
  yo.emparejada = 0;
  yo.visto = p.ahora;
  // Still in the queue for the same size: the place keeps its age.
  const bool mismaCola = propia && propia->codigo.empty() && propia->tableroId == 0 && propia->tamanio == yo.tamanio;
  yo.creada = mismaCola ? propia->creada : p.ahora;
  if (std::optional<Espera> otro = ops.Candidata(yo.tamanio, yo.uid, p.ahora - ColaEspera::kSinNoticias)) {
    Emparejamiento e = Emparejar(ops, p, *otro, yo);
    if (e.estado == Estado::Emparejado) return e;
    // No room had space: the player is queued all the same, so the next poll tries again.
    ops.Guardar(yo);
    return e;
  }
  ops.Guardar(yo);
  return Con(Estado::Esperando);
}

}  // namespace

Emparejamiento ColaEspera::Resolver(OperacionesEspera& ops, const PeticionEspera& p) {
  ops.Limpiar(p.ahora - kOlvidar);
  std::optional<Espera> propia = ops.Propia(p.yo.uid);
  if (propia) {
    if (std::optional<std::int64_t> tablero = Pareja(*propia, p.ahora)) {
      // Paired already: every request but a new invite answers that match.
      if (p.tipo != PeticionEspera::Tipo::Invitar) return Con(Estado::Emparejado, *tablero);
    } else if (propia->tableroId != 0) {
      ops.Borrar(propia->uid);  // a match of long ago
      propia.reset();
    }
  }
  switch (p.tipo) {
    case PeticionEspera::Tipo::Rapida: return Rapida(ops, p, propia);
    case PeticionEspera::Tipo::Invitar: {
      Espera yo = p.yo;
      yo.creada = yo.visto = p.ahora;
      yo.tableroId = yo.emparejada = 0;
      yo.codigo.clear();
      for (int intento = 0; intento < 8 && yo.codigo.empty(); ++intento) {
        std::string codigo = p.nuevoCodigo();
        const std::optional<Espera> otra = ops.PorCodigo(codigo);
        // The caller's own old code may come up again, since Guardar replaces that entry.
        if (!otra || otra->uid == yo.uid) yo.codigo = std::move(codigo);
      }
      if (yo.codigo.empty()) throw std::runtime_error("no free invite code found");
      ops.Guardar(yo);
      Emparejamiento e = Con(Estado::Esperando);
      e.codigo = yo.codigo;
      e.caduca = yo.creada + kVidaInvitacion;
      return e;
    }
    case PeticionEspera::Tipo::Unirse: {
      std::optional<Espera> invitacion = ops.PorCodigo(p.codigo);
      if (!invitacion) return Con(Estado::Ninguna);
      if (invitacion->uid == p.yo.uid) return Con(Estado::Propia);
      if (invitacion->tableroId != 0) return Con(Estado::Usada);
      // An invite also needs an owner who keeps polling: created at 1000 and last seen at 1100, it
      // can be joined at 1119 but is Caducada at 1120.
      if (p.ahora - invitacion->creada >= kVidaInvitacion || p.ahora - invitacion->visto >= kSinNoticias) {
        ops.Borrar(invitacion->uid);
        return Con(Estado::Caducada);
      }
      Espera yo = p.yo;
      yo.tamanio = invitacion->tamanio;
      yo.codigo.clear();
      yo.creada = yo.visto = p.ahora;
      return Emparejar(ops, p, *invitacion, yo);
    }
    case PeticionEspera::Tipo::Consultar: {
      if (!propia) return Con(Estado::Ninguna);
      if (propia->codigo.empty()) {
        // The queue's poll: tries to pair again.
        PeticionEspera otra = p;
        // The stored entry supplies size, name and skin, so a poll need bring only the uid.
        otra.yo = *propia;
        return Rapida(ops, otra, propia);
      }
      if (p.ahora - propia->creada >= kVidaInvitacion) {
        ops.Borrar(propia->uid);
        return Con(Estado::Caducada);
      }
      // Only visto moves: polling shows that the player is still there but does not stretch the
      // ten minutes counted from creada.
      propia->visto = p.ahora;
      ops.Guardar(*propia);
      Emparejamiento e = Con(Estado::Esperando);
      e.codigo = propia->codigo;
      e.caduca = propia->creada + kVidaInvitacion;
      return e;
    }
    case PeticionEspera::Tipo::Cancelar:
      if (propia) ops.Borrar(propia->uid);
      return Con(Estado::Cancelado);
  }
  return Con(Estado::Ninguna);
}

std::string ColaEspera::NuevoCodigo(std::mt19937_64& azar) {
  // Both bounds are included, hence the minus one: 31 characters give indexes 0 to 30.
  std::uniform_int_distribution<std::size_t> letra(0, kAlfabeto.size() - 1);
  std::string codigo;
  for (std::size_t k = 0; k < kLargoCodigo; ++k) codigo += kAlfabeto[letra(azar)];
  return codigo;
}

std::string ColaEspera::Normalizar(std::string_view tecleado) {
  std::string codigo;
  for (char c : tecleado) {
    if (c == ' ' || c == '-') continue;
    const char mayuscula = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A seventh character empties the result rather than being cut off. Typing "abc-d2 3" gives
    // ABCD23.
    if (kAlfabeto.find(mayuscula) == std::string_view::npos || codigo.size() == kLargoCodigo) return {};
    codigo += mayuscula;
  }
  return codigo.size() == kLargoCodigo ? codigo : std::string();
}

std::vector<Sala> ColaEspera::SalasPara(std::vector<Sala> salas, int tamanio) {
  // Rooms whose limit equals the size stay: for size 20, limits of 10, 20 and 30 leave the last
  // two.
  std::erase_if(salas, [&](const Sala& s) { return s.regla_max_tablero < tamanio; });
  std::sort(salas.begin(), salas.end(), [](const Sala& a, const Sala& b) { return a.id < b.id; });
  return salas;
}

Juego ColaEspera::JuegoNuevo(const TableroOnline& tablero, const Espera& uno, const Espera& dos,
                             const std::string& ahora) {
  Juego j = Reglas::NuevoJuego(tablero, ahora);
  j.idJugador1 = uno.uid;
  j.nombreJugador1 = uno.nombre;
  j.skinJugador1 = uno.skin;
  j.idJugador2 = dos.uid;
  j.nombreJugador2 = dos.nombre;
  j.skinJugador2 = dos.skin;
  return j;
}

}  // namespace puntos::server
