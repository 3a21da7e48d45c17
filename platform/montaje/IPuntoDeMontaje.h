#pragma once
// IPuntoDeMontaje: a place in the scene that shows one catalogued object by
// id. Told to mount an id it replaces what it showed; told to unmount it shows
// nothing. The kit's mounting points and the board's cell-view adapter offer
// it, and the loot box shows its reward through it.
//
// It lives beside the engine because the board core and the kit both offer it
// and neither may depend on the other. Find it on an object with
// GetComponent<IPuntoDeMontaje>() (components that offer it derive from it).

#include <cstdint>
#include <string>

namespace puntos {

class IPuntoDeMontaje {
 public:
  virtual ~IPuntoDeMontaje() = default;
  virtual void montar(const std::string& id) = 0;
  virtual void montar(std::int32_t id) = 0;
  virtual void desmontar() = 0;
};

}  // namespace puntos
