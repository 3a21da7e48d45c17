// The JSON mapper: reading by member name with its type rules, the errors
// that never quote the input, writing with escapes, and round trips.

#include "platform/net/JsonMapper.h"

#include <gtest/gtest.h>

#include <climits>

namespace puntos::testing {
namespace {

// Holds one member of each scalar kind the tests read and write. The expected values are
// positional, as in {"Ana", 7, 9000000000, 0.5, true}, so reordering the members means reordering
// those lists too.
struct Jugador {
  std::string nombre;
  int puntos = 0;
  long long tiempo = 0;
  double ratio = 0;
  bool activo = false;
  // Pairs each JSON name with the member it fills. ToJson writes in this order, and the writing
  // test compares the whole text, so a moved entry changes the expected string.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"nombre", &Jugador::nombre}, JsonField{"puntos", &Jugador::puntos},
                      JsonField{"tiempo", &Jugador::tiempo}, JsonField{"ratio", &Jugador::ratio},
                      JsonField{"activo", &Jugador::activo}};
  }
  // Compares doubles exactly. That works here because the ratios used, 0.5 and 0.25, have exact
  // binary values.
  friend bool operator==(const Jugador&, const Jugador&) = default;
};

// Adds what Jugador lacks: a nested record, an array of records and an array of strings.
struct Sala {
  std::string id;
  Jugador anfitrion;
  std::vector<Jugador> Items;
  std::vector<std::string> etiquetas;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"id", &Sala::id}, JsonField{"anfitrion", &Sala::anfitrion},
                      JsonField{"Items", &Sala::Items}, JsonField{"etiquetas", &Sala::etiquetas}};
  }
  friend bool operator==(const Sala&, const Sala&) = default;
};

TEST(JsonMapperTest, ReadsEachFieldFromTheMemberOfItsExactName) {
  const struct {
    const char* text;
    Jugador expected;
  } cases[] = {
      {R"({"nombre":"Ana","puntos":7,"tiempo":9000000000,"ratio":0.5,"activo":true})",
       {"Ana", 7, 9000000000, 0.5, true}},
      {R"({})", {}},
      {R"({"Nombre":"Ana","PUNTOS":3})", {}},                           // case matters
      {R"({"nombre":null,"puntos":null})", {}},                         // null leaves the field
      {R"({"otro":{"a":[1,2]},"nombre":"B"})", {"B", 0, 0, 0, false}},  // unknown members skipped
      {R"({"nombre":12,"puntos":"3600"})", {"12", 3600, 0, 0, false}},  // number as text, text as number
      {R"({"nombre":true,"puntos":"-42"})", {"true", -42, 0, 0, false}},
      {R"({"puntos":2147483647,"tiempo":"-9223372036854775808"})", {"", INT_MAX, LLONG_MIN, 0, false}},
      {R"({"nombre":"\u00e9\"\\\n"})", {"é\"\\\n", 0, 0, 0, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FromJson<Jugador>(c.text), c.expected);
  }
}

// Each text must throw JsonError; an exception of another type would escape the catch and fail the
// test. The number cases sit just past the limits: 2147483648 is INT_MAX + 1 and
// 9223372036854775808 is LLONG_MAX + 1.
TEST(JsonMapperTest, TextsItCannotReadAreErrorsThatDoNotQuoteTheInput) {
  const char* cases[] = {
      "",
      "{",
      "secreto-token-123",
      R"(["secreto-token-123"])",
      R"("secreto-token-123")",
      R"({"nombre":"secreto-token-123",})",
      R"({"nombre":["secreto-token-123"]})",
      R"({"nombre":{"x":"secreto-token-123"}})",
      R"({"puntos":2147483648})",
      R"({"puntos":1.5})",
      R"({"puntos":"12a"})",
      R"({"puntos":"-"})",
      R"({"puntos":"99999999999999999999"})",
      R"({"tiempo":"9223372036854775808"})",
      R"({"activo":1})",
      R"({"ratio":"0.5"})",
      "{\"nombre\":\"\xff\xfe secreto-token-123\"}",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    try {
      (void)FromJson<Jugador>(text);
      // Not fatal, so the remaining texts are still tried.
      ADD_FAILURE() << "read without error";
    } catch (const JsonError& e) {
      // Searches for the first part of the token only, so a message that quotes a shortened piece
      // of the input fails as well.
      EXPECT_EQ(std::string(e.what()).find("secreto"), std::string::npos) << e.what();
    }
  }
}

TEST(JsonMapperTest, ReadsNestedRecordsAndArrays) {
  const Sala s = FromJson<Sala>(
      R"({"id":"4","anfitrion":{"nombre":"Ana"},"Items":[{"puntos":1},{"nombre":"B","puntos":"2"},null],"etiquetas":["a","b"]})");
  EXPECT_EQ(s.id, "4");
  EXPECT_EQ(s.anfitrion.nombre, "Ana");
  // Fatal on purpose: the lines below index up to element 2.
  ASSERT_EQ(s.Items.size(), 3u);
  EXPECT_EQ(s.Items[0].puntos, 1);
  EXPECT_EQ(s.Items[1], (Jugador{"B", 2, 0, 0, false}));
  // A null element is kept as a default record, not dropped, which is why the size above is 3.
  EXPECT_EQ(s.Items[2], Jugador{});
  EXPECT_EQ(s.etiquetas, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(FromJson<Sala>(R"({ "Items": []})").Items.empty());
  EXPECT_THROW(FromJson<Sala>(R"({"Items":{}})"), JsonError);
  EXPECT_THROW(FromJson<Sala>(R"({"anfitrion":"Ana"})"), JsonError);
}

TEST(JsonMapperTest, WritesEveryFieldInDeclaredOrderEscaped) {
  Sala s;
  s.id = "a\"b\\c\n\t\x01/é";
  s.anfitrion = {"Ana", -3, 5, 0.25, true};
  s.Items = {Jugador{}};
  EXPECT_EQ(
      ToJson(s),
      R"({"id":"a\"b\\c\n\t\u0001/é","anfitrion":{"nombre":"Ana","puntos":-3,"tiempo":5,"ratio":0.25,"activo":true},)"
      R"("Items":[{"nombre":"","puntos":0,"tiempo":0,"ratio":0.0,"activo":false}],"etiquetas":[]})");
  EXPECT_EQ(FromJson<Sala>(ToJson(s)), s);
}

TEST(JsonMapperTest, JsonStringQuotesOrdinaryTextUnchangedAndEscapesTheRest) {
  // The text with "admin" in it would add a member if its quotes were written as they are;
  // escaped, it stays one string value.
  const struct {
    std::string text, expected;
  } cases[] = {
      {"ana@example.com", R"("ana@example.com")"},
      {"Ana-01234", R"("Ana-01234")"},
      {"ñandú/ü", R"("ñandú/ü")"},
      {"", R"("")"},
      {R"(a","admin":true,"x":")", R"("a\",\"admin\":true,\"x\":\"")"},
      {"\\\n\r\b", R"("\\\n\r\b")"},
      {"\xff", "\"\xEF\xBF\xBD\""},  // invalid UTF-8 becomes U+FFFD
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonString(c.text), c.expected);
    // The lone 0xFF byte cannot make the round trip: it was replaced when written, so reading
    // gives the three bytes of U+FFFD instead.
    if (c.text != "\xff") {
      EXPECT_EQ(ParseJson(JsonString(c.text)).get<std::string>(), c.text);
    }
  }
}

}  // namespace
}  // namespace puntos::testing
