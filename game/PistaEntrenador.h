#pragma once
// PistaEntrenador: the hint button of a match against the computer (arcade and
// challenges; never in local or online matches). A component of the game's main
// scene object, next to the board and the game controller, which it finds there when
// it starts.
//
// Pressed on the player's turn while the match is under way, it asks the coach
// (board/Coach) for the line a strong player would draw, marks that line on the
// board for DuracionMarca seconds (a bar in ColorMarca over the line, pulsing), and
// shows the reason as a translated sentence in TextoPista for DuracionTexto seconds.
// It counts the hints of the match; the controller resets the count when a match
// opens and hands it to the end screen. At other times a press does nothing.
//
// The button's object (Boton) is shown only while a match against the computer is
// open. The coach keeps its table between hints of a match, so later hints reuse
// what earlier ones worked out.

#include <chrono>
#include <cstdint>
#include <string>

#include "board/Coach.h"
#include "board/Tablero.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace puntos {

class PistaEntrenador final : public ComponentOf<PistaEntrenador> {
 public:
  static constexpr double kPeriodoParpadeo = 0.2;

  PistaEntrenador();

  Ref<SceneObject> Boton;       // the hint button's object
  Ref<Text> TextoPista;         // the reason, as a sentence
  Ref<SceneObject> AvisoPista;  // shown with the sentence (the label's own object if empty)
  double DuracionMarca = 1.6;   // seconds the line stays marked
  double DuracionTexto = 4;     // seconds the sentence stays
  std::string SpriteMarca = "barra-5000";
  Color ColorMarca = Color::FromRgb(0xF0E442);
  std::chrono::milliseconds Presupuesto{std::chrono::duration_cast<std::chrono::milliseconds>(Coach::kGameBudget)};

  void Start() override;
  void Update() override;

  // The button's handler (also the by-name receiver "OnClickPista").
  void OnClickPista();
  // A new match: no hint used yet, no mark, no sentence.
  void NuevaPartida();
  std::int32_t PistasUsadas() const noexcept { return usadas_; }
  // The last hint given.
  const Hint& UltimaPista() const noexcept { return ultima_; }
  // True while the board takes the player's line in a match against the computer.
  bool PuedeDarPista() const;
  // The translation id of a reason's sentence.
  static const char* TextoDe(HintReason motivo);

  // Delayed calls.
  void Parpadeo();
  void FinMarca();
  void OcultarTexto();

 private:
  bool ContraComputadora() const;
  void Marcar(const Jugada& m);
  SceneObject* Aviso() const;

  Ref<Tablero> tablero_;
  // The match under way (the game controller), found on the own object at start.
  Ref<Component> partida_;
  Ref<SceneObject> marca_;
  Coach coach_;
  Hint ultima_;
  std::int32_t usadas_ = 0;
};

}  // namespace puntos
