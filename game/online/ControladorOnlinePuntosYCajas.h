#pragma once
// ControladorOnlinePuntosYCajas: the game server's client, a component on the
// board's scene object. Each operation sends one request through the engine's
// HTTP client and returns at once; the answer, read with the JSON mapper into
// its response record, goes to the IJuegoOnlinePuntosYCajas found on the same
// object when the component starts. It keeps no game state.
//
// Requests: the address is uriBase + path. GETs have no body; POST bodies are
// JSON built from fixed pieces in a fixed member order, without spaces, sent
// as "application/json". The HTTP client's defaults (the "Authorization" ID
// token once signed in) go with every request. Each POST carries an
// "Idempotency-Key" of its own, a random text: when its answer is lost (no
// answer came), it is sent once more, body and key unchanged, and the server
// answers the resend with the first answer, so a move is never applied twice.
// Safe forms, identical to the plain text for ordinary values:
//  - an id in a path is percent-encoded as one segment (digits unchanged), so
//    it can never reach another endpoint or add a query;
//  - a body field sent as a JSON number goes in bare only when it is a
//    decimal integer, else as an escaped JSON string (the server refuses it);
//    text fields are escaped JSON strings. No value can add a member.
//
// Answers: only status 200 is read; another resolved status is dropped. List
// answers are bare arrays, wrapped as `{ "Items": ` + text + `}` and read as
// the wrapper's array. Every failure (an HTTP error, no answer, a text the
// mapper cannot read, a receiver that throws) is dropped without a message.
// Callbacks are bound to this component: answers after it is gone are dropped.
//
// It also takes the identity backend's hooks (IFirebaseLoginBackEnd); none is
// implemented here: each throws std::logic_error("not implemented").

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/identidad/IFirebaseLoginBackEnd.h"
#include "board/Tablero.h"
#include "game/online/IJuegoOnlinePuntosYCajas.h"
#include "game/online/JugadaJson.h"
#include "game/online/RivalResponseJson.h"
#include "game/online/UsuarioPuntosYCajasDatos.h"
#include "platform/engine/Component.h"
#include "platform/net/HttpClient.h"

namespace puntos {

class ControladorOnlinePuntosYCajas final : public ComponentOf<ControladorOnlinePuntosYCajas>,
                                            public IFirebaseLoginBackEnd {
 public:
  // The local development server's address (puntos-server's default port).
  static constexpr std::string_view kUriBasePorDefecto = "http://127.0.0.1:8080";

  ControladorOnlinePuntosYCajas();

  UsuarioPuntosYCajasDatos UsuarioLocal;  // the local user's online record
  Ref<Tablero> TableroJuego;              // found on the own object at start
  // Setting: the game server's base address, without a trailing "/".
  std::string uriBase{kUriBasePorDefecto};
  Ref<Component> juegoOnlinePuntosYCajas;  // the answers' receiver, found at start

  // The receiver as its interface, or null.
  IJuegoOnlinePuntosYCajas* Receptor() const;

  // Looks up the Tablero and the IJuegoOnlinePuntosYCajas of its own object.
  void Start() override;

  // GET /ListaSalas -> ListaSalasResponse.
  void ListaSalas();
  // GET /ListaTablerosPorSala/{idSala} -> ListaTablerosSalaResponse.
  void ListaDeTablerosPorSala(const std::string& idSala);
  // GET /VerJuego/{idJuego} -> VerJuegoResponse.
  void VerJuego(const std::string& idJuego);
  // POST /Jugada -> JugadaResponse.
  void Jugada(const JugadaJson& jugada);
  // POST /CrearTablero -> CrearTableroResponse.
  void CrearTablero(const std::string& id, const std::string& x, const std::string& y);
  // POST /CrearJuego -> CrearJuegoResponse.
  void CrearJuego(const std::string& id);

  // The push channel: GET /Eventos/{idJuego}?una=1[&desde=V], the game's next
  // version after V (the state at once without V) or, when nothing moved for a
  // while, a ping. `evento` gets the state of an event, or nothing for a ping;
  // `fallo` any failure with its status (0 for no answer; a text that does
  // not read). Both are dropped once this component is gone.
  using Evento = std::function<void(const std::optional<VerTableroResponseJson>&)>;
  void Eventos(const std::string& idJuego, std::int32_t desde, Evento evento, std::function<void(long)> fallo);
  // The event text's state: the JSON of its "data:" line; nothing for a ping.
  static std::optional<VerTableroResponseJson> LeerEvento(const std::string& texto);
  // Seconds a channel request may take: the server's ping interval and a margin.
  static constexpr double kEsperaCanal = 40;
  // Setting: the game server's addresses, tried in turn; a failed channel moves
  // uriBase to the next one (empty: uriBase only).
  std::vector<std::string> Direcciones;
  void SiguienteDireccion();
  // Takes a comma-separated list of http(s) addresses: uriBase becomes the
  // first, Direcciones the list when it holds more than one. A list with an
  // empty or non-http entry changes nothing and returns false.
  bool TomarDirecciones(std::string_view lista);

  // Finding a rival. Each answer goes to `listo` with its status (200, a
  // refusal's 4xx or 503, 0 for no answer) and its record (on a refusal only
  // `error`); nothing after this component is gone. The skin is the one the
  // seat gets.
  using Listo = std::function<void(long status, const RivalResponseJson&)>;
  // POST /PartidaRapida {"tamanio":N,"skinId":"S"}: joins the quick-match queue.
  void PartidaRapida(std::int32_t tamanio, const std::string& skin, Listo listo);
  // POST /Invitar {"tamanio":N,"skinId":"S"}: a fresh invite code.
  void Invitar(std::int32_t tamanio, const std::string& skin, Listo listo);
  // POST /Unirse {"codigo":"K","skinId":"S"}: takes a friend's invite.
  void Unirse(const std::string& codigo, const std::string& skin, Listo listo);
  // GET /Espera: the waiting player's poll.
  void Espera(Listo listo);
  // DELETE /Espera: leaves the queue or the invite.
  void CancelarEspera(Listo listo);
  // POST /Revancha {"idTablero":N[,"acepta":false]}: asks for or accepts a
  // rematch, or declines the rival's.
  void Revancha(const std::string& idTablero, bool acepta, Listo listo);

  // IFirebaseLoginBackEnd: not implemented, each throws.
  void VerificarIdFirebase(const std::string& Token) override;
  void RegistroInternoBackEnd(const FirebaseWebAuthUserTavix& data) override;
  void CerrarSession() override;

  // The request bodies.
  // {"idTablero":ID,"x":X,"y":Y,"raya":"RAYA","skinId":"SKIN"}
  static std::string CuerpoJugada(const JugadaJson& jugada);
  // {"sala_id":ID,"x":X,"y":Y}
  static std::string CuerpoCrearTablero(const std::string& id, const std::string& x, const std::string& y);
  // {"idTablero":ID}
  static std::string CuerpoCrearJuego(const std::string& id);
  // A text as one path segment: letters, digits, "-", "_" and "~" as they
  // are, every other byte (".", "/", "?", "%", ...) as %XX.
  static std::string CodificarSegmento(std::string_view texto);
  // A JSON number member's value: a decimal integer as it is, anything else
  // as an escaped JSON string.
  static std::string NumeroJson(std::string_view texto);

 private:
  // Sends a GET (empty body) or a POST, and hands a 200 answer to `leer`.
  template <class Leer>
  void Enviar(bool post, std::string ruta, std::string cuerpo, Leer leer);
  // Sends `peticion`; a POST whose answer is lost is sent again while `reenvios` last.
  template <class Leer>
  void Mandar(HttpRequest peticion, Leer leer, int reenvios);
  // Sends one request of the rival search and hands its answer to `listo`.
  void PedirRival(HttpMethod metodo, const std::string& ruta, std::string cuerpo, Listo listo);
  // A fresh key for one POST: 128 random bits in hex.
  std::string NuevaClave();

  std::mt19937_64 azar_{std::random_device{}()};
};

}  // namespace puntos
