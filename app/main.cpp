// The Puntos desktop game. The game scene is not drawn yet: this entry point
// only says so, so that scripts/play has something to start.
#include <cstdio>

int main() {
  std::puts("Puntos: the game scene is not built yet.");
  return 0;
}
