/*
 * Scrolls a list by finger, wheel and script, and checks where its content comes to rest. The view
 * is 200 high and the content 1000, so offsets run from 0 at the top to 800 at the end. Stroke
 * leaves its finger down, and a test chooses whether to hold it still or release it in motion.
 */
#include "host/gui/scroll_view.h"

#include "host/gui/selectable.h"
#include "support/ui_test.h"

namespace host {
namespace {

class ScrollViewTest : public test::UiTest {
 protected:
  ScrollView& view = *Show(R"({"name": "List", "rect": {"size": [200, 200]},
      "components": [{"type": "RectClip"}, {"type": "ScrollView", "content": "#Rows", "horizontal": false}],
      "children": [{"name": "Rows", "rect": {"anchor": "StretchTop", "size": [0, 1000]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})")
                          .GetComponent<ScrollView>();

  float Offset() const { return view.Content()->AnchoredPosition().y; }

  /// Moves a finger up from the middle, `step` a frame, and leaves it down.
  void Stroke(float step, int frames) {
    finger = {400, 300};
    PlayerInput::Press(finger);
    for (int frame = 0; frame < frames; ++frame) {
      // Moves sideways as well, so that a test can see the disabled horizontal axis stay at 0.
      // Running a frame after each step gives the stroke a speed.
      PlayerInput::Move(finger += Vector2(step, step));
      RunFrames();
    }
  }

  Vector2 finger;
};

TEST_F(ScrollViewTest, ADragScrollsAlongItsAxisInPlaceOfClickingARow) {
  int clicks = 0, changes = 0;
  Get<Button>("Rows").Clicked.Add([&] { ++clicks; });
  view.ValueChanged.Add([&](Vector2) { ++changes; });
  // A move of 5 is too short to be a drag, so the row still gets its click.
  Drag("List", {0, 5});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 0);

  Drag("List", {0, 100});
  RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 9);
  // The first 10 go into starting the drag, so the content follows for 90 of the 100.
  EXPECT_EQ(view.Content()->AnchoredPosition(), Vector2(0, 90));
  EXPECT_NEAR(view.NormalizedPosition().y, 1 - 90.0 / 800, 1e-4);
}

TEST_F(ScrollViewTest, EachMovementTreatsAPullPastTheEndInItsOwnWay) {
  const std::tuple<ScrollMovement, float, float> cases[] = {{ScrollMovement::Clamped, 0, 0},
                                                            {ScrollMovement::Elastic, -43.1f, 0},
                                                            {ScrollMovement::Unrestricted, -100, -100}};
  for (const auto& [movement, held, rest] : cases) {
    view.SetMovement(movement);
    Stroke(-20, 6);
    // Holding still for a second uses up the stroke's speed, so the release shows the movement's
    // own pull and no fling. The first of the six steps starts the drag, leaving a pull of 5 * 20
    // = 100. Elastic gives way by about 43 of that and springs back.
    RunSeconds(1);
    EXPECT_NEAR(Offset(), held, 0.1);
    PlayerInput::Release(finger);
    RunSeconds(2);
    EXPECT_NEAR(Offset(), rest, 0.01);
    EXPECT_EQ(view.Content()->AnchoredPosition().x, 0);
  }
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndComesToRestAtTheEnd) {
  for (const ScrollMovement movement : {ScrollMovement::Clamped, ScrollMovement::Elastic}) {
    view.SetMovement(movement);
    // Back to the top, since the previous round ended at 800.
    view.SetNormalizedPosition({0, 1});
    Stroke(40, 8);
    PlayerInput::Release(finger);
    // Seven of the eight steps count, 7 * 40 = 280. Released in motion, the content glides the
    // remaining 520 and stops.
    EXPECT_EQ(Offset(), 280);
    RunSeconds(5);
    EXPECT_NEAR(Offset(), 800, 0.01);
    EXPECT_EQ(view.Velocity(), Vector2());
  }
}

TEST_F(ScrollViewTest, TheWheelAndScriptsMoveItAndShortContentStaysPut) {
  PlayerInput::Scroll({400, 300}, {0, -2});
  RunFrames();
  EXPECT_EQ(Offset(), 120);
  SetGlobal("view", &view);
  // The NaN belongs to the axis that does not scroll and must not spoil the other: (1 - 0.25) *
  // 800 = 600.
  Lua("view.NormalizedPosition = {x = 0/0, y = 0.25}");
  EXPECT_EQ(Offset(), 600);

  view.Content()->SetSize(kVertical, 50);
  RunSeconds(2);
  EXPECT_NEAR(Offset(), 0, 0.01);
  Stroke(20, 2);
  // The finger is still down, so the content disappears in the middle of a drag.
  view.Content()->Owner().DestroyNow();
  Stroke(20, 2);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace host
