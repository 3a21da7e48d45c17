/*
 * Checks the call order, removal and copying of event listeners. The listeners write to a local
 * list or counter captured by reference, and the tests compare that record after Invoke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Event.h"

namespace puntos {
namespace {

TEST(EventTest, ListenersRunInOrderAndCanBeRemovedOneByOne) {
  Event<int> event;
  std::vector<std::string> calls;
  event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
  const ListenerId b = event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.AddListener([&](int v) { calls.push_back("c" + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_TRUE(event.RemoveListener(b));
  EXPECT_FALSE(event.RemoveListener(b));
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(EventTest, ChangesMadeByAListenerTakeEffectSafelyDuringInvoke) {
  Event<> event;
  std::vector<std::string> calls;
  ListenerId second;
  event.AddListener([&] {
    calls.push_back("first");
    // Runs in the middle of Invoke: the removed listener is skipped in this same pass, and the one
    // added below waits for the next.
    event.RemoveListener(second);
    event.AddListener([&] { calls.push_back("added"); });
  });
  second = event.AddListener([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

  calls.clear();
  // The first Invoke below runs "first", then the earlier "added", then this clearing listener;
  // the second finds none left.
  event.AddListener([&] { event.RemoveAllListeners(); });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, ACopyHasNoListeners) {
  Event<> event;
  int calls = 0;
  event.AddListener([&] { ++calls; });
  Event<> copy = event;
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(copy.listenerCount(), 0u);
}

}  // namespace
}  // namespace puntos
