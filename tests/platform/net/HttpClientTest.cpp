// The HTTP client over libcurl against a local server: what resolves and
// what rejects, headers and bodies on the wire, delivery on the main thread in
// the network step, owners that go away, timeouts and shutdown.

#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/engine/Engine.h"
#include "tests/platform/net/FakeHttpTransport.h"
#include "tests/platform/net/LocalHttpServer.h"

namespace puntos::testing {
namespace {

using namespace std::chrono_literals;

// What one request ended with.
struct Result {
  // Both stay empty until the request ends.
  std::optional<HttpResponse> response;
  std::optional<HttpError> error;
  bool done() const { return response || error; }
};

// Has no behaviour; it is only something that a promise can be bound to and that can be destroyed.
class Owner : public ComponentOf<Owner> {};

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() : capture(engine.logger()) {}

  // The callbacks keep a reference to `result`, so it must live until the request has ended.
  HttpPromise Track(HttpPromise promise, Result& result) {
    promise.Then([&result](const HttpResponse& r) { result.response = r; }).Catch([&result](const HttpError& e) {
      result.error = e;
    });
    return promise;
  }
  // Steps frames until `result` is in; false when it is not in by a deadline
  // far beyond what any answer here takes.
  bool Wait(const Result& result) {
    // Each poll runs one frame, because answers are delivered only by the engine's network step;
    // without frames `result` would never fill.
    return Until([&] {
      engine.Advance(1.0 / 60);
      return result.done();
    });
  }
  // Polls `done` until it holds or a deadline passes; whether it held.
  template <typename Condition>
  static bool Until(Condition done, std::chrono::milliseconds deadline = 20s) {
    // The deadline is real time, unlike the engine's clock, which moves only when a frame is run.
    // `done` is tried before the deadline is looked at, so it runs at least once.
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  // A port nobody listens on.
  static std::string ClosedPortUrl() {
    // The URL is built before `gone` is destroyed at the end of the function, so it names a port
    // that was in use a moment ago and now has no listener.
    LocalHttpServer gone;
    return gone.Url("/nada");
  }

  // The engine is declared first because the capture takes its logger and `client` is looked up
  // from it; members are built in this order and destroyed in reverse.
  Engine engine;
  LogCapture capture;
  LocalHttpServer server;
  HttpClient& client = HttpClient::Of(engine);
};

TEST_F(HttpClientTest, StatusesBelow400ResolveTheOthersRejectWithTextAndStatusLine) {
  const struct {
    int status;
    const char* reason;
    bool resolves;
  } cases[] = {{200, "OK", true},
               {201, "Created", true},
               {204, "No Content", true},
               {302, "Found", true},
               {399, "Odd", true},
               {400, "Bad Request", false},
               {401, "Unauthorized", false},
               {404, "Not Found", false},
               {500, "Internal Server Error", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // A 204 answer has no body by the HTTP standard; the others get one that names their status,
    // such as {"s":404}, so an answer from an earlier round would be noticed.
    const std::string body = c.status == 204 ? "" : "{\"s\":" + std::to_string(c.status) + "}";
    server.Answer([&](const ReceivedRequest&) { return CannedAnswer{c.status, c.reason, body}; });
    Result r;
    Track(client.Get(server.Url("/x")), r);
    ASSERT_TRUE(Wait(r));
    if (c.resolves) {
      ASSERT_TRUE(r.response);
      EXPECT_EQ(r.response->status, c.status);
      EXPECT_EQ(r.response->text, body);
    } else {
      ASSERT_TRUE(r.error);
      EXPECT_EQ(r.error->status, c.status);
      EXPECT_EQ(r.error->text, body);
      EXPECT_EQ(r.error->message, "HTTP/1.1 " + std::to_string(c.status) + " " + c.reason);
    }
  }
  // A redirect is handed over, not followed.
  EXPECT_EQ(server.Requests().size(), std::size(cases));
}

TEST_F(HttpClientTest, TransportFailuresRejectWithStatusZeroAndAMessage) {
  // A refused connection, a port that is not a number and two schemes other than HTTP. libcurl can
  // read file URLs by itself, so that one rejects only if the client limits the schemes.
  const std::string urls[] = {ClosedPortUrl(), "http://127.0.0.1:notaport/", "file:///etc/passwd", "ftp://127.0.0.1/"};
  for (const auto& url : urls) {
    SCOPED_TRACE(url);
    Result r;
    Track(client.Get(url), r);
    ASSERT_TRUE(Wait(r));
    ASSERT_TRUE(r.error);
    // Zero tells these failures apart from a rejection by the server, which carries its status of
    // 400 or more.
    EXPECT_EQ(r.error->status, 0);
    EXPECT_TRUE(r.error->text.empty());
    EXPECT_FALSE(r.error->message.empty());
  }
}

TEST_F(HttpClientTest, SendsTheBodyTheContentTypeAndTheDefaultHeaders) {
  client.SetDefaultHeader("Authorization", "token-1");
  client.SetDefaultHeader("X-Juego", "puntos");
  client.SetDefaultHeader("authorization", "token-2");  // replaces, whatever the case
  // The ñ takes two bytes in UTF-8, so a length counted in characters would cut the end off the
  // body.
  const std::string body = R"({"email":"ana@example.com","clave":"ñ"})";
  Result r;
  Track(client.Post(server.Url("/v1/accounts:signUp?key=k"), body), r);
  ASSERT_TRUE(Wait(r));

  HttpRequest own;
  own.method = HttpMethod::Put;
  own.url = server.Url("/propio");
  own.headers = {{"X-Juego", "otro"}};
  Result r2;
  Track(client.Send(own), r2);
  ASSERT_TRUE(Wait(r2));

  client.SetDefaultHeader("Authorization", "");  // removes it
  Result r3;
  Track(client.Get(server.Url("/sin")), r3);
  ASSERT_TRUE(Wait(r3));

  // Each request was waited for before the next was sent, so the order in this list is the order
  // of sending.
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/v1/accounts:signUp?key=k");
  EXPECT_EQ(requests[0].body, body);
  EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
  EXPECT_EQ(requests[0].headers.at("authorization"), "token-2");
  EXPECT_EQ(requests[0].headers.at("x-juego"), "puntos");
  // libcurl can add "Expect: 100-continue" on its own, which holds the body back until the server
  // agrees or a wait runs out.
  EXPECT_FALSE(requests[0].headers.contains("expect"));
  EXPECT_EQ(requests[1].method, "PUT");
  EXPECT_EQ(requests[1].headers.at("x-juego"), "otro");  // the request's own wins
  EXPECT_EQ(requests[1].headers.at("authorization"), "token-2");
  EXPECT_EQ(requests[2].method, "GET");
  EXPECT_FALSE(requests[2].headers.contains("authorization"));
  EXPECT_TRUE(requests[2].body.empty());
  // Credentials in a default header must not reach the log.
  EXPECT_EQ(capture.Count("token-2"), 0);
}

TEST_F(HttpClientTest, HeadersWithLineBreaksRejectWithoutSending) {
  // Sent as it stands, the first value would end its line and add a header X-Injected; the second
  // case has the break in the name instead.
  const HttpHeaders bad[] = {{{"X-A", "v\r\nX-Injected: 1"}}, {{"X-A\n", "v"}}};
  for (const auto& headers : bad) {
    HttpRequest req;
    req.url = server.Url("/x");
    req.headers = headers;
    Result r;
    Track(client.Send(req), r);
    ASSERT_TRUE(Wait(r));
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->status, 0);
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, AnswersArriveOnTheMainThreadInTheNetworkStepOnly) {
  const auto mainThread = std::this_thread::get_id();
  // A default id equals that of no running thread, so the comparison below cannot pass unless the
  // callback ran.
  std::thread::id calledOn;
  Result r;
  client.Get(server.Url("/x")).Then([&](const HttpResponse& resp) {
    calledOn = std::this_thread::get_id();
    r.response = resp;
  });
  // The answer is in, waiting on the engine's queue, and no frame has run.
  ASSERT_TRUE(Until([&] { return engine.PostedCount() > 0; }));
  // The wait above polled without running a frame, so a result here would mean that the callback
  // was called outside the network step.
  EXPECT_FALSE(r.done());
  ASSERT_TRUE(Wait(r));
  EXPECT_EQ(calledOn, mainThread);
}

TEST_F(HttpClientTest, CallbacksOfAGoneOwnerAreDropped) {
  SceneObject& o = engine.scene().CreateObject("duenio");
  Owner& owner = o.AddComponent<Owner>();
  // The delay of 150 ms keeps both requests under way while the owner is destroyed.
  server.Answer([](const ReceivedRequest&) { return CannedAnswer{200, "OK", "{}", 150ms}; });
  bool called = false;
  client.Get(server.Url("/x"))
      .BoundTo(owner)
      .Then([&](const HttpResponse&) { called = true; })
      .Catch([&](const HttpError&) { called = true; });
  // Sent second and bound to no owner. Once it has ended, an answer to the first has had its time
  // to arrive, so silence there means that it was dropped.
  Result control;
  Track(client.Get(server.Url("/y")), control);
  engine.scene().Destroy(o);
  // Destroy only marks the object; it is freed at the end of this frame.
  engine.Step();
  ASSERT_TRUE(Wait(control));
  // One more frame, in case the bound answer was queued just after the control's.
  engine.Advance(0.1);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, AThrowingThenTurnsIntoARejectionWithTheResponse) {
  server.Answer([](const ReceivedRequest&) { return CannedAnswer{200, "OK", "no json"}; });
  Result r;
  client.Get(server.Url("/x"))
      .Then([](const HttpResponse&) { throw std::runtime_error("unreadable answer"); })
      .Catch([&](const HttpError& e) { r.error = e; });
  ASSERT_TRUE(Wait(r));
  // The rejection keeps the status and text of the answer, so a Catch can see what could not be
  // read; only the message comes from the exception.
  EXPECT_EQ(r.error->status, 200);
  EXPECT_EQ(r.error->text, "no json");
  EXPECT_EQ(r.error->message, "unreadable answer");

  // Without a Catch the failure is one log line and the frame goes on.
  bool threw = false, after = false;
  client.Get(server.Url("/x")).Then([&](const HttpResponse&) {
    threw = true;
    throw std::runtime_error("unreadable answer");
  });
  client.Get(server.Url("/x")).Then([&](const HttpResponse&) { after = true; });
  // Waits for both flags, as the two requests run side by side and may be answered in either
  // order.
  EXPECT_TRUE(Until([&] {
    engine.Advance(1.0 / 60);
    return threw && after;
  }));
  EXPECT_EQ(capture.Count("HTTP answer callback failed: unreadable answer"), 1);
}

TEST_F(HttpClientTest, ARequestLongerThanItsTimeoutRejects) {
  // The server answers only when the test ends: a rejection can only be the timeout.
  server.Answer([](const ReceivedRequest&) { return CannedAnswer{200, "OK", "{}", 600s}; });
  HttpRequest req;
  req.url = server.Url("/lento");
  // Real seconds, spent by the transport; the 600 s of the server leave no doubt about which ends
  // first.
  req.timeoutSeconds = 0.2;
  Result r;
  Track(client.Send(req), r);
  ASSERT_TRUE(Wait(r));
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->status, 0);
  // The first letter is left out so that "Timed out" and "timed out" both match.
  EXPECT_NE(r.error->message.find("imed out"), std::string::npos) << r.error->message;

  // Get takes no timeout of its own, so this request must pick up the client's default.
  client.defaultTimeoutSeconds = 0.2;
  Result r2;
  Track(client.Get(server.Url("/lento")), r2);
  ASSERT_TRUE(Wait(r2));
  EXPECT_TRUE(r2.error);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsPendingRequestsAtOnce) {
  // The server answers only when the test ends.
  server.Answer([](const ReceivedRequest&) { return CannedAnswer{200, "OK", "{}", 600s}; });
  // An engine of its own, so that PostedCount() counts nothing from the fixture's client.
  Engine other;
  auto own = std::make_unique<HttpClient>(other);
  bool called = false;
  for (int i = 0; i < 3; ++i)
    own->Get(server.Url("/lento")).Then([&](const HttpResponse&) { called = true; }).Catch([&](const HttpError&) {
      called = true;
    });
  // An answer already queued on the engine is dropped too.
  own->Get(ClosedPortUrl()).Catch([&](const HttpError&) { called = true; });
  // Both states are needed before the client goes: a request the server holds unanswered, and the
  // failed connection's result queued on `other`, where no frame has run to deliver it.
  ASSERT_TRUE(Until([&] { return !server.Requests().empty() && other.PostedCount() > 0; }));
  // Waiting for the answers would take until the server stops.
  const auto start = std::chrono::steady_clock::now();
  own.reset();
  // Far below the 600 s of the server, yet wide enough that a slow machine does not fail the test.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
  // Runs the network step that would deliver the queued failure if it were still there.
  other.Advance(0.1);
  EXPECT_FALSE(called);
}

TEST(HttpClientFakeTransportTest, RequestsCarryTheDefaultsAndAnswersComeInTheNextNetworkStep) {
  Engine engine;
  auto log = std::make_shared<FakeHttpTransport::Log>();
  HttpClient client(engine, std::make_unique<FakeHttpTransport>(log));
  client.SetDefaultHeader("Authorization", "t");
  std::optional<HttpResponse> got;
  client.Post("http://servidor/Jugada", "{}").Then([&](const HttpResponse& r) { got = r; });
  ASSERT_EQ(log->requests.size(), 1u);
  EXPECT_EQ(log->requests[0].method, HttpMethod::Post);
  EXPECT_EQ(HeaderOf(log->requests[0], "authorization"), "t");
  EXPECT_EQ(HeaderOf(log->requests[0], "content-type"), "application/json");
  // The default is filled in before the request reaches the transport, which therefore gets a
  // timeout with every request sent this way.
  EXPECT_EQ(log->requests[0].timeoutSeconds, HttpClient::kDefaultTimeoutSeconds);
  Reply(*log, 200, "ok");
  // Reply calls the client's callback at once and on this very thread, and still nothing is
  // delivered before the next frame.
  EXPECT_FALSE(got);
  engine.Step();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text, "ok");
}

}  // namespace
}  // namespace puntos::testing
