// The child process of the preference store's kill test (built as its own
// program, not linked into platform_tests). Usage: writer <store path> <first seq>.
// Opens the store, writes "ready" to stdout, then writes CrashText(seq) under
// one key for seq = first, first+1, ... and after each write that the store
// acknowledged writes the sequence number to stdout, one per line, until it is
// killed.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Logger.h"
#include "tests/platform/data/PreferenceCrashText.h"

namespace {

// One write() per line, so a line reaches the pipe whole or not at all.
bool Report(const std::string& line) {
  std::string text = line + "\n";
  return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 64;
  const std::int64_t first = std::strtoll(argv[2], nullptr, 10);
  puntos::Logger logger;
  puntos::SqlitePreferenceStore store(logger, argv[1]);
  if (!store.IsOpen() || !Report("ready")) return 2;
  for (std::int64_t seq = first;; ++seq) {
    if (!store.SetString(puntos::testing::kCrashKey, puntos::testing::CrashText(seq))) return 3;
    if (!Report(std::to_string(seq))) return 4;
  }
}
