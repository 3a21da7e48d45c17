#pragma once
// A preference store that lives in memory only, for tests and for runs that
// must not touch the disk. Every change succeeds, unless the store was made
// read-only: then it keeps what it holds and refuses every change with a log
// line, as a store on a disk that cannot be written does.

#include <functional>
#include <map>
#include <string>

#include "platform/data/PreferenceStore.h"

namespace puntos {

class Logger;

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  // From now on every change is refused, with one line in `logger` each.
  void SetReadOnly(Logger& logger) { readOnly_ = &logger; }
  bool CanSave() const override { return readOnly_ == nullptr; }

 protected:
  const PreferenceValue* Find(std::string_view key) const override;
  bool Store(std::string_view key, PreferenceValue value) override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;
  bool Apply(const PreferenceBatch& batch) override;

 private:
  bool Refuse(std::string_view what) const;

  std::map<std::string, PreferenceValue, std::less<>> values_;
  Logger* readOnly_ = nullptr;
};

}  // namespace puntos
