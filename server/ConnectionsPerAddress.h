#pragma once
// ConnectionsPerAddress: how many connections each client address holds open, so one
// address cannot take every seat of the server. Shared by the acceptor, which enters a
// connection, and the connection threads, which leave when their session ends.

#include <cstddef>
#include <map>
#include <mutex>

#include "server/Asio.h"

namespace puntos::server {

class ConnectionsPerAddress {
 public:
  // cap 0: no cap (nothing is counted).
  explicit ConnectionsPerAddress(int cap) : cap_(cap) {}
  // Counts one more connection of `from`, unless it holds `cap` already (then false).
  bool Enter(const asio::ip::address& from);
  // The end of a connection that Enter let in.
  void Leave(const asio::ip::address& from);
  // Addresses holding a connection now.
  std::size_t Addresses() const;

 private:
  const int cap_;
  mutable std::mutex mutex_;
  std::map<asio::ip::address, int> open_;
};

}  // namespace puntos::server
