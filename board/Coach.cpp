/*
 * Turns a board into a hint: the line to draw, the reason for it and what it nets. The overloads
 * convert their board and end in the one taking a CoachBoard, which answers from chain theory when
 * just chains and loops remain and otherwise searches within the time budget.
 */
#include "board/Coach.h"

#include <algorithm>

#include "board/ChainAnalysis.h"

namespace puntos {

Coach::Coach(std::chrono::nanoseconds budget, std::int32_t tableBits) : budget_(budget), search_(tableBits) {}

// The order of the tests matters: past the first, a takeable box means the line declined it; past
// the third, the line gives a box away, and the scan asks whether a safe line was passed over.
HintReason Coach::ReasonOf(const CoachBoard& board, std::int32_t line) {
  if (board.Closes(line)) return HintReason::TakesBox;
  if (board.CapturableCount() > 0) return HintReason::KeepsControl;
  if (board.Safe(line)) return HintReason::SafeLine;
  for (std::int32_t l = 0; l < board.LineCount(); ++l) {
    if (!board.Drawn(l) && board.Safe(l)) return HintReason::ChangesParity;
  }
  return HintReason::OpensSmallest;
}

Hint Coach::Advise(const CompactBoard& board) {
  // FromCompact throws for these sizes, so they get the default hint first.
  if (board.x() < 2 || board.y() < 2) return {};
  CoachBoard b = CoachBoard::FromCompact(board);
  return Advise(b);
}

Hint Coach::Advise(const ModeloTablero& modelo) {
  if (modelo.x() < 2 || modelo.y() < 2) return {};
  CoachBoard b = CoachBoard::FromModelo(modelo);
  return Advise(b);
}

Hint Coach::Advise(CoachBoard& board) {
  Hint hint;
  hint.open = board.BoxCount() - board.ClosedCount();
  if (board.UndrawnCount() == 0) return hint;

  // No box to take and no safe line: the chains-and-loops value answers at once.
  bool anySafe = false;
  for (std::int32_t l = 0; l < board.LineCount() && !anySafe; ++l) anySafe = !board.Drawn(l) && board.Safe(l);
  // Components throws if a box has three sides drawn, hence the capturable test before it.
  if (board.CapturableCount() == 0 && !anySafe) {
    const std::vector<ChainComponent> components = ChainAnalysis::Components(board);
    if (ChainAnalysis::Simple(components)) {
      const ChainAnalysis::Opening best = ChainAnalysis::BestOpening(ChainAnalysis::Counts(components));
      // The counts come from these same components, so a match exists. With two chains of three,
      // the net is -2.
      const auto it = std::find_if(components.begin(), components.end(), [&](const ChainComponent& c) {
        return c.kind == best.kind && c.size() == best.length;
      });
      const std::int32_t line = ChainAnalysis::OpeningLine(*it);
      hint.hasMove = true;
      hint.move = board.ToJugada(line);
      hint.reason = HintReason::OpensSmallest;
      hint.solved = true;
      hint.net = best.value;
      return hint;
    }
  }

  const SearchOutcome found = search_.Search(board, budget_);
  hint.hasMove = found.line >= 0;
  if (!hint.hasMove) return hint;
  hint.move = board.ToJugada(found.line);
  hint.reason = ReasonOf(board, found.line);
  hint.solved = found.solved;
  hint.net = found.value;
  hint.depth = found.depth;
  hint.cutShort = found.cutShort;
  return hint;
}

}  // namespace puntos
