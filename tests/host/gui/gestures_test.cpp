/*
 * Feeds finger presses, moves and releases to a set of gesture recognizers and checks which
 * messages they send, in what order. The recognizers share one object with GestureLog, which
 * writes each message down with its phase. Tests act, then call Seen, which lets time pass and
 * hands over the log.
 */
#include "host/gui/gestures.h"

#include "host/base/type.h"
#include "host/gui/event_system.h"
#include "support/ui_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GestureLog : Component {
  static void Describe(Type<GestureLog>& type) {
    for (const char* message : {"OnDrag", "OnPinch", "OnTap", "OnSwipe", "OnLongPress", "OnFingerUp"}) {
      // The name is captured as a pointer, which holds because it points to a string literal.
      type.Message(message, [message](GestureLog& self, Gesture& gesture) {
        // Indexed by the phase's number. The third phase adds nothing, so a plain "OnDrag" is the
        // end of a drag.
        constexpr std::array kPhases{" started", " updated", ""};
        self.seen.push_back(message + std::string(kPhases[static_cast<int>(gesture.phase)]));
        // Shares the gesture so that its numbers can be read after the message is over.
        self.last[message] = Share(&gesture);
      });
    }
  }

  std::vector<std::string> seen;
  std::map<std::string, std::shared_ptr<Gesture>> last;
};

class GesturesTest : public test::UiTest {
 protected:
  // Registers GestureLog before spawning JSON that names it.
  static GestureLog& MakeLog() {
    TypeRegistry::Current().Add<GestureLog, Component>("GestureLog");
    return *Spawn(R"({"name": "Hands", "components": [{"type": "GestureLog"}, {"type": "DragRecognizer"},
        {"type": "PinchRecognizer"}, {"type": "TapRecognizer"}, {"type": "SwipeRecognizer"},
        {"type": "LongPressRecognizer"}, {"type": "FingerUpRecognizer"}]})")
                .GetComponent<GestureLog>();
  }

  // Empties the log as it reads it, so an expectation covers what came since the last call.
  std::vector<std::string> Seen(float after_seconds = 0.1f) {
    RunSeconds(after_seconds);
    return std::exchange(log.seen, {});
  }

  GestureLog& log = MakeLog();
};

TEST_F(GesturesTest, AStillFingerIsATapOrALongPress) {
  TapAt({50, 60});
  EXPECT_THAT(Seen(), ElementsAre("OnTap", "OnFingerUp"));
  PlayerInput::Press({50, 60});
  // 0.9 seconds are too short for a long press and 2.9 are enough. Once it has fired, the release
  // is no longer a tap.
  EXPECT_THAT(Seen(0.9f), IsEmpty());
  EXPECT_THAT(Seen(2), ElementsAre("OnLongPress"));
  PlayerInput::Release({52, 60});
  EXPECT_THAT(Seen(), ElementsAre("OnFingerUp"));
}

TEST_F(GesturesTest, AMovingFingerIsADragAndAQuickOneAlsoASwipe) {
  PlayerInput::Press({300, 60});
  PlayerInput::Move({250, 60});
  PlayerInput::Release({200, 70});
  EXPECT_THAT(Seen(), ElementsAre("OnDrag started", "OnDrag updated", "OnDrag", "OnSwipe", "OnFingerUp"));
  SetGlobal("swipe", log.last["OnSwipe"]);
  // The finger went from x = 300 to 200, hence -100; the rise of 10 does not change the direction.
  Lua("assert(swipe.Direction == Host.SwipeDirection.Left and swipe.TotalMove.x == -100)");

  PlayerInput::Press({300, 60});
  PlayerInput::Move({200, 60});
  // The same distance, but held for 2 seconds before the release, so no swipe follows.
  EXPECT_THAT(Seen(2), ElementsAre("OnDrag started"));
  PlayerInput::Release({200, 60});
  EXPECT_THAT(Seen(), ElementsAre("OnDrag", "OnFingerUp"));
}

TEST_F(GesturesTest, TwoFingersAreAPinchAndNothingElse) {
  PlayerInput::Press({100, 100}, 0);
  PlayerInput::Press({200, 100}, 1);
  PlayerInput::Move({250, 100}, 1);
  // The gap grows from 250 - 100 = 150 to 250 - 80 = 170, a change of 20.
  PlayerInput::Move({80, 100}, 0);
  EXPECT_THAT(Seen(2), ElementsAre("OnPinch started", "OnPinch updated"));
  EXPECT_EQ(log.last["OnPinch"]->gap, 170);
  EXPECT_EQ(log.last["OnPinch"]->gap_delta, 20);
  PlayerInput::Release({80, 100}, 0);
  // The pinch ended with the first finger. The other one moves 150 further, and that must not turn
  // into a drag or a swipe.
  PlayerInput::Release({400, 100}, 1);
  EXPECT_THAT(Seen(), ElementsAre("OnPinch", "OnFingerUp", "OnFingerUp"));
}

TEST_F(GesturesTest, TheFilterKeepsOutFingersThatLandOnTheUI) {
  Show(R"({"name": "Panel", "rect": {}, "components": [{"type": "Image"}]})");
  // The filter judges where a finger lands: this drag leaves the panel, but even its OnFingerUp is
  // held back.
  Fingers::SetFilter([](int, Vector2 position) { return !EventSystem::IsOverUI(position); });
  Drag("Panel", {300, 0});
  EXPECT_THAT(Seen(), IsEmpty());
  TapAt({5, 5});
  EXPECT_THAT(Seen(), ElementsAre("OnTap", "OnFingerUp"));
}

}  // namespace
}  // namespace host
