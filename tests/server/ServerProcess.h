#pragma once
// Helpers for tests that run real puntos-server processes: an identity service on
// loopback that accepts the test tokens ("tok-<name>" is the user "<name>"), a
// server process on a free port, and a keep-alive client.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "server/Asio.h"

namespace puntos::server::testing {

// accounts:lookup on a free loopback port, one connection at a time.
class IdentityFake {
 public:
  // Port 0 lets the system pick a free one. The acceptor is already listening before the thread
  // starts, so base() can be used at once and early connections wait in the queue.
  IdentityFake() : acceptor_(ioc_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { Serve(); });
  }
  // The flag has to be set before the poke: otherwise Serve could take the poke for a client and
  // wait for a request from it while join waits for Serve. An open keep-alive connection also
  // holds Serve in its inner loop, so servers using this object should be destroyed first.
  ~IdentityFake() {
    stop_ = true;
    boost::system::error_code ec;
    asio::ip::tcp::socket poke(ioc_);
    poke.connect(acceptor_.local_endpoint(), ec);  // wakes the accept
    thread_.join();
  }
  IdentityFake(const IdentityFake&) = delete;
  IdentityFake& operator=(const IdentityFake&) = delete;
  std::string base() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }
  // Counts every request read, whether its token is accepted or not; atomic because Serve runs on
  // its own thread.
  std::atomic<int> lookups{0};

 private:
  void Serve() {
    while (!stop_) {
      boost::system::error_code ec;
      asio::ip::tcp::socket socket(ioc_);
      acceptor_.accept(socket, ec);
      if (ec || stop_) return;
      // Kept outside the loop because a read may take in bytes of the next request on the same
      // connection.
      beast::flat_buffer buffer;
      for (;;) {
        Request req;
        http::read(socket, buffer, req, ec);
        if (ec) break;
        ++lookups;
        const nlohmann::json body = nlohmann::json::parse(req.body(), nullptr, false);
        const std::string token = body.is_object() ? body.value("idToken", "") : "";
        Response res{http::status::ok, 11};
        // A prefix test plus a length test, so "tok-bea" gives "bea" and a bare "tok-" is
        // rejected.
        if (token.rfind("tok-", 0) == 0 && token.size() > 4) {
          res.body() = nlohmann::json{{"users", {{{"localId", token.substr(4)}}}}}.dump();
        } else {
          res.result(http::status::bad_request);
          res.body() = R"({"error":{"code":400,"message":"INVALID_ID_TOKEN"}})";
        }
        res.keep_alive(req.keep_alive());
        res.prepare_payload();
        http::write(socket, res, ec);
        if (ec || !req.keep_alive()) break;
      }
    }
  }
  asio::io_context ioc_;
  asio::ip::tcp::acceptor acceptor_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A puntos-server process on a free loopback port, stopped with SIGTERM by the destructor.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> all{PUNTOS_SERVER_BINARY, "--address", "127.0.0.1", "--port", "0"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;  // built before fork: the child only calls what is safe there
    for (std::string& a : all) argv.push_back(a.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, 2);
      execv(argv[0], argv.data());
      // Reached only if execv fails; _exit skips the exit handlers and buffers copied from the
      // test process.
      _exit(127);
    }
    // Without this the pipe would keep a writer, and fgets would never see the end if the server
    // died early.
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[512];
    const std::string mark = "listening on http://127.0.0.1:";
    while (f && std::fgets(line, sizeof line, f)) {
      const std::string l = line;
      if (auto at = l.find(mark); at != std::string::npos) {
        // stoi stops at the first character that is not a digit, so the rest of the line does no
        // harm.
        port_ = static_cast<unsigned short>(std::stoi(l.substr(at + mark.size())));
        break;
      }
    }
    if (f) std::fclose(f);
    if (port_ == 0) throw std::runtime_error("puntos-server did not start");
  }
  ~ServerProcess() {
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits until the process is really gone, so it leaves no zombie behind.
    waitpid(pid_, &status, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  unsigned short port() const { return port_; }

 private:
  pid_t pid_ = -1;
  unsigned short port_ = 0;
};

// One keep-alive connection.
class Client {
 public:
  explicit Client(unsigned short port) : socket_(ioc_) { socket_.connect({asio::ip::make_address("127.0.0.1"), port}); }
  Response Send(http::verb verb, const std::string& target, const std::string& token, const std::string& body = {}) {
    Request req{verb, target, 11};
    req.set(http::field::host, "127.0.0.1");
    // The token is sent as it is, without a scheme such as Bearer in front.
    req.set(http::field::authorization, token);
    if (verb == http::verb::post) req.set(http::field::content_type, "application/json");
    req.body() = body;
    req.prepare_payload();
    http::write(socket_, req);
    Response res;
    http::read(socket_, buffer_, res);
    return res;
  }

 private:
  asio::io_context ioc_;
  asio::ip::tcp::socket socket_;
  beast::flat_buffer buffer_;
};

}  // namespace puntos::server::testing
