/*
 * Plays a match through the game server: local touches go out as moves, and the board is redrawn
 * from the states that come back. Complete states, from a request, a move or the push channel, end
 * in AplicarEstado, which maps the server's seats to a board where the local player is first.
 * Update keeps one channel request open at a time and runs the turn clock; the rematch buttons and
 * the reconnect notice are derived from the same stored state. Start has to run first, because the
 * other methods reach the server client, board and offline game through the references it finds.
 */
#include "game/online/JuegoOnlinePuntosYCajas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/idiomaV2.h"
#include "board/Mensajes.h"
#include "game/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

namespace {

const std::string kNo = "no";

// A coordinate cut to a whole number, in decimal.
std::string Entero(float v) {
  // Checked before the cast, since converting a NaN or an oversized float to an integer is
  // undefined. Truncation goes toward zero, so 2.9 becomes "2".
  if (!std::isfinite(v) || std::fabs(v) > 1e9f) throw std::out_of_range("JuegoOnlinePuntosYCajas: cell out of range");
  return std::to_string(static_cast<std::int64_t>(std::trunc(v)));
}

// The board string of an empty n x n board.
std::string VacioDe(std::int32_t n) {
  std::string s;
  // For n = 2 this gives four entries. The closing "|" makes Separar return a fifth, empty piece,
  // which DibujarCadena does not reach because it reads n * n entries.
  for (std::int32_t k = 0; k < n * n; ++k) s += "no,no,no|";
  return s;
}

// Returns at least one piece, even for an empty text, and keeps empty pieces between separators.
// The pieces are views into `texto`, so its characters must outlive the result.
std::vector<std::string_view> Separar(std::string_view texto, char separador) {
  std::vector<std::string_view> partes;
  for (;;) {
    const std::size_t hasta = texto.find(separador);
    partes.push_back(texto.substr(0, hasta));
    if (hasta == std::string_view::npos) return partes;
    texto.remove_prefix(hasta + 1);
  }
}

}  // namespace

JuegoOnlinePuntosYCajas::JuegoOnlinePuntosYCajas() {
  receive(mensajes::kToqueLado, &JuegoOnlinePuntosYCajas::ToqueLado);
  receive(mensajes::kToqueArriba, &JuegoOnlinePuntosYCajas::ToqueArriba);
  receive(mensajes::kCambioTurno, &JuegoOnlinePuntosYCajas::CambioTurno);
  receive(mensajes::kRespuestaDialogo, &JuegoOnlinePuntosYCajas::RespuestaDialogo);
  receive(mensajes::kOnClickBuscarOponenteOnline, &JuegoOnlinePuntosYCajas::OnClickBuscarOponenteOnline);
  receive(mensajes::kOnClickJuegoOnline, &JuegoOnlinePuntosYCajas::OnClickJuegoOnline);
  receive(mensajes::kOnClickVerJuego, &JuegoOnlinePuntosYCajas::OnClickVerJuego);
  receive(mensajes::kNuevoJuegoEncontrado, &JuegoOnlinePuntosYCajas::NuevoJuegoEncontrado);
  receive(mensajes::kDesbloquearTurno, &JuegoOnlinePuntosYCajas::DesbloquearTurno);
  receive(mensajes::kJuegoOnlineJugador, &JuegoOnlinePuntosYCajas::JuegoOnlineJugador);
}

void JuegoOnlinePuntosYCajas::Start() {
  Servidor = owner().GetComponent<ControladorOnlinePuntosYCajas>();
  _Tablero = owner().GetComponent<Tablero>();
  JuegoOffline = owner().GetComponent<JuegoPuntosYRayas>();
}

void JuegoOnlinePuntosYCajas::OnClickBuscarOponenteOnline() { BuscarOponente = true; }

void JuegoOnlinePuntosYCajas::OnClickJuegoOnline() {
  BuscarOponente = true;
  RespuestaDialogo(true);
}

void JuegoOnlinePuntosYCajas::OnClickVerJuego() {
  if (ControladorOnlinePuntosYCajas* servidor = Servidor.Get()) servidor->VerJuego(TableroOnlineId);
}

void JuegoOnlinePuntosYCajas::NuevoJuegoEncontrado(const std::string&) {
  if (!BuscarOponente) return;
  if (Dialogo* dialogo = DialogoServidor.Get()) {
    const auto texto = [this](std::string_view id) { return idiomaV2::textoTraducido(engine(), id); };
    dialogo->mostrarDialogo(&owner(), texto(kTituloDialogo), texto(kTextoDialogo), texto(kSiDialogo),
                            texto(kNoDialogo));
  }
}

void JuegoOnlinePuntosYCajas::DesbloquearTurno() {
  if (Tablero* tablero = _Tablero.Get()) tablero->TurnoBloqueado = false;
}

void JuegoOnlinePuntosYCajas::JuegoOnlineJugador(std::int32_t value) { TurnoOnline = value; }

void JuegoOnlinePuntosYCajas::RespuestaDialogo(bool respuesta) {
  // Without BuscarOponente a yes is ignored, as the dialog may answer some other question;
  // OnClickJuegoOnline therefore sets the flag before calling this directly.
  if (!respuesta || !BuscarOponente) return;
  if (ControladorOnlinePuntosYCajas* servidor = Servidor.Get()) servidor->UsuarioLocal.JuegoActivo = kJuegoActivo;
  if (JuegoPuntosYRayas* juego = JuegoOffline.Get()) {
    juego->ModoJuegoActual = JuegoPuntosYRayas::ModoJuego::Online;
    juego->CrearTableroCuadradoOnline(kTamanioOnline);
  }
  // The player's own skin from now on; the server keeps it for the seat.
  if (Tablero* tablero = _Tablero.Get(); tablero && !tablero->VisualJugadorSeleccionada.empty()) {
    SkinLocal = tablero->VisualJugadorSeleccionada.front();
  }
  // Clears all that belongs to the previous match. An empty Estado.idJuego lets the next state
  // through whatever its version, and versionCanal_ = -1 makes the channel start without a known
  // version.
  Estado = {};
  versionCanal_ = -1;
  AsientoLocal = 0;
  finMostrado_.clear();
  revanchaMia_ = false;
  MostrarTiempo(-1);
  MostrarRevancha();
}

void JuegoOnlinePuntosYCajas::ToqueLado(Vec2 ubicacion) { EnviarJugada(ubicacion, Raya::LADO); }

void JuegoOnlinePuntosYCajas::ToqueArriba(Vec2 ubicacion) { EnviarJugada(ubicacion, Raya::ARRIBA); }

void JuegoOnlinePuntosYCajas::EnviarJugada(Vec2 ubicacion, Raya raya) {
  // Only an online match's moves go to the game server; an arcade, challenge
  // or local match stays on the device.
  const JuegoPuntosYRayas* juego = JuegoOffline.Get();
  if (!juego || juego->ModoJuegoActual != JuegoPuntosYRayas::ModoJuego::Online) return;
  ControladorOnlinePuntosYCajas* servidor = Servidor.Get();
  if (!servidor) return;
  // Entero throws on a coordinate it cannot convert, so such a touch sends nothing. The board
  // itself is not changed here; it is redrawn when the answer arrives.
  JugadaJson jugada(TableroOnlineId, Entero(ubicacion.x), Entero(ubicacion.y),
                    std::string(JugadaJson::Nombre(JugadaJson::Tipo(raya))));
  jugada.skinId = SkinLocal.empty() ? std::string(kSkinJugada) : SkinLocal;
  servidor->Jugada(jugada);
}

void JuegoOnlinePuntosYCajas::CambioTurno() {
  JuegoPuntosYRayas* juego = JuegoOffline.Get();
  if (!juego) {
    log().Info("JuegoOffline es null");
    return;
  }
  if (juego->ModoJuegoActual != JuegoPuntosYRayas::ModoJuego::Online) return;
  if (Tablero* tablero = _Tablero.Get()) {
    log().Info("Turno Actual en Cambio turno online " + std::to_string(tablero->Turno()));
  }
  juego->ActualizaIndicadorTurno();
}

void JuegoOnlinePuntosYCajas::VerJuegoResponse(const VerTableroResponseJson& respuesta) {
  const std::int32_t n = respuesta.tamanioInt();
  // The size comes from the network: a board the game could never draw (or
  // one that would take all memory) is refused before anything changes.
  if (n < 2 || n > kTamanioMaximoOnline)
    throw std::out_of_range("JuegoOnlinePuntosYCajas: board size " + std::to_string(n) + " out of range");
  EstadoJuegoOnline estado = EstadoJuegoOnline::De(respuesta);
  if (estado.completo) {
    // The size checked above replaces the one De parsed from the text, so AplicarEstado draws with
    // the validated value.
    estado.tamanio = n;
    AplicarEstado(estado);
    return;
  }
  // An answer with only the board string has no seats, turn or skins to map: the board is rebuilt
  // and the owner texts are drawn as they come.
  if (JuegoPuntosYRayas* juego = JuegoOffline.Get()) juego->CrearTableroCuadradoOnline(n);
  if (Tablero* tablero = _Tablero.Get()) TransformarTableroMinimoALogico(*tablero, respuesta.tablero, n, n);
}

void JuegoOnlinePuntosYCajas::JugadaResponse(const JugadaResponseJson& respuesta) {
  const EstadoJuegoOnline estado = EstadoJuegoOnline::De(respuesta);
  if (estado.completo) {
    AplicarEstado(estado);
    return;
  }
  // This path takes the size from the board on screen, not from the answer, so the string must
  // hold at least x * x entries.
  if (Tablero* tablero = _Tablero.Get())
    TransformarTableroMinimoALogico(*tablero, respuesta.tablero, tablero->x, tablero->x);
}

// Draws one complete state and brings everything derived from it into line: skins, score, turn
// lock, clock, end screen and rematch controls. Equal versions pass the age check below, because a
// rematch request or the remaining seconds can change without a new move.
void JuegoOnlinePuntosYCajas::AplicarEstado(const EstadoJuegoOnline& recibido) {
  Tablero* tablero = _Tablero.Get();
  if (!tablero) return;
  // Answers may cross: an older state of the game shown is not drawn over a newer one.
  if (!Estado.idJuego.empty() && recibido.idJuego == Estado.idJuego && recibido.version < Estado.version) return;
  const std::int32_t n = recibido.tamanio > 0 ? recibido.tamanio : tablero->x;
  if (n < 2 || n > kTamanioMaximoOnline)
    throw std::out_of_range("JuegoOnlinePuntosYCajas: board size " + std::to_string(n) + " out of range");
  // A board that is already online and n x n is kept and only redrawn, so ordinary updates do not
  // recreate it.
  JuegoPuntosYRayas* juego = JuegoOffline.Get();
  if (juego && (juego->ModoJuegoActual != JuegoPuntosYRayas::ModoJuego::Online || tablero->x != n || tablero->y != n))
    juego->CrearTableroCuadradoOnline(n);

  // The next game after the one whose end is shown (a rematch): the end screen closes.
  if (juego && !finMostrado_.empty() && recibido.idJuego != finMostrado_ && !recibido.Terminado()) {
    juego->CrearTableroCuadradoOnline(n);
    finMostrado_.clear();
    revanchaMia_ = false;
  }

  // An empty uid skips the free-board case below, so a player without an id still sees the
  // finished game.
  const std::string uid = Servidor ? Servidor->UsuarioLocal.uid : std::string();
  // A game over that this player had no seat in leaves the board free: the next
  // move starts the board's next game, so that is what is shown.
  EstadoJuegoOnline libre;
  if (!uid.empty() && recibido.Terminado() && recibido.AsientoDe(uid) == 0) {
    libre.tamanio = n;
    libre.tablero = VacioDe(n);
    // The suffix makes the id differ from the finished game's: after "7" is shown as "7+", another
    // answer for "7" is not compared with the made-up version 0.
    libre.idJuego = recibido.idJuego + "+";
    libre.estado = "libre";
    libre.turno = 1;
    libre.version = 0;
    // Also serves as the mark that `libre` was filled in, which the choice of `e` relies on.
    libre.completo = true;
  }
  const EstadoJuegoOnline& e = libre.completo ? libre : recibido;
  // The channel must continue from the server's own version, so this uses `recibido` and not `e`,
  // whose version is 0 for a free board.
  versionCanal_ = recibido.version;
  // `libre` has no ids, so AsientoDe gives seat 1; with its turno of 1 the board is open for the
  // local player's first move.
  AsientoLocal = e.AsientoDe(uid);
  // A third player watches from seat 1's side.
  const std::int32_t yo = AsientoLocal == 0 ? 1 : AsientoLocal;
  // Seats are 1 and 2, so 3 - yo is the other one; the indexes below subtract 1 to address the
  // two-element arrays.
  const std::int32_t rival = 3 - yo;
  const std::size_t iy = static_cast<std::size_t>(yo - 1);
  const std::size_t ir = static_cast<std::size_t>(rival - 1);
  const std::string mio =
      !e.skins[iy].empty() ? e.skins[iy] : (SkinLocal.empty() ? std::string(kSkinJugada) : SkinLocal);
  // Candidates for SkinRival when both players would look alike: the board's available skins
  // first, then four fixed ones in case none of those fits.
  std::vector<std::string> otros = tablero->VisualJugadorDisponible;
  for (const char* s : {"0", "1", "2", "3"}) otros.emplace_back(s);
  const std::string suyo = SkinRival(!e.skins[ir].empty() ? e.skins[ir] : std::string("0"), mio, otros);

  // Each owner text in the skin of its seat: boxes by the server's owner seats,
  // lines by the seats' skins.
  const auto pintar = [&](std::string_view texto, bool caja, std::size_t k) -> std::string {
    // The owner digit decides for a box, so it gets the right side even when both seats use the
    // same skin. With yo = 2, a cell marked '2' is drawn in `mio` and one marked '1' in `suyo`. A
    // missing or '0' digit falls through to the skin comparison.
    if (caja && k < e.cajas.size() && (e.cajas[k] == '1' || e.cajas[k] == '2')) {
      return e.cajas[k] - '0' == yo ? mio : suyo;
    }
    const bool distintas = e.skins[0] != e.skins[1];
    // Compares with the skins the server sent, not with `mio` and `suyo`, since SkinRival may have
    // replaced the rival's for display. When both seats sent the same skin, a line cannot be told
    // apart and takes the local one.
    if (!e.skins[iy].empty() && texto == e.skins[iy] && (distintas || !caja)) return mio;
    if (!e.skins[ir].empty() && texto == e.skins[ir]) return suyo;
    return std::string(texto);
  };
  // DibujarCadena resets the board, so the match's start time is saved here and put back
  // afterwards.
  const float inicio = tablero->InicioPartida;
  if (tablero->VisualJugadorSeleccionada.size() < 2) tablero->VisualJugadorSeleccionada.resize(2);
  // On the board, slot 0 is the local player and slot 1 the rival, whichever seats they hold. From
  // seat 2 with points {3, 5}, the score is set as 5 and 3, and turno 2 becomes player 0.
  tablero->VisualJugadorSeleccionada[0] = mio;
  tablero->VisualJugadorSeleccionada[1] = suyo;
  tablero->FijarLimiteJugadores(2);
  DibujarCadena(*tablero, e.tablero, n, n, pintar);
  tablero->InicioPartida = inicio;
  // The server's counts as they stand; a negative one (no real score) as 0.
  tablero->FijarMarcador({std::max(e.puntos[iy], 0), std::max(e.puntos[ir], 0), 0, 0}, e.turno == yo ? 0 : 1, 0);
  const bool terminado = e.Terminado();
  // Only the seat in turn may touch the board; a third player stays locked out for the whole game,
  // as does everyone once it has ended.
  tablero->TurnoBloqueado = terminado || AsientoLocal == 0 || e.turno != AsientoLocal;
  // Stored after the drawing, so a board string that throws does not replace the state that later
  // answers are compared with. The interface calls and MostrarRevancha come after it, and the
  // latter reads Estado.
  Estado = e;
  if (juego) {
    juego->ActualizarInterfazJuego();
    juego->ActualizaIndicadorTurno();
  }

  pedidoAlVencer_ = false;
  // The remaining seconds become a deadline on the engine's clock: 30 seconds left at time 100
  // gives 130. A negative value means that no clock runs. Clearing pedidoAlVencer_ just before
  // allows one new request when this deadline passes.
  plazoHasta_ = !terminado && e.segundosRestantes >= 0 ? engine().time() + e.segundosRestantes : -1;
  MostrarTiempo(plazoHasta_ < 0 ? -1 : e.segundosRestantes);

  // The same finished game can arrive several times, for instance when its rematch state changes;
  // remembering its id opens the end screen once.
  if (terminado && finMostrado_ != e.idJuego) {
    finMostrado_ = e.idJuego;
    tablero->GamePlayPause = true;
    const std::int32_t total = e.puntos[0] + e.puntos[1];
    // The local player's share of all points: 6 against 3 gives about 0.67. A game without points
    // gives 0 instead of dividing by zero.
    tablero->Efectividad = total > 0 ? static_cast<float>(e.puntos[iy]) / static_cast<float>(total) : 0.f;
    const std::int32_t ganador = e.Ganador();
    // The end screen's result as the local player sees it: 0 won, 1 lost, -1 a draw.
    if (juego) juego->MostrarFinJuego(ganador == 0 ? -1 : (ganador == yo ? 0 : 1));
  }
  MostrarRevancha();
}

void JuegoOnlinePuntosYCajas::MostrarRevancha() {
  const JuegoPuntosYRayas* juego = JuegoOffline.Get();
  // Rematch controls need an online game that has ended, a seat of one's own and an end screen
  // already shown; a spectator gets none.
  const bool fin = juego && juego->ModoJuegoActual == JuegoPuntosYRayas::ModoJuego::Online && Estado.Terminado() &&
                   AsientoLocal != 0 && !finMostrado_.empty();
  const std::string mio = std::to_string(AsientoLocal), suyo = std::to_string(3 - AsientoLocal);
  const bool pedir = fin && Estado.revancha.empty() && !revanchaMia_;
  const bool responder = fin && Estado.revancha == suyo;
  std::string_view texto;
  // Later assignments win, so the order matters: a rival's request or a refusal replaces the
  // "asked" text. revanchaMia_ covers the time before the server's state reports the request, and
  // limits the refusal text to the player who asked.
  if (fin && (Estado.revancha == mio || (revanchaMia_ && Estado.revancha.empty()))) texto = kRevanchaPedida;
  if (responder) texto = kRivalPideRevancha;
  if (fin && Estado.revancha == "no" && revanchaMia_) texto = kRevanchaRechazada;
  // Objects are switched only on a real change, as this runs after every applied state and again
  // around each rematch request.
  if (SceneObject* b = BotonRevancha.Get(); b && b->activeSelf() != pedir) b->SetActive(pedir);
  if (SceneObject* r = RespuestaRevancha.Get(); r && r->activeSelf() != responder) r->SetActive(responder);
  if (Text* t = TextoRevancha.Get()) {
    const std::string nuevo = texto.empty() ? std::string() : idiomaV2::textoTraducido(engine(), texto);
    if (t->text != nuevo) t->text = nuevo;
  }
}

void JuegoOnlinePuntosYCajas::OnClickRevancha() { PedirRevancha(true); }

void JuegoOnlinePuntosYCajas::OnClickRechazarRevancha() { PedirRevancha(false); }

void JuegoOnlinePuntosYCajas::PedirRevancha(bool acepta) {
  ControladorOnlinePuntosYCajas* servidor = Servidor.Get();
  if (!servidor || !Estado.Terminado()) return;
  // Accepting the rival's request is not a request of one's own, so the flag is set only while
  // nobody has asked.
  if (acepta && Estado.revancha.empty()) revanchaMia_ = true;
  // Written locally so that MostrarRevancha hides the answer buttons at once, before the server
  // has replied.
  if (!acepta) Estado.revancha = "no";
  MostrarRevancha();
  // The answer arrives later, possibly after this component is gone, so the callback looks it up
  // through the Ref instead of capturing `this`.
  Ref<JuegoOnlinePuntosYCajas> self(this);
  servidor->Revancha(TableroOnlineId, acepta, [self](long status, const RivalResponseJson& r) {
    JuegoOnlinePuntosYCajas* j = self.Get();
    if (!j) return;
    if (status != 200) {
      if (!r.error.empty())
        j->log().Info("JuegoOnlinePuntosYCajas: rematch: " + std::to_string(status) + " " + r.error);
      // Declined already (409): the state says so; anything else, the state is read again.
      if (status == 409 && j->revanchaMia_) j->Estado.revancha = "no";
      j->MostrarRevancha();
    }
    // The new game, or the question's new state, comes with the next state.
    j->OnClickVerJuego();
  });
}

void JuegoOnlinePuntosYCajas::Update() {
  JuegoPuntosYRayas* juego = JuegoOffline.Get();
  const bool online =
      EnVivo && juego && juego->ModoJuegoActual == JuegoPuntosYRayas::ModoJuego::Online && BuscarOponente;
  // canalAbierto_ keeps a second request from starting while one is pending, and proximoCanal_
  // holds back retries after a failure.
  if (online && !canalAbierto_ && engine().time() >= proximoCanal_) AbrirCanal();
  if (plazoHasta_ < 0) return;
  const double queda = plazoHasta_ - engine().time();
  // Rounded up, so 4.2 seconds left shows 5 and 0 appears only when the time is over. The lower
  // bound of 0 matters because MostrarTiempo shows nothing for a negative value.
  MostrarTiempo(static_cast<std::int32_t>(std::ceil(std::max(0.0, queda))));
  // Update runs again and again past the deadline; pedidoAlVencer_ limits this to one request
  // until AplicarEstado sets the next deadline.
  if (queda > 0 || pedidoAlVencer_) return;
  // The seat in turn's time is up: the server now tells the game's end.
  pedidoAlVencer_ = true;
  OnClickVerJuego();
}

void JuegoOnlinePuntosYCajas::AbrirCanal() {
  ControladorOnlinePuntosYCajas* servidor = Servidor.Get();
  if (!servidor) return;
  // Set before the request so that the flag is already up if a callback clears it.
  canalAbierto_ = true;
  // After a failure the whole state comes first: events may have been missed.
  const std::int32_t desde = reconectando_ ? -1 : versionCanal_;
  Ref<JuegoOnlinePuntosYCajas> self(this);
  servidor->Eventos(
      TableroOnlineId, desde,
      [self](const std::optional<VerTableroResponseJson>& evento) {
        JuegoOnlinePuntosYCajas* j = self.Get();
        if (!j) return;
        // Each request brings one event or ping. Clearing the flag first lets Update open the next
        // request, even when drawing this event throws.
        j->canalAbierto_ = false;
        // The first answer after a failure ends the reconnecting state and puts the retry delay
        // back to 1 second.
        if (j->reconectando_) {
          j->reconectando_ = false;
          j->esperaCanal_ = 1;
          j->MostrarConexion();
        }
        if (!evento) return;
        // VerJuegoResponse throws on a bad size or a malformed board string; it is caught here so
        // that one such event is logged and the channel goes on.
        try {
          j->VerJuegoResponse(*evento);
        } catch (const std::exception& e) {
          j->log().Warning(std::string("JuegoOnlinePuntosYCajas: an event could not be drawn: ") + e.what());
        }
      },
      [self](long status) {
        JuegoOnlinePuntosYCajas* j = self.Get();
        if (!j) return;
        // A server without the channel (an older one): the match goes on by requests
        // and the refresh button, with nothing to reconnect.
        if (status == 404) {
          j->canalAbierto_ = false;
          // With EnVivo false, Update opens no further channel, while the turn clock and its
          // request at the deadline keep working.
          j->EnVivo = false;
          return;
        }
        j->CanalCaido();
      });
}

void JuegoOnlinePuntosYCajas::CanalCaido() {
  canalAbierto_ = false;
  reconectando_ = true;
  // The wait is used first and doubled afterwards: starting from 1, failures in a row wait 1, 2, 4
  // seconds and so on, up to kEsperaMaxima. The next attempt goes to the next configured address.
  proximoCanal_ = engine().time() + esperaCanal_;
  esperaCanal_ = std::min(kEsperaMaxima, esperaCanal_ * 2);
  if (ControladorOnlinePuntosYCajas* servidor = Servidor.Get()) servidor->SiguienteDireccion();
  MostrarConexion();
}

void JuegoOnlinePuntosYCajas::MostrarConexion() {
  if (Text* texto = TextoConexion.Get())
    texto->text = reconectando_ ? idiomaV2::textoTraducido(engine(), kReconectando) : std::string();
  if (SceneObject* aviso = AvisoConexion.Get(); aviso && aviso->activeSelf() != reconectando_)
    aviso->SetActive(reconectando_);
}

void JuegoOnlinePuntosYCajas::MostrarTiempo(std::int32_t segundos) {
  Text* texto = TextoTiempo.Get();
  if (!texto) return;
  // The reconnecting text takes precedence over the clock, since the seconds may be out of date by
  // then.
  const std::string nuevo = reconectando_  ? idiomaV2::textoTraducido(engine(), kReconectando)
                            : segundos < 0 ? std::string()
                                           : Reloj(segundos);
  if (texto->text != nuevo) texto->text = nuevo;
}

// Minutes are not split into hours: 65 gives "1:05" and 3600 gives "60:00". Negative input counts
// as 0.
std::string JuegoOnlinePuntosYCajas::Reloj(std::int32_t segundos) {
  segundos = std::max(0, segundos);
  const std::int32_t s = segundos % 60;
  return std::to_string(segundos / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string JuegoOnlinePuntosYCajas::SkinRival(const std::string& rival, const std::string& local,
                                               const std::vector<std::string>& otros) {
  // Changes the rival's skin only when it equals the local one, taking the first candidate that
  // differs from it and is not "5000". With both at "2" and candidates "2", "5000", "3" the result
  // is "3"; without a usable candidate the skins stay equal.
  if (rival != local) return rival;
  for (const std::string& otro : otros) {
    if (otro != local && otro != "5000") return otro;
  }
  return rival;
}

Tablero& JuegoOnlinePuntosYCajas::TransformarTableroMinimoALogico(Tablero& tablero, const std::string& TableroLogico,
                                                                  std::int32_t x, std::int32_t y) {
  return DibujarCadena(tablero, TableroLogico, x, y,
                       [](std::string_view texto, bool, std::size_t) { return std::string(texto); });
}

// Rebuilds the board from its string: one "|" entry per cell, each with the owner texts of side
// line, top line and box, where "no" means not drawn. `pintar` turns an owner text into the skin
// to draw, given whether it is a box and the cell's index.
Tablero& JuegoOnlinePuntosYCajas::DibujarCadena(Tablero& tablero, const std::string& TableroLogico, std::int32_t x,
                                                std::int32_t y, const Pintar& pintar) {
  tablero.ReiniciarTablero(x, y);
  // Cells run with j fastest: on a 3 x 3 board, i = 1 and j = 2 read entry 5. Extra entries are
  // ignored, and a missing one makes at() throw std::out_of_range.
  const std::vector<std::string_view> entradas = Separar(TableroLogico, '|');
  for (std::int32_t i = 0; i < x; ++i) {
    for (std::int32_t j = 0; j < y; ++j) {
      // The board string's cell order; every board here is square.
      const auto k = static_cast<std::size_t>(i) * static_cast<std::size_t>(y) + static_cast<std::size_t>(j);
      const std::vector<std::string_view> partes = Separar(entradas.at(k), ',');
      if (partes.size() < 3) throw std::out_of_range("JuegoOnlinePuntosYCajas: a board entry has fewer than 3 parts");
      Punto* celda = tablero.Puntos.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j)).Get();
      if (!celda) throw std::out_of_range("JuegoOnlinePuntosYCajas: the cell is gone");
      // The three parts are independent: "2,no,no" completes only the side line. The box comes
      // last, after both lines of its cell.
      if (partes[0] != kNo) celda->LadoCompleto(pintar(partes[0], false, k));
      if (partes[1] != kNo) celda->ArribaCompleto(pintar(partes[1], false, k));
      if (partes[2] != kNo) celda->PuntoCompleto(pintar(partes[2], true, k));
    }
  }
  return tablero;
}

}  // namespace puntos
