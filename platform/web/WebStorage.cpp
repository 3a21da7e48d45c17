#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// `session`: 1 for the tab's sessionStorage, 0 for the origin's localStorage.
// Reaching the storage itself may throw (storage switched off), so it is
// looked up inside the try.
// clang-format off
EM_JS(char*, puntos_web_storage_read, (int session, const char* item), {
  let text = null;
  try {
    const storage = session ? window.sessionStorage : window.localStorage;
    text = storage.getItem(UTF8ToString(item));
  } catch (e) {
    text = null;
  }
  if (text === null) return 0;
  const length = lengthBytesUTF8(text) + 1;
  const p = _malloc(length);
  stringToUTF8(text, p, length);
  return p;
});
// 1 when stored, 0 when the browser refused.
EM_JS(int, puntos_web_storage_write, (int session, const char* item, const char* text), {
  try {
    const storage = session ? window.sessionStorage : window.localStorage;
    storage.setItem(UTF8ToString(item), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(void, puntos_web_storage_remove, (int session, const char* item), {
  try {
    const storage = session ? window.sessionStorage : window.localStorage;
    storage.removeItem(UTF8ToString(item));
  } catch (e) {
  }
});
// clang-format on

namespace puntos {

std::optional<std::string> WebStorage::Read(std::string_view item) const {
  const std::string name(item);
  std::unique_ptr<char, decltype(&std::free)> text(puntos_web_storage_read(area_ == Area::Session, name.c_str()),
                                                   &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool WebStorage::Write(std::string_view item, std::string_view text) const {
  if (text.find('\0') != std::string_view::npos) return false;
  const std::string name(item), value(text);
  return puntos_web_storage_write(area_ == Area::Session, name.c_str(), value.c_str()) != 0;
}

void WebStorage::Remove(std::string_view item) const {
  const std::string name(item);
  puntos_web_storage_remove(area_ == Area::Session, name.c_str());
}

}  // namespace puntos
