#pragma once
// ColaEspera: how players find a rival, as a pure decision over the waiting entries a
// store keeps (one per account, see Espera), run by the store inside one transaction so
// that any instance on the same database can pair any two players.
//
//  - Quick match (Rapida): the player joins the queue for a board size, or, when
//    another player waits for that size, is paired with the one who waited longest.
//    Asking again while waiting is the poll that keeps the place.
//  - Invite (Invitar): the player gets a fresh code (see kAlfabeto) and waits behind it;
//    the friend who types it (Unirse) is paired with them.
//  - Consultar: the waiting player's poll; Cancelar: leaving the queue or the invite.
// A pairing makes a board of the asked size in the first room with space for it, with a
// game whose seats are both taken: the player who waited is seat 1 and moves first.
// Both entries then answer "paired" with that board for kRecordarEmparejada seconds,
// so a poll or a resend whose answer was lost still finds the match.
// A waiting player who has not asked for kSinNoticias seconds has left: nobody is paired
// with them. An invite lasts kVidaInvitacion seconds. Entries no one asked about for
// kOlvidar seconds are deleted.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/Modelo.h"

namespace puntos::server {

// What a store offers the queue, inside the transaction of one request.
class OperacionesEspera {
 public:
  virtual ~OperacionesEspera() = default;
  // The account's entry, held against other requests until the end of the transaction.
  virtual std::optional<Espera> Propia(const std::string& uid) = 0;
  // The unpaired quick-match entry of that size waiting longest, not `uid`'s, seen at or
  // after `vistoDesde`, held; one that another request holds may be passed over.
  virtual std::optional<Espera> Candidata(int tamanio, const std::string& uid, std::int64_t vistoDesde) = 0;
  // The entry behind an invite code, held.
  virtual std::optional<Espera> PorCodigo(const std::string& codigo) = 0;
  // Inserts or replaces the entry of e.uid.
  virtual void Guardar(const Espera& e) = 0;
  virtual void Borrar(const std::string& uid) = 0;
  // Deletes the entries last seen before `antesDe`.
  virtual void Limpiar(std::int64_t antesDe) = 0;
  // A new board with `juego` on it; empty when the room holds `maximo` boards already.
  virtual std::optional<std::int64_t> CrearPartida(const TableroOnline& tablero, int maximo, const Juego& juego) = 0;
};

struct PeticionEspera {
  enum class Tipo { Rapida, Invitar, Unirse, Consultar, Cancelar };
  Tipo tipo = Tipo::Consultar;
  Espera yo;                                 // uid always; nombre, skin and (but for Unirse) tamanio when joining
  std::string codigo;                        // Unirse: the code typed
  std::int64_t ahora = 0;                    // seconds since the epoch
  std::string ahoraUtc;                      // the same, as games write it
  std::vector<Sala> salas;                   // where new boards go, by id
  std::function<std::string()> nuevoCodigo;  // Invitar: a fresh random code
};

struct Emparejamiento {
  enum class Estado {
    Esperando,   // in the queue, or behind `codigo`
    Emparejado,  // the match is on board `tableroId`
    Cancelado,   // left (or was not waiting)
    Ninguna,     // no entry to ask about, or no invite with that code
    Caducada,    // the invite expired, or its player left
    Usada,       // the invite was taken by someone else
    Propia,      // the player typed their own code
    Lleno,       // no room has a free board of that size
  };
  Estado estado = Estado::Ninguna;
  std::int64_t tableroId = 0;
  std::string codigo;
  std::int64_t caduca = 0;  // an invite's end, seconds since the epoch
};

class ColaEspera {
 public:
  static constexpr std::int64_t kSinNoticias = 20;
  static constexpr std::int64_t kVidaInvitacion = 10 * 60;
  static constexpr std::int64_t kRecordarEmparejada = 60;
  static constexpr std::int64_t kOlvidar = 60 * 60;
  // The letters and digits of a code: none that reads as another (no 0/O, 1/I/L).
  static constexpr std::string_view kAlfabeto = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
  static constexpr std::size_t kLargoCodigo = 6;

  static Emparejamiento Resolver(OperacionesEspera& ops, const PeticionEspera& p);

  // A random code of kLargoCodigo letters of kAlfabeto.
  static std::string NuevoCodigo(std::mt19937_64& azar);
  // A typed code as stored: upper case, spaces and dashes dropped; empty when it is not
  // kLargoCodigo letters of kAlfabeto.
  static std::string Normalizar(std::string_view tecleado);
  // The rooms whose boards may be `tamanio` dots a side, by id: a pairing's board goes
  // into the first of them with room for it.
  static std::vector<Sala> SalasPara(std::vector<Sala> salas, int tamanio);
  // The game of a pairing: `uno` (who waited) in seat 1 with the first move, `dos` in seat 2.
  static Juego JuegoNuevo(const TableroOnline& tablero, const Espera& uno, const Espera& dos, const std::string& ahora);
};

}  // namespace puntos::server
