// The identity check: the cache in front of the identity service and its look-ups, and the real client
// against a stand-in of accounts:lookup served on a loopback port.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <set>
#include <thread>

#include "ServerTestKit.h"
#include "server/AsyncVerifier.h"
#include "server/IdentityVerifier.h"

namespace puntos::server::testing {
namespace {

using Outcome = Verification::Outcome;

using namespace std::chrono_literals;

// A clock the test sets, read from the look-up threads too.
class ManualClock {
 public:
  void Set(std::chrono::seconds since) { at_ = since.count(); }
  AsyncVerifier::Clock fn() {
    return [this] { return std::chrono::steady_clock::time_point{} + std::chrono::seconds(at_.load()); };
  }

 private:
  std::atomic<long> at_{0};
};

AsyncVerifier::Options Options() {
  AsyncVerifier::Options o;
  o.lookups = 4;
  return o;
}

TEST(AsyncVerifierTest, KeepsAcceptedTokensForTheirTtlAndRefusedOnesBriefly) {
  GatedVerifier inner;
  ManualClock clock;
  AsyncVerifier cache(inner, Options(), clock.fn());
  EXPECT_EQ(cache.Verify("tok-ana").uid, "ana");
  EXPECT_EQ(cache.Verify("tok-bea").uid, "bea");
  EXPECT_EQ(cache.Verify("forged").outcome, Outcome::kInvalid);
  EXPECT_EQ(cache.Verify("down").outcome, Outcome::kUnavailable);
  EXPECT_EQ(inner.calls.load(), 4);
  struct Case {
    std::chrono::seconds after;  // since the first look-ups
    const char* token;
    bool asked;  // whether this check asks the identity service again
  };
  const Case cases[] = {
      {5s, "tok-ana", false},  {5s, "forged", false}, {5s, "down", true},  // failures are never kept
      {11s, "forged", true},                                               // refused: kept 10 s
      {41s, "tok-ana", false},  // accepted: before its refresh (70 % to 95 % of 60 s), kept
      {61s, "tok-bea", true},   // unused since it was accepted: expired after 60 s
  };
  for (const Case& c : cases) {
    clock.Set(c.after);
    const int before = inner.calls.load();
    cache.Verify(c.token);
    EXPECT_EQ(inner.calls.load() - before, c.asked ? 1 : 0) << c.token << " after " << c.after.count() << " s";
  }
}

TEST(AsyncVerifierTest, OneLookUpPerTokenHoweverManyRequestsWait) {
  GatedVerifier inner;
  inner.Close();
  ManualClock clock;
  AsyncVerifier cache(inner, Options(), clock.fn());
  std::atomic<int> answered{0};
  for (int k = 0; k < 50; ++k) {
    cache.Verify("tok-ana", [&](const Verification& v) { answered += v.uid == "ana"; });
  }
  EXPECT_FALSE(cache.Cached("tok-ana"));
  inner.Open();
  inner.WaitForCalls(1);
  WaitUntil([&] { return answered.load() >= 50; });
  EXPECT_EQ(answered.load(), 50);
  EXPECT_EQ(inner.calls.load(), 1);
}

TEST(AsyncVerifierTest, BeyondItsQueueOrPastTheTimeOutATokenIsAnsweredUnavailable) {
  GatedVerifier inner;
  inner.Close();
  ManualClock clock;
  AsyncVerifier::Options o = Options();
  o.lookups = 1;
  o.queue = 2;
  o.timeout = 1s;
  AsyncVerifier cache(inner, o, clock.fn());
  std::map<std::string, Outcome> got;
  std::mutex m;
  auto record = [&](std::string token) {
    return [&, token](const Verification& v) {
      std::lock_guard lock(m);
      got[token] = v.outcome;
    };
  };
  cache.Verify("tok-a", record("a"));  // taken by the one look-up thread, which blocks
  inner.WaitForCalls(1);
  cache.Verify("tok-b", record("b"));  // queued
  cache.Verify("tok-c", record("c"));  // queued
  cache.Verify("tok-d", record("d"));  // the queue is full: answered at once
  {
    std::lock_guard lock(m);
    EXPECT_EQ(got, (std::map<std::string, Outcome>{{"d", Outcome::kUnavailable}}));
  }
  clock.Set(2s);  // b and c have waited past the time-out
  inner.Open();
  WaitUntil([&] {
    std::lock_guard lock(m);
    return got.size() == 4;
  });
  std::lock_guard lock(m);
  EXPECT_EQ(got, (std::map<std::string, Outcome>{{"a", Outcome::kValid},
                                                 {"b", Outcome::kUnavailable},
                                                 {"c", Outcome::kUnavailable},
                                                 {"d", Outcome::kUnavailable}}));
  EXPECT_EQ(inner.calls.load(), 1);  // the late ones were not asked about
}

TEST(AsyncVerifierTest, RefreshesTokensInUseAheadOfExpirySpreadOverTime) {
  GatedVerifier inner;
  ManualClock clock;
  AsyncVerifier::Options o = Options();
  o.ttl = 100s;
  AsyncVerifier cache(inner, o, clock.fn());
  constexpr int kTokens = 200;
  for (int k = 0; k < kTokens; ++k) cache.Verify("tok-u" + std::to_string(k));
  inner.deleted.insert("tok-u0");  // an account deleted meanwhile
  // Every token is used once a second for 150 s: none is ever missing from the cache,
  // and their refreshes fall between 70 % and 95 % of the ttl, spread over many seconds.
  std::set<int> refreshSeconds;
  int missing = 0;
  bool refusedWithinTtl = false;
  for (int second = 1; second <= 150; ++second) {
    clock.Set(std::chrono::seconds(second));
    const int before = inner.calls.load();
    for (int k = 1; k < kTokens; ++k) missing += !cache.Cached("tok-u" + std::to_string(k)).has_value();
    // The background refreshes of this second run now; they must finish before the
    // clock moves on, however slow the machine, or they would count for a later second.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (cache.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(cache.InFlight(), 0u) << "refreshes still running a minute after second " << second;
    if (inner.calls.load() > before) refreshSeconds.insert(second);
    const std::optional<Verification> u0 = cache.Cached("tok-u0");
    refusedWithinTtl = refusedWithinTtl || (second <= 100 && u0 && u0->outcome == Outcome::kInvalid);
  }
  EXPECT_EQ(missing, 0);
  ASSERT_FALSE(refreshSeconds.empty());
  EXPECT_GE(*refreshSeconds.begin(), 70);
  EXPECT_GE(refreshSeconds.size(), 10u);
  // The deleted account's token was refused at its refresh, within the ttl.
  EXPECT_TRUE(refusedWithinTtl);
}

TEST(AsyncVerifierTest, StaysWithinItsCapacity) {
  GatedVerifier inner;
  ManualClock clock;
  AsyncVerifier::Options o = Options();
  o.capacity = 3;
  o.refusedCapacity = 3;
  AsyncVerifier cache(inner, o, clock.fn());
  for (int k = 0; k < 10; ++k) {
    clock.Set(std::chrono::seconds(k));
    EXPECT_EQ(cache.Verify("tok-u" + std::to_string(k)).uid, "u" + std::to_string(k));
    cache.Verify("forged-" + std::to_string(k));
    EXPECT_LE(cache.size(), 6u);
  }
  // Refused tokens never pushed an accepted one out: the three newest are kept.
  const int calls = inner.calls.load();
  for (int k = 7; k < 10; ++k) cache.Verify("tok-u" + std::to_string(k));
  EXPECT_EQ(inner.calls.load(), calls);
  cache.Verify("tok-u0");  // the oldest went
  EXPECT_EQ(inner.calls.load(), calls + 1);
}

// A one-connection-at-a-time stand-in for accounts:lookup: records the last request
// and answers with the status and body set by the test.
class LookupStub {
 public:
  LookupStub() : acceptor_(ioc_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { Serve(); });
  }
  ~LookupStub() {
    stop_ = true;
    boost::system::error_code ec;
    asio::ip::tcp::socket poke(ioc_);
    poke.connect(acceptor_.local_endpoint(), ec);  // wakes the accept
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }

  std::atomic<int> status{200};
  std::string answer;
  std::string target, body, contentType;

 private:
  void Serve() {
    while (!stop_) {
      boost::system::error_code ec;
      asio::ip::tcp::socket socket(ioc_);
      acceptor_.accept(socket, ec);
      if (ec || stop_) return;
      beast::flat_buffer buffer;
      Request req;
      http::read(socket, buffer, req, ec);
      if (ec) continue;
      target = std::string(req.target());
      body = req.body();
      contentType = std::string(req[http::field::content_type]);
      Response res{static_cast<http::status>(status.load()), 11};
      res.body() = answer;
      res.keep_alive(false);
      res.prepare_payload();
      http::write(socket, res, ec);
    }
  }
  asio::io_context ioc_;
  asio::ip::tcp::acceptor acceptor_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(IdentityVerifierTest, AsksAccountsLookupAndReadsTheUser) {
  LookupStub stub;
  IdentityVerifier verifier(stub.base() + "/", "clave&1");
  stub.answer = R"({"kind":"identitytoolkit#GetAccountInfoResponse","users":[{"localId":"u-42","email":"a@b.c"}]})";
  const Verification v = verifier.Verify("eyJ.a\"b.c");
  EXPECT_EQ(v.outcome, Outcome::kValid);
  EXPECT_EQ(v.uid, "u-42");
  EXPECT_EQ(stub.target, "/identitytoolkit.googleapis.com/v1/accounts:lookup?key=clave%261");
  EXPECT_EQ(nlohmann::json::parse(stub.body), (nlohmann::json{{"idToken", "eyJ.a\"b.c"}}));
  EXPECT_EQ(stub.contentType, "application/json");
}

TEST(IdentityVerifierTest, RefusesWhatIsNoUserAndReportsAnUnreachableService) {
  LookupStub stub;
  IdentityVerifier verifier(stub.base(), "k");
  struct Case {
    int status;
    const char* answer;
    Outcome outcome;
  };
  const Case cases[] = {
      {400, R"({"error":{"code":400,"message":"INVALID_ID_TOKEN"}})", Outcome::kInvalid},
      {200, R"({"kind":"x"})", Outcome::kInvalid},
      {200, R"({"users":[]})", Outcome::kInvalid},
      {200, R"({"users":[{"localId":""}]})", Outcome::kInvalid},
      {200, R"({"users":[{"localId":7}]})", Outcome::kInvalid},
      {200, "not json", Outcome::kInvalid},
      {503, "", Outcome::kUnavailable},
  };
  for (const Case& c : cases) {
    stub.status = c.status;
    stub.answer = c.answer;
    EXPECT_EQ(verifier.Verify("t").outcome, c.outcome) << c.status << " " << c.answer;
  }
  IdentityVerifier nobody("http://127.0.0.1:1", "k", 500ms);
  EXPECT_EQ(nobody.Verify("t").outcome, Outcome::kUnavailable);
}

}  // namespace
}  // namespace puntos::server::testing
