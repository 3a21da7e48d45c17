// The secure store on the desktop: the Secret Service, through libsecret.
#include <libsecret/secret.h>

#include "platform/data/SecureStore.h"

namespace puntos {

namespace {

// Names the two string attributes an item is stored and found by; the null name ends the list.
// Being static, the schema outlives each call that gets its pointer.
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

// Why the Secret Service is given up, from its error; frees the error.
std::string NoSecretService(GError* error) {
  // Copied before the error is freed, because the text belongs to it.
  std::string message = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return "no Secret Service (" + message + ")";
}

}  // namespace

bool SecureStore::Set(std::string_view key, std::string_view secret) {
  // Get answers the empty text for a missing key, so storing an empty secret and removing it read
  // the same.
  if (secret.empty()) return Remove(key);
  if (backend_ == Backend::SecretService) {
    // Copies, because libsecret takes NUL-terminated strings and a string_view need not end in
    // one.
    const std::string k(key), s(secret), label = "Puntos " + k;
    GError* error = nullptr;
    // The attributes are name and value pairs closed by a null; storing again under the same pair
    // replaces the item.
    const gboolean ok =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), s.c_str(), nullptr, &error,
                                   "application", application_.c_str(), "key", k.c_str(), nullptr);
    if (ok) return true;
    // Falls through afterwards, so the secret that met the failure is still kept, in memory.
    SwitchToMemory(NoSecretService(error), "this run");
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
    // A null result without an error only means that no item matches, so the error alone decides
    // whether to give up the service.
    if (!error) {
      std::string value = found ? found : "";
      if (found) secret_password_free(found);
      return value;
    }
    // Nothing is copied over from the service: memory_ is still empty here, so this call answers
    // the empty text.
    SwitchToMemory(NoSecretService(error), "this run");
  }
  return FromMemory(key);
}

bool SecureStore::Remove(std::string_view key) {
  if (backend_ == Backend::SecretService) {
    const std::string k(key);
    GError* error = nullptr;
    // The returned flag is also false when nothing matched, so it is ignored and removing an
    // absent key succeeds.
    secret_password_clear_sync(Schema(), nullptr, &error, "application", application_.c_str(), "key", k.c_str(),
                               nullptr);
    if (!error) return true;
    SwitchToMemory(NoSecretService(error), "this run");
  }
  memory_.erase(std::string(key));
  return true;
}

}  // namespace puntos
