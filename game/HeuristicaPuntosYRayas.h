#pragma once
// HeuristicaPuntosYRayas: the computer opponent as a component of the game
// scene object. The game controller asks it for a move whenever the turn
// passes to the computer and plays the answer like a touch.
//
// The level (Facil, Normal, Dificil) only changes how the move is chosen
// among the candidates the move analysis scores; the analysis itself, free of
// the engine, is AnalisisJugadas. The difficulty button cycles the level,
// stores its name under "dificultad" and shows it on every icon and label;
// the stored level is read when the component starts.
//
// It lives in game/ rather than board/ because its labels need the
// translations of the kit, which the board does not link.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/AnalisisJugadas.h"
#include "board/JugadaDatos.h"
#include "board/ModeloTablero.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class HeuristicaPuntosYRayas final : public ComponentOf<HeuristicaPuntosYRayas> {
 public:
  // Preference key of the chosen level.
  static constexpr std::string_view kClaveDificultad = "dificultad";

  // The game's uniform random source unless one is given (tests fix draws).
  explicit HeuristicaPuntosYRayas(std::shared_ptr<RandomSource> azar = std::make_shared<StdRandomSource>());

  // Sprite names indexed by Dificultad value.
  std::vector<std::string> SpriteDificultad;
  // Every one of them shows the sprite of the current level.
  std::vector<Ref<Image>> IconosDificultad;
  // Every one of them shows the translated name of the current level.
  std::vector<Ref<Text>> TextosDificultad;
  Dificultad DificultadSelecionada = Dificultad::Facil;

  void Start() override;

  // The game controller's entry: the move at the current level on the match's
  // model, read into the analysis's compact board in one step. _IdJugador is not
  // used.
  JugadaDatos CalculatJugada(const ModeloTablero& modelo, std::string_view _IdJugador);
  // The same on a grid of records.
  JugadaDatos CalculatJugada(const MatrizPuntos& _Tablero, std::string_view _IdJugador);
  // The move at the given level; Normal for any value other than Facil and
  // Dificil. Each strategy works on its own copy of the board.
  Jugada CalculatJugada(const MatrizPuntos& _Tablero, Dificultad dificultad);

  // Bound to the difficulty button: Facil -> Normal -> Dificil -> Facil.
  void OnClickCambiarDificultad();

  // The name a level is stored and translated under.
  static std::string_view Nombre(Dificultad dificultad);

 private:
  void MostrarDificultad();

  // Shared by copies: the analysis holds no state between moves.
  std::shared_ptr<AnalisisJugadas> analisis_;
};

}  // namespace puntos
