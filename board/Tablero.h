#pragma once
// Tablero: the board of one match. It builds the grid of cell views as template
// copies of puntoGameObjet under eje, draws lines for the seat in Turno, scores
// the boxes a line closes (the seat keeps the turn) or passes the turn, keeps the
// match statistics, decides the winner when no box is left, and reports the end,
// EsperaFinJuego seconds later, to the ITablero on its own scene object.
//
// The board owns the model of the match (ModeloTablero), made new by every
// rebuild: the owners of its lines and boxes, the seats, the turn, the boxes of
// each seat and the current run. Turno, LimiteJugadores, PuntosJugador and
// ContCombo read the model; it alone scores and moves the turn. The board hands
// the cell view of dot (i, j) that cell of the model (ICeldasTablero): the view
// renders it, and a view told an owner outright (a restored or remote board)
// writes it there. The cell records are made from the model on demand
// (Registros), to save and to speak the server's format.
//
// Lines arrive as the upward messages "ToqueLado" / "ToqueArriba" from the cell
// views, or as direct calls for the computer, and are drawn by the model. A line
// the model refuses (drawn already, or not on the board) is logged and changes
// nothing. A cell outside the grid fails with std::out_of_range.
//
// Messages sent to its own object, which need no receiver: "MaxFPS" before every
// line request, "CambioTurno" after every accepted line, "ActualizarInterfazJuego"
// after a rebuild and after a line that closed a box.
//
// States (GamePlayPause, TurnoBloqueado): Constructed (false, true); Idle after
// Start (true, true); Playing after ReiniciarTablero (false, false); Paused
// (true, false); Finished (true, true). Lines are accepted only while Playing.
// A rebuild does not cancel a pending end report.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/ICeldasTablero.h"
#include "board/ITablero.h"
#include "board/MatrizPuntos.h"
#include "board/ModeloTablero.h"
#include "board/Punto.h"
#include "board/RegistroPartida.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class Tablero final : public ComponentOf<Tablero>, public ICeldasTablero {
 public:
  Tablero();

  std::int32_t x = 3;                                            // dots along the first index
  std::int32_t y = 3;                                            // dots along the second index
  float TamanioX = 14;                                           // world distance from the first to the last column
  float TamanioY = 14;                                           // world distance from the first to the last row
  float desplazamiento = 7;                                      // subtracted from both world coordinates
  Ref<SceneObject> puntoGameObjet;                               // the cell template, with a Punto
  Ref<SceneObject> eje;                                          // parent of the cells
  std::vector<std::vector<Ref<Punto>>> Puntos;                   // cell views, Puntos[i][j]
  RegistroPartida Registro;                                      // the lines drawn in this match, by whom, in order
  std::vector<std::string> VisualJugadorSeleccionada{"0", "1"};  // skin id per seat
  std::vector<std::string> VisualJugadorDisponible{"0", "1"};    // skins the computer may wear
  bool TurnoBloqueado = true;                                    // lines refused
  std::string GanadorId;                                         // last result: the seat, or "-1"
  float EsperaFinJuego = 2;                                      // seconds from the last box to the end report
  bool GamePlayPause = false;                                    // lines refused
  float InicioPartida = 0;                                       // engine time at the start of the match
  std::int32_t MejorCombo = 0;                                   // seat 0's longest run
  std::array<std::int32_t, 4> MejorRachaJugador{};               // each seat's longest run
  float Efectividad = 0;                                         // seat 0's share of the boxes (two seats)
  // Set by the game controller while the computer's move is pending: touches
  // on the cells are refused then, so the player cannot draw a line that
  // would count as the computer's. The computer's own move is a direct call.
  bool EsperandoOponente = false;
  std::int32_t Cuadros = 0;  // reset with the statistics only
  // The mixer group every sound source of every cell outputs to, set on each
  // cell as the grid is built (empty: the cells keep their own groups).
  std::string SalidaAudioJuego;
  Ref<Component> JuegoConTablero;  // the owner, an ITablero on this object

  // The match's state, as the model holds it: the seat whose turn it is, the
  // seats (1 to 4; a match has 2 to 4), the boxes per seat and the current
  // seat's run.
  std::int32_t Turno() const noexcept { return modelo_.Turno(); }
  std::int32_t LimiteJugadores() const noexcept { return modelo_.Asientos(); }
  const std::array<std::int32_t, 4>& PuntosJugador() const noexcept { return modelo_.Marcador(); }
  std::int32_t ContCombo() const noexcept { return modelo_.Combo(); }
  // Gives the turn to a seat of the match (std::out_of_range otherwise); its run
  // starts at 0.
  void FijarTurno(std::int32_t asiento) { modelo_.FijarTurno(asiento); }
  // The seats of this match and the next ones; std::invalid_argument outside 1
  // to 4. A seat in turn that leaves gives the turn to seat 0.
  void FijarLimiteJugadores(std::int32_t asientos) { modelo_.FijarAsientos(asientos); }
  // Turn, scores and run as a saved or remote match states them (see
  // ModeloTablero::FijarMarcador).
  void FijarMarcador(const std::array<std::int32_t, 4>& puntos, std::int32_t turno, std::int32_t combo) {
    modelo_.FijarMarcador(puntos, turno, combo);
  }

  // The skin id of the seat in Turno.
  const std::string& VisualJugadorActual() const { return VisualJugadorSeleccionada.at(Index(Turno())); }
  // The match's lines and boxes; Puntos[i][j] renders cell (i, j).
  const ModeloTablero& Modelo() const override { return modelo_; }
  // The cell records of the board, new records every call.
  MatrizPuntos Registros() const { return modelo_.Registros(); }
  void EscribirCelda(std::int32_t i, std::int32_t j, ModeloTablero::Parte p, const std::string& texto) override;
  std::uint64_t Generacion() const override { return generacion_; }
  // The owner as its interface, or null.
  ITablero* Juego() const;

  // Idle grid: pauses, finds the owner and builds the cells.
  void Start() override;
  // Builds the x * y grid of cells. Throws std::invalid_argument for a side below
  // 2 dots or a missing or Punto-less template.
  void Inicializar();
  // Sets the size of the next rebuild only.
  void FijarTablero(std::int32_t _x, std::int32_t _y);
  // A new match on a new grid of the current size; Turno is kept.
  void ReiniciarTablero();
  void ReiniciarTablero(std::int32_t i, std::int32_t j);
  // Draw a line of cell (trunc x, trunc y) for the seat in Turno.
  void ToqueLado(Vec2 _Ubicacion);
  void ToqueArriba(Vec2 _Ubicacion);
  // The same, arriving as the cell views' messages (a player's touch).
  void ToqueLadoDesdeCelda(Vec2 _Ubicacion);
  void ToqueArribaDesdeCelda(Vec2 _Ubicacion);
  // Scores the line already drawn at that cell for the seat in Turno and moves
  // the turn (the model's Puntuar); the boxes closed.
  std::int32_t VerificarTablero(Vec2 _Ubicacion);
  // Whether box (i, j) has four drawn sides and no owner.
  bool VerificarPuntoCompleto(std::int32_t i, std::int32_t j, const MatrizPuntos& _Puntos) const;
  // Ends the match when every box has an owner.
  void VerificaVictoria();
  // Gives the boxes closed by a level's preset lines the owner "5000".
  void VerificarTodoTableroNivel();
  // The delayed end report.
  void FinDeJuegoConDemora();
  void OnClickGamePlayPause();
  void OnClickGamePlayContinue();
  void ReiniciarEstadisticas();
  // The cell view of dot (i, j), or null outside the board or once it is gone.
  Punto* CeldaSiHay(std::int32_t i, std::int32_t j) const;

 private:
  ModeloTablero modelo_;
  std::uint64_t generacion_ = 0;

  static std::size_t Index(std::int32_t k);
  Punto& Celda(std::int32_t i, std::int32_t j) const;
  // A line request for the seat in turn, drawn by the model and shown.
  void Trazar(Vec2 _Ubicacion, ModeloTablero::Linea linea);
  // Shows the boxes a line closed and sends the turn's messages; their count.
  std::int32_t AlPuntuar(const std::vector<Caja>& cerradas);
  // Destroys the object of every Punto under eje (at the end of the frame).
  void DestruirCeldas();
  void Enviar(std::string_view mensaje);
};

}  // namespace puntos
