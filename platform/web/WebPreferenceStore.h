#pragma once
// The preference store of the browser build: the page origin's localStorage,
// the role the data folder has on the desktop. Every key lives in one
// storage item, rewritten whole on each change or transaction, so a change
// is one synchronous write that the browser keeps when the tab closes and a
// transaction lands whole or not at all. Keys and texts are stored as hex, so
// any bytes (NUL, text that is not UTF-8) come back as they went in.
//
// When the storage refuses a write (quota, storage switched off) the change
// is undone in memory, logged in one line, and reported as not stored.
//
// One tab of the origin holds the save (platform/web/js/save-lock.js); once
// another tab has taken it over, this store refuses every change the same way
// and can no longer save, so the older tab never overwrites what the newer
// one stored. After the first change stored, the browser is asked to keep
// the origin's storage (navigator.storage.persist).

#include <map>
#include <string>

#include "platform/data/PreferenceStore.h"

namespace puntos {

class Logger;

class WebPreferenceStore final : public PreferenceStore {
 public:
  // Reads what the origin holds under `item`.
  explicit WebPreferenceStore(Logger& logger, std::string item = "puntos.preferencias");
  bool CanSave() const override;

 protected:
  const PreferenceValue* Find(std::string_view key) const override;
  bool Store(std::string_view key, PreferenceValue value) override;
  bool Erase(std::string_view key) override;
  bool EraseAll() override;
  bool Apply(const PreferenceBatch& batch) override;

 private:
  using Values = std::map<std::string, PreferenceValue, std::less<>>;
  // Writes `values` as the stored item and takes them; false when refused.
  bool Save(Values values, std::string_view what);

  Logger& logger_;
  std::string item_;
  Values values_;
  bool canSave_ = true;
  bool toldLost_ = false;
  bool askedToPersist_ = false;
};

}  // namespace puntos
