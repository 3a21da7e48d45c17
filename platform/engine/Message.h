#pragma once
// By-name messages: the receiver table of a component and the argument a
// message carries.
//
// A component declares its receivers once, by name, with zero or one typed
// argument. A message is delivered by looking the name up in each component's
// table. A receiver without a parameter also answers a message that carries an
// argument; a receiver with a parameter answers only a message whose argument
// has exactly its type (a text literal is sent as std::string). One name may
// have a receiver without a parameter and typed ones beside it: a message
// goes to the one of its argument's type, else to the one without.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace puntos {

class Component;

// Whether a message that finds nobody is worth a log line.
enum class SendOptions { RequireReceiver, DontRequireReceiver };

// The argument of a message: nothing, or one value of any copyable type.
using MessageArg = std::any;

// Turns what a caller sends into the stored argument type: text literals and
// string views become std::string, everything else is stored as it is.
template <class A>
auto MakeMessageArg(A&& value) {
  using D = std::decay_t<A>;
  if constexpr (std::is_convertible_v<D, std::string_view> && !std::is_same_v<D, std::nullptr_t>) {
    return MessageArg(std::string(std::string_view(value)));
  } else {
    return MessageArg(std::forward<A>(value));
  }
}

class ReceiverTable {
 public:
  // How a delivery went for one receiver.
  enum class Result { NotFound, Called, WrongArgument };

  struct Entry {
    std::string name;
    // Type of the parameter, or typeid(void) for none.
    std::type_index arg = typeid(void);
    std::function<void(Component&, const MessageArg*)> call;
  };

  template <class C>
  void Add(std::string name, void (C::*method)()) {
    Put({std::move(name), typeid(void),
         [method](Component& self, const MessageArg*) { (static_cast<C&>(self).*method)(); }});
  }

  template <class C, class P>
  void Add(std::string name, void (C::*method)(P)) {
    using T = std::remove_cvref_t<P>;
    Put({std::move(name), typeid(T), [method](Component& self, const MessageArg* arg) {
           (static_cast<C&>(self).*method)(*std::any_cast<T>(arg));
         }});
  }

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The receiver for a message of that name carrying an argument of type
  // `arg` (null: no argument): the one of exactly that type, else the one
  // without a parameter, else any of the name (which cannot take it).
  const Entry* Find(std::string_view name, const std::type_info* arg = nullptr) const {
    const Entry* untyped = nullptr;
    const Entry* other = nullptr;
    for (const auto& e : entries_) {
      if (e.name != name) continue;
      if (e.arg == typeid(void)) {
        untyped = &e;
      } else if (arg && e.arg == std::type_index(*arg)) {
        return &e;
      } else if (!other) {
        other = &e;
      }
    }
    return untyped ? untyped : other;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  // A second declaration of the same name and parameter type replaces the first.
  void Put(Entry entry) {
    for (auto& e : entries_) {
      if (e.name == entry.name && e.arg == entry.arg) {
        e = std::move(entry);
        return;
      }
    }
    entries_.push_back(std::move(entry));
  }

  std::vector<Entry> entries_;
};

}  // namespace puntos
