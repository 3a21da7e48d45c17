/*
 * Links the local board to the game server: touches on the board become moves sent through the
 * client, and the answers come back as board strings that are drawn cell by cell. Start must run
 * first, since it fills the references to the client, the board and the offline game; methods that
 * find one empty skip that step. BuscarOponente gates the way into an online match, both for
 * showing the dialog and for accepting its reply.
 */
#include "game/online/JuegoOnlinePuntosYCajas.h"

#include <cmath>
#include <stdexcept>

#include "Tavix/Mensajes.h"
#include "board/Mensajes.h"
#include "game/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

namespace {

const std::string kNo = "no";

// A coordinate cut to a whole number, in decimal.
std::string Entero(float v) {
  // Checked before the cast, because converting a non-finite or too large float to an integer is
  // undefined. Within the limit the fraction is cut toward zero: 3.9 gives "3" and -0.5 gives "0".
  if (!std::isfinite(v) || std::fabs(v) > 1e9f) throw std::out_of_range("JuegoOnlinePuntosYCajas: cell out of range");
  return std::to_string(static_cast<std::int64_t>(std::trunc(v)));
}

// The parts are views into `texto`, so its characters must outlive the result. Empty parts are
// kept: "a||b" gives three parts, and an empty text gives one empty part.
std::vector<std::string_view> Separar(std::string_view texto, char separador) {
  std::vector<std::string_view> partes;
  for (;;) {
    const std::size_t hasta = texto.find(separador);
    partes.push_back(texto.substr(0, hasta));
    // Must return before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut and
    // the loop would never end.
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
  // Takes the same path as a yes in the dialog; it needs the flag set above, or RespuestaDialogo
  // would return without starting anything.
  RespuestaDialogo(true);
}

void JuegoOnlinePuntosYCajas::OnClickVerJuego() {
  if (ControladorOnlinePuntosYCajas* servidor = Servidor.Get()) servidor->VerJuego(TableroOnlineId);
}

void JuegoOnlinePuntosYCajas::NuevoJuegoEncontrado(const std::string&) {
  if (!BuscarOponente) return;
  if (Dialogo* dialogo = DialogoServidor.Get()) {
    dialogo->mostrarDialogo(&owner(), std::string(kTituloDialogo), std::string(kTextoDialogo), "Si", "No");
  }
}

void JuegoOnlinePuntosYCajas::DesbloquearTurno() {
  if (Tablero* tablero = _Tablero.Get()) tablero->TurnoBloqueado = false;
}

void JuegoOnlinePuntosYCajas::JuegoOnlineJugador(std::int32_t value) { TurnoOnline = value; }

// The client and the offline game are tested separately, so the online board is still created when
// there is no client.
void JuegoOnlinePuntosYCajas::RespuestaDialogo(bool respuesta) {
  if (!respuesta || !BuscarOponente) return;
  if (ControladorOnlinePuntosYCajas* servidor = Servidor.Get()) servidor->UsuarioLocal.JuegoActivo = kJuegoActivo;
  if (JuegoPuntosYRayas* juego = JuegoOffline.Get()) {
    juego->ModoJuegoActual = JuegoPuntosYRayas::ModoJuego::Online;
    juego->CrearTableroCuadradoOnline(kTamanioOnline);
  }
}

void JuegoOnlinePuntosYCajas::ToqueLado(Vec2 ubicacion) { EnviarJugada(ubicacion, Raya::LADO); }

void JuegoOnlinePuntosYCajas::ToqueArriba(Vec2 ubicacion) { EnviarJugada(ubicacion, Raya::ARRIBA); }

void JuegoOnlinePuntosYCajas::EnviarJugada(Vec2 ubicacion, Raya raya) {
  ControladorOnlinePuntosYCajas* servidor = Servidor.Get();
  if (!servidor) return;
  // Entero may throw here, in which case no request has been sent. The line kind passes through
  // Tipo because the two enums number their values differently.
  JugadaJson jugada(TableroOnlineId, Entero(ubicacion.x), Entero(ubicacion.y),
                    std::string(JugadaJson::Nombre(JugadaJson::Tipo(raya))));
  jugada.skinId = kSkinJugada;
  servidor->Jugada(jugada);
}

void JuegoOnlinePuntosYCajas::CambioTurno() {
  JuegoPuntosYRayas* juego = JuegoOffline.Get();
  if (!juego) {
    log().Info("JuegoOffline es null");
    return;
  }
  // The message is bound whatever the mode, so turns of a game that is not online are filtered out
  // here.
  if (juego->ModoJuegoActual != JuegoPuntosYRayas::ModoJuego::Online) return;
  if (Tablero* tablero = _Tablero.Get()) {
    log().Info("Turno Actual en Cambio turno online " + std::to_string(tablero->Turno));
  }
  juego->ActualizaIndicadorTurno();
}

void JuegoOnlinePuntosYCajas::VerJuegoResponse(const VerTableroResponseJson& respuesta) {
  // Sizes 2 and 15 are the accepted ends; 1 and 16 throw. When called from a server answer, the
  // exception rejects the request in Enviar and is dropped there, so the current board stays as it
  // was.
  const std::int32_t n = respuesta.tamanioInt();
  // The size comes from the network: a board the game could never draw (or
  // one that would take all memory) is refused before anything changes.
  if (n < 2 || n > kTamanioMaximoOnline)
    throw std::out_of_range("JuegoOnlinePuntosYCajas: board size " + std::to_string(n) + " out of range");
  if (JuegoPuntosYRayas* juego = JuegoOffline.Get()) juego->CrearTableroCuadradoOnline(n);
  if (Tablero* tablero = _Tablero.Get()) TransformarTableroMinimoALogico(*tablero, respuesta.tablero, n, n);
}

void JuegoOnlinePuntosYCajas::JugadaResponse(const JugadaResponseJson& respuesta) {
  // The current side serves as both dimensions. It is passed by value, so the rebuild cannot
  // change the size while it is being used.
  if (Tablero* tablero = _Tablero.Get())
    TransformarTableroMinimoALogico(*tablero, respuesta.tablero, tablero->x, tablero->x);
}

// Cell i, j reads entry i * y + j: on a 2 x 2 board, cell 1,0 takes entry 2, the third one.
// Entries beyond x * y are ignored.
Tablero& JuegoOnlinePuntosYCajas::TransformarTableroMinimoALogico(Tablero& tablero, const std::string& TableroLogico,
                                                                  std::int32_t x, std::int32_t y) {
  // Rebuilding first clears the way for a full redraw, because the loop only adds lines and boxes
  // and never removes one.
  tablero.ReiniciarTablero(x, y);
  const std::vector<std::string_view> entradas = Separar(TableroLogico, '|');
  for (std::int32_t i = 0; i < x; ++i) {
    for (std::int32_t j = 0; j < y; ++j) {
      // The board string's cell order; every board here is square.
      const auto k = static_cast<std::size_t>(i) * static_cast<std::size_t>(y) + static_cast<std::size_t>(j);
      const std::vector<std::string_view> partes = Separar(entradas.at(k), ',');
      if (partes.size() < 3) throw std::out_of_range("JuegoOnlinePuntosYCajas: a board entry has fewer than 3 parts");
      Punto* celda = tablero.Puntos.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j)).Get();
      if (!celda) throw std::out_of_range("JuegoOnlinePuntosYCajas: the cell is gone");
      // The comparison is exact, so any other text, even an empty part, counts as drawn and is
      // handed to the cell unchanged. The entry "1,no,no" calls LadoCompleto("1") and nothing
      // else.
      if (partes[0] != kNo) celda->LadoCompleto(std::string(partes[0]));
      if (partes[1] != kNo) celda->ArribaCompleto(std::string(partes[1]));
      if (partes[2] != kNo) celda->PuntoCompleto(std::string(partes[2]));
    }
  }
  return tablero;
}

}  // namespace puntos
