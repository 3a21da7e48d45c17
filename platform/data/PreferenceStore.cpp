/*
 * Implements reads, changes and transactions on top of the storage calls that a concrete store
 * overrides. Outside a transaction a change goes straight to the store; inside one it collects in
 * pending_, and the outermost Commit hands the whole batch to Apply. Reads look in pending_ before
 * the store, so uncommitted changes are visible.
 */
#include "platform/data/PreferenceStore.h"

#include <utility>

namespace puntos {

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
  if (store_.pending_) {
    joined_ = true;
  } else {
    // Assigned rather than emplaced: clang takes the nested record, whose
    // members have initialisers, as not default-constructible here.
    store_.pending_ = Pending{};
  }
}

PreferenceStore::Transaction::~Transaction() {
  if (!joined_ && !done_) store_.pending_.reset();
}

bool PreferenceStore::Transaction::Commit() {
  if (done_) return true;
  done_ = true;
  if (joined_) return true;
  PreferenceBatch batch = std::move(store_.pending_->batch);
  // Closed before Apply, so after a refusal reads show the stored values again.
  store_.pending_.reset();
  // With nothing to apply the store is not called, so an empty transaction succeeds even when
  // read-only.
  if (!batch.clearFirst && batch.changes.empty()) return true;
  return store_.Record(store_.Apply(batch));
}

const PreferenceValue* PreferenceStore::Lookup(std::string_view key) const {
  if (pending_) {
    if (auto it = pending_->latest.find(key); it != pending_->latest.end()) {
      // A pending nullopt is a deletion and must hide the stored value.
      return it->second ? &*it->second : nullptr;
    }
    if (pending_->cleared) return nullptr;
  }
  return Find(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const PreferenceValue* value = Lookup(key);
  // get_if gives null for another kind, so a stored float is not converted but yields the
  // fallback.
  const int* held = value ? std::get_if<int>(value) : nullptr;
  return held ? *held : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const PreferenceValue* value = Lookup(key);
  const float* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const PreferenceValue* value = Lookup(key);
  const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::string(fallback);
}

bool PreferenceStore::HasString(std::string_view key) const {
  const PreferenceValue* value = Lookup(key);
  return value && std::holds_alternative<std::string>(*value);
}

bool PreferenceStore::Change(std::string_view key, std::optional<PreferenceValue> value) {
  if (pending_) {
    // Copied here because the batch takes the value next; setting a key twice leaves one entry
    // here and two in the batch.
    pending_->latest.insert_or_assign(std::string(key), value);
    pending_->batch.changes.emplace_back(std::string(key), std::move(value));
    return true;
  }
  return Record(value ? Store(key, std::move(*value)) : Erase(key));
}

bool PreferenceStore::DeleteAll() {
  if (pending_) {
    pending_->cleared = true;
    pending_->latest.clear();
    // Earlier changes are dropped, as the clear would undo them anyway.
    pending_->batch = PreferenceBatch{true, {}};
    return true;
  }
  return Record(EraseAll());
}

bool PreferenceStore::Record(bool stored) {
  // Stays set even when later changes succeed.
  if (!stored) refused_ = true;
  return stored;
}

}  // namespace puntos
