#pragma once
// Secrets (passwords, tokens) by key, kept in the desktop's Secret Service
// through libsecret, one per engine (SecureStore::Of(engine)).
//
// Each secret is an item of the default collection, found by two attributes:
// the application name and the key; so a second store object with the same
// application name, in this run or a later one, reads what the first wrote.
//
// When no Secret Service answers (no session bus, no keyring daemon, a
// refused request), the store switches to memory for the rest of its life:
// the secrets of this run are kept in this object only, and one log line says
// so, once. A secret is never written in the clear and never logged.
//
// Calls block while the Secret Service answers (a D-Bus round trip); a store
// is used from one thread. In the browser the same class keeps its secrets in
// the tab's storage instead (platform/web/WebSecureStore.cpp says how).

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace puntos {

class Engine;
class Logger;

class SecureStore {
 public:
  enum class Backend { SecretService, MemoryOnly };

  // `application` tells this game's items apart from every other program's.
  explicit SecureStore(Logger& logger, std::string application = "puntos", Backend backend = Backend::SecretService);
  SecureStore(const SecureStore&) = delete;
  SecureStore& operator=(const SecureStore&) = delete;

  // The engine's store (Secret Service, application "puntos"), made on first
  // use unless one was set with Engine::SetService.
  static SecureStore& Of(Engine& engine);

  // Stores `secret` under `key`; an empty secret removes it. True once kept
  // (in the Secret Service, or in memory after the switch).
  bool Set(std::string_view key, std::string_view secret);
  // The secret under `key`, or the empty text.
  std::string Get(std::string_view key);
  // Removes the secret under `key`.
  bool Remove(std::string_view key);

  // Whether the secrets go to the Secret Service (false once in memory).
  bool persistent() const { return backend_ == Backend::SecretService; }

 private:
  // Leaves the backend for memory, with the one log line: `why`, and `until`
  // when the secrets kept in memory are gone ("this run").
  void SwitchToMemory(std::string_view why, std::string_view until);
  // The secret kept in memory under `key`, or the empty text.
  std::string FromMemory(std::string_view key) const;

  Logger& logger_;
  std::string application_;
  Backend backend_;
  std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace puntos
