/*
 * Checks that handlers may change or destroy an event while it is being raised.
 */
#include "host/base/event.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(EventTest, ChangesMadeDuringARaiseAreSafe) {
  Event<> event;
  std::string calls;
  Subscription second{};
  const Subscription first = event.Add([&] {
    event.Remove(first);
    event.Remove(second);
    event.Add([&] { calls += "late "; });
    calls += "first ";
  });
  second = event.Add([&] { calls += "second "; });
  event.Add([&] { calls += "third "; });

  event.Raise();
  event.Raise();
  // The first raise gives "first third ", as the second is removed before its turn and the late
  // one waits; the next gives "third late ".
  EXPECT_EQ(calls, "first third third late ");
}

TEST(EventTest, AHandlerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<int>>();
  int sum = 0;
  event->Add([&](int value) {
    event.reset();
    sum += value;
  });
  event->Add([&](int) { sum = -1; });
  event->Raise(7);
  EXPECT_EQ(sum, 7);
}

}  // namespace
}  // namespace host
