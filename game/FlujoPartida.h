#pragma once
// FlujoPartida: how matches are opened, restarted and brought back, with no
// engine. The controller (JuegoPuntosYRayas) is its front: its openers, level
// loads, next challenge and restart run here against the board and the menus
// as a Mesa; it asks which lines and boxes of a saved match the rebuilt board
// does not show yet; and it hands every start asked for from the menus to
// Pedir.
//
// Opening a match: the seats (2, except a local match, which keeps the count
// chosen last), the mode, the board at its size with the seats prepared, the
// saved match dropped, a fresh board, the end screen and the menus it was
// opened from hidden, and a first turn that is the computer's relayed to it.
// A level id opens an arcade board ("a" and the side) or asks the level table
// for a challenge; a restart plays the same level again against the
// computer, and the same board otherwise.
//
// A start asked for while another match is unfinished (paused under the
// menus, or kept in the store from an earlier run) is held, and the player is
// asked first: Seguir puts the unfinished match back and forgets the start;
// EmpezarNueva drops the unfinished match and then opens the start. Nothing
// else drops it, so a question left unanswered loses nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/ModeloTablero.h"
#include "game/PartidaGuardada.h"

namespace puntos {

class FlujoPartida {
 public:
  // The controller's modes; the values are the ones the saved records hold.
  enum class ModoJuego : std::int32_t { arcade = 0, desafio = 1, Multijugador = 2, Online = 3 };
  // The modes played against the computer.
  static bool ContraComputadora(ModoJuego modo) { return modo == ModoJuego::arcade || modo == ModoJuego::desafio; }

  // What a level id opens: an arcade board of `lado` dots a side ("a" and the
  // side, "a7"), or the challenge level `id`.
  struct Nivel {
    bool arcade = false;
    std::int32_t lado = 0;
    std::string id;
    bool operator==(const Nivel&) const = default;
  };
  // Throws std::invalid_argument for an "a" id whose rest is not a whole
  // number, or whose side is below 2 dots.
  static Nivel LeerNivel(const std::string& id);
  // Throws std::invalid_argument for a side below 2 dots, which would leave
  // the board half rebuilt.
  static void ComprobarLado(std::int32_t lado);
  // The whole text as a decimal int32, or std::invalid_argument naming `que`:
  // no sign other than a leading "-", no spaces, nothing after the digits.
  static std::int32_t LeerEntero(std::string_view texto, const char* que);

  // What a restart plays again: the level (arcade board or challenge) just
  // played, or the same board with the same seats (local and online matches,
  // and a computer match opened before any level id was known).
  enum class Reinicio { MismoNivel, MismoTablero };
  static Reinicio AlReiniciar(ModoJuego modo, const std::string& nivelActual);

  // One line or box of a saved match to draw on a cell view.
  struct Trazo {
    std::int32_t i = 0;
    std::int32_t j = 0;
    ModeloTablero::Parte parte = ModeloTablero::Parte::Lado;
    std::string duenio;
    bool operator==(const Trazo&) const = default;
  };
  // The lines and boxes of the saved match that `actual` (the rebuilt board:
  // fresh, or holding a challenge's preset lines) does not show yet, cell by
  // cell. `actual` must have the saved size; a board string short of cells
  // throws std::out_of_range.
  static std::vector<Trazo> PorDibujar(const ModeloTablero& actual, const PartidaGuardada& guardada);

  // The menus a match is opened from.
  enum class Menu { Principal, Arcade, Desafios, DesafiosSeleccionar, MultijugadorLocal, PreguntaPartida };

  // The board, the menus and the services as the flow drives them.
  class Mesa {
   public:
    virtual ~Mesa() = default;
    // The controller's mode and level of the current match.
    virtual ModoJuego& Modo() = 0;
    virtual std::string& Nivel() = 0;
    // The seats of the next match, and the board's size in dots a side.
    virtual void FijarAsientos(std::int32_t asientos) = 0;
    virtual void FijarLado(std::int32_t lado) = 0;
    // Seat previews, the computer's skin and the match analytics.
    virtual void InicializarJuego() = 0;
    virtual void BorrarPartidaGuardada() = 0;
    // A fresh board at the current size, unpaused and unlocked.
    virtual void ReiniciarTablero() = 0;
    // The board unpaused.
    virtual void ReanudarTablero() = 0;
    // The level table: builds the board of a known challenge (false: unknown),
    // and the level after the one loaded last (nothing without a table).
    virtual bool CargarDesafio(const std::string& id) = 0;
    virtual std::optional<std::int32_t> Proximo() const = 0;
    // Boxes closed by a challenge's preset lines become neutral ones.
    virtual void VerificarTablero() = 0;
    virtual void OcultarFin() = 0;
    virtual void OcultarMenu(Menu menu) = 0;
    virtual void MostrarCarga() = 0;
    // The turn indicator, and the computer's move when the seat in turn is its own.
    virtual void RelevarComputadora() = 0;
    virtual void Analitica(std::string nombre, std::map<std::string, std::string> datos) = 0;
    // The board's size as "<x>x<y>".
    virtual std::string TextoTablero() const = 0;
    // A by-name message to the advert service, and a line in the log.
    virtual void Enviar(std::string_view mensaje) = 0;
    virtual void Anotar(const std::string& linea) = 0;

    // What bringing a saved match back needs besides: the board's model, the
    // seats' skins, a fresh board of x by y dots, one line or box drawn on
    // its cell view, the scores, turn and runs, the board played again
    // (unpaused, unlocked), the seat previews, the in-match display and the
    // turn indicator.
    virtual const ModeloTablero& Modelo() const = 0;
    virtual void FijarSkins(const std::vector<std::string>& skins) = 0;
    virtual void ReiniciarTablero(std::int32_t x, std::int32_t y) = 0;
    virtual void Dibujar(const Trazo& trazo) = 0;
    virtual void FijarMarcador(const PartidaGuardada& guardada) = 0;
    virtual void JugarTablero() = 0;
    virtual void MostrarVistasPrevias() = 0;
    virtual void ActualizarInterfazJuego() = 0;
    virtual void ActualizaIndicadorTurno() = 0;
  };

  // The openers: an arcade board against the computer, a local match, an
  // online board. A side below 2 dots throws before anything changes.
  static void AbrirArcade(Mesa& mesa, std::int32_t lado);
  static void AbrirMultijugador(Mesa& mesa, std::int32_t lado);
  static void AbrirOnline(Mesa& mesa, std::int32_t lado);
  // An arcade board or a challenge by its level id; a challenge the table
  // does not know changes neither the level nor the menus. The analytics
  // event "NivelDesafio" follows in every case but a bad arcade id, which
  // throws before anything changes.
  static void CargarNivel(Mesa& mesa, std::string id);
  // The challenge after the one just played, under the loading screen.
  static void SiguienteDesafio(Mesa& mesa);
  // The current match again, under the loading screen.
  static void Reiniciar(Mesa& mesa);

  // The record of the match on `modelo` to keep in the store, with each
  // seat's skin (of `skins`, one per seat) and seat 0's longest run; nothing
  // for a finished match, which is not kept.
  static std::optional<PartidaGuardada> Foto(ModoJuego modo, const std::string& nivel, const ModeloTablero& modelo,
                                             const std::vector<std::string>& skins, std::int32_t mejorCombo);
  // Puts a saved match back on the board: its mode, level and seats, its
  // board (a challenge on its level's board, for the level that follows it,
  // when the level table builds it at the saved size; a fresh one
  // otherwise) with every saved line and box, its scores and turn, the menus
  // hidden and a turn that is the computer's relayed to it.
  static void Restaurar(Mesa& mesa, const PartidaGuardada& guardada);

  // The unfinished match the question is about.
  class SinTerminar {
   public:
    virtual ~SinTerminar() = default;
    // Paused under the menus, or kept in the store.
    virtual bool Hay() const = 0;
    // Back on the board, the menus hidden.
    virtual void Reanudar() = 0;
    // Dropped: the stored record removed, and no longer offered.
    virtual void Descartar() = 0;
  };

  using Apertura = std::function<void()>;
  enum class Pedido { Abierta, Pregunta };
  // Opens `abrir` at once when no match is unfinished; otherwise holds it
  // (in place of one held before) and answers Pregunta: the caller shows
  // the question.
  Pedido Pedir(const SinTerminar& partida, Apertura abrir);
  // Whether a start is held for the player's answer.
  bool Preguntando() const { return static_cast<bool>(pendiente_); }
  // The player keeps the unfinished match: it comes back, the start is
  // forgotten. Nothing happens with no start held.
  void Seguir(SinTerminar& partida);
  // The player starts anew: the unfinished match is dropped, then the held
  // start opens. Nothing happens with no start held.
  void EmpezarNueva(SinTerminar& partida);

 private:
  Apertura pendiente_;
};

}  // namespace puntos
