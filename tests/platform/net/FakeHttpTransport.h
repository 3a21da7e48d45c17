#pragma once
// A transport for tests that sends nothing: it keeps every request and
// answers one when the test says so. The answer still goes through the
// client, so it arrives in the engine's next network step as a real one does.

#include <cctype>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace puntos::testing {

class FakeHttpTransport final : public HttpTransport {
 public:
  // What the test sees of the transport; it outlives the client's ownership.
  struct Log {
    std::vector<HttpRequest> requests;
    std::deque<std::function<void(HttpOutcome)>> pending;
  };

  explicit FakeHttpTransport(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  void Start(HttpRequest request, std::function<void(HttpOutcome)> done) override {
    log_->requests.push_back(std::move(request));
    log_->pending.push_back(std::move(done));
  }

 private:
  std::shared_ptr<Log> log_;
};

// Answers the oldest pending request with a status and a text.
inline void Reply(FakeHttpTransport::Log& log, long status, std::string text, std::string statusLine = "") {
  auto done = std::move(log.pending.front());
  log.pending.pop_front();
  HttpOutcome o;
  o.status = status;
  o.text = std::move(text);
  o.statusLine = std::move(statusLine);
  done(std::move(o));
}

// Fails the oldest pending request without an answer.
inline void FailTransport(FakeHttpTransport::Log& log, std::string message) {
  auto done = std::move(log.pending.front());
  log.pending.pop_front();
  HttpOutcome o;
  o.transportError = std::move(message);
  done(std::move(o));
}

// The value of a request's header (names without case), or "".
inline std::string HeaderOf(const HttpRequest& r, std::string_view name) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (const auto& [n, v] : r.headers)
    if (lower(n) == lower(std::string(name))) return v;
  return "";
}

}  // namespace puntos::testing
