#pragma once
// JuegoOnlinePuntosYCajas: the online match flow, a component on the board's
// scene object next to the board, the game controller and the game-server
// client, which it finds there when it starts. It asks the yes/no dialog
// before an online match starts (8 x 8 dots, two players, mode Online),
// forwards every line the local player touches to the server with the
// player's skin (the board's first seat's when the match starts), and
// redraws the board from the server's answers to a move and to
// OnClickVerJuego.
//
// The move goes out whenever a cell reports a touch and the client is there,
// whatever the mode or the turn; the board applies the touch locally by its
// own rules, and the server's answer then replaces the drawn lines and boxes.
//
// The match's state is the server's: with an answer that tells it (seats,
// box owners, points, turn, state, result, seconds left), the board's first
// seat is the local player (the account in UsuarioLocal.uid) and the second
// the rival, each drawn in the skin its player chose (the rival's in another
// skin when both chose the same), the points and the turn are the server's,
// lines are refused while it is the rival's turn, and the time left for the
// seat in turn counts down in TextoTiempo; when it runs out the state is
// asked for again, so a game the rival abandoned shows its end. The end
// screen comes when the server says the game is over, on both clients, with
// the result seen from the local seat; the board's own end report is not
// used online. A state older than the one shown (the same game, a lower
// version) is dropped. An answer with only the board (an older server) is
// drawn as it stands.
//
// Live: during an online match the flow keeps one request open on the game
// server's push channel, so the rival's moves arrive by themselves; each
// event is drawn as a state. A failed channel is asked for again after 1, 2,
// 4 ... 30 s, on the next of the client's server addresses, while
// AvisoConexion shows "Reconectando…"; the first answer after that is the
// whole state. The refresh button stays as a fallback, and is all there is
// with a server that has no channel (a 404: the channel is not asked again).
//
// Rematch: on the end screen of an online game the player may ask for a
// rematch (OnClickRevancha); the rival sees the question (the server's state
// says which seat asked) and accepts (OnClickRevancha too) or declines
// (OnClickRechazarRevancha). An accepted one is the board's next game, which
// the push channel brings: the end screen closes and the new match starts.
// BotonRevancha, RespuestaRevancha and TextoRevancha show what applies.
//
// A board string with too few entries, or an entry with fewer than three
// parts, stops the drawing there with std::out_of_range: the board stays
// rebuilt with the cells before it drawn. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/ui/Dialogo.h"
#include "board/Tablero.h"
#include "game/JuegoPuntosYRayas.h"
#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "game/online/EstadoJuegoOnline.h"
#include "game/online/IJuegoOnlinePuntosYCajas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace puntos {

class JuegoOnlinePuntosYCajas final : public ComponentOf<JuegoOnlinePuntosYCajas>, public IJuegoOnlinePuntosYCajas {
 public:
  // The largest board an online game may have: the largest the game offers.
  static constexpr std::int32_t kTamanioMaximoOnline = 15;
  // Dots along each side of the board an online match starts on.
  static constexpr std::int32_t kTamanioOnline = 8;
  // The skin id moves are sent with until a match gives the player's own.
  static constexpr std::string_view kSkinJugada = "6";
  // The text id of what shows while the push channel is down ("Reconectando…").
  static constexpr std::string_view kReconectando = "reconectando";
  // The longest wait before the channel is asked for again, in seconds.
  static constexpr double kEsperaMaxima = 30;
  // The local user's active game id once an online match starts.
  static constexpr std::string_view kJuegoActivo = "555";
  // The translation ids of the dialog's texts (in Spanish "Iniciar Juego
  // Online", "Debe Abandonar su partida actual", "Sí", "No").
  static constexpr std::string_view kTituloDialogo = "iniciarJuegoOnline";
  static constexpr std::string_view kTextoDialogo = "abandonarPartidaActual";
  static constexpr std::string_view kSiDialogo = "si";
  static constexpr std::string_view kNoDialogo = "no";

  JuegoOnlinePuntosYCajas();

  Ref<Tablero> _Tablero;                        // found on the own object at start
  Ref<ControladorOnlinePuntosYCajas> Servidor;  // found on the own object at start
  Ref<Dialogo> DialogoServidor;                 // set when the scene is authored
  Ref<JuegoPuntosYRayas> JuegoOffline;          // found on the own object at start
  bool BuscarOponente = false;                  // the player asked to play online; never cleared
  std::int32_t TurnoOnline = 0;                 // stored by JuegoOnlineJugador; read by nobody
  std::string TableroOnlineId = "10";           // the board's id on the game server
  std::string SkinLocal{kSkinJugada};           // the skin the local player's moves carry
  Ref<Text> TextoTiempo;                        // the seat in turn's time left; set when the scene is authored
  Ref<SceneObject> AvisoConexion;               // shown while the push channel is down; set when authored
  Ref<Text> TextoConexion;                      // its text, "Reconectando…"
  bool EnVivo = true;                           // keep the push channel open during an online match
  Ref<SceneObject> BotonRevancha;               // "ask for a rematch"; set when the scene is authored
  Ref<SceneObject> RespuestaRevancha;           // accept / decline the rival's; set when authored
  Ref<Text> TextoRevancha;                      // the rematch's state; set when authored
  EstadoJuegoOnline Estado;                     // the last state the server told
  std::int32_t AsientoLocal = 0;                // the local player's seat in it (1, 2; 0: none)

  // Looks up Servidor, _Tablero and JuegoOffline on its own object.
  void Start() override;
  // Counts the seat in turn's time down in TextoTiempo; at zero asks for the state once.
  void Update() override;
  // Shows the server's state of the game (see the header's comment).
  void AplicarEstado(const EstadoJuegoOnline& estado);

  // Player actions (also by-name receivers of the same names).
  void OnClickBuscarOponenteOnline();
  // Sets BuscarOponente and answers yes for the player.
  void OnClickJuegoOnline();
  // Asks the server for the state of board TableroOnlineId.
  void OnClickVerJuego();
  // Shows the dialog when the player is searching; the text is not used.
  void NuevoJuegoEncontrado(const std::string& texto);
  // Asks for a rematch of the game just ended, or accepts the rival's.
  void OnClickRevancha();
  // Declines the rival's rematch.
  void OnClickRechazarRevancha();
  // The translation ids TextoRevancha shows.
  static constexpr std::string_view kRevanchaPedida = "revanchaPedida";
  static constexpr std::string_view kRivalPideRevancha = "rivalPideRevancha";
  static constexpr std::string_view kRevanchaRechazada = "revanchaRechazada";
  void DesbloquearTurno();
  void JuegoOnlineJugador(std::int32_t value);

  // Board and dialog messages.
  void ToqueLado(Vec2 ubicacion);
  void ToqueArriba(Vec2 ubicacion);
  void CambioTurno();
  // Yes while searching: active game "555", mode Online, a fresh 8 x 8 online board.
  void RespuestaDialogo(bool respuesta);

  // IJuegoOnlinePuntosYCajas: only the game's state and a move's answer redraw.
  void ListaSalasResponse(const std::vector<SalaJson>&) override {}
  void ListaTablerosSalaResponse(const std::vector<TableroSalaJson>&) override {}
  void CrearTableroResponse(const CrearTableroResponseJson&) override {}
  void CrearJuegoResponse(const CrearJuegoResponseJson&) override {}
  // A fresh online board of the answer's size with the server's lines and boxes.
  void VerJuegoResponse(const VerTableroResponseJson& respuesta) override;
  // The server's lines and boxes on a rebuilt board of the current size.
  void JugadaResponse(const JugadaResponseJson& respuesta) override;

  // Rebuilds `tablero` at x * y dots, then draws every part of the board
  // string that is not "no" on its cell view: the first with LadoCompleto,
  // the second with ArribaCompleto, the third with PuntoCompleto.
  static Tablero& TransformarTableroMinimoALogico(Tablero& tablero, const std::string& TableroLogico, std::int32_t x,
                                                  std::int32_t y);
  // The same, each owner text drawn as `pintar` gives it: the text, whether it
  // is a box's, and the cell's index in the string.
  using Pintar = std::function<std::string(std::string_view, bool, std::size_t)>;
  static Tablero& DibujarCadena(Tablero& tablero, const std::string& TableroLogico, std::int32_t x, std::int32_t y,
                                const Pintar& pintar);
  // The skin the rival is drawn in: its own, unless it is the local player's;
  // then the first of `otros` that is not.
  static std::string SkinRival(const std::string& rival, const std::string& local,
                               const std::vector<std::string>& otros);
  // "M:SS".
  static std::string Reloj(std::int32_t segundos);

 private:
  void EnviarJugada(Vec2 ubicacion, Raya raya);
  void MostrarTiempo(std::int32_t segundos);
  void MostrarConexion();
  void MostrarRevancha();
  void PedirRevancha(bool acepta);

  void AbrirCanal();
  void CanalCaido();

  bool canalAbierto_ = false;       // a channel request is out
  std::int32_t versionCanal_ = -1;  // the server's version of the last state told; -1: none
  bool reconectando_ = false;       // the last one failed
  double proximoCanal_ = 0;         // engine time the next channel request may go out
  double esperaCanal_ = 1;          // seconds before the next one after a failure
  double plazoHasta_ = -1;          // engine time the seat in turn's time runs out; -1: no limit
  bool pedidoAlVencer_ = false;     // the state was asked for once the time ran out
  std::string finMostrado_;         // the game whose end screen is shown
  bool revanchaMia_ = false;        // this player asked for the rematch of the game shown
};

}  // namespace puntos
