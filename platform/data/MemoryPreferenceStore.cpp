/*
 * Keeps the preferences in one map. The changing methods test readOnly_ before touching it and
 * return through Refuse when it is set, so a refused change leaves the map as it was and the base
 * class records the false.
 */
#include "platform/data/MemoryPreferenceStore.h"

#include "platform/engine/Logger.h"

namespace puntos {

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPreferenceStore::Refuse(std::string_view what) const {
  // Dereferences readOnly_ unchecked, so call this only once a logger is set.
  readOnly_->Error("preferences: could not " + std::string(what) + ": the store is read-only");
  return false;
}

bool MemoryPreferenceStore::Store(std::string_view key, PreferenceValue value) {
  if (readOnly_) return Refuse("save '" + std::string(key) + "'");
  values_.insert_or_assign(std::string(key), std::move(value));
  return true;
}

bool MemoryPreferenceStore::Erase(std::string_view key) {
  if (readOnly_) return Refuse("delete '" + std::string(key) + "'");
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPreferenceStore::EraseAll() {
  if (readOnly_) return Refuse("delete every key");
  values_.clear();
  return true;
}

bool MemoryPreferenceStore::Apply(const PreferenceBatch& batch) {
  if (readOnly_) return Refuse("save " + std::to_string(batch.changes.size()) + " changes together");
  if (batch.clearFirst) values_.clear();
  // Order matters: setting a key and then deleting it in one batch leaves it absent.
  for (const auto& [key, value] : batch.changes) {
    if (value) {
      values_.insert_or_assign(key, *value);
    } else if (auto it = values_.find(key); it != values_.end()) {
      values_.erase(it);
    }
  }
  return true;
}

}  // namespace puntos
