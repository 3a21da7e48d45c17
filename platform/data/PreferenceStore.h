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
// - A store is used from one thread.

#include <string>
#include <string_view>
#include <variant>

namespace puntos {

using PreferenceValue = std::variant<int, float, std::string>;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // The integer under `key`, or `fallback` when `key` holds no integer.
  int GetInt(std::string_view key, int fallback = 0) const;
  // The float under `key`, or `fallback` when `key` holds no float.
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  // The text under `key`, or `fallback` when `key` holds no text.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  // Stores an integer under `key`; false when it could not be stored.
  bool SetInt(std::string_view key, int value) { return Store(key, value); }
  // Stores a float under `key`; false when it could not be stored.
  bool SetFloat(std::string_view key, float value) { return Store(key, value); }
  // Stores a text under `key`; false when it could not be stored.
  bool SetString(std::string_view key, std::string_view value) { return Store(key, std::string(value)); }

  // Whether `key` holds a value of any kind.
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  // Removes `key`; false when the removal could not be stored.
  bool DeleteKey(std::string_view key) { return Erase(key); }
  // Removes every key; false when the removal could not be stored.
  bool DeleteAll() { return EraseAll(); }

 protected:
  // The value under `key`, or null; valid until the next change.
  virtual const PreferenceValue* Find(std::string_view key) const = 0;
  // Puts `value` under `key`, replacing any value of any kind.
  virtual bool Store(std::string_view key, PreferenceValue value) = 0;
  // Removes `key` if it is there.
  virtual bool Erase(std::string_view key) = 0;
  // Removes every key.
  virtual bool EraseAll() = 0;
};

}  // namespace puntos
