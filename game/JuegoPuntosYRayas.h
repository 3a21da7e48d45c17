#pragma once
// JuegoPuntosYRayas: the game controller, one component on the game's main
// scene object next to the board (Tablero), the computer opponent
// (HeuristicaPuntosYRayas), the challenge ladder (NivelesPuntosYRayasV1) and
// the inventory (inventarioOfflineV5), which it finds there when it starts.
//
// It owns the board (ITablero: the board reports every finished match to
// FinJuego), opens matches in four modes from the menu buttons, gives the
// seats their skins, relays the turn to the computer after a pause (0.35 s
// when the turn has just passed to it, 0.8 s when it has just closed a box),
// keeps the in-match display current, rates finished matches with stars,
// keeps the per-level progress records and pays coins for a better star
// score, fills the challenge list and the arcade buttons, sells and opens
// loot boxes and equips skins.
//
// Contract:
//  - Start: 150 coins on every start; on a first run skin "1" is owned and
//    equipped; the computer's skin is drawn (never "5000", never the
//    player's); first-run unlocking of the first challenge of every size and
//    of every arcade size, done once the marker VersionJuego +
//    "InicioCompleto" is 1. The box credits are read from VersionJuego +
//    "PuedeDesbloquearNuevoBox".
//  - Related records land in one store transaction: a start (coins, first
//    skin, first-run levels and marker), the end of a match (next level,
//    record, coins), buying a box (coins, credits), opening one (skin,
//    credits), equipping. A crash leaves the state before or after, whole.
//  - A damaged level record (no ",") reads with 0 stars, open unless it
//    reads "si", and is logged in one line wherever it is read.
//  - Panels are messaged "hideMenu" only while active. "showInterstitial"
//    and "hideBanner" go to the own object for the advert service (a
//    restart shows no banner: it would stay over the whole new match); none
//    of them needs a receiver.
//  - Every button handler is also a by-name receiver of the same name, with
//    the int (board size, seat count) or text (level id, size label, skin id)
//    argument fixed by the button.
//  - Bad input stops the one operation with an exception (the engine logs it
//    at the callback boundary) before anything changes: an "a" level id
//    whose rest is not a whole number, a board side below 2 dots, a size
//    label that is not a challenge size.
//  - The computer sits at the seat AsientoComputadora (1). Its move is one
//    pending call at a time; it is dropped when the turn is no longer the
//    computer's in a match against it, and asked again 0.35 s later while the
//    match is paused (not finished) (AgendaOponente).
//  - Opening a match in each mode, loading a level, the next challenge and
//    a restart are FlujoPartida's, run against the controller as its Mesa
//    (the board, the menus, the level table, the services).
//  - Stars, level records, coins and unlocking are ProgresoNiveles' rules;
//    the loot boxes are CajasBotin's. The controller is the front that
//    receives the messages and buttons and reaches the scene.
//  - An unfinished match outside online play is kept in the store after
//    every accepted line (PartidaGuardada, one key, so one transaction) and
//    dropped when it ends or another match is opened; ContinuarPartida puts
//    it back on the board (FlujoPartida::Foto and Restaurar). A stored record that does not read is logged in
//    one line and dropped.
//  - A start asked for from the menus (PedirPartida, and every level card)
//    while a match is unfinished shows PreguntaPartidaMenu first; only the
//    answer "start anew" drops the unfinished match (FlujoPartida).
//  - The random source is injectable: it draws the computer's skin and the
//    skin a loot box gives.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/inventario/inventarioOfflineV5.h"
#include "Tavix/ui/PantallaCarga.h"
#include "board/ITablero.h"
#include "board/Punto.h"
#include "board/RandomSource.h"
#include "board/Tablero.h"
#include "game/AgendaOponente.h"
#include "game/CajasBotin.h"
#include "game/FlujoPartida.h"
#include "game/HeuristicaPuntosYRayas.h"
#include "game/IBotonNivelBloqueadoConEstrellas.h"
#include "game/IPartida.h"
#include "game/NivelBloqueadoEstrellas.h"
#include "game/NivelesPuntosYRayasV1.h"
#include "game/PartidaGuardada.h"
#include "game/ProgresoNiveles.h"
#include "game/UiFinJuego.h"
#include "game/UiJuegoPuntosYRayas.h"
#include "platform/engine/Component.h"

namespace puntos {

class JuegoPuntosYRayas final : public ComponentOf<JuegoPuntosYRayas>,
                                public ITablero,
                                public IBotonNivelBloqueadoConEstrellas,
                                public IPartida,
                                private FlujoPartida::Mesa,
                                private FlujoPartida::SinTerminar {
 public:
  using ModoJuego = FlujoPartida::ModoJuego;

  // Inventory place of the player's skin.
  static constexpr std::string_view kLugarSkin = "SkinJugador";
  // Coins given on every start of the game.
  static constexpr std::int32_t kDineroInicio = 150;
  // Delays of the computer's move: after the turn passed to it, after it closed a box.
  static constexpr double kEsperaOponente = AgendaOponente::kEspera;
  static constexpr double kEsperaOponenteCombo = AgendaOponente::kEsperaCombo;
  // Seconds between opening the store page and quitting.
  static constexpr double kEsperaCalificar = 0.5;

  // The game's uniform random source unless one is given (tests fix draws).
  explicit JuegoPuntosYRayas(std::shared_ptr<RandomSource> azar = std::make_shared<StdRandomSource>());

  Ref<Punto> JugadorActual;                    // turn indicator: the skin of the seat in turn
  Ref<PantallaCarga> CargaMenu;                // loading screen
  Ref<UiJuegoPuntosYRayas> JuegoMenu;          // in-match display
  Ref<UiFinJuego> FinJuegoMenu;                // end-of-match screen
  Ref<SceneObject> PrincipalMenu;              // main menu panel
  Ref<SceneObject> ArcadeMenu;                 // arcade board sizes, holding the arcade level buttons
  Ref<SceneObject> DesafiosMenu;               // challenge board sizes
  Ref<SceneObject> DesafiosSeleccionarMenu;    // challenge level list of one size
  Ref<SceneObject> MultijugadorLocalMenu;      // local multiplayer set-up
  Ref<SceneObject> TiendaMenu;                 // skin store, holding the skin buttons
  Ref<SceneObject> DespedidaMenu;              // farewell panel
  Ref<SceneObject> LootBoxMenu;                // loot-box panel, with a menuLootBox
  Ref<SceneObject> PreguntaPartidaMenu;        // the question before an unfinished match is left
  std::vector<Ref<Punto>> VistaPreviaJugador;  // one preview cell per seat
  Ref<SceneObject> BotonNivelGameObjet;        // template of a challenge level button
  std::string VersionJuego;                    // prefix of the level progress keys
  Ref<Tablero> TableroJuego;                   // found on the own object at start
  Ref<HeuristicaPuntosYRayas> Heuristica;      // found on the own object at start
  Ref<NivelesPuntosYRayasV1> Niveles;          // found on the own object at start
  Ref<inventarioOfflineV5> Inventario;         // found on the own object at start
  ModoJuego ModoJuegoActual = ModoJuego::arcade;
  std::string NivelActual;                            // "a" + size for arcade, the level id for a challenge
  std::map<std::string, std::string> ReglasDesafios;  // size label -> comma-separated level ids
  std::int32_t PuedeDesbloquearNuevoBox = 0;          // loot boxes the player may open now
  std::int32_t CostoBox = 50;                         // price of one box in coins
  std::int32_t AsientoComputadora = 1;                // the computer's seat in a match against it
  // Setting: the form of the link to the game's store page; "{id}" stands for
  // the application id of the device service.
  std::string FormaEnlaceTienda = "appstream://{id}";

  // Start-up: the challenge ladder per size, the components, the inventory
  // with its 150 coins, the skins, the display and first-run unlocking.
  void Start() override;

  // Board messages.
  void CambioTurno();
  void ActualizarInterfazJuego() override;
  // The board's end report. An online match ends when the game server says
  // so (the online flow calls MostrarFinJuego), so there it is not used.
  void FinJuego(const std::string& _IdString) override;
  // The end screen of the match just finished, with the result seen from the
  // first seat: 0 it won, 1 the other seat won, -1 a draw (in multiplayer the
  // winning seat's index).
  void MostrarFinJuego(std::int32_t r);

  // Button handlers.
  void OnClickCrearTableroCuadrado(std::int32_t _Tamanio);
  void OnClickCrearTableroCuadradoMultijugador(std::int32_t _Tamanio);
  // Seats of the next multiplayer match, 2 to 4; anything else is ignored.
  void OnClickCambiarLimiteJugadores(std::int32_t _LimiteJugadores);
  void OnClickCargarNivel(const std::string& _IdNivel);
  void OnClickBotonNivelBloqueadoConEstrellas(const std::string& _IdNivel) override;
  void OnClickCargarDesafios(const std::string& IdDesafio);
  void OnClickCargarArcadeTodos();
  void OnClickContinuarSiguienteDesafio();
  void OnClickReiniciarJuego();
  void OnClickBotonSalir();
  void OnClickCerrarJuegoQuit();
  void OnClickCerrarJuegoYCalificar();
  // Puts the stored unfinished match back on the board and hides the menus;
  // false (nothing changes) when none is stored or it does not read.
  bool ContinuarPartida();
  // Whether an unfinished match is stored and reads.
  bool HayPartidaGuardada() const;
  // Whether a match is unfinished: paused under the menus (in any mode), or
  // stored from an earlier run.
  bool HayPartidaSinTerminar() const;
  // A start asked for from the menus: opened at once, or, while a match is
  // unfinished, held while PreguntaPartidaMenu asks first. True when opened.
  bool PedirPartida(FlujoPartida::Apertura abrir);
  // The answers to that question: the unfinished match comes back, or it is
  // dropped and the held start opens. Both close the question.
  void OnClickSeguirPartida();
  void OnClickEmpezarNuevaPartida();

  // Called by other components.
  void CrearTableroCuadradoOnline(std::int32_t _Tamanio);
  void ActualizaIndicadorTurno() override;
  void OponenteJuega();
  void DefinirNivelesDesbloqueados();
  // Seat previews, the computer's skin draw and the match analytics.
  void InicializarJuego() override;

  // Loot boxes and the skin store.
  void videoRecompensaCompleto(const std::string& recompensa);
  void OnClickMostrarLootBoxMenu();
  void OnClickComprarLootBox();
  void OnClickDesbloquearNuevoBox();
  void ActualizarStore();
  void equiparStore(const std::string& Id);

  // True in the modes played against the computer (arcade, desafio).
  bool ContraComputadora() const override;

  // The stars of seat 0's share of the boxes: 3 above 0.7, 2 above 0.6, 1
  // above 0.5, else 0.
  static std::int32_t EstrellasDeEfectividad(float efectividad) {
    return ProgresoNiveles::EstrellasDeEfectividad(efectividad);
  }
  // The star score's base of a difficulty: 0 Facil, 3 Normal, 6 Dificil.
  static std::int32_t BaseDificultad(Dificultad dificultad) { return ProgresoNiveles::BaseDificultad(dificultad); }

 private:
  // "hideMenu" to a panel that is set and active.
  static void Ocultar(const Ref<SceneObject>& panel);
  // The board, or an error: nearly every operation needs it.
  Tablero& tablero() const;
  // Board size as "<x>x<y>".
  std::string TextoTablero() const override;
  // Schedules the computer's move when the seat in turn is the computer's.
  void ProgramarOponente();
  void SorteoSkinOponente();
  void Analitica(std::string nombre, std::map<std::string, std::string> datos = {}) override;
  void Enviar(std::string_view mensaje) override;
  // Unlocks the level after the one just won, when it was locked.
  void DesbloquearSiguiente();
  // The progress rules and the loot boxes over the engine's store.
  ProgresoNiveles Progreso() const;
  CajasBotin Cajas() const;
  AgendaOponente Agenda() const { return AgendaOponente(AsientoComputadora); }
  // Writes the box credits. Every change of the inventory writes them too,
  // so whichever change lands next carries the coins and credits that
  // belong together even after an earlier change was refused.
  void GuardarCajas();
  // The level's record; a damaged one is read safely and logged in one line.
  bool LeerRegistro(std::string_view id, NivelBloqueadoEstrellas& registro) const;

  // Stores the match in play after a line, or drops it once it is over.
  void GuardarPartida();
  void BorrarPartidaGuardada() override;
  // Shows each seat's skin on its preview cell.
  void MostrarVistasPrevias() override;
  // The board and the menus as the flow drives them (FlujoPartida::Mesa).
  ModoJuego& Modo() override { return ModoJuegoActual; }
  std::string& Nivel() override { return NivelActual; }
  void FijarAsientos(std::int32_t asientos) override;
  void FijarLado(std::int32_t lado) override;
  void ReiniciarTablero() override;
  void ReanudarTablero() override;
  bool CargarDesafio(const std::string& id) override;
  std::optional<std::int32_t> Proximo() const override;
  void VerificarTablero() override;
  void OcultarFin() override;
  void OcultarMenu(FlujoPartida::Menu menu) override;
  void MostrarCarga() override;
  void RelevarComputadora() override;
  void Anotar(const std::string& linea) override;
  const ModeloTablero& Modelo() const override { return tablero().Modelo(); }
  void FijarSkins(const std::vector<std::string>& skins) override;
  void ReiniciarTablero(std::int32_t x, std::int32_t y) override;
  void Dibujar(const FlujoPartida::Trazo& trazo) override;
  void FijarMarcador(const PartidaGuardada& guardada) override;
  void JugarTablero() override;
  // The unfinished match as the flow sees it.
  bool Hay() const override { return HayPartidaSinTerminar(); }
  void Reanudar() override;
  void Descartar() override;
  // "hideMenu" to every menu panel a match opens from.
  void OcultarMenus();

  std::shared_ptr<RandomSource> azar_;
  FlujoPartida flujo_;
};

}  // namespace puntos
