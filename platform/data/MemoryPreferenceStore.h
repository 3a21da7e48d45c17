#pragma once
// A preference store that lives in memory only, for tests and for runs that
// must not touch the disk. Every change succeeds.

#include <functional>
#include <map>
#include <string>

#include "platform/data/PreferenceStore.h"

namespace puntos {

class MemoryPreferenceStore final : public PreferenceStore {
 protected:
  const PreferenceValue* Find(std::string_view key) const override;
  bool Store(std::string_view key, PreferenceValue value) override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;

 private:
  std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace puntos
