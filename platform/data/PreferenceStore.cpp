#include "platform/data/PreferenceStore.h"

namespace puntos {

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const PreferenceValue* value = Find(key);
  const int* held = value ? std::get_if<int>(value) : nullptr;
  return held ? *held : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const PreferenceValue* value = Find(key);
  const float* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const PreferenceValue* value = Find(key);
  const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::string(fallback);
}

}  // namespace puntos
