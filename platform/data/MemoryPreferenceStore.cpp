#include "platform/data/MemoryPreferenceStore.h"

namespace puntos {

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPreferenceStore::Store(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

bool MemoryPreferenceStore::Erase(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPreferenceStore::EraseAll() {
  values_.clear();
  return true;
}

}  // namespace puntos
