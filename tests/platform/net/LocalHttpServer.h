/*
 * The constructor binds a loopback socket to a port the system picks and starts a thread that runs
 * Serve, which accepts a connection and passes it to Handle. Handle reads the headers, then as
 * many body bytes as Content-Length states, stores the request, asks the answer function for a
 * reply and sends it. The test's thread and the server's share the answer function and the request
 * list under one mutex. An atomic flag, checked between short waits, lets the destructor end the
 * thread.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests: one
// thread, one connection at a time, "Connection: close". It records every
// request and answers with what `answer` returns (after an optional delay,
// to make a client time out).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace puntos::testing {

// One request as parsed by Handle. If a header name comes twice, the later value replaces the
// earlier one.
struct ReceivedRequest {
  std::string method, target, body;
  // Header names in lower case.
  std::map<std::string, std::string> headers;
};

// The defaults are what a client gets when no answer function is set: 200 OK, an empty body and no
// delay.
struct CannedAnswer {
  int status = 200;
  std::string reason = "OK";
  std::string body;
  std::chrono::milliseconds delay{0};
};

class LocalHttpServer {
 public:
  LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Zeroed, so the port is 0 and the system picks a free one; servers in parallel test runs do
    // not compete for a fixed port.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 16);
    // Reads back the port chosen at bind, which Url needs.
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because Serve uses listener_ at once.
    thread_ = std::thread([this] { Serve(); });
  }
  // The flag is set before the join, or Serve would loop for ever, and the socket is closed after
  // it, so the thread does not poll a closed descriptor.
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Answers every later request; set before sending.
  void Answer(std::function<CannedAnswer(const ReceivedRequest&)> answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  // Returns a copy, so the caller can look through it while the thread adds more.
  std::vector<ReceivedRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      // Wakes at least every 20 ms to look at stop_ again when no client connects.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      Handle(fd);
      ::close(fd);
    }
  }

  // Reads until `done` says the data is complete, the peer closes, or stop.
  static bool ReadMore(int fd, std::string& data) {
    pollfd p{fd, POLLIN, 0};
    // True here means "nothing yet, ask again": the caller checks stop_ and calls once more.
    // False, below, means the peer closed or the read failed.
    if (::poll(&p, 1, 50) <= 0) return true;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    data.append(buf, static_cast<size_t>(n));
    return true;
  }

  void Handle(int fd) {
    std::string data;
    std::size_t headerEnd;
    // Searches the whole buffer again after each read, so a blank line split between two reads is
    // still found. The buffer may already hold part of the body.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
      if (stop_ || !ReadMore(fd, data)) return;
    }
    ReceivedRequest req;
    std::size_t lineEnd = data.find("\r\n");
    const std::string first = data.substr(0, lineEnd);
    req.method = first.substr(0, first.find(' '));
    // The target lies between the first and the last space. In "GET /a HTTP/1.1" these are at 3
    // and 6, which gives 6 - 3 - 1 = 2 characters, "/a".
    req.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
    std::size_t pos = lineEnd + 2;
    while (pos < headerEnd) {
      // Found for the last header too, since headerEnd is the position of that line's own line
      // break.
      const std::size_t end = data.find("\r\n", pos);
      const std::string line = data.substr(pos, end - pos);
      const std::size_t colon = line.find(':');
      std::string name = line.substr(0, colon);
      // The cast to unsigned char matters: tolower is undefined for negative values, which plain
      // char can hold.
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      req.headers[name] = value;
      pos = end + 2;
    }
    const std::size_t length = req.headers.contains("content-length") ? std::stoul(req.headers["content-length"]) : 0;
    // The 4 is the length of the blank-line marker between headers and body.
    while (data.size() < headerEnd + 4 + length) {
      if (stop_ || !ReadMore(fd, data)) return;
    }
    req.body = data.substr(headerEnd + 4, length);

    std::function<CannedAnswer(const ReceivedRequest&)> answer;
    {
      // The request is stored before the reply goes out, so a client that has its answer will find
      // it in Requests(). The function is copied here and called after the lock is released; it
      // may therefore call Requests() or Answer() itself without a deadlock.
      std::lock_guard lock(mutex_);
      requests_.push_back(req);
      answer = answer_;
    }
    const CannedAnswer a = answer ? answer(req) : CannedAnswer{};
    const auto until = std::chrono::steady_clock::now() + a.delay;
    // Sleeps in 5 ms slices, so a long delay does not hold up the destructor.
    while (!stop_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Content-Length counts the body's bytes. The send uses MSG_NOSIGNAL because a client that
    // timed out may have closed already, and SIGPIPE would end the test process.
    const std::string out = "HTTP/1.1 " + std::to_string(a.status) + " " + a.reason +
                            "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(a.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + a.body;
    (void)::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  // Mutable so that Requests(), which is const, can lock it.
  mutable std::mutex mutex_;
  std::function<CannedAnswer(const ReceivedRequest&)> answer_;
  std::vector<ReceivedRequest> requests_;
  std::thread thread_;
};

}  // namespace puntos::testing
