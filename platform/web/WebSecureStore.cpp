// The secure store in the browser. A browser has no secret store a page may
// trust with a password, so passwords are kept in this page's memory only
// (a reload asks for them again); other secrets (the identity token) go to
// the tab's sessionStorage, which the browser drops when the tab closes and
// never shares with another tab. Nothing goes to localStorage.
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/data/SecureStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

// clang-format off
EM_JS(int, puntos_session_set, (const char* key, const char* value), {
  try {
    window.sessionStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(char*, puntos_session_get, (const char* key), {
  let text = null;
  try {
    text = window.sessionStorage.getItem(UTF8ToString(key));
  } catch (e) {
    text = null;
  }
  if (text === null) return 0;
  const length = lengthBytesUTF8(text) + 1;
  const p = _malloc(length);
  stringToUTF8(text, p, length);
  return p;
});
EM_JS(void, puntos_session_remove, (const char* key), {
  try {
    window.sessionStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});
// clang-format on

namespace puntos {

namespace {

bool IsPassword(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("password") != std::string::npos;
}

}  // namespace

SecureStore::SecureStore(Logger& logger, std::string application, Backend backend)
    : logger_(logger), application_(std::move(application)), backend_(backend) {}

SecureStore& SecureStore::Of(Engine& engine) {
  if (SecureStore* store = engine.FindService<SecureStore>()) return *store;
  auto store = std::make_shared<SecureStore>(engine.logger());
  SecureStore& ref = *store;
  engine.SetService(std::move(store));
  return ref;
}

void SecureStore::SwitchToMemory(std::string_view why) {
  backend_ = Backend::MemoryOnly;
  logger_.Warning("Secure storage: " + std::string(why) + "; secrets are kept in memory for this page only");
}

bool SecureStore::Set(std::string_view key, std::string_view secret) {
  if (secret.empty()) return Remove(key);
  if (backend_ == Backend::SecretService && !IsPassword(key)) {
    const std::string item = application_ + "." + std::string(key), value(secret);
    if (value.find('\0') == std::string::npos && puntos_session_set(item.c_str(), value.c_str())) return true;
    SwitchToMemory("the tab's session storage refused a secret");
  }
  memory_[std::string(key)] = std::string(secret);
  return true;
}

std::string SecureStore::Get(std::string_view key) {
  if (backend_ == Backend::SecretService && !IsPassword(key)) {
    const std::string item = application_ + "." + std::string(key);
    std::unique_ptr<char, decltype(&std::free)> found(puntos_session_get(item.c_str()), &std::free);
    if (found) return found.get();
  }
  auto it = memory_.find(key);
  return it == memory_.end() ? std::string() : it->second;
}

bool SecureStore::Remove(std::string_view key) {
  const std::string item = application_ + "." + std::string(key);
  puntos_session_remove(item.c_str());
  memory_.erase(std::string(key));
  return true;
}

}  // namespace puntos
