/*
 * Computes a descriptor reserve, shrinking write threads and look-ups until it fits, and gives
 * clients what remains.
 */
#include "server/DescriptorPlan.h"

#include <algorithm>

namespace puntos::server {

namespace {
long Reserve(int ioThreads, int workers, int dbSockets, int lookups, long own) {
  return 3L * (ioThreads + workers) + dbSockets + 2L * lookups + own;
}
}  // namespace

DescriptorPlan DescriptorPlan::For(long descriptors, int ioThreads, int workers, int dbSockets, int lookups, int cap) {
  DescriptorPlan p;
  p.workers = std::max(1, workers);
  p.lookups = std::max(1, lookups);
  const long own = std::clamp(descriptors / 16, 8L, 64L);
  // With 256 descriptors, 4 connection threads, 16 workers, 32 look-ups and no database sockets,
  // the reserve is 140 against 128 allowed. Halving the look-ups to 16 brings it to 108, leaving
  // 148 for clients.
  const long most = descriptors / 2;
  // Halve whichever of the two takes more until the reserve fits, down to one each.
  while (Reserve(ioThreads, p.workers, dbSockets, p.lookups, own) > most && (p.workers > 1 || p.lookups > 1)) {
    if (3 * p.workers >= 2 * p.lookups && p.workers > 1) {
      p.workers = std::max(1, p.workers / 2);
    } else {
      p.lookups = std::max(1, p.lookups / 2);
    }
  }
  p.reserve = Reserve(ioThreads, p.workers, dbSockets, p.lookups, own);
  p.maxConnections = static_cast<int>(std::max(16L, descriptors - p.reserve));
  if (cap > 0) p.maxConnections = std::min(p.maxConnections, cap);
  return p;
}

}  // namespace puntos::server
