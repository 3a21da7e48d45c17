/*
 * Runs one search for a rival at a time, from the button press to the opened board. A press starts
 * a new turn through Empezar and sends the first request; Update then polls while a quick match or
 * an invitation waits, and the answers of both meet in Respuesta, which goes on waiting, opens the
 * match or ends the search with a message. turno_ ties answers to the search that asked for them,
 * and pendiente_ keeps a second poll from going out before the first is answered.
 */
#include "game/online/BuscarRivalOnline.h"

#include <cctype>

#include "Tavix/idioma/idiomaV2.h"
#include "board/Tablero.h"
#include "platform/engine/Engine.h"

namespace puntos {

BuscarRivalOnline::BuscarRivalOnline() = default;

void BuscarRivalOnline::Start() {
  // A reference that is already set is kept; only an empty one is looked up.
  if (!Servidor) Servidor = owner().GetComponent<ControladorOnlinePuntosYCajas>();
  if (!JuegoOnline) JuegoOnline = owner().GetComponent<JuegoOnlinePuntosYCajas>();
}

std::string BuscarRivalOnline::LimpiarCodigo(std::string_view tecleado) {
  std::string codigo;
  for (char c : tecleado) {
    if (c == ' ' || c == '-') continue;
    // The cast matters because toupper is undefined for negative char values. "ab-c 2d" becomes
    // "ABC2D".
    codigo += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return codigo;
}

std::string BuscarRivalOnline::Skin() const {
  const Tablero* tablero = owner().GetComponent<Tablero>();
  // The first selected skin is the local player's choice; an empty list or an empty first entry
  // falls back to the default skin.
  if (tablero && !tablero->VisualJugadorSeleccionada.empty() && !tablero->VisualJugadorSeleccionada.front().empty())
    return tablero->VisualJugadorSeleccionada.front();
  return std::string(JuegoOnlinePuntosYCajas::kSkinJugada);
}

void BuscarRivalOnline::Mostrar(std::string_view id) {
  // The id is kept even without a label, so estado() still tells the state.
  estado_ = std::string(id);
  if (Text* t = TextoEstado.Get()) t->text = id.empty() ? std::string() : idiomaV2::textoTraducido(engine(), id);
}

void BuscarRivalOnline::MostrarCodigo(const std::string& codigo) {
  codigo_ = codigo;
  if (Text* t = TextoCodigo.Get()) t->text = codigo;
}

void BuscarRivalOnline::Empezar(Modo modo) {
  // The new number makes answers to earlier requests stale. pendiente_ is set here because the
  // caller sends its request right after; Respuesta clears it and sets the time of the next poll.
  ++turno_;
  modo_ = modo;
  desde_ = engine().time();
  proxima_ = desde_ + kCadaCuanto;
  pendiente_ = true;
  MostrarCodigo({});
}

void BuscarRivalOnline::OnClickPartidaRapida() {
  ControladorOnlinePuntosYCajas* s = Servidor.Get();
  if (!s) return;
  Empezar(Modo::Rapida);
  Mostrar(kBuscando);
  // The callback may run after this component is gone or another search has begun, so it holds a
  // checked reference and the turn number by value.
  Ref<BuscarRivalOnline> self(this);
  const std::uint32_t turno = turno_;
  s->PartidaRapida(Tamanio, Skin(), [self, turno](long status, const RivalResponseJson& r) {
    if (BuscarRivalOnline* b = self.Get(); b && b->turno_ == turno) b->Respuesta(Modo::Rapida, status, r);
  });
}

void BuscarRivalOnline::OnClickInvitar() {
  ControladorOnlinePuntosYCajas* s = Servidor.Get();
  if (!s) return;
  Empezar(Modo::Invitacion);
  Mostrar({});
  Ref<BuscarRivalOnline> self(this);
  const std::uint32_t turno = turno_;
  s->Invitar(Tamanio, Skin(), [self, turno](long status, const RivalResponseJson& r) {
    if (BuscarRivalOnline* b = self.Get(); b && b->turno_ == turno) b->Respuesta(Modo::Invitacion, status, r);
  });
}

void BuscarRivalOnline::OnClickUnirse() {
  const InputField* campo = CampoCodigo.Get();
  UnirseCon(campo ? campo->text() : std::string());
}

void BuscarRivalOnline::UnirseCon(const std::string& tecleado) {
  ControladorOnlinePuntosYCajas* s = Servidor.Get();
  if (!s) return;
  const std::string codigo = LimpiarCodigo(tecleado);
  // The same form the server checks, so a typo is told at once.
  static constexpr std::string_view kAlfabeto = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
  // The alphabet leaves out I, L, O, 0 and 1. Returning before Empezar leaves a search already
  // under way untouched.
  if (codigo.size() != 6 || codigo.find_first_not_of(kAlfabeto) != std::string::npos) {
    Mostrar(kCodigoNoValido);
    return;
  }
  Empezar(Modo::Uniendo);
  Mostrar(kBuscando);
  Ref<BuscarRivalOnline> self(this);
  const std::uint32_t turno = turno_;
  s->Unirse(codigo, Skin(), [self, turno](long status, const RivalResponseJson& r) {
    if (BuscarRivalOnline* b = self.Get(); b && b->turno_ == turno) b->Respuesta(Modo::Uniendo, status, r);
  });
}

void BuscarRivalOnline::OnClickCancelar() {
  // Read before modo_ is cleared below; a join is not a wait, so it has no place on the server to
  // give up.
  const bool esperando = modo_ == Modo::Rapida || modo_ == Modo::Invitacion;
  ++turno_;
  modo_ = Modo::Nada;
  pendiente_ = false;
  MostrarCodigo({});
  Mostrar({});
  ControladorOnlinePuntosYCajas* s = Servidor.Get();
  if (!esperando || !s) return;
  // A match made meanwhile is still played: the rival is seated in it.
  Ref<BuscarRivalOnline> self(this);
  // Taken after the increase above, so this answer counts until the next start or cancel.
  const std::uint32_t turno = turno_;
  s->CancelarEspera([self, turno](long status, const RivalResponseJson& r) {
    BuscarRivalOnline* b = self.Get();
    if (b && b->turno_ == turno && status == 200 && r.resultado == "emparejado") b->Respuesta(Modo::Rapida, status, r);
  });
}

void BuscarRivalOnline::Update() {
  if ((modo_ != Modo::Rapida && modo_ != Modo::Invitacion) || pendiente_ || engine().time() < proxima_) return;
  ControladorOnlinePuntosYCajas* s = Servidor.Get();
  if (!s) return;
  // Checked only when a poll is due and no request is out, so giving up can come a little after
  // the limit. Invitations have no limit here.
  if (modo_ == Modo::Rapida && engine().time() - desde_ >= kPlazoRapida) {
    OnClickCancelar();
    // Must follow the cancel, which empties the status text.
    Mostrar(kNadie);
    return;
  }
  pendiente_ = true;
  Ref<BuscarRivalOnline> self(this);
  const std::uint32_t turno = turno_;
  const Modo modo = modo_;
  s->Espera([self, turno, modo](long status, const RivalResponseJson& r) {
    if (BuscarRivalOnline* b = self.Get(); b && b->turno_ == turno) b->Respuesta(modo, status, r);
  });
}

void BuscarRivalOnline::Respuesta(Modo modo, long status, const RivalResponseJson& r) {
  pendiente_ = false;
  proxima_ = engine().time() + kCadaCuanto;
  if (status == 200 && r.resultado == "emparejado" && !r.idTablero.empty()) {
    // Leaving the waiting mode first stops Update from polling for a match that has been found.
    modo_ = Modo::Nada;
    MostrarCodigo({});
    Mostrar({});
    if (JuegoOnlinePuntosYCajas* j = JuegoOnline.Get()) {
      // The board id has to be in place before the match flow is started on the next line.
      j->TableroOnlineId = r.idTablero;
      j->OnClickJuegoOnline();
    }
    if (AlEmparejar) AlEmparejar();
    return;
  }
  if (status == 200 && r.resultado == "esperando") {
    if (modo == Modo::Invitacion) {
      // An answer without a code leaves the one on show, so the player can still pass it on.
      if (!r.codigo.empty()) MostrarCodigo(r.codigo);
      Mostrar(kEsperandoAmigo);
    } else {
      Mostrar(kBuscando);
    }
    return;
  }
  // No board free on the server: the place in the queue is kept, the wait goes on.
  if (status == 503 && modo != Modo::Uniendo) {
    Mostrar(kServidorLleno);
    return;
  }
  if (status == 0 && modo != Modo::Uniendo) {
    Mostrar(kErrorRed);  // the next poll tries again
    return;
  }
  // From here on the search is over. A 200 answer also lands here when its result is unknown or a
  // pairing lacks its board id, and shows the unknown error.
  modo_ = Modo::Nada;
  MostrarCodigo({});
  if (!r.error.empty()) log().Info("BuscarRivalOnline: " + std::to_string(status) + " " + r.error);
  switch (status) {
    // Statuses 0 and 503 get this far only for a join; for the two waiting modes they were handled
    // above and the polling goes on.
    case 0: Mostrar(kErrorRed); break;
    case 400: Mostrar(modo == Modo::Uniendo ? kCodigoNoValido : kErrorDesconocido); break;
    case 404:
      // The same status reads differently by mode: a joiner's code does not exist, an inviter's
      // code has run out, a quick match found nobody.
      Mostrar(modo == Modo::Uniendo ? kCodigoNoExiste : (modo == Modo::Invitacion ? kCodigoCaducado : kNadie));
      break;
    case 410: Mostrar(kCodigoCaducado); break;
    // The server uses 409 for two cases, told apart only by the word "own" in its error text.
    case 409: Mostrar(r.error.find("own") != std::string::npos ? kCodigoPropio : kCodigoUsado); break;
    case 503: Mostrar(kServidorLleno); break;
    default: Mostrar(kErrorDesconocido);
  }
}

}  // namespace puntos
