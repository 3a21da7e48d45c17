/*
 * Appends each event as one line of JSON to a file opened on the first event, and gives up for
 * good, with one warning, at the first failure.
 */
#include "platform/services/Analytics.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/engine/Logger.h"

namespace puntos {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Logger& log) : file_(std::move(file)), log_(log) {}

void JsonLinesAnalytics::Record(const AnalyticsEvent& event) {
  if (failed_) return;
  if (!out_.is_open()) {
    std::error_code ec;
    // With an error code this does not throw on failure; the open below then decides whether the
    // file is usable.
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::app);
    if (!out_) {
      failed_ = true;
      log_.Warning("Analytics: cannot write " + file_.string() + "; events are dropped");
      return;
    }
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  nlohmann::json line;
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  line["event"] = event.name;
  // Set first so that an event without data still writes an empty object.
  line["data"] = nlohmann::json::object();
  for (const auto& [key, value] : event.data) line["data"][key] = value;
  // Texts that are not UTF-8 are replaced rather than refused.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushing pushes the line out now, so a failed write shows in the stream's state checked next.
  out_.flush();
  if (!out_) {
    failed_ = true;
    log_.Warning("Analytics: writing " + file_.string() + " failed; events are dropped");
  }
}

}  // namespace puntos
