/*
 * Turns requests into callbacks on the engine's main thread. Send merges the default headers,
 * hands the request to the transport and returns a promise that shares one HttpCall with the
 * completion callback. When the outcome arrives, Deliver posts a task that picks the resolve or
 * the reject callback, or neither if the client or a bound owner is gone. Callbacks are looked up
 * when that task runs, so they must be attached before then.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Engine.h"
#include "platform/net/DefaultHttpTransport.h"

namespace puntos {

namespace detail {

// One request's callbacks; shared by its promise and its delivery task.
struct HttpCall {
  std::function<void(const HttpResponse&)> onResolve;
  std::function<void(const HttpError&)> onReject;
  // Tells a call that was never bound from one whose owner is gone, since an empty weak_ptr also
  // counts as expired.
  bool bound = false;
  std::weak_ptr<void> owner;
};

}  // namespace detail

namespace {

bool SameName(std::string_view a, std::string_view b) {
  // The four-iterator form gives false for names of different length. The unsigned char parameters
  // matter because tolower is undefined for negative values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

HttpPromise& HttpPromise::Then(std::function<void(const HttpResponse&)> onResolve) {
  call_->onResolve = std::move(onResolve);
  return *this;
}

HttpPromise& HttpPromise::Catch(std::function<void(const HttpError&)> onReject) {
  call_->onReject = std::move(onReject);
  return *this;
}

HttpPromise& HttpPromise::BoundTo(const Tracked& owner) {
  call_->bound = true;
  call_->owner = owner.Token();
  return *this;
}

HttpClient::HttpClient(Engine& engine) : HttpClient(engine, MakeDefaultHttpTransport()) {}

HttpClient::HttpClient(Engine& engine, std::unique_ptr<HttpTransport> transport)
    : engine_(engine), transport_(std::move(transport)) {}

HttpClient::~HttpClient() {
  alive_.reset();
  transport_.reset();  // cancels the pending transfers and joins the worker
}

HttpClient& HttpClient::Of(Engine& engine) {
  if (HttpClient* client = engine.FindService<HttpClient>()) return *client;
  auto client = std::make_shared<HttpClient>(engine);
  HttpClient& ref = *client;
  engine.SetService(std::move(client));
  return ref;
}

void HttpClient::SetDefaultHeader(std::string name, std::string value) {
  // Erasing first keeps at most one entry per name, whatever its case: setting "authorization"
  // replaces "Authorization".
  std::erase_if(defaultHeaders_, [&](const auto& h) { return SameName(h.first, name); });
  if (!value.empty()) defaultHeaders_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpClient::DefaultHeader(std::string_view name) const {
  for (const auto& [n, v] : defaultHeaders_)
    if (SameName(n, name)) return v;
  return std::nullopt;
}

HttpPromise HttpClient::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return Send(std::move(request));
}

HttpPromise HttpClient::Post(std::string url, std::string body, std::string contentType) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  if (!contentType.empty()) request.headers.emplace_back("Content-Type", std::move(contentType));
  return Send(std::move(request));
}

HttpPromise HttpClient::Send(HttpRequest request) {
  auto call = std::make_shared<detail::HttpCall>();
  // The request's own headers first, then the defaults it does not set.
  for (const auto& header : defaultHeaders_) {
    const bool own = std::any_of(request.headers.begin(), request.headers.end(),
                                 [&](const auto& h) { return SameName(h.first, header.first); });
    if (!own) request.headers.push_back(header);
  }
  if (request.timeoutSeconds <= 0) request.timeoutSeconds = defaultTimeoutSeconds;

  // Checked after the merge, so a default header with a line break also makes the request reject.
  const bool badHeader = std::any_of(request.headers.begin(), request.headers.end(),
                                     [](const auto& h) { return HasLineBreak(h.first) || HasLineBreak(h.second); });
  if (badHeader) {
    HttpOutcome refused;
    refused.transportError = "a request header holds a line break";
    // The refusal takes the same queued path as a real outcome, which gives the caller time to
    // attach Catch to the returned promise.
    Deliver(call, std::move(refused));
    return HttpPromise(call);
  }

  // The lambda holds the call, so the callbacks survive when the caller drops the promise.
  transport_->Start(std::move(request), [this, call](HttpOutcome outcome) { Deliver(call, std::move(outcome)); });
  return HttpPromise(call);
}

// Queues the outcome for the main thread. The engine outlives the transport
// (which stops before the client goes), so using engine_ here is safe from
// the worker; the task itself checks that the client is still there.
void HttpClient::Deliver(const std::shared_ptr<detail::HttpCall>& call, HttpOutcome outcome) {
  std::weak_ptr<char> alive = alive_;
  Logger* logger = &engine_.logger();
  engine_.Post([alive, call, logger, outcome = std::move(outcome)] {
    if (alive.expired()) return;
    if (call->bound && call->owner.expired()) return;
    // Moved out of the shared call, so the callbacks and what they capture are released when this
    // task ends, even if someone still holds the promise.
    auto onResolve = std::move(call->onResolve);
    auto onReject = std::move(call->onReject);
    // Must come before the status tests: a transport failure has status 0, which would otherwise
    // pass as a success.
    if (!outcome.transportError.empty()) {
      if (onReject) onReject(HttpError{0, {}, outcome.transportError});
      return;
    }
    if (outcome.status >= 400) {
      const std::string message =
          outcome.statusLine.empty() ? "HTTP status " + std::to_string(outcome.status) : outcome.statusLine;
      if (onReject) onReject(HttpError{outcome.status, outcome.text, message});
      return;
    }
    if (!onResolve) return;
    // Covers the resolve callback alone; an exception thrown by onReject is not caught here. If
    // reading a 200 answer throws, Catch gets status 200 with the exception's text, and without a
    // Catch the logger gets it.
    try {
      onResolve(HttpResponse{outcome.status, outcome.text});
    } catch (const std::exception& e) {
      // The callback may have destroyed its owner; a gone owner hears nothing.
      if (call->bound && call->owner.expired()) return;
      if (onReject) onReject(HttpError{outcome.status, outcome.text, e.what()});
      else logger->Error(std::string("HTTP answer callback failed: ") + e.what());
    }
  });
}

}  // namespace puntos
