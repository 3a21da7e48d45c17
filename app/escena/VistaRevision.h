#pragma once
// The review of the match just finished (the "Revisar" screen): the board
// replayed move by move, each move's cost against the best line, the best
// line drawn where a move lost boxes, and a graph of the expected final
// margin over the match from seat 0's side (the player's against the
// computer), solid where exact, grey where estimated.
//
// Abrir() takes the board's record of the match; the coach's review then
// runs in slices from Update (a few milliseconds a frame, so that no frame
// waits long) while a progress bar fills. Moving through the match works
// at once; a move's figures show once the analysis is done. The pieces of
// the board and the graph are made by Abrir for the match's size.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/MatchReview.h"
#include "board/RegistroPartida.h"
#include "board/Tablero.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace puntos {

class textoIdiomaV2;

class VistaRevision final : public ComponentOf<VistaRevision> {
 public:
  // Seconds between moves while the replay plays.
  static constexpr double kPausaReproduccion = 0.6;

  Ref<SceneObject> areaTablero;        // the board's square; its pieces are made here
  Ref<SceneObject> areaGrafico;        // the graph's box; its bars are made here
  Ref<SceneObject> barraProgreso;      // shown while the analysis runs
  Ref<Image> rellenoProgreso;          // its fill
  Ref<Scrollbar> deslizador;           // drag along the match
  Ref<Text> numeroJugada;              // "7 / 40"
  Ref<Text> costo;                     // boxes lost, or "-" while unknown
  Ref<Text> margen;                    // the expected final margin, signed
  Ref<textoIdiomaV2> pieMargen;        // "exact" or "estimate" margin caption
  Ref<textoIdiomaV2> textoReproducir;  // play / pause
  // The step buttons' arrows, which point the way the graph runs (mirrored
  // under a right-to-left canvas).
  Ref<Text> flechaAnterior;
  Ref<Text> flechaSiguiente;

  // Starts the review of the match recorded on `tablero`; false (and the
  // screen stays empty) when the record cannot be reviewed.
  bool Abrir(const Tablero& tablero);
  bool Abierta() const noexcept { return review_ != nullptr; }

  // Moves along the match: 0 is the position before the first move, n the
  // end of a match of n moves.
  void Ir(std::int32_t jugada);
  void Anterior() { Ir(cursor_ - 1); }
  void Siguiente() { Ir(cursor_ + 1); }
  void Reproducir();
  bool Reproduciendo() const noexcept { return reproduciendo_; }

  std::int32_t Cursor() const noexcept { return cursor_; }
  std::int32_t Jugadas() const noexcept { return static_cast<std::int32_t>(lineas_.size()); }
  bool Analizada() const { return review_ && review_->Done(); }
  // The review's figures (final once Analizada()).
  const MatchReview* Revision() const noexcept { return review_.get(); }

  void Update() override;

 private:
  void ConstruirTablero();
  void ConstruirGrafico();
  void Mostrar();
  void MostrarGrafico();
  // The bars' x fraction, mirrored under a right-to-left canvas.
  float XGrafico(float f) const;

  std::shared_ptr<MatchReview> review_;  // a template copy shares it
  std::optional<PartidaParaRevisar> partida_;
  std::vector<std::int32_t> lineas_;
  std::int32_t cursor_ = 0;
  bool reproduciendo_ = false;
  double ultimoPaso_ = 0;
  bool graficoListo_ = false;
  std::vector<Ref<Image>> lineasVista_;  // by CoachBoard line
  std::vector<Ref<Image>> cajasVista_;   // by CoachBoard box
  std::vector<Ref<Image>> barras_;       // by move
  std::vector<Ref<Image>> marcasCosto_;  // by move
  Ref<Image> cursorGrafico_;
};

}  // namespace puntos
