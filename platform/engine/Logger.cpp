/*
 * Hands each log line, flattened to a single row, to one replaceable sink while holding the
 * logger's mutex. LogCapture swaps in a sink that stores the lines and puts the old one back when
 * it is destroyed.
 */
#include "platform/engine/Logger.h"

#include <cstdio>

namespace puntos {

namespace {
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

Logger::Logger()
    : sink_([](LogLevel level, std::string_view line) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
      }) {}

void Logger::Write(LogLevel level, std::string_view line) {
  std::string flat(line);
  for (char& c : flat) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  std::lock_guard lock(mutex_);
  // The sink runs under the lock, so lines from several threads come one at a time. A sink must
  // not log to this same logger: std::mutex cannot be locked twice by one thread.
  if (sink_) sink_(level, flat);
}

Logger::Sink Logger::SetSink(Sink sink) {
  std::lock_guard lock(mutex_);
  std::swap(sink, sink_);
  return sink;
}

LogCapture::LogCapture(Logger& logger) : logger_(logger) {
  previous_ = logger_.SetSink([this](LogLevel, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
  });
}

// Nested captures must end in reverse order, since each puts back the sink it found.
LogCapture::~LogCapture() { logger_.SetSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& line : lines_) {
    if (line.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace puntos
