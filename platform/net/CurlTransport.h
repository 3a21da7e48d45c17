#pragma once
// The libcurl transport of the HTTP client: one worker thread driving curl's
// multi interface, so any number of transfers run at once without blocking
// the main thread.
//
// Start queues the request and wakes the worker; the worker calls `done` on
// its own thread when a transfer ends. Each transfer has the request's
// timeout for the whole exchange and at most 10 s to connect. Only http and
// https are spoken and redirects are not followed.
//
// Destruction cancels every transfer still queued or running (their `done` is
// never called) and joins the worker.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/net/HttpClient.h"

namespace puntos {

class CurlTransport final : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(HttpRequest request, std::function<void(HttpOutcome)> done) override;

 private:
  struct Job {
    HttpRequest request;
    std::function<void(HttpOutcome)> done;
  };
  struct Transfer;

  void Run();

  void* multi_ = nullptr;  // CURLM*
  std::mutex mutex_;
  std::deque<Job> queued_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace puntos
