// How far apart the skins' colours look, for normal colour vision and the
// common deficiencies, over every pair of skins.

#include "board/ColoresSkin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace puntos {
namespace {

std::vector<std::string> Skins() {
  std::vector<std::string> ids;
  for (const ColorSkin& c : kColoresSkin)
    if (c.id != "5000") ids.emplace_back(c.id);
  return ids;
}

TEST(ColoresSkinTest, PairsThatReadAsOneColourAreCloseAndOthersFar) {
  // Blue dots against blue crosses, yellow waves against olive stripes, and
  // orange against olive for a red-green deficiency: one colour to a player.
  const std::pair<const char*, const char*> cerca[] = {{"1", "4"}, {"3", "11"}, {"0", "11"}, {"1", "9"}};
  for (const auto& [a, b] : cerca) {
    SCOPED_TRACE(std::string(a) + " " + b);
    EXPECT_FALSE(LejosDeTodas(a, {b}));
    EXPECT_FALSE(LejosDeTodas(b, {a}));
  }
  const std::pair<const char*, const char*> lejos[] = {{"1", "5"}, {"3", "7"}, {"4", "0"}, {"2", "10"}};
  for (const auto& [a, b] : lejos) {
    SCOPED_TRACE(std::string(a) + " " + b);
    EXPECT_TRUE(LejosDeTodas(a, {b}));
  }
  EXPECT_FALSE(LejosDeTodas("4", {"1", "5"})) << "far from one seat is not enough";
  EXPECT_FALSE(LejosDeTodas("5", {"5"})) << "the same skin";
  EXPECT_TRUE(LejosDeTodas("1", {"sin color"})) << "a skin without a colour is far from nothing";
}

TEST(ColoresSkinTest, OverEveryPairTheDistanceIsSymmetricAndFourSeatsAlwaysFindFarSkins) {
  const std::vector<std::string> skins = Skins();
  for (const std::string& a : skins) {
    for (const std::string& b : skins) {
      SCOPED_TRACE(a + " " + b);
      const float ab = DistanciaPercibida(*RgbDeSkin(a), *RgbDeSkin(b));
      EXPECT_FLOAT_EQ(ab, DistanciaPercibida(*RgbDeSkin(b), *RgbDeSkin(a)));
      if (a == b) EXPECT_EQ(ab, 0.f);
      else EXPECT_GT(ab, 0.f);
      // Whatever the player wears and whichever far skin the computer or
      // seat 1 draws, seats 2 and 3 still find skins far from every earlier
      // seat, taken in order as the local match takes them.
      if (a == b || !LejosDeTodas(b, {a})) continue;
      std::vector<std::string> asientos = {a, b};
      for (int k = 2; k < 4; ++k) {
        std::string elegida;
        for (const std::string& c : skins) {
          if (LejosDeTodas(c, asientos)) {
            elegida = c;
            break;
          }
        }
        ASSERT_FALSE(elegida.empty()) << "no far skin for seat " << k;
        asientos.push_back(elegida);
      }
    }
  }
}

}  // namespace
}  // namespace puntos
