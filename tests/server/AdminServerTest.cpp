// The operator's port: health, readiness with its reason, the counters in the
// Prometheus text format, and log lines as JSON.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerTestKit.h"
#include "server/AdminServer.h"
#include "server/LogFormat.h"
#include "server/Metrics.h"

namespace puntos::server::testing {
namespace {

using namespace std::chrono_literals;

TEST(MetricsTest, CountsRequestsByRouteAndStatusWithLatencyBuckets) {
  const std::pair<const char*, const char*> routes[] = {
      {"/ListaSalas", "ListaSalas"}, {"/ListaTablerosPorSala/1", "ListaTablerosPorSala"},
      {"/VerJuego/10", "VerJuego"},  {"/Jugada", "Jugada"},
      {"/VerJuegoX/1", "other"},     {"/", "other"},
  };
  for (const auto& [target, name] : routes) EXPECT_STREQ(Metrics::kRoutes[Metrics::RouteOf(target)], name) << target;

  Metrics m;
  m.Request(Metrics::RouteOf("/Jugada"), 200, 3ms);
  m.Request(Metrics::RouteOf("/Jugada"), 200, 700us);
  m.Request(Metrics::RouteOf("/Jugada"), 429, 10us);
  m.Request(Metrics::RouteOf("/VerJuego/10"), 599, 5s);
  m.TokenCache(true);
  m.TokenCache(false);
  m.TokenCache(true);
  m.Gauge("puntos_open_connections", "Open now.", [] { return 7.0; });
  const std::string text = m.Text();
  for (const char* line : {
           "puntos_requests_total{route=\"Jugada\",status=\"200\"} 2\n",
           "puntos_requests_total{route=\"Jugada\",status=\"429\"} 1\n",
           "puntos_requests_total{route=\"VerJuego\",status=\"other\"} 1\n",
           "puntos_request_duration_seconds_bucket{route=\"Jugada\",le=\"0.0005\"} 1\n",
           "puntos_request_duration_seconds_bucket{route=\"Jugada\",le=\"0.001\"} 2\n",
           "puntos_request_duration_seconds_bucket{route=\"Jugada\",le=\"0.005\"} 3\n",
           "puntos_request_duration_seconds_bucket{route=\"VerJuego\",le=\"2.5\"} 0\n",
           "puntos_request_duration_seconds_bucket{route=\"VerJuego\",le=\"+Inf\"} 1\n",
           "puntos_request_duration_seconds_count{route=\"Jugada\"} 3\n",
           "puntos_moves_total 2\n",
           "puntos_token_cache_total{result=\"hit\"} 2\n",
           "puntos_token_cache_total{result=\"miss\"} 1\n",
           "# TYPE puntos_open_connections gauge\npuntos_open_connections 7\n",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
  }
}

TEST(AdminServerTest, AnswersHealthReadinessWithItsReasonAndMetrics) {
  Metrics metrics;
  metrics.Request(0, 200, 1ms);
  std::string reason = "the store: gone";
  int asked = 0;
  AdminServer admin(metrics, [&] {
    ++asked;
    return reason;
  });
  EXPECT_EQ(admin.Answer(Get("/healthz", "")).result_int(), 200);
  const Response notReady = admin.Answer(Get("/readyz", ""));
  EXPECT_EQ(notReady.result_int(), 503);
  EXPECT_NE(notReady.body().find("the store: gone"), std::string::npos);
  reason.clear();
  EXPECT_EQ(admin.Answer(Get("/readyz", "")).result_int(), 503) << "asked again at most every 2 s";
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(admin.Answer(Get("/nada", "")).result_int(), 404);

  // Over a socket, on loopback.
  const unsigned short port = admin.Listen(0);
  asio::io_context io;
  asio::ip::tcp::socket s(io);
  s.connect({asio::ip::make_address("127.0.0.1"), port});
  http::write(s, Get("/metrics", ""));
  beast::flat_buffer b;
  Response res;
  http::read(s, b, res);
  EXPECT_EQ(res.result_int(), 200);
  EXPECT_EQ(res[http::field::content_type], "text/plain; version=0.0.4");
  EXPECT_NE(res.body().find("puntos_requests_total{route=\"ListaSalas\",status=\"200\"} 1"), std::string::npos);
}

TEST(LogFormatTest, JsonLinesAreOneEscapedObject) {
  EXPECT_EQ(FormatLog("puntos-server: stopping", false), "puntos-server: stopping");
  const std::string line = FormatLog("puntos-server: a \"quoted\"\nline \xff", true, true);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const nlohmann::json j = nlohmann::json::parse(line);
  EXPECT_EQ(j["level"], "error");
  EXPECT_EQ(j["service"], "puntos-server");
  EXPECT_EQ(j["message"].get<std::string>().substr(0, 18), "a \"quoted\"\nline \xef\xbf");
  EXPECT_EQ(j["time"].get<std::string>().size(), 20u);
}

}  // namespace
}  // namespace puntos::server::testing
