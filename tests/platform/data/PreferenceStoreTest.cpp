// Behaviour every preference store shares, run against the in-memory store
// and the SQLite store. Reopen() closes and reopens the SQLite file, so each
// check after it also shows the value was on disk; for the memory store it
// does nothing.

#include "platform/data/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Logger.h"
#include "tests/platform/data/PreferenceTestSupport.h"

namespace puntos {
namespace {

using namespace std::string_literals;

// Each test body here runs once for every kind of store. A small type per kind supplies a function
// that builds the store and a flag saying whether closing and opening it again keeps the data. The
// fixture builds the store before the test and hands it out through store(). After the test it
// turns every captured log line into a failure. The tests follow one path: write, call Reopen(),
// read back. Reopen() may replace the store object, so a reference taken from store() must not be
// used after it.
struct InMemory {
  static constexpr bool kReopens = false;
  static std::unique_ptr<PreferenceStore> Open(Logger&, const std::filesystem::path&) {
    return std::make_unique<MemoryPreferenceStore>();
  }
};

// Uses the same file name on every call, so a second Open() with the same folder finds the file
// that the first one wrote.
struct InSqliteFile {
  static constexpr bool kReopens = true;
  static std::unique_ptr<PreferenceStore> Open(Logger& logger, const std::filesystem::path& folder) {
    return std::make_unique<SqlitePreferenceStore>(logger, folder / "preferences.sqlite3");
  }
};

template <typename Kind>
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store_ = Kind::Open(logger_, folder_.Path()); }

  // A healthy store works without a word in the log.
  void TearDown() override {
    // This runs before the members are destroyed, so it covers everything logged from the first
    // open to the end of the test body, reopens included.
    for (const auto& line : capture_.Lines()) ADD_FAILURE() << "unexpected log line: " << line;
  }

  void Reopen() {
    // Open() would return a new, empty memory store here, and the values the test is about to
    // check would be gone.
    if (!Kind::kReopens) return;
    // The old store must be closed first. With the assignment alone, the new store would open the
    // file while the old one still held it.
    store_.reset();
    store_ = Kind::Open(logger_, folder_.Path());
  }

  PreferenceStore& store() { return *store_; }

  // The order of these members matters, because they are destroyed in reverse: the store closes,
  // then its folder is removed, then the capture goes, and the logger they were given goes last.
  Logger logger_;
  LogCapture capture_{logger_};
  testing::TempFolder folder_;
  std::unique_ptr<PreferenceStore> store_;
};

// GoogleTest asks for a name per type and puts it in the suite name, as in
// PreferenceStoreTest/InMemory, where it would otherwise show a bare index.
struct StoreNames {
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, InMemory> ? "InMemory" : "InSqliteFile";
  }
};

using StoreKinds = ::testing::Types<InMemory, InSqliteFile>;
TYPED_TEST_SUITE(PreferenceStoreTest, StoreKinds, StoreNames);

TYPED_TEST(PreferenceStoreTest, MissingKeyGivesTheDefault) {
  // One other key is stored, so the reads below miss in a store that is not empty. The fixture is
  // a dependent base class here, which is why its members need this-> in typed tests.
  ASSERT_TRUE(this->store().SetString("present", "x"));
  this->Reopen();
  EXPECT_FALSE(this->store().HasKey("absent"));
  EXPECT_EQ(this->store().GetInt("absent"), 0);
  EXPECT_EQ(this->store().GetInt("absent", -7), -7);
  EXPECT_EQ(this->store().GetFloat("absent"), 0.f);
  EXPECT_EQ(this->store().GetFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(this->store().GetString("absent"), "");
  EXPECT_EQ(this->store().GetString("absent", "fallback"), "fallback");
}

// Bit-exact float comparison that treats every NaN as equal.
::testing::AssertionResult SameFloat(float expected, float actual) {
  // NaN is tested first because its bit pattern can vary. Everything else is compared by bits,
  // which also tells 0.f from -0.f, a pair that == calls equal.
  if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
  if (std::bit_cast<std::uint32_t>(expected) == std::bit_cast<std::uint32_t>(actual)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

TYPED_TEST(PreferenceStoreTest, ValuesRoundTripExactlyAndOverwrite) {
  const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN, 5000};
  const std::vector<float> floats = {0.f,
                                     0.1f,
                                     -1.5f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
  // Writes every value under its own key, then every value again under the
  // keys in reverse order, checking after each round.
  for (int round = 0; round < 2; ++round) {
    // In the second round int0 goes from 0 to 5000 and int1 from 1 to INT_MIN, so a write that
    // failed to replace the old value shows up.
    for (std::size_t i = 0; i < ints.size(); ++i) {
      ASSERT_TRUE(this->store().SetInt("int" + std::to_string(i), round == 0 ? ints[i] : ints[ints.size() - 1 - i]));
    }
    // There are nine floats, so the middle one, float4, gets the same value in both rounds. The
    // other keys change.
    for (std::size_t i = 0; i < floats.size(); ++i) {
      ASSERT_TRUE(
          this->store().SetFloat("float" + std::to_string(i), round == 0 ? floats[i] : floats[floats.size() - 1 - i]));
    }
    ASSERT_TRUE(this->store().SetString("text", round == 0 ? "first" : "second"));
    this->Reopen();
    SCOPED_TRACE("round " + std::to_string(round));
    for (std::size_t i = 0; i < ints.size(); ++i) {
      // The default 42 is not among the listed values, so a key that was lost cannot pass as one
      // that was stored. The float check below uses 42.f in the same way.
      EXPECT_EQ(this->store().GetInt("int" + std::to_string(i), 42), round == 0 ? ints[i] : ints[ints.size() - 1 - i]);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
      EXPECT_TRUE(SameFloat(round == 0 ? floats[i] : floats[floats.size() - 1 - i],
                            this->store().GetFloat("float" + std::to_string(i), 42.f)))
          << "float" << i;
    }
    EXPECT_EQ(this->store().GetString("text"), round == 0 ? "first" : "second");
  }
}

TYPED_TEST(PreferenceStoreTest, KeyHoldsOneKindAndOtherKindsReadAsDefault) {
  enum Kind { kInt, kFloat, kText };
  struct Case {
    Kind set;
    Kind then;  // the same key is set again as this kind
  };
  // key0 goes from int to text, key1 from float to int and key2 from text to float. key3 stays an
  // int and is set twice to the same value.
  const std::vector<Case> cases = {{kInt, kText}, {kFloat, kInt}, {kText, kFloat}, {kInt, kInt}};
  // Each kind has one fixed value, so expectOnly() can tell from the kind alone what a key must
  // hold.
  auto set = [this](const std::string& key, Kind kind) {
    switch (kind) {
      case kInt: return this->store().SetInt(key, 12);
      case kFloat: return this->store().SetFloat(key, 0.75f);
      case kText: return this->store().SetString(key, "doce");
    }
    return false;
  };
  // The defaults differ from every stored value. A key set to the int 12 must read as 12, -1.f and
  // "none", which rules out a conversion to 12.f or "12".
  auto expectOnly = [this](const std::string& key, Kind kind) {
    EXPECT_TRUE(this->store().HasKey(key)) << key;
    EXPECT_EQ(this->store().GetInt(key, -1), kind == kInt ? 12 : -1) << key;
    EXPECT_EQ(this->store().GetFloat(key, -1.f), kind == kFloat ? 0.75f : -1.f) << key;
    EXPECT_EQ(this->store().GetString(key, "none"), kind == kText ? "doce" : "none") << key;
  };
  for (std::size_t i = 0; i < cases.size(); ++i) ASSERT_TRUE(set("key" + std::to_string(i), cases[i].set));
  this->Reopen();
  for (std::size_t i = 0; i < cases.size(); ++i) expectOnly("key" + std::to_string(i), cases[i].set);
  for (std::size_t i = 0; i < cases.size(); ++i) ASSERT_TRUE(set("key" + std::to_string(i), cases[i].then));
  this->Reopen();
  for (std::size_t i = 0; i < cases.size(); ++i) expectOnly("key" + std::to_string(i), cases[i].then);
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEmptiesTheStore) {
  ASSERT_TRUE(this->store().SetInt("coins", 300));
  ASSERT_TRUE(this->store().SetFloat("volume", 0.5f));
  // The text looks like a number on purpose: it must come back as the same text.
  ASSERT_TRUE(this->store().SetString("skin", "5000"));

  EXPECT_TRUE(this->store().DeleteKey("volume"));
  // Deleting a key that was never set counts as success.
  EXPECT_TRUE(this->store().DeleteKey("never-set"));
  this->Reopen();
  EXPECT_FALSE(this->store().HasKey("volume"));
  EXPECT_EQ(this->store().GetFloat("volume", 1.f), 1.f);
  EXPECT_EQ(this->store().GetInt("coins"), 300);
  EXPECT_EQ(this->store().GetString("skin"), "5000");

  EXPECT_TRUE(this->store().DeleteAll());
  this->Reopen();
  EXPECT_FALSE(this->store().HasKey("coins"));
  EXPECT_FALSE(this->store().HasKey("skin"));

  // The store goes on working after being emptied.
  ASSERT_TRUE(this->store().SetInt("coins", 1));
  this->Reopen();
  EXPECT_EQ(this->store().GetInt("coins"), 1);
}

TYPED_TEST(PreferenceStoreTest, UnusualKeysAndTextsAreStoredExactly) {
  std::string inventory;
  // The loop stops at the first entry that brings the text to 4000 bytes or more. The ñ takes two
  // bytes in UTF-8, so the text is not plain ASCII.
  for (int i = 0; inventory.size() < 4000; ++i) inventory += "{\"item\":" + std::to_string(i) + ",\"n\":\"ñ\"},";
  // One MiB of the alphabet over and over; byte 27, for example, is 'b'. A cut or shifted piece
  // would therefore change the text.
  std::string large(1 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);

  // Keys that differ only slightly must stay apart; SQL-like text is data.
  const std::map<std::string, std::string> entries = {
      {"a", "plain"},
      {"A", "upper case is another key"},
      {"a ", "trailing space is another key"},
      {"", "empty key"},
      {"'", "single quote"},
      {"\"", "double quote"},
      {"it's", "O'Brien said \"hi\""},
      {"x'); DROP TABLE preferences; --", "'); DELETE FROM preferences; --"},
      {"%", "percent is no wildcard"},
      {"_", "underscore is no wildcard"},
      {"?1", ":key @key $key"},
      {"ñandú", "Ñandú corre más rápido"},
      {"日本語", "ゲーム"},
      {"🎲", "🎲🎯 and a lone accent \xcc\x81"},
      {"line\nbreak", "text\nwith\r\nbreaks\ttab"},
      {"nul\0key"s, "nul\0inside\0text"s},
      {"arabic", "نقاط ومربعات"},
      {"empty text", ""},
      {"inventory", inventory},
      {"large", large},
  };
  // All entries are written before any is read, so two keys that the store confused would
  // overwrite each other and fail the comparison below.
  for (const auto& [key, value] : entries) ASSERT_TRUE(this->store().SetString(key, value)) << key;
  this->Reopen();
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(this->store().HasKey(key)) << key;
    // The default "missing" tells a stored empty text from a key that is absent.
    EXPECT_EQ(this->store().GetString(key, "missing"), value) << key;
  }
  // One stored key has a zero byte after "nul", kept by the s suffix on the literal. A store that
  // cut keys at that byte would find "nul" here.
  EXPECT_FALSE(this->store().HasKey("nul"));

  // Deleting a key that looks like a pattern touches that key alone.
  EXPECT_TRUE(this->store().DeleteKey("%"));
  EXPECT_TRUE(this->store().DeleteKey("x'); DROP TABLE preferences; --"));
  this->Reopen();
  EXPECT_FALSE(this->store().HasKey("%"));
  EXPECT_EQ(this->store().GetString("_"), entries.at("_"));
  EXPECT_EQ(this->store().GetString("a"), entries.at("a"));
  EXPECT_EQ(this->store().GetString("inventory"), inventory);
}

TYPED_TEST(PreferenceStoreTest, ATransactionReadsItsChangesAtOnceAndStoresThemTogether) {
  // This reference is good only up to Reopen(), so the checks after it call this->store() again.
  PreferenceStore& store = this->store();
  ASSERT_TRUE(store.SetString("record", "si,0"));
  ASSERT_TRUE(store.SetInt("old", 1));
  {
    // The block ends the transaction before Reopen() destroys the store it was built on.
    PreferenceStore::Transaction tx(store);
    EXPECT_TRUE(store.SetString("record", "no,3"));
    EXPECT_TRUE(store.SetInt("coins", 153));
    EXPECT_TRUE(store.SetInt("coins", 154));  // the last value of a key wins
    EXPECT_TRUE(store.DeleteKey("old"));
    EXPECT_EQ(store.GetString("record"), "no,3");
    EXPECT_EQ(store.GetInt("coins"), 154);
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_TRUE(tx.Commit());
  }
  this->Reopen();
  EXPECT_EQ(this->store().GetString("record"), "no,3");
  EXPECT_EQ(this->store().GetInt("coins"), 154);
  EXPECT_FALSE(this->store().HasKey("old"));
  EXPECT_FALSE(this->store().SavingFailed());
}

TYPED_TEST(PreferenceStoreTest, ATransactionLeftWithoutCommitChangesNothingAndAJoinedOneWaitsForTheOuter) {
  ASSERT_TRUE(this->store().SetInt("coins", 100));
  {
    PreferenceStore::Transaction tx(this->store());
    this->store().SetInt("coins", 50);
    this->store().SetInt("credits", 1);
    // Inside the transaction this hides both the stored coins and the changes made just above.
    // Dropping the transaction must undo all three steps.
    this->store().DeleteAll();
    EXPECT_FALSE(this->store().HasKey("coins"));
  }
  // There is no Reopen() before these checks: the open store itself must show the old values
  // again, not just its file.
  EXPECT_EQ(this->store().GetInt("coins"), 100);
  EXPECT_FALSE(this->store().HasKey("credits"));

  {
    PreferenceStore::Transaction outer(this->store());
    this->store().SetInt("coins", 50);
    {
      PreferenceStore::Transaction inner(this->store());
      this->store().SetInt("credits", 1);
      // The inner commit succeeds although nothing is final yet. Its change can be read while the
      // outer transaction lives and is lost with it.
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(this->store().GetInt("credits"), 1);
    // The outer transaction is dropped: the joined one's change goes with it.
  }
  this->Reopen();
  EXPECT_EQ(this->store().GetInt("coins"), 100);
  EXPECT_FALSE(this->store().HasKey("credits"));

  {
    PreferenceStore::Transaction tx(this->store());
    // The order counts: credits is set after the store is emptied, so it must survive the commit
    // while the older coins must not.
    this->store().DeleteAll();
    this->store().SetInt("credits", 2);
    EXPECT_TRUE(tx.Commit());
  }
  this->Reopen();
  EXPECT_FALSE(this->store().HasKey("coins"));
  EXPECT_EQ(this->store().GetInt("credits"), 2);
}

}  // namespace
}  // namespace puntos
