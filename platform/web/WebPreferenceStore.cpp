/*
 * Preferences live in a map in memory and are mirrored as one JSON object in a localStorage item,
 * which the constructor reads back. Store, Erase, EraseAll and Apply each prepare a complete new
 * map and hand it to Save. Save replaces values_ only after the browser has accepted the write, so
 * a refused change leaves memory as it was.
 */
#include "platform/web/WebPreferenceStore.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Logger.h"
#include "platform/web/WebStorage.h"

// 1 while this tab holds the save (or the page has no save lock).
// clang-format off
EM_JS(int, puntos_web_save_held, (), {
  return !Module.saveLock || Module.saveLock.held() ? 1 : 0;
});
// Asks the browser to keep the origin's storage under storage pressure
// (it may grant it silently or not at all).
EM_JS(void, puntos_web_storage_persist, (), {
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
});
// clang-format on

namespace puntos {

namespace {

constexpr WebStorage kOrigin(WebStorage::Area::Local);

// The loop variable is unsigned so that a byte from 0x80 up gives a valid index: 0xE9 becomes
// "e9".
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// Accepts only what Hex writes, in pairs of lower-case digits: "4a" gives 4 * 16 + 10 = 74, while
// "4A" or an odd length gives none.
std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

}  // namespace

WebPreferenceStore::WebPreferenceStore(Logger& logger, std::string item) : logger_(logger), item_(std::move(item)) {
  const std::optional<std::string> text = kOrigin.Read(item_);
  if (!text) return;
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // takes the warning path below.
  const nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
  if (!stored.is_object()) {
    logger_.Warning("The stored preferences are unreadable; starting from a fresh store");
    return;
  }
  // Each entry: hex key -> [kind, value]; kind 0 integer, 1 float, 2 hex text.
  for (const auto& [hexKey, entry] : stored.items()) {
    const std::optional<std::string> key = FromHex(hexKey);
    // A malformed entry is skipped alone and the rest still load; the next Save, writing from
    // values_, leaves it out of the item.
    if (!key || !entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer()) continue;
    const int kind = entry[0].get<int>();
    if (kind == 0 && entry[1].is_number_integer()) {
      values_.insert_or_assign(*key, entry[1].get<int>());
    } else if (kind == 1 && entry[1].is_number()) {
      values_.insert_or_assign(*key, entry[1].get<float>());
    } else if (kind == 2 && entry[1].is_string()) {
      if (auto value = FromHex(entry[1].get<std::string>())) values_.insert_or_assign(*key, std::move(*value));
    }
  }
}

// The pointer reaches into values_ and is good only until a successful Save replaces the map.
const PreferenceValue* WebPreferenceStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// Asks the page each time, because another tab can take the save at any moment.
bool WebPreferenceStore::CanSave() const { return canSave_ && puntos_web_save_held() != 0; }

bool WebPreferenceStore::Save(Values values, std::string_view what) {
  if (!puntos_web_save_held()) {
    // Logged once per store, though every later change is refused too.
    if (!toldLost_) logger_.Error("Another tab took the save over; this tab no longer stores changes");
    toldLost_ = true;
    return false;
  }
  nlohmann::json out = nlohmann::json::object();
  // Key "a" holding the integer 5 is stored under "61" as [0,5]. Hex also keeps dump() from
  // throwing on bytes that are not UTF-8.
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) out[Hex(key)] = {0, *i};
    else if (const float* f = std::get_if<float>(&value)) out[Hex(key)] = {1, *f};
    else out[Hex(key)] = {2, Hex(std::get<std::string>(value))};
  }
  if (!kOrigin.Write(item_, out.dump())) {
    logger_.Error("The browser refused to store the preferences (" + std::string(what) +
                  "): its storage is full or switched off");
    return false;
  }
  values_ = std::move(values);
  // The first progress stored: from now on the save is worth keeping.
  if (!askedToPersist_) {
    // Set before asking, so the request is made once per store whatever the browser answers.
    askedToPersist_ = true;
    puntos_web_storage_persist();
  }
  return true;
}

bool WebPreferenceStore::Store(std::string_view key, PreferenceValue value) {
  Values next = values_;
  next.insert_or_assign(std::string(key), std::move(value));
  return Save(std::move(next), "a change");
}

bool WebPreferenceStore::Erase(std::string_view key) {
  // Removing an absent key succeeds without a write, even after the save was lost.
  if (values_.find(key) == values_.end()) return true;
  Values next = values_;
  next.erase(next.find(key));
  return Save(std::move(next), "a removal");
}

// Stores an empty object; the item itself stays.
bool WebPreferenceStore::EraseAll() { return Save({}, "removing every key"); }

// Changes are applied in the batch's order on top of the copy, or of an empty map with clearFirst;
// a change without a value removes its key. One Save then covers them all.
bool WebPreferenceStore::Apply(const PreferenceBatch& batch) {
  Values next = batch.clearFirst ? Values{} : values_;
  for (const auto& [key, value] : batch.changes) {
    if (value) next.insert_or_assign(key, *value);
    else if (auto it = next.find(key); it != next.end()) next.erase(it);
  }
  return Save(std::move(next), std::to_string(batch.changes.size()) + " changes together");
}

}  // namespace puntos
