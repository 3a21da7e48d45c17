// server_load: a load and durability driver for puntos-server on loopback.
//
//   server_load setup  --port P --sala S --boards N --size D      creates N boards of D x D,
//                                                                  prints their ids, one a line
//   server_load moves  --port P --boards-file F --connections C --seconds T [--log L] [--finish 1]
//                      [--timeline F] [--push 1]   with --push 1, two push-channel subscribers a
//                      board (tools/server_load/Suscriptores.h) and the latency from each
//                      move's answer to the rival's event
//   server_load get    --port P --boards-file F --connections C --seconds T
//   server_load check  --port P --boards-file F --log L
//   server_load flood  --port P --boards-file F --connections C --seconds T   GET /VerJuego with
//                                                                  made-up tokens, a new one each time
//   server_load idle   --port P --connections C [--seconds T]      opens C keep-alive connections
//                      (one request each) and leaves them idle, then times new clients
//                      (connect and one GET each, one after another, for T seconds)
//   server_load slow   --port P --connections C [--addresses A] [--players N] [--seconds T]
//                      [--check 1]   C slow clients from A addresses (a header begun and never
//                      finished, reconnecting when closed) beside N keep-alive players, while
//                      new clients come one every 20 ms (tools/server_load/SlowAttack.h);
//                      with --check 1 it fails unless 99 % of the new clients got 200 within
//                      2 s and no player was closed
// `moves`, `get` and `flood` take --ports P1,P2,... instead of --port to spread their
// connections over several server instances (connection c goes to port c % n).
//
// Tokens are those of tools/identity_stub: board k (0-based in the file) is played by
// "test-token-<2k>" and "test-token-<2k+1>". In `moves`, every connection owns the
// boards k with k % C == its number and plays them in turn, each line in a fixed order
// (never the last line, so no game ends, unless --finish 1); it follows the server's jugadorIdTurno, and
// after any connection error it reconnects and re-reads its boards (the server may have
// been killed). Every move answered 200 is appended to the log as "board x y raya".
// The driver keeps its own record of the lines answered 200 in the running game and
// never sends one of them again, whatever the server shows after a reconnect: a move
// the server lost stays missing (and `check` fails) instead of being drawn anew. Each
// move carries an Idempotency-Key of its own; one left without an answer (the
// connection went), or answered 503 or 500, is sent again under the same key until it
// is answered, so the server settles it (30 s past --seconds at most; the moves still
// unsettled then, and any 500, make `moves` exit 3). --timeline F writes the 200
// answers per 100 ms (after a first line with the start in Unix milliseconds), from
// which tools/cluster/failover.sh reads each failover's write outage.
// `check` verifies, for every board: each logged move is drawn in the game, no move was
// logged twice, the number of drawn lines equals totalJugadas (no move applied twice),
// the scores equal the owned boxes, and the board string is well formed. Games must not
// end during a checked run (no --finish), since only the running game is read back.
// Every loop is bounded by --seconds; all traffic goes to 127.0.0.1.

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/server_load/Suscriptores.h"

#include "server/Asio.h"
#include "tools/server_load/SlowAttack.h"

namespace {

using namespace puntos::server;
using asio::ip::tcp;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Args {
  std::string mode;
  unsigned short port = 8080;
  int sala = 1, boards = 100, size = 8, connections = 64, addresses = 310, players = 20;
  bool check = false;
  bool finish = false;  // play every line: games end and the next move starts a new one
  bool push = false;    // subscribe to every board's push channel and time the events
  double seconds = 10;
  std::string boardsFile, log, timeline;
  std::vector<unsigned short> ports;  // --ports; else just --port
  unsigned short PortFor(int connection) const {
    return ports.empty() ? port : ports[static_cast<std::size_t>(connection) % ports.size()];
  }
};

Args ParseArgs(int argc, char** argv) {
  Args a;
  if (argc < 2) throw std::runtime_error("usage: server_load setup|moves|get|check [options] (see the source's head)");
  a.mode = argv[1];
  for (int k = 2; k + 1 < argc; k += 2) {
    const std::string f = argv[k], v = argv[k + 1];
    if (f == "--port") a.port = static_cast<unsigned short>(std::stoi(v));
    else if (f == "--ports") {
      std::istringstream in(v);
      for (std::string p; std::getline(in, p, ',');) a.ports.push_back(static_cast<unsigned short>(std::stoi(p)));
      if (!a.ports.empty()) a.port = a.ports.front();
    } else if (f == "--sala") a.sala = std::stoi(v);
    else if (f == "--boards") a.boards = std::stoi(v);
    else if (f == "--size") a.size = std::stoi(v);
    else if (f == "--connections") a.connections = std::stoi(v);
    else if (f == "--seconds") a.seconds = std::stod(v);
    else if (f == "--boards-file") a.boardsFile = v;
    else if (f == "--log") a.log = v;
    else if (f == "--timeline") a.timeline = v;
    else if (f == "--finish") a.finish = v == "1";
    else if (f == "--push") a.push = v == "1";
    else if (f == "--addresses") a.addresses = std::stoi(v);
    else if (f == "--players") a.players = std::stoi(v);
    else if (f == "--check") a.check = v == "1";
    else throw std::runtime_error("unknown option " + f);
  }
  return a;
}

// One keep-alive connection to the server.
class Conn {
 public:
  explicit Conn(unsigned short port) : port_(port) {}
  // Sends one request; empty when the connection failed (it is then dropped).
  std::optional<Response> Send(http::verb verb, const std::string& target, const std::string& token,
                               const std::string& body = {}, const std::string& key = {}) {
    boost::system::error_code ec;
    if (!socket_) {
      socket_.emplace(ioc_);
      socket_->connect({asio::ip::make_address("127.0.0.1"), port_}, ec);
      if (ec) {
        socket_.reset();
        return std::nullopt;
      }
      socket_->set_option(tcp::no_delay(true), ec);
    }
    Request req{verb, target, 11};
    req.set(http::field::host, "127.0.0.1");
    req.set(http::field::authorization, token);
    if (verb == http::verb::post) req.set(http::field::content_type, "application/json");
    if (!key.empty()) req.set("Idempotency-Key", key);
    req.body() = body;
    req.prepare_payload();
    http::write(*socket_, req, ec);
    Response res;
    if (!ec) http::read(*socket_, buffer_, res, ec);
    if (ec || !res.keep_alive()) {
      socket_.reset();
      buffer_.clear();
      if (ec) return std::nullopt;
    }
    return res;
  }

 private:
  asio::io_context ioc_;
  unsigned short port_;
  std::optional<tcp::socket> socket_;
  beast::flat_buffer buffer_;
};

std::string Token(int k) { return "test-token-" + std::to_string(k); }

struct Line {
  int x, y;
  const char* raya;
};
// Every line of a D x D board in a fixed order, the last one left out unless `all`.
std::vector<Line> Lines(int d, bool all) {
  std::vector<Line> out;
  for (int i = 0; i < d; ++i)
    for (int j = 0; j < d; ++j) {
      if (i < d - 1) out.push_back({i, j, "LADO"});
      if (j < d - 1) out.push_back({i, j, "ARRIBA"});
    }
  if (!all) out.pop_back();
  return out;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) out.push_back(cur);
  return out;
}

// Whether the line is drawn in a board string of a d x d board.
bool Drawn(const std::vector<std::string>& entries, int d, const Line& l) {
  const std::vector<std::string> f = Split(entries.at(static_cast<std::size_t>(l.x * d + l.y)), ',');
  return f.at(std::string(l.raya) == "LADO" ? 0 : 1) != "no";
}

std::vector<std::string> ReadBoards(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> ids;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) ids.push_back(line);
  if (ids.empty()) throw std::runtime_error("no boards in " + path);
  return ids;
}

double Percentile(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

int Setup(const Args& a) {
  Conn c(a.port);
  for (int k = 0; k < a.boards; ++k) {
    const std::string body = "{\"sala_id\":" + std::to_string(a.sala) + ",\"x\":" + std::to_string(a.size) +
                             ",\"y\":" + std::to_string(a.size) + "}";
    auto res = c.Send(http::verb::post, "/CrearTablero", Token(0), body);
    if (!res || res->result_int() != 200) {
      std::cerr << "setup: CrearTablero failed: " << (res ? res->body() : "no connection") << "\n";
      return 1;
    }
    std::cout << json::parse(res->body())["id"].get<std::string>() << "\n";
  }
  return 0;
}

struct BoardPlay {
  std::string id;
  int k;  // position in the boards file
  int d = 0;
  std::vector<Line> lines{};
  std::size_t next = 0;
  std::string turnToken{};
  std::vector<bool> answered{};  // lines[k] was answered 200 in the running game
};

// Re-reads a board: its size, the first undrawn line of our order, whose turn it is.
bool Sync(Conn& c, BoardPlay& b, bool all) {
  auto res = c.Send(http::verb::get, "/VerJuego/" + b.id, Token(2 * b.k));
  if (!res || res->result_int() != 200) return false;
  const json j = json::parse(res->body());
  b.d = std::stoi(j["Tamanio"].get<std::string>());
  if (b.lines.empty()) b.lines = Lines(b.d, all);
  b.answered.resize(b.lines.size(), false);
  const std::vector<std::string> entries = Split(j["tablero"].get<std::string>(), '|');
  b.next = 0;
  while (b.next < b.lines.size() && (b.answered[b.next] || Drawn(entries, b.d, b.lines[b.next]))) ++b.next;
  const std::string turn = j["jugadorIdTurno"].get<std::string>();
  if (j["estado"].get<std::string>() == "terminado") {  // the next move starts a new game
    b.next = 0;
    b.answered.assign(b.lines.size(), false);
    b.turnToken = Token(2 * b.k);
    return true;
  }
  b.turnToken = turn.empty() ? (j["idJugador1"].get<std::string>().empty() ? Token(2 * b.k) : Token(2 * b.k + 1))
                             : "test-token-" + turn.substr(4);
  return true;
}

int Run(const Args& a, bool moves) {
  const std::vector<std::string> ids = ReadBoards(a.boardsFile);
  std::mutex logMutex;
  std::ofstream log;
  if (!a.log.empty()) log.open(a.log, std::ios::app);
  std::atomic<long> ok{0}, refused{0}, failures{0};
  // Moves: answers 503 (no primary) and 500, moves sent again under their key after no
  // answer or one of those, how many of them an answer settled, and how many none did.
  std::atomic<long> unavailable{0}, errors500{0}, resent{0}, settled{0}, unsettled{0};
  // 200 answers per 100 ms since the start, for the outage figures.
  constexpr double kBucket = 0.1;
  std::vector<std::atomic<long>> timeline(static_cast<std::size_t>(a.seconds / kBucket) + 400);
  std::random_device rd;
  const std::string run = std::to_string(rd()) + std::to_string(rd());
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(a.connections));
  // --push: every move answered 200, for the rival's event: board, rival seat, version, when.
  struct Contestada {
    int k, rival, version;
    Clock::time_point at;
  };
  std::vector<std::vector<Contestada>> contestadas(static_cast<std::size_t>(a.connections));
  std::unique_ptr<carga::Suscriptores> subs;
  if (moves && a.push) {
    subs = std::make_unique<carga::Suscriptores>(ids, a.ports.empty() ? std::vector<unsigned short>{a.port} : a.ports);
    const int abiertos = subs->Start(std::chrono::seconds(60));
    std::printf("push: %d of %zu subscribers open\n", abiertos, 2 * ids.size());
  }
  // Every connection first reads its boards with both players' tokens (so the server's
  // token cache is warm), then all start together and run for --seconds.
  std::atomic<int> warm{0};
  std::atomic<bool> go{false};
  Clock::time_point end, startedAt;
  std::vector<std::thread> threads;
  for (int c = 0; c < a.connections; ++c) {
    threads.emplace_back([&, c] {
      Conn conn(a.PortFor(c));
      std::vector<BoardPlay> mine;
      for (int k = c; k < static_cast<int>(ids.size()); k += a.connections)
        mine.push_back(BoardPlay{ids[k], k, 0, {}, 0, {}, {}});
      if (mine.empty())
        mine.push_back(BoardPlay{ids[c % ids.size()], c % static_cast<int>(ids.size()), 0, {}, 0, {}, {}});
      std::vector<double>& lat = latencies[static_cast<std::size_t>(c)];
      for (int tries = 0; tries < 200; ++tries) {
        bool ok = true;
        for (BoardPlay& b : mine) {
          ok = ok && conn.Send(http::verb::get, "/VerJuego/" + b.id, Token(2 * b.k + 1)).has_value();
          ok = ok && Sync(conn, b, a.finish);
        }
        if (ok) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      ++warm;
      while (!go.load()) std::this_thread::yield();
      bool synced = true;
      std::size_t turn = 0;
      long sent = 0;
      while (Clock::now() < end) {
        if (!synced) {
          synced = std::all_of(mine.begin(), mine.end(), [&](BoardPlay& b) { return Sync(conn, b, a.finish); });
          if (!synced) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
          }
        }
        BoardPlay& b = mine[turn++ % mine.size()];
        const auto t0 = Clock::now();
        std::optional<Response> res;
        if (moves) {
          if (b.next >= b.lines.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
          }
          const Line& l = b.lines[b.next];
          const std::string body = "{\"idTablero\":" + b.id + ",\"x\":" + std::to_string(l.x) +
                                   ",\"y\":" + std::to_string(l.y) + ",\"raya\":\"" + l.raya + "\",\"skinId\":\"6\"}";
          // A move goes under its own key until it is answered: after no answer, a 503
          // or a 500 it is sent again, and the server settles it by the key. Past the
          // run's end it gets 30 s more.
          const std::string key = "carga-" + run + "-" + std::to_string(c) + "-" + std::to_string(++sent);
          bool again = false;
          for (;;) {
            res = conn.Send(http::verb::post, "/Jugada", b.turnToken, body, key);
            if (res && res->result_int() != 503 && res->result_int() != 500) break;
            if (!res) ++failures;
            else (res->result_int() == 503 ? unavailable : errors500)++;
            if (Clock::now() > end + std::chrono::seconds(30)) {
              ++unsettled;
              break;
            }
            again = true;
            ++resent;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
          }
          if (again && res && res->result_int() != 503 && res->result_int() != 500) ++settled;
          if (res && res->result_int() == 200) {
            const auto at =
                static_cast<std::size_t>(std::chrono::duration<double>(Clock::now() - startedAt).count() / kBucket);
            if (at < timeline.size()) ++timeline[at];
            const json j = json::parse(res->body());
            if (subs && j.contains("version")) {
              const int rival = b.turnToken == Token(2 * b.k) ? 1 : 0;
              contestadas[static_cast<std::size_t>(c)].push_back(
                  {b.k, rival, std::stoi(j["version"].get<std::string>()), Clock::now()});
            }
            const std::string turn = j["jugadorIdTurno"].get<std::string>();
            b.turnToken = turn.empty() ? Token(2 * b.k + 1) : "test-token-" + turn.substr(4);
            const bool over = j["resultado"].get<std::string>() == "fin";
            if (log.is_open()) {
              std::lock_guard lock(logMutex);
              log << b.id << " " << l.x << " " << l.y << " " << l.raya << "\n";
            }
            b.answered[b.next] = true;
            while (b.next < b.lines.size() && b.answered[b.next]) ++b.next;
            if (over) {  // the next move starts a new game, its first mover is player 1
              b.next = 0;
              b.answered.assign(b.lines.size(), false);
              b.turnToken = Token(2 * b.k);
            }
          } else if (res) {
            synced = false;  // refused: re-read the board
          }
        } else {
          res = conn.Send(http::verb::get, "/VerJuego/" + b.id, Token(2 * b.k));
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (moves && res && (res->result_int() == 503 || res->result_int() == 500)) {
          synced = false;
          continue;
        }
        if (!res) {
          ++failures;
          synced = false;
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          continue;
        }
        lat.push_back(ms);
        (res->result_int() == 200 ? ok : refused)++;
      }
    });
  }
  while (warm.load() < a.connections) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  startedAt = Clock::now();
  end = startedAt + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(a.seconds));
  go = true;
  for (auto& t : threads) t.join();
  if (subs) {
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the last events
    subs->Stop();
    std::vector<double> evento;
    long perdidos = 0;
    for (const auto& v : contestadas)
      for (const Contestada& m : v) {
        const std::optional<Clock::time_point> visto = subs->Visto(m.k, m.rival, m.version);
        if (!visto) {
          ++perdidos;
          continue;
        }
        evento.push_back(std::max(0.0, std::chrono::duration<double, std::milli>(*visto - m.at).count()));
      }
    const std::size_t n = evento.size();
    const double e50 = Percentile(evento, 0.5), e99 = Percentile(evento, 0.99);
    std::printf(
        "push: %zu events timed, %ld moves whose event the rival never saw; move answer to rival's event "
        "p50 %.3f ms p99 %.3f ms max %.3f ms\n",
        n, perdidos, e50, e99, evento.empty() ? 0.0 : evento.back());
  }
  std::vector<double> all;
  for (auto& v : latencies) all.insert(all.end(), v.begin(), v.end());
  const double p50 = Percentile(all, 0.5), p99 = Percentile(all, 0.99), max = all.empty() ? 0.0 : all.back();
  std::printf(
      "%s: %d connections, %zu boards, %.1f s: %ld ok (%.0f/s), %ld refused, %ld connection failures, "
      "latency p50 %.3f ms p99 %.3f ms max %.3f ms\n",
      moves ? "moves" : "get", a.connections, ids.size(), a.seconds, ok.load(),
      static_cast<double>(ok.load()) / a.seconds, refused.load(), failures.load(), p50, p99, max);
  if (moves) {
    std::printf(
        "moves: %ld answered 503, %ld answered 500, %ld sends again under the move's key, %ld moves settled so, "
        "%ld unsettled\n",
        unavailable.load(), errors500.load(), resent.load(), settled.load(), unsettled.load());
  }
  if (!a.timeline.empty()) {
    // "seconds-since-start moves-answered-200", one line per 100 ms; the first line the start, Unix ms.
    std::ofstream t(a.timeline);
    t << std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch() -
             std::chrono::duration_cast<std::chrono::system_clock::duration>(Clock::now() - startedAt))
             .count()
      << "\n";
    for (std::size_t k = 0; k < timeline.size(); ++k) t << k * kBucket << " " << timeline[k].load() << "\n";
  }
  return moves && (unsettled.load() > 0 || errors500.load() > 0) ? 3 : 0;
}

// Made-up tokens, each new: every request needs a look-up the identity service refuses.
int Flood(const Args& a) {
  const std::vector<std::string> ids = ReadBoards(a.boardsFile);
  std::atomic<long> sent{0}, refused{0}, other{0};
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(a.seconds));
  std::vector<std::thread> threads;
  for (int c = 0; c < a.connections; ++c) {
    threads.emplace_back([&, c] {
      Conn conn(a.PortFor(c));
      for (long n = 0; Clock::now() < end; ++n) {
        const std::string token = "forged-" + std::to_string(c) + "-" + std::to_string(n);
        auto res = conn.Send(http::verb::get, "/VerJuego/" + ids[static_cast<std::size_t>(n) % ids.size()], token);
        ++sent;
        if (res && res->result_int() == 401) {
          ++refused;
        } else {
          ++other;
          if (!res) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  std::printf("flood: %d connections, %.1f s: %ld made-up tokens (%.0f/s), %ld answered 401, %ld otherwise\n",
              a.connections, a.seconds, sent.load(), static_cast<double>(sent.load()) / a.seconds, refused.load(),
              other.load());
  return 0;
}

// Many idle keep-alive connections, then new clients one after another.
int Idle(const Args& a) {
  rlimit r{};
  if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_NOFILE, &r);
  }
  asio::io_context ioc;
  std::vector<tcp::socket> idle;
  idle.reserve(static_cast<std::size_t>(a.connections));
  long opened = 0, failed = 0;
  const auto t0 = Clock::now();
  for (int c = 0; c < a.connections; ++c) {
    boost::system::error_code ec;
    tcp::socket s(ioc);
    s.connect({asio::ip::make_address("127.0.0.1"), a.port}, ec);
    if (!ec) {
      Request req{http::verb::get, "/ListaSalas", 11};
      req.set(http::field::host, "127.0.0.1");
      req.set(http::field::authorization, Token(0));
      http::write(s, req, ec);
      beast::flat_buffer b;
      Response res;
      if (!ec) http::read(s, b, res, ec);
      if (!ec && res.result_int() == 200) {
        idle.push_back(std::move(s));
        ++opened;
        continue;
      }
    }
    ++failed;
  }
  std::printf("idle: %ld connections opened and left idle in %.1f s, %ld failed\n", opened,
              std::chrono::duration<double>(Clock::now() - t0).count(), failed);
  std::vector<double> lat;
  long ok = 0, other = 0;
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(a.seconds));
  while (Clock::now() < end) {
    const auto s0 = Clock::now();
    Conn fresh(a.port);
    auto res = fresh.Send(http::verb::get, "/ListaSalas", Token(0));
    lat.push_back(std::chrono::duration<double, std::milli>(Clock::now() - s0).count());
    (res && res->result_int() == 200 ? ok : other)++;
  }
  long closed = 0;
  for (tcp::socket& s : idle) {  // which idle ones the server closed to make room
    s.non_blocking(true);
    char c;
    boost::system::error_code ec;
    s.read_some(asio::buffer(&c, 1), ec);
    closed += ec != asio::error::would_block;
  }
  const double p50 = Percentile(lat, 0.5), p99 = Percentile(lat, 0.99), max = lat.empty() ? 0.0 : lat.back();
  std::printf(
      "idle: new clients: %ld served 200, %ld not; connect + GET p50 %.3f ms p99 %.3f ms max %.3f ms; "
      "%ld of the idle connections were closed by the server\n",
      ok, other, p50, p99, max, closed);
  return 0;
}

// Slow clients beside real players, and new clients timed meanwhile.
int Slow(const Args& a) {
  rlimit r{};
  if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_NOFILE, &r);
  }
  load::SlowAttackSettings s;
  s.port = a.port;
  s.slow = a.connections;
  s.addresses = a.addresses;
  s.players = a.players;
  s.seconds = a.seconds;
  s.token = Token(0);
  load::SlowAttackResult res = load::RunSlowAttack(s);
  const double share = res.fresh ? static_cast<double>(res.freshOk) / static_cast<double>(res.fresh) : 0.0;
  std::printf(
      "slow: %d slow connections from %d addresses (%ld connects, %ld refused), %d players: new clients %ld of "
      "%ld (%.2f %%) served 200 within %.1f s, connect + GET p50 %.3f ms p99 %.3f ms max %.3f ms; %ld of %d "
      "players closed (%ld player requests)\n",
      a.connections, a.addresses, res.slowOpened, res.slowRefused, a.players, res.freshOk, res.fresh, 100.0 * share,
      static_cast<double>(s.deadline.count()) / 1000.0, Percentile(res.freshMs, 0.5), Percentile(res.freshMs, 0.99),
      res.freshMs.empty() ? 0.0 : res.freshMs.back(), res.playersClosed, a.players, res.playerRequests);
  if (a.check && (share < 0.99 || res.playersClosed > 0 || res.fresh == 0)) return 1;
  return 0;
}

int Check(const Args& a) {
  const std::vector<std::string> ids = ReadBoards(a.boardsFile);
  std::map<std::string, std::vector<Line>> acked;
  std::map<std::string, int> seen;
  long loggedTwice = 0;
  std::ifstream in(a.log);
  for (std::string id, raya; in >> id;) {
    int x, y;
    in >> x >> y >> raya;
    acked[id].push_back({x, y, raya == "LADO" ? "LADO" : "ARRIBA"});
    loggedTwice += ++seen[id + " " + std::to_string(x) + " " + std::to_string(y) + " " + raya] > 1;
  }
  Conn c(a.port);
  long missing = 0, twice = 0, malformed = 0, scores = 0, total = 0, applied = 0;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    auto res = c.Send(http::verb::get, "/VerJuego/" + ids[k], Token(2 * static_cast<int>(k)));
    if (!res || res->result_int() != 200) {
      std::cerr << "check: cannot read board " << ids[k] << "\n";
      return 1;
    }
    const json j = json::parse(res->body());
    const int d = std::stoi(j["Tamanio"].get<std::string>());
    const std::string tablero = j["tablero"].get<std::string>();
    const std::vector<std::string> entries = Split(tablero, '|');
    bool wellFormed = entries.size() == static_cast<std::size_t>(d * d) && !tablero.empty() && tablero.back() == '|';
    int lines = 0, boxes = 0;
    for (std::size_t e = 0; wellFormed && e < entries.size(); ++e) {
      const std::vector<std::string> f = Split(entries[e], ',');
      if (f.size() != 3) {
        wellFormed = false;
        break;
      }
      for (int n = 0; n < 3; ++n) {
        if (f[n] != "no" && f[n] != "6") wellFormed = false;
      }
      lines += (f[0] != "no") + (f[1] != "no");
      boxes += f[2] != "no";
    }
    malformed += !wellFormed;
    if (!wellFormed) continue;
    const int totalJugadas = std::stoi(j["totalJugadas"].get<std::string>());
    twice += lines != totalJugadas;
    scores +=
        boxes != std::stoi(j["puntosJugador1"].get<std::string>()) + std::stoi(j["puntosJugador2"].get<std::string>());
    for (const Line& l : acked[ids[k]]) {
      ++total;
      missing += !Drawn(entries, d, l);
    }
    applied += totalJugadas;
  }
  std::printf(
      "check: %zu boards, %ld moves answered 200, %ld applied; %ld answered moves missing, "
      "%ld moves answered 200 twice, %ld boards whose line count differs from totalJugadas, "
      "%ld whose scores differ from their boxes, %ld malformed board strings\n",
      ids.size(), total, applied, missing, loggedTwice, twice, scores, malformed);
  return missing || loggedTwice || twice || scores || malformed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Args a = ParseArgs(argc, argv);
    if (a.mode == "setup") return Setup(a);
    if (a.mode == "moves") return Run(a, true);
    if (a.mode == "get") return Run(a, false);
    if (a.mode == "check") return Check(a);
    if (a.mode == "flood") return Flood(a);
    if (a.mode == "idle") return Idle(a);
    if (a.mode == "slow") return Slow(a);
    throw std::runtime_error("unknown mode " + a.mode);
  } catch (const std::exception& e) {
    std::cerr << "server_load: " << e.what() << "\n";
    return 2;
  }
}
