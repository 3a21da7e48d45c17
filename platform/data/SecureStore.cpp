// What the secure store does on every platform: the engine's store, the
// switch to memory and the secrets kept there. The backends (the Secret
// Service on the desktop, the tab's storage in the browser) are in
// SecureStoreSecretService.cpp and platform/web/WebSecureStore.cpp.
#include "platform/data/SecureStore.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace puntos {

SecureStore::SecureStore(Logger& logger, std::string application, Backend backend)
    : logger_(logger), application_(std::move(application)), backend_(backend) {}

SecureStore& SecureStore::Of(Engine& engine) {
  if (SecureStore* store = engine.FindService<SecureStore>()) return *store;
  auto store = std::make_shared<SecureStore>(engine.logger());
  SecureStore& ref = *store;
  engine.SetService(std::move(store));
  return ref;
}

void SecureStore::SwitchToMemory(std::string_view why, std::string_view until) {
  backend_ = Backend::MemoryOnly;
  logger_.Warning("Secure storage: " + std::string(why) + "; secrets are kept in memory for " + std::string(until) +
                  " only");
}

std::string SecureStore::FromMemory(std::string_view key) const {
  const auto it = memory_.find(key);
  return it == memory_.end() ? std::string() : it->second;
}

}  // namespace puntos
