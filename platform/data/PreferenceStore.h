#pragma once
// Preferences: small values the game keeps between runs, by key.
//
// Contract, for every store:
// - A key holds one value of one kind: an integer, a float or a text. Setting a
//   key replaces both its value and its kind.
// - Reading a missing key, or a key that holds another kind, gives the default.
// - Keys and texts are byte strings (UTF-8 by convention), compared exactly;
//   quotes, SQL-like text, line breaks and NUL bytes are ordinary characters.
// - Set, DeleteKey and DeleteAll return true once the change is stored; a store
//   on disk returns only after the change would survive a crash. On false
//   nothing changed, and the store has logged one line saying why.
// - Deleting a key that is not there succeeds.
// - Changes made while a Transaction is open are read back at once but reach
//   the store together when it commits: after a crash or a refused commit
//   either all of them are there or none. Set and Delete then answer true;
//   Commit answers whether they were stored. A Transaction opened while
//   another is open joins it, and the outer one decides.
// - MovedAside() names the copy of an unreadable store set aside when a
//   fresh one replaced it, so the game can tell the player progress restarted.
// - SavingFailed() tells whether any change has been refused since the store
//   opened, CanSave() whether changes can be stored at all (false for a store
//   opened read-only), so the game can tell the player progress is not kept.
// - A store is used from one thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace puntos {

using PreferenceValue = std::variant<int, float, std::string>;

// The changes of one transaction, in the order they were made: a value to
// store, or nullopt to delete the key. With `clearFirst` every key is removed
// before the changes apply.
struct PreferenceBatch {
  bool clearFirst = false;
  std::vector<std::pair<std::string, std::optional<PreferenceValue>>> changes;
};

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // Groups the changes made while it lives into one atomic change. Without
  // Commit (an exception, an early return) they are dropped.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Stores every change of the transaction, or none; false (with one log
    // line from the store) when they were not stored. A joined transaction
    // answers true and leaves the decision to the outer one.
    bool Commit();

   private:
    PreferenceStore& store_;
    bool joined_ = false;
    bool done_ = false;
  };

  // The integer under `key`, or `fallback` when `key` holds no integer.
  int GetInt(std::string_view key, int fallback = 0) const;
  // The float under `key`, or `fallback` when `key` holds no float.
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  // The text under `key`, or `fallback` when `key` holds no text.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  // Stores an integer under `key`; false when it could not be stored.
  bool SetInt(std::string_view key, int value) { return Change(key, value); }
  // Stores a float under `key`; false when it could not be stored.
  bool SetFloat(std::string_view key, float value) { return Change(key, value); }
  // Stores a text under `key`; false when it could not be stored.
  bool SetString(std::string_view key, std::string_view value) { return Change(key, std::string(value)); }

  // Whether `key` holds a value of any kind.
  bool HasKey(std::string_view key) const { return Lookup(key) != nullptr; }
  // Whether `key` holds a text.
  bool HasString(std::string_view key) const;
  // Removes `key`; false when the removal could not be stored.
  bool DeleteKey(std::string_view key) { return Change(key, std::nullopt); }
  // Removes every key; false when the removal could not be stored.
  bool DeleteAll();

  // Whether changes can be stored at all.
  virtual bool CanSave() const { return true; }
  // Whether a change (or a commit) has been refused since the store opened.
  bool SavingFailed() const { return refused_; }
  // Where a store that could not be read was moved when a fresh one took its
  // place while opening; empty when nothing was set aside.
  virtual std::string MovedAside() const { return {}; }

 protected:
  // The value under `key`, or null; valid until the next change.
  virtual const PreferenceValue* Find(std::string_view key) const = 0;
  // Puts `value` under `key`, replacing any value of any kind.
  virtual bool Store(std::string_view key, PreferenceValue value) = 0;
  // Removes `key` if it is there.
  virtual bool Erase(std::string_view key) = 0;
  // Removes every key.
  virtual bool EraseAll() = 0;
  // Applies every change of `batch` or none of them.
  virtual bool Apply(const PreferenceBatch& batch) = 0;

 private:
  struct Pending {
    bool cleared = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> latest;
    PreferenceBatch batch;
  };

  const PreferenceValue* Lookup(std::string_view key) const;
  bool Change(std::string_view key, std::optional<PreferenceValue> value);
  bool Record(bool stored);

  std::optional<Pending> pending_;
  bool refused_ = false;
};

}  // namespace puntos
