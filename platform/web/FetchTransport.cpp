/*
 * Sends HTTP requests through the browser's fetch and brings the answers back to C++ callbacks.
 * Start files the callback under a new id and gives the script that id. When fetch ends, the
 * script calls puntos_fetch_done, which builds an outcome and passes it to Finish, and Finish
 * looks the callback up by id. The map of flights is shared by the transports, so an answer whose
 * id is no longer in it is dropped.
 */
#include "platform/web/FetchTransport.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/net/DefaultHttpTransport.h"

namespace {

// The owner is only compared by address when a transport is destroyed; it is not dereferenced.
struct InFlight {
  puntos::FetchTransport* owner;
  std::function<void(puntos::HttpOutcome)> done;
};

// Requests in flight by id, across transports (the page calls back by id).
std::map<int, InFlight>& Flights() {
  static std::map<int, InFlight> flights;
  return flights;
}

}  // namespace

extern "C" {
// The script frees the three strings as soon as this returns, so their contents are copied into
// the outcome here.
EMSCRIPTEN_KEEPALIVE void puntos_fetch_done(int id, int status, const char* statusText, const char* body,
                                            int bodyLength, const char* error) {
  puntos::HttpOutcome outcome;
  outcome.status = status;
  // The space is added only before a non-empty text: 404 with "Not Found" gives "HTTP/1.1 404 Not
  // Found", and with no text "HTTP/1.1 404".
  if (status > 0) outcome.statusLine = "HTTP/1.1 " + std::to_string(status) + (*statusText ? " " : "") + statusText;
  outcome.text.assign(body, static_cast<std::size_t>(bodyLength));
  outcome.transportError = error;
  // Under redirect "manual", fetch reports a redirect as status 0 without an error, so it too ends
  // as "no answer".
  if (status == 0 && outcome.transportError.empty()) outcome.transportError = "no answer";
  puntos::FetchTransport::Finish(id, std::move(outcome));
}
}

// clang-format off
EM_JS(void, puntos_fetch, (int id, const char* method, const char* url, const char* headers, const char* body,
                           int bodyLength, double timeoutSeconds), {
  const answer = (status, statusText, text, error) => {
    const bytes = new TextEncoder().encode(text);
    const b = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, b);
    const text0 = (t) => {
      const length = lengthBytesUTF8(t) + 1;
      const p = _malloc(length);
      stringToUTF8(t, p, length);
      return p;
    };
    const s = text0(statusText);
    const e = text0(error);
    _puntos_fetch_done(id, status, s, b, bytes.length, e);
    _free(b);
    _free(s);
    _free(e);
  };
  const m = UTF8ToString(method);
  const options = {method: m, headers: JSON.parse(UTF8ToString(headers)), redirect: "manual"};
  if (m !== "GET" && m !== "HEAD") options.body = UTF8ToString(body, bodyLength);
  const abort = new AbortController();
  options.signal = abort.signal;
  const timer = setTimeout(() => abort.abort(), timeoutSeconds * 1000);
  fetch(UTF8ToString(url), options)
      .then((response) => response.text().then((text) => {
        clearTimeout(timer);
        answer(response.status, response.statusText, text, "");
      }))
      .catch((e) => {
        clearTimeout(timer);
        answer(0, "", "", abort.signal.aborted ? "timed out after " + timeoutSeconds + " s" : String(e));
      });
});
// clang-format on

namespace puntos {

FetchTransport::~FetchTransport() {
  auto& flights = Flights();
  for (auto it = flights.begin(); it != flights.end();) {
    if (it->second.owner == this) it = flights.erase(it);
    else ++it;
  }
}

// The script decodes the method, URL, headers and body before puntos_fetch returns, so the request
// and the temporary header text may die at the end of this call.
void FetchTransport::Start(HttpRequest request, std::function<void(HttpOutcome)> done) {
  static int next = 0;
  const int id = ++next;
  Flights().emplace(id, InFlight{this, std::move(done)});
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [name, value] : request.headers) headers[name] = value;
  const char* method = request.method == HttpMethod::Get    ? "GET"
                       : request.method == HttpMethod::Post ? "POST"
                       : request.method == HttpMethod::Put  ? "PUT"
                                                            : "DELETE";
  // Invalid UTF-8 in a header is replaced, where the default handler would throw. A timeout of
  // zero or less becomes 30 seconds.
  puntos_fetch(id, method, request.url.c_str(),
               headers.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str(), request.body.data(),
               static_cast<int>(request.body.size()), request.timeoutSeconds > 0 ? request.timeoutSeconds : 30);
}

void FetchTransport::Finish(int id, HttpOutcome outcome) {
  auto& flights = Flights();
  const auto it = flights.find(id);
  if (it == flights.end()) return;  // its transport is gone
  // The callback is moved out and its entry erased before the call, so it may start another
  // request or destroy its transport without upsetting this lookup.
  auto done = std::move(it->second.done);
  flights.erase(it);
  done(std::move(outcome));
}

std::unique_ptr<HttpTransport> MakeDefaultHttpTransport() { return std::make_unique<FetchTransport>(); }

}  // namespace puntos
