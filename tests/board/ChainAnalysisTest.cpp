#include "board/ChainAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/board/DibujoTablero.h"

namespace puntos {
namespace {

using testing::DibujoTablero;

// A loop of four (bottom left) beside a chain of five running from the left border
// along the top row and down the right column to the bottom border.
CoachBoard LoopAndChain() {
  return DibujoTablero({
      "+-+-+-+",
      "      |",
      "+-+-+ +",
      "|   | |",
      "+ + + +",
      "|   | |",
      "+-+-+ +",
  });
}

TEST(ChainAnalysisComponents, SplitsALoopAndAChainInOrder) {
  const CoachBoard b = LoopAndChain();
  const std::vector<ChainComponent> cs = ChainAnalysis::Components(b);
  ASSERT_EQ(cs.size(), 2u);
  const auto loop =
      std::find_if(cs.begin(), cs.end(), [](const ChainComponent& c) { return c.kind == ComponentKind::Loop; });
  const auto chain =
      std::find_if(cs.begin(), cs.end(), [](const ChainComponent& c) { return c.kind == ComponentKind::Chain; });
  ASSERT_NE(loop, cs.end());
  ASSERT_NE(chain, cs.end());
  EXPECT_EQ(loop->size(), 4);
  EXPECT_EQ(loop->lines.size(), 4u);
  EXPECT_EQ(chain->size(), 5);
  ASSERT_EQ(chain->lines.size(), 6u);
  // The chain's lines run in order: each line borders the boxes on either side of it.
  for (std::size_t k = 0; k < chain->boxes.size(); ++k) {
    const auto before = b.BoxesOf(chain->lines[k]);
    const auto after = b.BoxesOf(chain->lines[k + 1]);
    EXPECT_TRUE(before[0] == chain->boxes[k] || before[1] == chain->boxes[k]);
    EXPECT_TRUE(after[0] == chain->boxes[k] || after[1] == chain->boxes[k]);
  }
  EXPECT_EQ(b.BoxesOf(chain->lines.front())[1], CoachBoard::kNoBox);
  EXPECT_EQ(b.BoxesOf(chain->lines.back())[1], CoachBoard::kNoBox);
  EXPECT_TRUE(ChainAnalysis::Simple(cs));
}

TEST(ChainAnalysisComponents, ABoxWhereChainsMeetMakesTheRest) {
  // The middle box of the bottom row has only its bottom drawn: three rows meet there.
  const CoachBoard b = DibujoTablero({
      "+-+-+-+",
      "| |    ",
      "+-+ +-+",
      "       ",
      "+-+-+-+",
  });
  const std::vector<ChainComponent> cs = ChainAnalysis::Components(b);
  ASSERT_EQ(cs.size(), 1u);
  EXPECT_EQ(cs[0].kind, ComponentKind::Rest);
  EXPECT_EQ(cs[0].size(), 5);
  EXPECT_FALSE(ChainAnalysis::Simple(cs));
}

TEST(ChainAnalysisComponents, RefusesABoardWithABoxToTake) {
  const CoachBoard b = DibujoTablero({"+-+", "| |", "+ +"});
  EXPECT_THROW(ChainAnalysis::Components(b), std::logic_error);
}

// Values worked out by hand with the rule: opening a chain of n gives the other
// player the choice of n + V(rest) or, declining two, n - 4 - V(rest) (a loop: n - 8).
TEST(ChainAnalysisValue, HandWorkedPositions) {
  struct Case {
    const char* name;
    ChainCounts counts;
    std::int32_t value;
    ComponentKind openKind;
    std::int32_t openLength;
  };
  const Case cases[] = {
      {"one long chain: all of it goes", {{3}, {}}, -3, ComponentKind::Chain, 3},
      {"two chains of three: the other takes one and keeps control", {{3, 3}, {}}, -2, ComponentKind::Chain, 3},
      {"a single box in front changes who is in control", {{1, 3, 3}, {}}, 1, ComponentKind::Chain, 1},
      {"a chain of two opened in the middle cannot be declined", {{2, 3}, {}}, 1, ComponentKind::Chain, 2},
      {"two long chains and a loop: the loop first", {{3, 4}, {4}}, -1, ComponentKind::Loop, 4},
      {"a loop before a chain of five", {{5}, {4}}, -1, ComponentKind::Loop, 4},
      {"two loops of four share evenly", {{}, {4, 4}}, 0, ComponentKind::Loop, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChainAnalysis::Value(c.counts), c.value);
    EXPECT_EQ(ChainAnalysis::ValueTryingAll(c.counts), c.value);
    const ChainAnalysis::Opening o = ChainAnalysis::BestOpening(c.counts);
    EXPECT_EQ(o.kind, c.openKind);
    EXPECT_EQ(o.length, c.openLength);
    EXPECT_EQ(o.value, c.value);
  }
  EXPECT_EQ(ChainAnalysis::Value({}), 0);
  EXPECT_THROW(ChainAnalysis::BestOpening({}), std::invalid_argument);
}

TEST(ChainAnalysisValue, ShortestOpeningsAreEnough) {
  std::mt19937 rng(19);
  for (int t = 0; t < 3000; ++t) {
    ChainCounts k;
    const int chains = static_cast<int>(rng() % 7);
    const int loops = static_cast<int>(rng() % 4);
    for (int i = 0; i < chains; ++i) k.chains.push_back(1 + static_cast<int>(rng() % 9));
    for (int i = 0; i < loops; ++i) k.loops.push_back(4 + static_cast<int>(rng() % 6));
    ASSERT_EQ(ChainAnalysis::Value(k), ChainAnalysis::ValueTryingAll(k)) << "case " << t;
  }
}

TEST(ChainAnalysisValue, LongChainsControlValueAndTheDoubleDeal) {
  EXPECT_EQ(ChainAnalysis::LongChains({{1, 2, 3, 7}, {4}}), 2);
  EXPECT_EQ(ChainAnalysis::ControlValue({{3, 4}, {4}}), -1);
  EXPECT_EQ(ChainAnalysis::ControlValue({{6, 6}, {}}), 8);
  EXPECT_EQ(ChainAnalysis::ControlValue({{}, {6}}), 6);
  // A chain of three opened with another left: take one, decline two.
  EXPECT_FALSE(ChainAnalysis::TakeAll(ComponentKind::Chain, 3, {{3}, {}}));
  // A loop of four opened with a chain of five left: decline all four.
  EXPECT_FALSE(ChainAnalysis::TakeAll(ComponentKind::Loop, 4, {{5}, {}}));
  // The last chain, or a loop of six before a chain of three: take everything.
  EXPECT_TRUE(ChainAnalysis::TakeAll(ComponentKind::Chain, 3, {}));
  EXPECT_TRUE(ChainAnalysis::TakeAll(ComponentKind::Loop, 6, {{3}, {}}));
}

TEST(ChainAnalysisValue, EstimateIsExactOnChainsAndLoops) {
  const CoachBoard b = LoopAndChain();
  EXPECT_EQ(ChainAnalysis::Estimate(b, ChainAnalysis::Components(b)), -1);
}

}  // namespace
}  // namespace puntos
