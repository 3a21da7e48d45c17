/*
 * Checks where analytics events end up: in memory by default, or in a file with one JSON object
 * per line. The file tests drive the sink directly with a Logger of their own, and the last one
 * counts log lines when the file cannot be created.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace puntos {
namespace {

TEST(Analytics, EventsGoToTheInMemorySinkByDefault) {
  Engine engine;
  engine.Service<Analytics>().CustomEvent("Dificultad Normal");
  engine.Service<Analytics>().CustomEvent("NivelDesafio", {{"NivelId", "a7"}, {"Tablero", "7x7"}});
  const auto* events = engine.Service<Analytics>().remembered();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(*events, (std::vector<AnalyticsEvent>{{"Dificultad Normal", {}},
                                                  {"NivelDesafio", {{"NivelId", "a7"}, {"Tablero", "7x7"}}}}));
}

TEST(Analytics, JsonLinesAreAppendedAndEscaped) {
  Logger log;
  // The process id keeps test runs at the same time out of each other's files.
  const auto file =
      std::filesystem::temp_directory_path() / ("puntos-analytics-" + std::to_string(::getpid())) / "analytics.jsonl";
  std::filesystem::remove_all(file.parent_path());
  // A new sink for each run: two lines at the end prove that opening appends and does not
  // truncate.
  for (int run = 0; run < 2; ++run) {
    JsonLinesAnalytics sink(file, log);
    sink.Record({"SkinJugador", {{"id", "quote \" and\nnewline"}}});
  }
  std::ifstream in(file);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    // A newline written unescaped would split the record, and parsing the first half would throw.
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["event"], "SkinJugador");
    EXPECT_EQ(json["data"]["id"], "quote \" and\nnewline");
    ++lines;
  }
  EXPECT_EQ(lines, 2);
  std::filesystem::remove_all(file.parent_path());
}

TEST(Analytics, AnUnwritableFileIsOneLogLine) {
  Logger log;
  LogCapture capture(log);
  JsonLinesAnalytics sink("/proc/puntos-cannot-write/analytics.jsonl", log);
  sink.Record({"a", {}});
  sink.Record({"b", {}});
  EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace puntos
