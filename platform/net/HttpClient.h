#pragma once
// The asynchronous HTTP client, one per engine (HttpClient::Of(engine)).
//
// Send returns at once with an HttpPromise. The transfer runs elsewhere (the
// libcurl transport: a worker thread driving curl's multi interface) and its
// outcome is handed to the engine with Engine::Post, so the callbacks run on
// the main thread, in the frame's network step:
//   - a status below 400 resolves: Then(response{status, text});
//   - a status of 400 or more rejects: Catch(error{status, text, message}),
//     the message being the status line ("HTTP/1.1 400 Bad Request");
//   - a transport failure (refused, timed out, bad address, ...) rejects with
//     status 0, empty text and the transport's message.
// A Then callback that throws turns the request into a rejected one: Catch
// gets the response's status and text and the exception's message (so "the
// answer could not be read" is handled where errors are).
// Redirects are not followed (a 3xx resolves); only http and https are
// spoken.
//
// Default headers go with every request sent after they are set; a header
// the request sets itself wins over a default of the same name. Header names
// and values must not hold line breaks: such a request rejects at once.
//
// Lifetime: BoundTo(owner) drops the callbacks once the owner (a component
// or a scene object) is gone. Destroying the client cancels every pending
// request: the transport stops and joins its thread and no callback comes
// after that, not even one already queued on the engine. The client must not
// outlive its engine (as an engine service it cannot).
//
// Nothing here logs a header or a body: the Authorization header is a token.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace puntos {

class Engine;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  std::string body;
  // Seconds for the whole transfer; 0 takes the client's default.
  double timeoutSeconds = 0;
};

// A resolved answer.
struct HttpResponse {
  long status = 0;
  std::string text;
};

// Why a request rejected: an HTTP error status with its text, or a transport
// failure (status 0) with the transport's message.
struct HttpError {
  long status = 0;
  std::string text;
  std::string message;
};

// What a transport reports for one request.
struct HttpOutcome {
  long status = 0;             // 0 when no answer came
  std::string statusLine;      // "HTTP/1.1 404 Not Found", when an answer came
  std::string text;            // the answer's body
  std::string transportError;  // non-empty when no answer came
};

// Moves requests over the wire. `done` may be called on any thread, exactly
// once per request, unless the transport is destroyed first.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Start(HttpRequest request, std::function<void(HttpOutcome)> done) = 0;
};

namespace detail {
struct HttpCall;
}

// The pending result of one request.
class HttpPromise {
 public:
  explicit HttpPromise(std::shared_ptr<detail::HttpCall> call) : call_(std::move(call)) {}

  // Called with the response when the request resolves.
  HttpPromise& Then(std::function<void(const HttpResponse&)> onResolve);
  // Called with the error when the request rejects (or Then threw).
  HttpPromise& Catch(std::function<void(const HttpError&)> onReject);
  // Drops both callbacks once `owner` is destroyed.
  HttpPromise& BoundTo(const Tracked& owner);

 private:
  std::shared_ptr<detail::HttpCall> call_;
};

class HttpClient {
 public:
  // Seconds a request may take when it does not say.
  static constexpr double kDefaultTimeoutSeconds = 30;

  // Speaks through the platform's own transport (libcurl; fetch in the browser).
  explicit HttpClient(Engine& engine);
  // Speaks through `transport` (a fake one in tests).
  HttpClient(Engine& engine, std::unique_ptr<HttpTransport> transport);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The engine's client, made with the libcurl transport on first use.
  static HttpClient& Of(Engine& engine);

  // Sets a header for every later request; an empty value removes it.
  void SetDefaultHeader(std::string name, std::string value);
  // The value of a default header, if set. Names compare without case.
  std::optional<std::string> DefaultHeader(std::string_view name) const;
  const HttpHeaders& defaultHeaders() const { return defaultHeaders_; }

  double defaultTimeoutSeconds = kDefaultTimeoutSeconds;

  HttpPromise Send(HttpRequest request);
  HttpPromise Get(std::string url);
  // A POST with `body` sent as `contentType`.
  HttpPromise Post(std::string url, std::string body, std::string contentType = "application/json");

 private:
  void Deliver(const std::shared_ptr<detail::HttpCall>& call, HttpOutcome outcome);

  Engine& engine_;
  HttpHeaders defaultHeaders_;
  // Expires with the client, so queued deliveries are dropped.
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  std::unique_ptr<HttpTransport> transport_;
};

}  // namespace puntos
