#pragma once
// DescriptorPlan: how the process's descriptors are shared out. Some are kept for what
// is not a client connection: the store (SQLite holds the file, its log and its shared
// memory per connection, one connection per thread at most; PostgreSQL one socket per
// pooled connection), the identity look-ups (a socket and a resolver's each) and the
// process's own files. The rest are for clients. With few descriptors (`ulimit -n 256`)
// the reserve would eat them all, so it is held to half the limit: the write threads and
// the look-ups at once shrink to fit in it, and clients keep the other half.

namespace puntos::server {

struct DescriptorPlan {
  long reserve = 0;        // descriptors kept for the store, the look-ups and the process
  int workers = 0;         // write threads
  int lookups = 0;         // identity look-ups at once
  int maxConnections = 0;  // client connections at most

  // descriptors: the limit of open files; ioThreads: connection threads; workers and
  // lookups as asked for; dbSockets: the database pools' connections; cap: the operator's --max-connections (0: none).
  static DescriptorPlan For(long descriptors, int ioThreads, int workers, int dbSockets, int lookups, int cap);
};

}  // namespace puntos::server
