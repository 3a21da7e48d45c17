#pragma once
// The locale environment of one test: set, then restored when the test ends.

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace puntos::testing {

// Sets LC_ALL, LC_MESSAGES and LANG (null: unset) and puts the previous
// values back when it goes.
class LocaleEnv {
 public:
  LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      const char* old = std::getenv(kNames[i]);
      if (old) saved_[i] = old;
    }
    Set(0, lcAll);
    Set(1, lcMessages);
    Set(2, lang);
  }
  ~LocaleEnv() {
    for (std::size_t i = 0; i < kNames.size(); ++i) Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  LocaleEnv(const LocaleEnv&) = delete;
  LocaleEnv& operator=(const LocaleEnv&) = delete;

 private:
  static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};
  static void Set(std::size_t i, const char* value) {
    if (value) {
      setenv(kNames[i], value, 1);
    } else {
      unsetenv(kNames[i]);
    }
  }
  std::array<std::optional<std::string>, 3> saved_;
};

}  // namespace puntos::testing
