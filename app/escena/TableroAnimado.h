#pragma once
// The small board behind the main menu's title: two seats play a match of
// dots and boxes on their own, one line every `periodo` seconds, each line
// fading in, each box it closes filling with the seat's face; the seat that
// closes a box draws again, as in the game. After the last box the board
// rests for `pausa` seconds and starts over.
//
// The match is fixed (the same order of lines every round), so a screenshot
// after the same time shows the same board. The pieces are UI images made
// below this object when it starts, laid out over its rectangle; the whole
// board is drawn at `alfa` so the title stays readable over it. With
// `sinAnimacion` (reduced motion) it shows the finished board, still.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

class TableroAnimado final : public ComponentOf<TableroAnimado> {
 public:
  int columnas = 7;  // dots across
  int filas = 3;     // dots down
  float periodo = 0.5f;
  float pausa = 2.f;
  float alfa = 0.55f;
  bool sinAnimacion = false;
  std::vector<std::string> skins{"0", "1"};

  // One line of the match: which line, the seat that drew it, and the boxes
  // it closed (indices into the boxes, row by row).
  struct Raya {
    bool horizontal = true;
    int i = 0, j = 0;  // its first dot
    int asiento = 0;
    std::vector<int> cajas;
  };
  // The fixed match for a board of that many dots.
  static std::vector<Raya> Partida(int columnas, int filas);

  // Lines shown `segundos` after the start of a round loop.
  int RayasEn(double segundos) const;

  void Start() override;
  void Update() override;

 private:
  Image& Pieza(const std::string& nombre, Vec2 min, Vec2 max, const std::string& sprite);

  std::vector<Raya> partida_;
  std::vector<Ref<Image>> rayas_;  // by step of the match
  std::vector<Ref<Image>> cajas_;  // by box
  std::vector<int> duenioCaja_;    // the seat owning each box at the end
  std::vector<int> pasoCaja_;      // the step that closes each box
  double inicio_ = 0;
};

}  // namespace puntos
