#pragma once
// The HTTP transport of the browser build: the browser's fetch. Answers come
// back on the main thread from the browser's event loop, between frames;
// HttpClient queues them for the engine as it does the worker thread's.
// Each request has its timeout through an AbortController. Redirects are not
// followed (as on the desktop). Destruction drops the requests in flight:
// their `done` is never called.

#include <functional>
#include <map>

#include "platform/net/HttpClient.h"

namespace puntos {

class FetchTransport final : public HttpTransport {
 public:
  FetchTransport() = default;
  ~FetchTransport() override;
  FetchTransport(const FetchTransport&) = delete;
  FetchTransport& operator=(const FetchTransport&) = delete;

  void Start(HttpRequest request, std::function<void(HttpOutcome)> done) override;

  // Called by the page when fetch ends.
  static void Finish(int id, HttpOutcome outcome);
};

}  // namespace puntos
