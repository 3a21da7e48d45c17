// The wall clock and calendar: the UTC text and the culture's text both
// ways, texts that must not read, a manual clock that jumps, and the local
// date across midnight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Calendar.h"

namespace puntos {
namespace {

using namespace std::chrono;

UtcTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return time_point_cast<milliseconds>(sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s});
}

TEST(Calendar, UtcTextBothWays) {
  const struct {
    UtcTime t;
    const char* texto;
  } casos[] = {
      {At(2026, 12, 17, 19, 12, 7), "2026-12-17T19:12:07Z"},
      {Calendar::kZero, "0001-01-01T00:00:00Z"},
      {At(9999, 12, 31, 23, 59, 59), "9999-12-31T23:59:59Z"},
      {At(2024, 2, 29, 0, 0, 0), "2024-02-29T00:00:00Z"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Calendar::FormatUtc(c.t), c.texto);
    EXPECT_EQ(Calendar::ParseUtc(c.texto), c.t) << c.texto;
  }
  // Milliseconds are not written.
  EXPECT_EQ(Calendar::FormatUtc(At(2026, 1, 2, 3, 4, 5) + milliseconds{999}), "2026-01-02T03:04:05Z");
  EXPECT_EQ(Calendar::ParseUtc("2026-12-17 19:12:07+00:00"), At(2026, 12, 17, 19, 12, 7));
}

TEST(Calendar, UtcTextsThatDoNotRead) {
  for (const char* t : {"", "2026-12-17", "2026-12-17T19:12:07", "2026-12-17T19:12:07+01:00", "2026-02-30T00:00:00Z",
                        "2026-13-01T00:00:00Z", "2026-12-17T24:00:00Z", "0000-01-01T00:00:00Z",
                        "2026-12-17T19:12:07Zjunk", "20a6-12-17T19:12:07Z", "12/17/2026 7:12:07 PM"})
    EXPECT_FALSE(Calendar::ParseUtc(t).has_value()) << t;
}

TEST(Culture, GeneralDateAndTimeTextBothWays) {
  Culture aleman;
  aleman.name = "de_DE";
  aleman.shortDate = "%d.%m.%Y";
  aleman.longTime = "%T";
  const WallSeconds t = floor<seconds>(At(2026, 12, 17, 19, 12, 7));
  EXPECT_EQ(Culture::UnitedStates().Format(t), "12/17/2026 7:12:07 PM");
  EXPECT_EQ(aleman.Format(t), "17.12.2026 19:12:07");
  for (const Culture& c : {Culture::UnitedStates(), aleman}) EXPECT_EQ(c.Parse(c.Format(t)), t) << c.name;
  EXPECT_EQ(Culture::UnitedStates().Format(floor<seconds>(At(2026, 1, 2, 0, 5, 9))), "01/02/2026 12:05:09 AM");
  // Numbers without leading zeros and designators in any case read too.
  EXPECT_EQ(Culture::UnitedStates().Parse(" 1/2/2026 12:05:09 am "), floor<seconds>(At(2026, 1, 2, 0, 5, 9)));
}

TEST(Culture, TextsThatDoNotRead) {
  const Culture us = Culture::UnitedStates();
  for (const char* t :
       {"", "12/17/2026", "12/17/2026 7:12:07", "12/17/2026 13:12:07 PM", "2/30/2026 7:12:07 PM", "17.12.2026 19:12:07",
        "12/17/2026 7:12:07 PM x", "12/17/2026 7:60:07 PM", "0/17/2026 7:12:07 PM"})
    EXPECT_FALSE(us.Parse(t).has_value()) << t;
}

TEST(Culture, TheProcessLocaleGivesTheFormats) {
  // The C locale is always there; an unknown one falls back to it.
  const std::optional<Culture> c = Culture::FromLocale("C");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->shortDate, "%m/%d/%y");
  EXPECT_EQ(c->longTime, "%H:%M:%S");
  EXPECT_FALSE(Culture::FromLocale("xx_NOWHERE.UTF-8").has_value());
  const char* antes = std::getenv("LC_ALL");
  const std::string guardado = antes ? antes : "";
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(Culture::FromProcessLocale().shortDate, "%m/%d/%y");
  if (antes) setenv("LC_ALL", guardado.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST(Calendar, AManualClockJumpsForwardAndBackAndGivesTheLocalDate) {
  Engine engine;
  Calendar& calendario = engine.Service<Calendar>();
  // The system's clock by default: somewhere after this code was written.
  EXPECT_GT(calendario.Now(), At(2024, 1, 1, 0, 0, 0));
  ManualWallClock& reloj = calendario.UseManualClock(At(2026, 12, 31, 22, 30, 0));
  EXPECT_EQ(engine.Service<Calendar>().Now(), At(2026, 12, 31, 22, 30, 0));
  reloj.Advance(hours{3});
  EXPECT_EQ(calendario.Now(), At(2027, 1, 1, 1, 30, 0));
  reloj.Advance(-hours{5});
  EXPECT_EQ(calendario.Now(), At(2026, 12, 31, 20, 30, 0));
  EXPECT_EQ(calendario.LocalDate(), year{2026} / 12 / 31);
  reloj.SetUtcOffset(hours{4});  // east of UTC: already the new year there
  EXPECT_EQ(calendario.LocalDate(), year{2027} / 1 / 1);
  reloj.SetUtcOffset(-hours{21});
  EXPECT_EQ(calendario.LocalDate(), year{2026} / 12 / 30);

  // A new clock hands back the one it replaces, so it can wrap it; an empty one changes nothing.
  std::unique_ptr<WallClock> antes = calendario.SetClock(std::make_unique<ManualWallClock>(At(2030, 1, 1, 0, 0, 0)));
  ASSERT_EQ(antes.get(), &reloj);
  EXPECT_EQ(calendario.Now(), At(2030, 1, 1, 0, 0, 0));
  EXPECT_EQ(calendario.SetClock(nullptr), nullptr);
  EXPECT_EQ(calendario.Now(), At(2030, 1, 1, 0, 0, 0));
}

}  // namespace
}  // namespace puntos
