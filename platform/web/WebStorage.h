#pragma once
// Items of the page's Web Storage: the origin's localStorage, which the
// browser keeps when the tab closes, or the tab's own sessionStorage, dropped
// with the tab. Every call survives a browser that refuses or has switched
// the storage off: a read finds nothing, a write reports false.

#include <optional>
#include <string>
#include <string_view>

namespace puntos {

class WebStorage {
 public:
  enum class Area { Local, Session };

  constexpr explicit WebStorage(Area area) : area_(area) {}

  // The text stored under `item`; none when there is none or the storage refuses.
  std::optional<std::string> Read(std::string_view item) const;
  // Stores `text` under `item`; false when the browser refuses (quota, storage
  // off) or the text holds a NUL, which the storage cannot keep.
  bool Write(std::string_view item, std::string_view text) const;
  void Remove(std::string_view item) const;

 private:
  Area area_;
};

}  // namespace puntos
