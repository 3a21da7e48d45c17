// The Puntos game server. The HTTP service is not built yet.
#include <cstdio>

int main() {
  std::puts("puntos-server: not built yet.");
  return 0;
}
