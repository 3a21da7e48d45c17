#pragma once
// The JSON mapper: records <-> JSON objects by member name.
//
// A record declares its fields once, as (member name, member pointer) pairs:
//
//   struct Sala {
//     std::string id;
//     int mesas = 0;
//     static constexpr auto JsonFields() {
//       return std::tuple{JsonField{"id", &Sala::id}, JsonField{"mesas", &Sala::mesas}};
//     }
//   };
//
// Reading (FromJson) fills each field from the member of exactly its name
// (case matters). A member that is missing, or null, leaves the field as the
// record's default constructor made it; members without a field are skipped.
// Field types and what they take:
//   std::string        a string; a number or true/false as its JSON text
//   int, long long     an integral number in range, or a string holding one
//   double             a finite number
//   bool               true or false
//   std::vector<T>     an array of what T takes
//   a record           an object (a type with JsonFields())
// Anything else is a JsonError naming the member. Malformed text (invalid
// UTF-8 included) and a top level that is not an object are JsonErrors too.
// Error messages never quote the input, so an answer holding a token can be
// logged by its error safely.
//
// Writing (ToJson) gives one compact object with every field, in declared
// order, strings escaped as JSON requires (invalid UTF-8 replaced by U+FFFD).
// JsonString gives one escaped string literal, quotes included, for bodies
// built by hand; for ordinary text it is the text between two quotes.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace puntos {

// A text the mapper could not read into the record.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One field of a record: its JSON member name and its member pointer.
template <class R, class M>
struct JsonField {
  const char* name;
  M R::*member;
};
// Spelled out for compilers without deduction for aggregates.
template <class R, class M>
JsonField(const char*, M R::*) -> JsonField<R, M>;

namespace json_detail {

template <class T>
concept Record = requires {
  T::JsonFields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] inline void Fail(std::string_view member, std::string_view expected) {
  throw JsonError("JSON member \"" + std::string(member) + "\" is not " + std::string(expected));
}

template <class T>
void Read(const nlohmann::json& j, T& out, std::string_view member);

template <class I>
void ReadInteger(const nlohmann::json& j, I& out, std::string_view member) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) Fail(member, "an integer in range");
      out = static_cast<I>(v);
      return;
    }
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) Fail(member, "an integer in range");
    out = static_cast<I>(v);
    return;
  }
  if (j.is_string()) {
    // The identity service sends some numbers as strings ("expiresIn":"3600").
    const std::string& s = j.get_ref<const std::string&>();
    const bool negative = !s.empty() && s[0] == '-';
    const std::size_t start = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (start == s.size()) Fail(member, "an integer");
    using U = std::make_unsigned_t<I>;
    const U limit = negative ? static_cast<U>(static_cast<U>(std::numeric_limits<I>::max()) + 1)
                             : static_cast<U>(std::numeric_limits<I>::max());
    U v = 0;
    for (std::size_t k = start; k < s.size(); ++k) {
      if (s[k] < '0' || s[k] > '9') Fail(member, "an integer");
      const U digit = static_cast<U>(s[k] - '0');
      if (v > (limit - digit) / 10) Fail(member, "an integer in range");
      v = static_cast<U>(v * 10 + digit);
    }
    out = negative ? static_cast<I>(-static_cast<std::int64_t>(v - 1) - 1) : static_cast<I>(v);
    return;
  }
  Fail(member, "an integer");
}

template <Record R>
void ReadRecord(const nlohmann::json& j, R& out) {
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = j.find(field.name);
              if (it != j.end() && !it->is_null()) Read(*it, out.*(field.member), field.name);
            }(),
            ...);
      },
      R::JsonFields());
}

template <class T>
void Read(const nlohmann::json& j, T& out, std::string_view member) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) out = j.get<std::string>();
    else if (j.is_number() || j.is_boolean()) out = j.dump();
    else Fail(member, "a string");
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(member, "true or false");
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(j, out, member);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) Fail(member, "a number");
    const T v = j.get<T>();
    // Out-of-range literals parse as infinity, which JSON cannot write back.
    if (!std::isfinite(v)) Fail(member, "a finite number");
    out = v;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Fail(member, "an array");
    out.clear();
    out.reserve(j.size());
    for (const auto& item : j) {
      typename T::value_type value{};
      if (!item.is_null()) Read(item, value, member);
      out.push_back(std::move(value));
    }
  } else if constexpr (Record<T>) {
    if (!j.is_object()) Fail(member, "an object");
    ReadRecord(j, out);
  } else {
    static_assert(sizeof(T) == 0, "the JSON mapper does not know this field type");
  }
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (IsVector<T>::value) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else if constexpr (Record<T>) {
    auto object = nlohmann::ordered_json::object();
    std::apply([&](const auto&... field) { ((object[field.name] = Write(value.*(field.member))), ...); },
               T::JsonFields());
    return object;
  } else {
    return nlohmann::ordered_json(value);
  }
}

inline std::string Dump(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace json_detail

// Parses `text` as one JSON value; throws JsonError without quoting the text.
inline nlohmann::json ParseJson(std::string_view text) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw JsonError("malformed JSON at byte " + std::to_string(e.byte));
  } catch (const nlohmann::json::exception& e) {
    throw JsonError("malformed JSON (error " + std::to_string(e.id) + ")");
  }
}

// The record read from a JSON object's text; throws JsonError.
template <json_detail::Record R>
R FromJson(std::string_view text) {
  const nlohmann::json j = ParseJson(text);
  if (!j.is_object()) throw JsonError("the JSON text is not an object");
  R record{};
  json_detail::ReadRecord(j, record);
  return record;
}

// The record as one compact JSON object, fields in declared order.
template <json_detail::Record R>
std::string ToJson(const R& record) {
  return json_detail::Dump(json_detail::Write(record));
}

// `text` as a JSON string literal with its quotes, escaped.
inline std::string JsonString(std::string_view text) {
  return json_detail::Dump(nlohmann::ordered_json(std::string(text)));
}

}  // namespace puntos
