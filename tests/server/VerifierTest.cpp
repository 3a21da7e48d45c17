// The identity check: the cache in front of the identity service, and the real client
// against a stand-in of accounts:lookup served on a loopback port.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server/CachingVerifier.h"
#include "server/IdentityVerifier.h"
#include "ServerTestKit.h"

namespace puntos::server::testing {
namespace {

using Outcome = Verification::Outcome;
using namespace std::chrono_literals;

TEST(CachingVerifierTest, RemembersAcceptedTokensForTheirTimeOnly) {
  FakeVerifier inner;
  auto now = std::chrono::steady_clock::time_point{};
  CachingVerifier cache(inner, 60s, 100, [&] { return now; });
  EXPECT_EQ(cache.Verify("tok-ana").uid, "ana");
  EXPECT_EQ(cache.Verify("tok-ana").uid, "ana");
  EXPECT_EQ(inner.calls, 1);
  now += 59s;
  EXPECT_EQ(cache.Verify("tok-ana").outcome, Outcome::kValid);
  EXPECT_EQ(inner.calls, 1);
  now += 2s;  // expired: asked again
  EXPECT_EQ(cache.Verify("tok-ana").uid, "ana");
  EXPECT_EQ(inner.calls, 2);
  // Refusals and failures are asked every time.
  for (const char* token : {"forged", "down"}) {
    cache.Verify(token);
    cache.Verify(token);
  }
  EXPECT_EQ(inner.calls, 6);
  EXPECT_EQ(cache.Verify("forged").outcome, Outcome::kInvalid);
  EXPECT_EQ(cache.Verify("down").outcome, Outcome::kUnavailable);
}

TEST(CachingVerifierTest, StaysWithinItsCapacity) {
  FakeVerifier inner;
  auto now = std::chrono::steady_clock::time_point{};
  CachingVerifier cache(inner, 60s, 3, [&] { return now; });
  for (int k = 0; k < 10; ++k) {
    now += 1s;
    EXPECT_EQ(cache.Verify("tok-u" + std::to_string(k)).uid, "u" + std::to_string(k));
    EXPECT_LE(cache.size(), 3u);
  }
  const int calls = inner.calls;
  cache.Verify("tok-u9");  // the newest is kept
  EXPECT_EQ(inner.calls, calls);
  cache.Verify("tok-u0");  // the oldest went
  EXPECT_EQ(inner.calls, calls + 1);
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
