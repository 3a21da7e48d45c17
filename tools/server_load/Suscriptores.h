#pragma once
// Suscriptores: the push channel's subscribers of server_load's `moves --push 1`: two
// streams a board (GET /Eventos/{id}, one with each seat's token), the seat s of board
// k on port ports[(2k + s) % n], so with two instances the two seats of a board listen
// on different ones. One thread drives every socket; each event's arrival time is kept
// by board, seat and version, for the move-to-event latency.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/Asio.h"

namespace puntos::server::carga {

class Suscriptores {
 public:
  using Clock = std::chrono::steady_clock;

  Suscriptores(std::vector<std::string> ids, std::vector<unsigned short> ports) : ids_(std::move(ids)) {
    for (std::size_t k = 0; k < ids_.size(); ++k)
      for (int s = 0; s < 2; ++s) {
        auto sub = std::make_unique<Sub>(ioc_);
        sub->k = static_cast<int>(k);
        sub->s = s;
        sub->port = ports[(2 * k + static_cast<std::size_t>(s)) % ports.size()];
        subs_.push_back(std::move(sub));
      }
  }
  ~Suscriptores() { Stop(); }

  // Connects every stream; answers how many had their header within `espera`.
  int Start(std::chrono::seconds espera) {
    for (auto& sub : subs_) Open(*sub);
    thread_ = std::thread([this] { ioc_.run(); });
    const auto hasta = Clock::now() + espera;
    while (Clock::now() < hasta && Abiertos() < static_cast<int>(subs_.size()))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Abiertos();
  }
  void Stop() {
    ioc_.stop();
    if (thread_.joinable()) thread_.join();
  }
  int Abiertos() const { return abiertos_.load(); }
  // When seat s of board k saw version v (after Stop), or nothing.
  std::optional<Clock::time_point> Visto(int k, int s, int v) const {
    const auto& m = subs_[static_cast<std::size_t>(2 * k + s)]->vistos;
    const auto it = m.find(v);
    if (it == m.end()) return std::nullopt;
    return it->second;
  }

 private:
  struct Sub {
    explicit Sub(asio::io_context& ioc) : socket(ioc), timer(ioc) {}
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
    int k = 0, s = 0;
    unsigned short port = 0;
    std::string request, pending;
    char buf[4096];
    bool header = false;
    std::unordered_map<int, Clock::time_point> vistos;
  };

  void Open(Sub& sub) {
    sub.request = "GET /Eventos/" + ids_[static_cast<std::size_t>(sub.k)] +
                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: test-token-" + std::to_string(2 * sub.k + sub.s) +
                  "\r\n\r\n";
    sub.socket.async_connect({asio::ip::make_address("127.0.0.1"), sub.port}, [this, &sub](auto ec) {
      if (ec) return Again(sub);
      asio::async_write(sub.socket, asio::buffer(sub.request), [this, &sub](auto ec2, std::size_t) {
        if (ec2) return Again(sub);
        Read(sub);
      });
    });
  }
  // A refused or failed stream (the server busy looking 4 000 tokens up) is opened again.
  void Again(Sub& sub) {
    boost::system::error_code ec;
    sub.socket.close(ec);
    sub.pending.clear();
    sub.header = false;
    sub.timer.expires_after(std::chrono::milliseconds(200));
    sub.timer.async_wait([this, &sub](auto e) {
      if (!e) Open(sub);
    });
  }
  void Read(Sub& sub) {
    sub.socket.async_read_some(asio::buffer(sub.buf), [this, &sub](auto ec, std::size_t n) {
      if (ec) return sub.header ? void() : Again(sub);
      const auto ahora = Clock::now();
      sub.pending.append(sub.buf, n);
      if (!sub.header) {
        const std::size_t fin = sub.pending.find("\r\n\r\n");
        if (fin == std::string::npos) return Read(sub);
        if (sub.pending.compare(0, 13, "HTTP/1.1 200 ") != 0) return Again(sub);
        ++abiertos_;
        sub.header = true;
        sub.pending.erase(0, fin + 4);
      }
      for (std::size_t fin; (fin = sub.pending.find("\n\n")) != std::string::npos;) {
        if (sub.pending.compare(0, 4, "id: ") == 0) {
          const int v = std::atoi(sub.pending.c_str() + 4);
          sub.vistos.emplace(v, ahora);
        }
        sub.pending.erase(0, fin + 2);
      }
      Read(sub);
    });
  }

  std::vector<std::string> ids_;
  asio::io_context ioc_{1};
  std::vector<std::unique_ptr<Sub>> subs_;
  std::atomic<int> abiertos_{0};
  std::thread thread_;
};

}  // namespace puntos::server::carga
