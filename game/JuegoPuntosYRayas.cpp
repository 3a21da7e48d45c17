/*
 * Runs the game scene: it answers the messages of buttons and board, and lends its board, menus
 * and services to FlujoPartida, which decides the order of steps of a match. Start must come
 * first, since it finds the components and sets the skins that the other methods read. In play, a
 * change of turn saves the match and may schedule the computer's move; the end drops that record,
 * shows the result and pays the coins won. Coins, skins, progress and box credits share one
 * preference store, so writes that belong together are grouped in transactions.
 */
#include "game/JuegoPuntosYRayas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/idiomaV2.h"
#include "board/ColoresSkin.h"
#include "board/Jugada.h"
#include "board/Mensajes.h"
#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "game/EscaleraDesafios.h"
#include "game/Mensajes.h"
#include "game/NivelBloqueadoEstrellas.h"
#include "game/PistaEntrenador.h"
#include "game/ResumenFinJuego.h"
#include "game/menuLootBox.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/DeviceService.h"

namespace puntos {

namespace {

// The skin id that SorteoSkinOponente keeps out of the computer's draw.
const std::string kNeutral = "5000";
// The inventory's answer for a place with nothing equipped; Start takes it as the sign of a first
// run.
const std::string kSinRegistro = "lugarSinRegistro";

// Empty pieces are kept, so the result holds at least one piece: "1,,2" gives three, and an empty
// text gives one empty piece.
std::vector<std::string> Separar(const std::string& texto, char separador) {
  std::vector<std::string> partes;
  std::size_t desde = 0;
  for (;;) {
    const std::size_t hasta = texto.find(separador, desde);
    partes.push_back(texto.substr(desde, hasta - desde));
    if (hasta == std::string::npos) return partes;
    desde = hasta + 1;
  }
}

// The text without the "a" characters at both ends ("a6" -> "6").
std::string SinA(const std::string& id) {
  const std::size_t desde = id.find_first_not_of('a');
  if (desde == std::string::npos) return "";
  // For "a13" the first other character is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters are
  // taken: "13".
  return id.substr(desde, id.find_last_not_of('a') - desde + 1);
}

// The kit's inventory as the loot boxes see it.
class CarteraInventario final : public CajasBotin::Cartera {
 public:
  explicit CarteraInventario(inventarioOfflineV5& inv) : inv_(inv) {}
  std::int32_t Dinero() const override { return inv_.getDinero(); }
  void AgregarDinero(std::int32_t monedas) override { inv_.agregarDinero(monedas); }
  // Only -1 counts as unknown: a skin whose count is 0 is still known and stays out of the boxes'
  // draw.
  bool Conoce(const std::string& skin) const override { return inv_.getCantidadItem(skin) != -1; }
  void AgregarSkin(const std::string& skin) override { inv_.agregarItem(skin); }

 private:
  inventarioOfflineV5& inv_;
};

}  // namespace

// Ties message names to handlers, so that buttons and the board reach the controller by name. The
// delayed calls made with Invoke use two of the same names, kOponenteJuega and
// kOnClickCerrarJuegoQuit.
JuegoPuntosYRayas::JuegoPuntosYRayas(std::shared_ptr<RandomSource> azar) : azar_(std::move(azar)) {
  receive(mensajes::kCambioTurno, &JuegoPuntosYRayas::CambioTurno);
  receive(mensajes::kActualizarInterfazJuego, &JuegoPuntosYRayas::ActualizarInterfazJuego);
  receive(mensajes::kOnClickCrearTableroCuadrado, &JuegoPuntosYRayas::OnClickCrearTableroCuadrado);
  receive(mensajes::kOnClickCrearTableroCuadradoMultijugador,
          &JuegoPuntosYRayas::OnClickCrearTableroCuadradoMultijugador);
  receive(mensajes::kOnClickCambiarLimiteJugadores, &JuegoPuntosYRayas::OnClickCambiarLimiteJugadores);
  receive(mensajes::kOnClickCargarNivel, &JuegoPuntosYRayas::OnClickCargarNivel);
  receive(mensajes::kOnClickBotonNivelBloqueadoConEstrellas,
          &JuegoPuntosYRayas::OnClickBotonNivelBloqueadoConEstrellas);
  receive(mensajes::kOnClickCargarDesafios, &JuegoPuntosYRayas::OnClickCargarDesafios);
  receive(mensajes::kOnClickCargarArcadeTodos, &JuegoPuntosYRayas::OnClickCargarArcadeTodos);
  receive(mensajes::kOnClickContinuarSiguienteDesafio, &JuegoPuntosYRayas::OnClickContinuarSiguienteDesafio);
  receive(mensajes::kOnClickReiniciarJuego, &JuegoPuntosYRayas::OnClickReiniciarJuego);
  receive(mensajes::kOnClickBotonSalir, &JuegoPuntosYRayas::OnClickBotonSalir);
  receive(mensajes::kOnClickCerrarJuegoQuit, &JuegoPuntosYRayas::OnClickCerrarJuegoQuit);
  receive(mensajes::kOnClickCerrarJuegoYCalificar, &JuegoPuntosYRayas::OnClickCerrarJuegoYCalificar);
  receive(mensajes::kCrearTableroCuadradoOnline, &JuegoPuntosYRayas::CrearTableroCuadradoOnline);
  receive(mensajes::kActualizaIndicadorTurno, &JuegoPuntosYRayas::ActualizaIndicadorTurno);
  receive(mensajes::kOponenteJuega, &JuegoPuntosYRayas::OponenteJuega);
  receive(mensajes::kDefinirNivelesDesbloqueados, &JuegoPuntosYRayas::DefinirNivelesDesbloqueados);
  receive(mensajes::kVideoRecompensaCompleto, &JuegoPuntosYRayas::videoRecompensaCompleto);
  receive(mensajes::kOnClickMostrarLootBoxMenu, &JuegoPuntosYRayas::OnClickMostrarLootBoxMenu);
  receive(mensajes::kOnClickComprarLootBox, &JuegoPuntosYRayas::OnClickComprarLootBox);
  receive(mensajes::kOnClickDesbloquearNuevoBox, &JuegoPuntosYRayas::OnClickDesbloquearNuevoBox);
  receive(mensajes::kActualizarStore, &JuegoPuntosYRayas::ActualizarStore);
  receive(mensajes::kEquiparStore, &JuegoPuntosYRayas::equiparStore);
}

// ---------------------------------------------------------------- helpers

Tablero& JuegoPuntosYRayas::tablero() const {
  Tablero* t = TableroJuego.Get();
  // Throwing here lets callers use the reference unchecked. The board is found in Start, so a call
  // before it ends here too.
  if (!t) throw std::logic_error("JuegoPuntosYRayas: no Tablero on the game object");
  return *t;
}

std::string JuegoPuntosYRayas::TextoTablero() const {
  const Tablero& t = tablero();
  return std::to_string(t.x) + "x" + std::to_string(t.y);
}

void JuegoPuntosYRayas::Ocultar(const Ref<SceneObject>& panel) {
  // A panel that is already hidden gets no message, so an opener can name more menus than are
  // open.
  if (SceneObject* p = panel.Get(); p && p->activeInHierarchy()) p->SendMessage(mensajes::kHideMenu);
}

void JuegoPuntosYRayas::Enviar(std::string_view mensaje) { SendMessage(mensaje, SendOptions::DontRequireReceiver); }

void JuegoPuntosYRayas::Analitica(std::string nombre, std::map<std::string, std::string> datos) {
  engine().Service<Analytics>().CustomEvent(std::move(nombre), std::move(datos));
}

bool JuegoPuntosYRayas::ContraComputadora() const { return FlujoPartida::ContraComputadora(ModoJuegoActual); }

ProgresoNiveles JuegoPuntosYRayas::Progreso() const {
  // Built anew for each use: what it works on lies in the preferences, under the game version, and
  // not in the object.
  return ProgresoNiveles(engine().preferences(), log(), VersionJuego);
}

// Also a temporary: the credits in use are in PuedeDesbloquearNuevoBox, which is handed to it by
// reference.
CajasBotin JuegoPuntosYRayas::Cajas() const { return CajasBotin(engine().preferences(), VersionJuego); }

// ---------------------------------------------------------------- start-up

void JuegoPuntosYRayas::Start() {
  // Size label to challenge ids, the source of both the level lists and the ladder numbers. Seven
  // sizes with 6 ids and one with 4 make 46 levels.
  ReglasDesafios = {
      {"6x6", "1,2,16,17,18,19"},     {"7x7", "3,4,20,21,22,23"},    {"8x8", "5,6,24,25,26,27"},
      {"9x9", "7,8,28,29,30,31"},     {"10x10", "9,10,32,33,34,35"}, {"11x11", "11,12,36,37,38,39"},
      {"12x12", "13,14,40,41,42,43"}, {"13x13", "15,44,45,46"},
  };
  // Of these four only the board is required, through tablero(). The others may be missing and are
  // tested where they are used.
  TableroJuego.Reset(owner().GetComponent<Tablero>());
  Heuristica.Reset(owner().GetComponent<HeuristicaPuntosYRayas>());
  Niveles.Reset(owner().GetComponent<NivelesPuntosYRayasV1>());
  Inventario.Reset(owner().GetComponent<inventarioOfflineV5>());

  // Everything a start writes (its coins, on a first run the first skin and
  // the open levels) lands together, so a start cut short leaves the store as
  // it was before it.
  PreferenceStore& prefs = engine().preferences();
  PreferenceStore::Transaction transaccion(prefs);
  // From here on this field is the working count of credits; GuardarCajas writes it back after a
  // change.
  PuedeDesbloquearNuevoBox = Cajas().LeerCreditos();

  if (inventarioOfflineV5* inv = Inventario.Get()) {
    inv->cargar();
    // A balance below zero is no balance the game ever writes.
    if (const int dinero = inv->getDinero(); dinero < 0) {
      log().Warning("the stored coin balance " + std::to_string(dinero) + " is negative; read as 0");
      // Adds exactly what is missing: a balance of -30 gets 30 and stands at 0 before the start's
      // coins are added.
      inv->agregarDinero(-dinero);
    }
    // Added on every start, not just the first.
    inv->agregarDinero(kDineroInicio);
  } else {
    log().Warning("JuegoPuntosYRayas sin inventarioOfflineV5");
  }

  Tablero& t = tablero();
  if (SceneObject* plantilla = t.puntoGameObjet.Get()) {
    // The cell template knows which skins can be drawn. The opponent's draw, the boxes and the
    // store all read the copy kept on the board.
    if (const Punto* punto = plantilla->GetComponent<Punto>())
      t.VisualJugadorDisponible = punto->SkinVisualDisponible();
  }
  // Seats 0 and 1 are always written below.
  if (t.VisualJugadorSeleccionada.size() < 2) t.VisualJugadorSeleccionada.resize(2, "0");

  if (inventarioOfflineV5* inv = Inventario.Get()) {
    std::string equipado = inv->getItemEquipado(std::string(kLugarSkin));
    if (equipado == kSinRegistro) {
      inv->equiparItem(std::string(kLugarSkin), "1");
      inv->agregarItem("1");
      t.VisualJugadorSeleccionada[0] = "1";
    } else {
      // A skin this version does not draw, or one the player does not own,
      // would be looked up (and missed) on every frame: skin "1" instead.
      const std::vector<std::string>& disponibles = t.VisualJugadorDisponible;
      // With no list to compare against, a skin cannot be called unknown, so it passes and only
      // ownership is checked.
      const bool conocida =
          disponibles.empty() || std::find(disponibles.begin(), disponibles.end(), equipado) != disponibles.end();
      // Skin "1" is exempt because it is the replacement itself; a missing copy of it is added
      // below. The count test refuses both 0 and -1.
      if (equipado != "1" && (!conocida || inv->getCantidadItem(equipado) <= 0)) {
        log().Warning("the equipped skin '" + equipado + "' is " + (conocida ? "not owned" : "unknown") +
                      "; skin 1 is equipped instead");
        inv->equiparItem(std::string(kLugarSkin), "1");
        equipado = "1";
      }
      t.VisualJugadorSeleccionada[0] = equipado;
      // A first start cut short by an older version could leave the first
      // skin equipped but not owned.
      if (equipado == "1" && !inv->siTieneElItem("1")) inv->agregarItem("1");
    }
  }
  // Writes back the credits read above, which LeerCreditos raised to 0 if the stored number was
  // negative.
  GuardarCajas();

  // Needs the skins set above: the opponent's draw compares against seat 0's, and the previews
  // show one skin per seat.
  InicializarJuego();
  ActualizarInterfazJuego();
  // Opens a transaction of its own inside the one held here.
  DefinirNivelesDesbloqueados();
  transaccion.Commit();
}

void JuegoPuntosYRayas::GuardarCajas() { Cajas().GuardarCreditos(PuedeDesbloquearNuevoBox); }

bool JuegoPuntosYRayas::LeerRegistro(std::string_view id, NivelBloqueadoEstrellas& registro) const {
  return Progreso().Leer(id, registro);
}

// Sets the skin of seat 1 in three steps: a random one among the colours far from the player's,
// else the farthest of the rest, else the skin the seat already had.
void JuegoPuntosYRayas::SorteoSkinOponente() {
  Tablero& t = tablero();
  const std::vector<std::string>& disponibles = t.VisualJugadorDisponible;
  const std::string& jugador = t.VisualJugadorSeleccionada.at(0);
  // The computer wears neither the player's skin nor the neutral one, and
  // only a colour far enough from the player's: one draw among those, so the
  // draw ends whatever the source answers.
  std::vector<std::string> distintas;
  std::vector<std::string> lejanas;
  for (const std::string& id : disponibles) {
    if (id == jugador || id == kNeutral) continue;
    distintas.push_back(id);
    if (LejosDeTodas(id, {jugador})) lejanas.push_back(id);
  }
  if (distintas.empty()) {
    log().Warning("sin skin disponible para el oponente; queda " + t.VisualJugadorSeleccionada.at(1));
    return;
  }
  if (!lejanas.empty()) {
    const std::int32_t n = static_cast<std::int32_t>(lejanas.size());
    // Clamped so that any answer picks a real entry: with n = 3, a source that answers 3 gives 2,
    // and one that answers -1 gives 0.
    const std::int32_t k = std::clamp(azar_->Range(0, n), 0, n - 1);
    t.VisualJugadorSeleccionada[1] = lejanas[static_cast<std::size_t>(k)];
    return;
  }
  // Every other skin looks close to the player's: the farthest one.
  const std::optional<std::uint32_t> suyo = RgbDeSkin(jugador);
  const auto distancia = [&](const std::string& id) {
    const std::optional<std::uint32_t> color = RgbDeSkin(id);
    // A skin with no known colour gets distance 0, so it is chosen only when no other skin
    // measures more. On a tie max_element takes the first.
    return suyo && color ? DistanciaPercibida(*suyo, *color) : 0.f;
  };
  const auto lejos =
      std::max_element(distintas.begin(), distintas.end(),
                       [&](const std::string& a, const std::string& b) { return distancia(a) < distancia(b); });
  log().Info("ningun skin lejos del jugador " + jugador + "; el oponente lleva el mas lejano, " + *lejos);
  t.VisualJugadorSeleccionada[1] = *lejos;
}

void JuegoPuntosYRayas::InicializarJuego() {
  Tablero& t = tablero();
  if (PistaEntrenador* pista = owner().GetComponent<PistaEntrenador>()) pista->NuevaPartida();
  for (const Ref<Punto>& vista : VistaPreviaJugador) {
    // All previews go off first and only those of seats in play come back, so going from four
    // seats to two leaves no spare one showing.
    if (Punto* p = vista.Get()) p->owner().SetActive(false);
  }
  // The draw comes before the previews because they show seat 1's skin. It runs in every mode, so
  // a local match also gets a drawn skin for seat 1.
  SorteoSkinOponente();
  MostrarVistasPrevias();
  Analitica("Dificultad " + engine().preferences().GetString(HeuristicaPuntosYRayas::kClaveDificultad, ""));
  Analitica("Numero Jugadores " + std::to_string(t.LimiteJugadores()));
}

// Kept apart from InicializarJuego so that Restaurar can show the saved skins without a new draw
// replacing seat 1's.
void JuegoPuntosYRayas::MostrarVistasPrevias() {
  const Tablero& t = tablero();
  for (std::int32_t k = 0; k < t.LimiteJugadores(); ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The scene may have fewer previews than the match has seats; the seats beyond them go
    // without.
    if (i >= VistaPreviaJugador.size()) break;
    if (Punto* p = VistaPreviaJugador[i].Get()) {
      p->PuntoCompleto(t.VisualJugadorSeleccionada.at(i));
      p->owner().SetActive(true);
    }
  }
}

void JuegoPuntosYRayas::DefinirNivelesDesbloqueados() {
  // The records and the marker that says they are in land together.
  PreferenceStore::Transaction transaccion(engine().preferences());
  // When the answer is false the transaction is left uncommitted.
  if (Progreso().DefinirNivelesDesbloqueados()) transaccion.Commit();
}

// ---------------------------------------------------------------- display and turns

void JuegoPuntosYRayas::ActualizarInterfazJuego() {
  UiJuegoPuntosYRayas* ui = JuegoMenu.Get();
  if (!ui) return;
  const Tablero& t = tablero();
  ui->Actualizar(t.PuntosJugador(), t.LimiteJugadores(), t.ContCombo());
}

void JuegoPuntosYRayas::ActualizaIndicadorTurno() {
  if (Punto* p = JugadorActual.Get()) p->PuntoCompleto(tablero().VisualJugadorActual());
}

void JuegoPuntosYRayas::CambioTurno() {
  // Saved before the mode is tested, so local matches are kept as well; GuardarPartida itself
  // leaves out online ones.
  GuardarPartida();
  if (!ContraComputadora()) return;
  ActualizaIndicadorTurno();
  ProgramarOponente();
}

void JuegoPuntosYRayas::ProgramarOponente() {
  const Tablero& t = tablero();
  // One pending move at a time: a second one would play twice for one turn.
  const std::optional<double> espera =
      Agenda().AlCambiarTurno(ContraComputadora(), t.Turno(), t.ContCombo(), IsInvoking(mensajes::kOponenteJuega));
  // An empty answer means no move is to be scheduled, and the player's touches stay open.
  if (!espera) return;
  Invoke(mensajes::kOponenteJuega, *espera);
  // The player's touches wait until the computer has drawn its line.
  tablero().EsperandoOponente = true;
}

void JuegoPuntosYRayas::OponenteJuega() {
  Tablero& t = tablero();
  // Cleared on every path, or a discarded call would leave the player's touches waiting. It also
  // has to be off before the move below, which goes in as a touch.
  t.EsperandoOponente = false;
  // A call left over from a match that has since changed hands (a restart, a
  // multiplayer match) must not draw a line for a human seat; paused in
  // mid-match, the board would refuse the move and nobody would ask again.
  switch (Agenda().AlVencer(ContraComputadora(), t.Turno(), t.GamePlayPause, t.TurnoBloqueado)) {
    case AgendaOponente::Vencimiento::Descartar: return;
    case AgendaOponente::Vencimiento::Reintentar:
      // Asks again after another kEspera, and keeps doing so for as long as the agenda answers
      // Reintentar.
      Invoke(mensajes::kOponenteJuega, AgendaOponente::kEspera);
      t.EsperandoOponente = true;
      return;
    case AgendaOponente::Vencimiento::Jugar: break;
  }
  HeuristicaPuntosYRayas* h = Heuristica.Get();
  if (!h) {
    log().Warning("OponenteJuega sin HeuristicaPuntosYRayas");
    return;
  }
  const JugadaDatos jugada = h->CalculatJugada(t.Modelo(), "");
  const Vec2 celda{static_cast<float>(jugada.x), static_cast<float>(jugada.y)};
  // Undoes the numbering made when the move was packed. A number that stands for no line gives an
  // empty value, which equals neither kind, so nothing is drawn.
  const std::optional<Raya> raya = RayaDeNumero(jugada.raya);
  if (raya == Raya::LADO) {
    t.ToqueLado(celda);
  } else if (raya == Raya::ARRIBA) {
    t.ToqueArriba(celda);
  }
}

// ---------------------------------------------------------------- opening matches

void JuegoPuntosYRayas::OnClickCrearTableroCuadrado(std::int32_t _Tamanio) {
  FlujoPartida::AbrirArcade(*this, _Tamanio);
}

void JuegoPuntosYRayas::OnClickCrearTableroCuadradoMultijugador(std::int32_t _Tamanio) {
  FlujoPartida::AbrirMultijugador(*this, _Tamanio);
}

void JuegoPuntosYRayas::CrearTableroCuadradoOnline(std::int32_t _Tamanio) {
  FlujoPartida::AbrirOnline(*this, _Tamanio);
}

void JuegoPuntosYRayas::OnClickCambiarLimiteJugadores(std::int32_t _LimiteJugadores) {
  Tablero& t = tablero();
  // Each seat needs a skin entry, so the length of that list is a second upper limit: with two
  // entries, a request for 3 seats is refused and the old count stays.
  const bool valido = _LimiteJugadores >= 2 && _LimiteJugadores <= 4 &&
                      static_cast<std::size_t>(_LimiteJugadores) <= t.VisualJugadorSeleccionada.size();
  if (!valido) {
    log().Warning("LimiteJugadores fuera de rango " + std::to_string(_LimiteJugadores));
    return;
  }
  t.FijarLimiteJugadores(_LimiteJugadores);
}

// Loads at once, with no question about an unfinished match; a start that should ask first goes
// through PedirPartida.
void JuegoPuntosYRayas::OnClickCargarNivel(const std::string& _IdNivel) { FlujoPartida::CargarNivel(*this, _IdNivel); }

// The id is captured by copy because the start may be held until the player answers, when the
// caller's text may be gone.
void JuegoPuntosYRayas::OnClickBotonNivelBloqueadoConEstrellas(const std::string& _IdNivel) {
  // The level cards are the menus' starts: an unfinished match is asked about first.
  PedirPartida([this, _IdNivel] { OnClickCargarNivel(_IdNivel); });
}

void JuegoPuntosYRayas::OnClickContinuarSiguienteDesafio() { FlujoPartida::SiguienteDesafio(*this); }

void JuegoPuntosYRayas::OnClickReiniciarJuego() { FlujoPartida::Reiniciar(*this); }

void JuegoPuntosYRayas::FijarAsientos(std::int32_t asientos) { tablero().FijarLimiteJugadores(asientos); }

void JuegoPuntosYRayas::FijarLado(std::int32_t lado) { tablero().FijarTablero(lado, lado); }

void JuegoPuntosYRayas::ReiniciarTablero() { tablero().ReiniciarTablero(); }

void JuegoPuntosYRayas::ReanudarTablero() { tablero().OnClickGamePlayContinue(); }

// A missing level table answers like an unknown id, so CargarNivel leaves the current level and
// the menus as they are.
bool JuegoPuntosYRayas::CargarDesafio(const std::string& id) {
  NivelesPuntosYRayasV1* niveles = Niveles.Get();
  if (!niveles) {
    log().Warning("OnClickCargarNivel sin NivelesPuntosYRayasV1 " + id);
    return false;
  }
  return niveles->CargarNivel(id);
}

std::optional<std::int32_t> JuegoPuntosYRayas::Proximo() const {
  const NivelesPuntosYRayasV1* niveles = Niveles.Get();
  if (!niveles) {
    log().Warning("OnClickContinuarSiguienteDesafio sin NivelesPuntosYRayasV1");
    // No value makes SiguienteDesafio stop before it shows the loading screen or sends for an
    // advert.
    return std::nullopt;
  }
  return niveles->proximo;
}

void JuegoPuntosYRayas::VerificarTablero() { tablero().VerificarTodoTableroNivel(); }

void JuegoPuntosYRayas::OcultarFin() {
  if (UiFinJuego* fin = FinJuegoMenu.Get()) fin->OcultarMenu();
}

// Ties the flow's menu names to the scene's panels; a name added to the enum needs a case here, or
// its panel stays open.
void JuegoPuntosYRayas::OcultarMenu(FlujoPartida::Menu menu) {
  using Menu = FlujoPartida::Menu;
  switch (menu) {
    case Menu::Principal: return Ocultar(PrincipalMenu);
    case Menu::Arcade: return Ocultar(ArcadeMenu);
    case Menu::Desafios: return Ocultar(DesafiosMenu);
    case Menu::DesafiosSeleccionar: return Ocultar(DesafiosSeleccionarMenu);
    case Menu::MultijugadorLocal: return Ocultar(MultijugadorLocalMenu);
    case Menu::PreguntaPartida: return Ocultar(PreguntaPartidaMenu);
  }
}

void JuegoPuntosYRayas::MostrarCarga() {
  if (PantallaCarga* carga = CargaMenu.Get()) {
    carga->owner().SetActive(true);
    carga->MostrarCarga();
  }
}

// The part of CambioTurno that serves the computer, without the save. It can be called on a
// human's turn too, as the agenda is given the seat in turn.
void JuegoPuntosYRayas::RelevarComputadora() {
  ActualizaIndicadorTurno();
  ProgramarOponente();
}

void JuegoPuntosYRayas::Anotar(const std::string& linea) { log().Info(linea); }

// ---------------------------------------------------------------- the unfinished match

void JuegoPuntosYRayas::GuardarPartida() {
  // Returns before both branches below, so an online match neither writes a record here nor
  // removes one.
  if (ModoJuegoActual == ModoJuego::Online) return;
  const Tablero& t = tablero();
  const std::optional<PartidaGuardada> foto =
      FlujoPartida::Foto(ModoJuegoActual, NivelActual, t.Modelo(), t.VisualJugadorSeleccionada, t.MejorCombo);
  // A finished board gives no record, and the one stored on an earlier turn is then removed so
  // that it is not offered again.
  if (foto) foto->Guardar(engine().preferences());
  else BorrarPartidaGuardada();
}

void JuegoPuntosYRayas::BorrarPartidaGuardada() {
  PreferenceStore& prefs = engine().preferences();
  if (PartidaGuardada::Hay(prefs)) PartidaGuardada::Borrar(prefs);
}

bool JuegoPuntosYRayas::HayPartidaGuardada() const {
  std::string error;
  // Reads the whole record instead of asking whether one is there, so that an unreadable one does
  // not count as a match to go back to.
  return PartidaGuardada::Cargar(engine().preferences(), error).has_value();
}

bool JuegoPuntosYRayas::ContinuarPartida() {
  PreferenceStore& prefs = engine().preferences();
  std::string error;
  const std::optional<PartidaGuardada> guardada = PartidaGuardada::Cargar(prefs, error);
  if (!guardada) {
    // No value and no error text means nothing is stored. With an error the record is there but
    // does not read, and it is removed so that later starts do not meet it.
    if (!error.empty()) {
      log().Warning("the saved match does not read (" + error + "); it is dropped");
      PartidaGuardada::Borrar(prefs);
    }
    return false;
  }
  FlujoPartida::Restaurar(*this, *guardada);
  return true;
}

void JuegoPuntosYRayas::FijarSkins(const std::vector<std::string>& skins) {
  std::vector<std::string>& asientos = tablero().VisualJugadorSeleccionada;
  // The list grows when needed but does not shrink: two saved skins over four entries replace the
  // first two, and the others stay.
  if (asientos.size() < skins.size()) asientos.resize(skins.size());
  std::copy(skins.begin(), skins.end(), asientos.begin());
}

void JuegoPuntosYRayas::ReiniciarTablero(std::int32_t x, std::int32_t y) { tablero().ReiniciarTablero(x, y); }

void JuegoPuntosYRayas::Dibujar(const FlujoPartida::Trazo& trazo) {
  Tablero& t = tablero();
  // Looks the cell up on the board as it is now, so the board must already have the saved size;
  // at() throws for a cell outside it.
  Punto* celda = t.Puntos.at(static_cast<std::size_t>(trazo.i)).at(static_cast<std::size_t>(trazo.j)).Get();
  if (!celda) return;
  using Parte = ModeloTablero::Parte;
  if (trazo.parte == Parte::Lado) celda->LadoCompleto(trazo.duenio);
  else if (trazo.parte == Parte::Arriba) celda->ArribaCompleto(trazo.duenio);
  else celda->PuntoCompleto(trazo.duenio);
}

void JuegoPuntosYRayas::FijarMarcador(const PartidaGuardada& p) {
  Tablero& t = tablero();
  t.FijarMarcador(p.Puntos, p.Turno, p.ContCombo);
  t.MejorCombo = p.MejorCombo;
  // The record keeps seat 0's longest run only; the other seats' count from here.
  t.MejorRachaJugador = {};
  t.MejorRachaJugador[0] = p.MejorCombo;
}

void JuegoPuntosYRayas::JugarTablero() {
  Tablero& t = tablero();
  // Both flags have to be cleared: a board left paused but not locked would be taken by
  // HayPartidaSinTerminar for a match waiting under the menus.
  t.GamePlayPause = false;
  t.TurnoBloqueado = false;
}

void JuegoPuntosYRayas::OcultarMenus() {
  for (const Ref<SceneObject>* panel : {&PrincipalMenu, &ArcadeMenu, &DesafiosMenu, &DesafiosSeleccionarMenu,
                                        &MultijugadorLocalMenu, &PreguntaPartidaMenu})
    Ocultar(*panel);
}

// ---------------------------------------------------------------- another match while one is unfinished

bool JuegoPuntosYRayas::HayPartidaSinTerminar() const {
  // Uses Get and not tablero(), so a missing board is no error here and the stored record decides.
  const Tablero* t = TableroJuego.Get();
  // Paused under the menus: paused, and neither finished nor never started.
  if (t && t->GamePlayPause && !t->TurnoBloqueado) return true;
  return HayPartidaGuardada();
}

// True means the start has run. False means it is held: OnClickEmpezarNuevaPartida runs it later,
// and OnClickSeguirPartida forgets it.
bool JuegoPuntosYRayas::PedirPartida(FlujoPartida::Apertura abrir) {
  if (flujo_.Pedir(*this, std::move(abrir)) == FlujoPartida::Pedido::Abierta) return true;
  log().Info("a match is unfinished: asking before another one starts");
  if (SceneObject* pregunta = PreguntaPartidaMenu.Get()) pregunta->SetActive(true);
  return false;
}

void JuegoPuntosYRayas::OnClickSeguirPartida() {
  Ocultar(PreguntaPartidaMenu);
  flujo_.Seguir(*this);
}

void JuegoPuntosYRayas::OnClickEmpezarNuevaPartida() {
  // The question is hidden before the held start runs. That start may ask again, and hiding
  // afterwards would close the new question.
  Ocultar(PreguntaPartidaMenu);
  flujo_.EmpezarNueva(*this);
}

void JuegoPuntosYRayas::Reanudar() {
  Tablero& t = tablero();
  // The same test as in HayPartidaSinTerminar. A match paused on the board goes first, as it only
  // needs unpausing; the stored record is rebuilt when there is none.
  if (t.GamePlayPause && !t.TurnoBloqueado) {
    OcultarMenus();
    t.OnClickGamePlayContinue();
    return;
  }
  ContinuarPartida();
}

void JuegoPuntosYRayas::Descartar() {
  BorrarPartidaGuardada();
  // A match paused on the board is no longer one to go back to.
  Tablero& t = tablero();
  // Paused and locked together no longer pass the test for an unfinished match. The fresh board of
  // the next match clears both.
  if (t.GamePlayPause) t.TurnoBloqueado = true;
  log().Info("the unfinished match is dropped for a new one");
}

// ---------------------------------------------------------------- leaving

void JuegoPuntosYRayas::OnClickBotonSalir() {
  if (SceneObject* despedida = DespedidaMenu.Get()) despedida->SetActive(true);
}

void JuegoPuntosYRayas::OnClickCerrarJuegoQuit() {
  DeviceService& device = engine().Service<DeviceService>();
  // A browser tab cannot close itself: leaving puts the main menu back.
  if (!device.canQuit()) {
    if (SceneObject* despedida = DespedidaMenu.Get()) despedida->SetActive(false);
    return;
  }
  device.Quit(engine());
}

void JuegoPuntosYRayas::OnClickCerrarJuegoYCalificar() {
  DeviceService& device = engine().Service<DeviceService>();
  // An empty form leaves the device service with the link form it already has.
  if (!FormaEnlaceTienda.empty()) device.storeLinkForm = FormaEnlaceTienda;
  device.OpenStorePage(engine());
  // The quit is delayed instead of called here, which gives the store page time to open.
  Invoke(mensajes::kOnClickCerrarJuegoQuit, kEsperaCalificar);
}

// ---------------------------------------------------------------- end of a match

void JuegoPuntosYRayas::DesbloquearSiguiente() {
  const NivelesPuntosYRayasV1* niveles = Niveles.Get();
  // After the last level there is no next one to open.
  if (!niveles || niveles->proximo == 0) return;
  Progreso().Desbloquear(std::to_string(niveles->proximo));
}

void JuegoPuntosYRayas::FinJuego(const std::string& _IdString) {
  // Comes before the parse, which may throw, and before the online return, so a finished match is
  // not offered again in either case.
  BorrarPartidaGuardada();
  const std::int32_t r = FlujoPartida::LeerEntero(_IdString, "resultado");
  if (ModoJuegoActual == ModoJuego::Online) return;
  MostrarFinJuego(r);
}

void JuegoPuntosYRayas::MostrarFinJuego(std::int32_t r) {
  Tablero& t = tablero();
  // The next level's unlock, the level's record and its coins land together.
  PreferenceStore::Transaction transaccion(engine().preferences());
  UiFinJuego* fin = FinJuegoMenu.Get();
  // The button may still show from the match before; only a won challenge with a level after it
  // brings it back.
  if (fin) fin->OcultarSiguienteDesafio();

  const ResumenFinJuego resumen = ResumenFinJuego::De(ModoJuegoActual == ModoJuego::Multijugador, r,
                                                      t.LimiteJugadores(), t.PuntosJugador(), t.MejorRachaJugador);
  // Seats count from 0 and titles from 1: seat 2 turns "{0}" into "3". With the default of -1 the
  // text stays as translated.
  const auto titulo = [&](const char* id, std::int32_t asiento = -1) {
    std::string texto = idiomaV2::textoTraducido(engine(), id);
    if (const std::size_t k = texto.find("{0}"); asiento >= 0 && k != std::string::npos)
      texto.replace(k, 3, std::to_string(asiento + 1));
    if (fin) fin->setVictoriaDerrota(texto);
  };
  switch (resumen.titulo) {
    case ResumenFinJuego::Titulo::Victoria:
      titulo("tituloVictoria");
      if (ModoJuegoActual == ModoJuego::desafio) {
        DesbloquearSiguiente();
        // The button would load the level table's miss after the last level.
        if (fin && Niveles && Niveles->proximo != 0) fin->MostrarSiguienteDesafio();
      }
      break;
    case ResumenFinJuego::Titulo::Derrota: titulo("tituloDerrota"); break;
    case ResumenFinJuego::Titulo::Empate: titulo("tituloEmpate"); break;
    case ResumenFinJuego::Titulo::GanaAsiento: titulo("tituloGanaJugador", resumen.asiento); break;
    case ResumenFinJuego::Titulo::Ninguno: break;
  }

  if (fin) {
    fin->setNivel("");
    fin->owner().SetActive(true);
  }

  const float e = t.Efectividad;
  const std::int32_t estrellas = ProgresoNiveles::EstrellasDeEfectividad(e);
  // Without the opponent component the score is worked out as for Facil.
  const std::int32_t puntaje =
      ProgresoNiveles::Puntaje(e, Heuristica ? Heuristica->DificultadSelecionada : Dificultad::Facil);
  if (fin) fin->setEstrellas(estrellas);

  std::int32_t ganado = 0;
  if (ContraComputadora()) {
    // Registrar answers with the coins to pay. At 0 the purse and the credits are not written, and
    // the end screen shows no gain.
    const std::int32_t g = Progreso().Registrar(NivelActual, puntaje);
    if (g > 0) {
      inventarioOfflineV5* inv = Inventario.Get();
      log().Info("Dinero Nuevo:" + std::to_string(g) + " Total:" + std::to_string(inv ? inv->getDinero() : 0));
      if (inv) {
        inv->agregarDinero(g);
        inv->guardar();
      }
      GuardarCajas();
      ganado = g;
    }
  }
  // Committed before the end screen gets its figures, so a failure while showing them does not
  // undo the reward.
  transaccion.Commit();

  if (fin) {
    // Seat 0's run is the board's own count, also for a match continued after a restart of the game.
    const std::int32_t racha = resumen.asiento == 0 ? t.MejorCombo : resumen.mejorRacha;
    fin->MostrarDatos(engine().time() - static_cast<double>(t.InicioPartida), racha, resumen.cajas,
                      static_cast<float>(resumen.efectividad), ganado);
    // Hints exist only in matches against the computer.
    const PistaEntrenador* pista = owner().GetComponent<PistaEntrenador>();
    if (pista && ContraComputadora()) fin->setPistas(pista->PistasUsadas());
    else fin->OcultarPistas();
  }
  Enviar(mensajes::kHideBanner);
}

// ---------------------------------------------------------------- level lists

void JuegoPuntosYRayas::OnClickCargarDesafios(const std::string& IdDesafio) {
  const auto regla = ReglasDesafios.find(IdDesafio);
  // An unknown size throws here, before the mode, the seats or the list have changed.
  if (regla == ReglasDesafios.end()) throw std::out_of_range("ReglasDesafios no tiene " + IdDesafio);
  const std::vector<std::string> ids = Separar(regla->second, ',');

  ModoJuegoActual = ModoJuego::desafio;
  // Challenges are played by the player and the computer, so a count left from a local match of
  // three or four is put back to 2.
  tablero().FijarLimiteJugadores(2);

  SceneObject* lista = DesafiosSeleccionarMenu.Get();
  if (!lista) {
    log().Warning("OnClickCargarDesafios sin DesafiosSeleccionarMenu");
    return;
  }
  const SceneObject* plantilla = BotonNivelGameObjet.Get();
  // The flag takes in buttons that are switched off, which would otherwise stay in the list among
  // the new ones.
  for (BotonNivelBloqueadoConEstrellas* b : lista->GetComponentsInChildren<BotonNivelBloqueadoConEstrellas>(true)) {
    // The template may be kept under the list; it is not one of the buttons.
    if (&b->owner() == plantilla) continue;
    log().Info("eliminio ");
    scene().Destroy(b->owner());
  }

  if (!plantilla) {
    log().Warning("OnClickCargarDesafios sin BotonNivelGameObjet");
  } else {
    const PreferenceStore& prefs = engine().preferences();
    for (std::size_t p = 0; p < ids.size(); ++p) {
      const std::string& id = ids[p];
      SceneObject& copia = scene().Instantiate(*plantilla, lista);
      // The template may be kept switched off in the scene; its copies show.
      copia.SetActive(true);
      BotonNivelBloqueadoConEstrellas* boton = copia.GetComponentInChildren<BotonNivelBloqueadoConEstrellas>(true);
      if (!boton) {
        log().Warning("BotonNivelGameObjet sin BotonNivelBloqueadoConEstrellas");
        // The loop stops at the first failure because the other copies come from the same template
        // and would lack the button too.
        scene().Destroy(copia);
        break;
      }
      boton->Id = id;
      // A pressed card reports to this object, which asks about an unfinished match before it
      // loads the level.
      boton->Duenio = owner();
      // This text is for the log only; the card is filled from the record read below.
      const std::string datos = NivelBloqueadoEstrellas::LeerTexto(prefs, VersionJuego, id);
      log().Info("verifico nivel " + id + " datos " + datos);
      NivelBloqueadoEstrellas registro;
      // The answer is not looked at: the card shows registro as it stands, with its initial values
      // if nothing filled it in.
      LeerRegistro(id, registro);
      boton->MostrarDatos(registro);
      // The card says the level's number in the ladder, as the match does.
      const int lugar = LugarEnEscalera(ReglasDesafios, id).first;
      // Id "3" opens the "7x7" list after the six levels of "6x6", so its card says 7. The label
      // with the size is for an id outside the ladder.
      boton->setEtiqueta(lugar > 0 ? std::to_string(lugar) : IdDesafio + "-" + std::to_string(p));
    }
  }
  // Shown once the cards are in place, and only then is the menu of sizes hidden.
  lista->SetActive(true);
  Ocultar(DesafiosMenu);
}

void JuegoPuntosYRayas::OnClickCargarArcadeTodos() {
  SceneObject* arcade = ArcadeMenu.Get();
  if (!arcade) return;
  // The arcade cards are part of the scene, so they are refilled in place and not created anew as
  // the challenge cards are.
  for (BotonNivelBloqueadoConEstrellas* boton :
       arcade->GetComponentsInChildren<BotonNivelBloqueadoConEstrellas>(true)) {
    NivelBloqueadoEstrellas registro;
    LeerRegistro(boton->Id, registro);
    boton->MostrarDatos(registro);
    // The label comes from the id: "a6" gives "6" and the card reads "6x6".
    const std::string lado = SinA(boton->Id);
    boton->setEtiqueta(lado + "x" + lado);
  }
}

// ---------------------------------------------------------------- loot boxes and store

void JuegoPuntosYRayas::videoRecompensaCompleto(const std::string&) {
  ++PuedeDesbloquearNuevoBox;
  // Stored before the menu is touched, so the credit for the video is kept even when the scene has
  // no box panel.
  GuardarCajas();
  OnClickMostrarLootBoxMenu();
}

void JuegoPuntosYRayas::OnClickMostrarLootBoxMenu() {
  SceneObject* panel = LootBoxMenu.Get();
  if (!panel) return;
  panel->SetActive(true);
  menuLootBox* menu = panel->GetComponent<menuLootBox>();
  if (!menu) {
    log().Warning("LootBoxMenu sin menuLootBox");
    return;
  }
  menu->CostoBox = CostoBox;
  menu->setCoins(Inventario ? Inventario->getDinero() : 0);
  menu->setBoxes(PuedeDesbloquearNuevoBox);
  // The closed box waits to be opened, so it is shown only when there is a credit for it.
  if (PuedeDesbloquearNuevoBox > 0) menu->ShowLootBoxClose();
  menu->setShowBuyPanel(true);
}

void JuegoPuntosYRayas::OnClickComprarLootBox() {
  inventarioOfflineV5* inv = Inventario.Get();
  if (!inv) return;
  // A negative price would pay the player for every box.
  if (CostoBox < 0) {
    log().Warning("CostoBox negativo " + std::to_string(CostoBox));
    return;
  }
  CarteraInventario cartera(*inv);
  // The field goes in by reference, so the count in memory and the stored one rise together. A
  // refused purchase leaves the menu as it was.
  if (!Cajas().Comprar(cartera, CostoBox, PuedeDesbloquearNuevoBox)) return;
  OnClickMostrarLootBoxMenu();
}

void JuegoPuntosYRayas::OnClickDesbloquearNuevoBox() {
  if (PuedeDesbloquearNuevoBox <= 0) return;
  inventarioOfflineV5* inv = Inventario.Get();
  if (!inv) return;
  CarteraInventario cartera(*inv);
  const std::optional<std::string> ganada =
      Cajas().Abrir(cartera, tablero().VisualJugadorDisponible, *azar_, log(), PuedeDesbloquearNuevoBox);
  // Empty when the player already knows every skin on the list. The credit is then kept, and the
  // store and the menu are still refreshed below.
  if (ganada) {
    if (SceneObject* panel = LootBoxMenu.Get()) {
      if (menuLootBox* menu = panel->GetComponent<menuLootBox>()) menu->ShowRewar(*ganada);
    }
  }
  ActualizarStore();
  OnClickMostrarLootBoxMenu();
}

void JuegoPuntosYRayas::ActualizarStore() {
  SceneObject* tienda = TiendaMenu.Get();
  inventarioOfflineV5* inv = Inventario.Get();
  if (!tienda || !inv) return;
  const std::vector<std::string>& skins = tablero().VisualJugadorDisponible;
  // Locking everything first means a card's earlier state does not matter: the owned skins are
  // then unlocked, and the equipped one is marked last.
  for (const std::string& id : skins)
    tienda->BroadcastMessage(mensajes::kBloquear, id, SendOptions::DontRequireReceiver);
  for (const std::string& id : skins) {
    if (inv->getCantidadItem(id) > 0)
      tienda->BroadcastMessage(mensajes::kDesbloquearId, id, SendOptions::DontRequireReceiver);
  }
  tienda->BroadcastMessage(mensajes::kEquiparId, inv->getItemEquipado(std::string(kLugarSkin)),
                           SendOptions::DontRequireReceiver);
}

void JuegoPuntosYRayas::equiparStore(const std::string& Id) {
  Tablero& t = tablero();
  if (inventarioOfflineV5* inv = Inventario.Get()) {
    PreferenceStore::Transaction transaccion(engine().preferences());
    inv->equiparItem(std::string(kLugarSkin), Id);
    GuardarCajas();
    transaccion.Commit();
    // Read back from the inventory and not taken from Id, so that the board wears what the
    // inventory says is equipped.
    t.VisualJugadorSeleccionada.at(0) = inv->getItemEquipado(std::string(kLugarSkin));
  } else {
    // With no inventory the choice lives on the board alone and is not stored.
    t.VisualJugadorSeleccionada.at(0) = Id;
  }
  if (SceneObject* tienda = TiendaMenu.Get())
    tienda->BroadcastMessage(mensajes::kEquiparId, Id, SendOptions::DontRequireReceiver);
  Analitica("SkinJugador", {{"SkinId", Id}});
}

}  // namespace puntos
