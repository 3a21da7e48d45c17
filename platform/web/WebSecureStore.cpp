// The secure store in the browser. A browser has no secret store a page may
// trust with a password, so passwords are kept in this page's memory only
// (a reload asks for them again); other secrets (the identity token) go to
// the tab's sessionStorage, which the browser drops when the tab closes and
// never shares with another tab. Nothing goes to localStorage.
#include <algorithm>
#include <cctype>

#include "platform/data/SecureStore.h"
#include "platform/web/WebStorage.h"

namespace puntos {

namespace {

constexpr WebStorage kTab(WebStorage::Area::Session);

bool IsPassword(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("password") != std::string::npos;
}

}  // namespace

bool SecureStore::Set(std::string_view key, std::string_view secret) {
  if (secret.empty()) return Remove(key);
  if (backend_ == Backend::SecretService && !IsPassword(key)) {
    if (kTab.Write(application_ + "." + std::string(key), secret)) return true;
    SwitchToMemory("the tab's session storage refused a secret", "this page");
  }
  memory_[std::string(key)] = std::string(secret);
  return true;
}

std::string SecureStore::Get(std::string_view key) {
  if (backend_ == Backend::SecretService && !IsPassword(key)) {
    if (std::optional<std::string> found = kTab.Read(application_ + "." + std::string(key))) return *found;
  }
  return FromMemory(key);
}

bool SecureStore::Remove(std::string_view key) {
  kTab.Remove(application_ + "." + std::string(key));
  memory_.erase(std::string(key));
  return true;
}

}  // namespace puntos
