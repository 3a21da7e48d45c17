#include "platform/data/SecureStore.h"

#include <libsecret/secret.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace puntos {

namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = {"org.puntos.Puntos.Secret",
                                      SECRET_SCHEMA_NONE,
                                      {
                                          {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                      },
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return &schema;
}

// Takes a GError's message and frees the error.
std::string Consume(GError* error) {
  std::string message = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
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
  logger_.Warning("Secure storage: no Secret Service (" + std::string(why) +
                  "); secrets are kept in memory for this run only");
}

bool SecureStore::Set(std::string_view key, std::string_view secret) {
  if (secret.empty()) return Remove(key);
  if (backend_ == Backend::SecretService) {
    const std::string k(key), s(secret), label = "Puntos " + k;
    GError* error = nullptr;
    const gboolean ok =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), s.c_str(), nullptr, &error,
                                   "application", application_.c_str(), "key", k.c_str(), nullptr);
    if (ok) return true;
    SwitchToMemory(Consume(error));
  }
  memory_[std::string(key)] = std::string(secret);
  return true;
}

std::string SecureStore::Get(std::string_view key) {
  if (backend_ == Backend::SecretService) {
    const std::string k(key);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "application", application_.c_str(), "key",
                                               k.c_str(), nullptr);
    if (!error) {
      std::string value = found ? found : "";
      if (found) secret_password_free(found);
      return value;
    }
    SwitchToMemory(Consume(error));
  }
  auto it = memory_.find(key);
  return it == memory_.end() ? std::string() : it->second;
}

bool SecureStore::Remove(std::string_view key) {
  if (backend_ == Backend::SecretService) {
    const std::string k(key);
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "application", application_.c_str(), "key", k.c_str(),
                               nullptr);
    if (!error) return true;
    SwitchToMemory(Consume(error));
  }
  memory_.erase(std::string(key));
  return true;
}

}  // namespace puntos
