/*
 * Keeps a count of open connections per address under one mutex and refuses entry at the cap.
 */
#include "server/ConnectionsPerAddress.h"

namespace puntos::server {

bool ConnectionsPerAddress::Enter(const asio::ip::address& from) {
  if (cap_ <= 0) return true;
  const std::lock_guard lock(mutex_);
  int& n = open_[from];
  if (n >= cap_) return false;
  ++n;
  return true;
}

void ConnectionsPerAddress::Leave(const asio::ip::address& from) {
  if (cap_ <= 0) return;
  const std::lock_guard lock(mutex_);
  auto it = open_.find(from);
  // Erasing at zero keeps the map to addresses with open connections, as Addresses expects.
  if (it != open_.end() && --it->second <= 0) open_.erase(it);
}

std::size_t ConnectionsPerAddress::Addresses() const {
  const std::lock_guard lock(mutex_);
  return open_.size();
}

}  // namespace puntos::server
