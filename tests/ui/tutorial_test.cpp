/*
 * Puts tutorial covers over one button and checks whether a tap gets through, what colour is drawn
 * and how a spotlight closes in. The fixture creates the button first and hands its transform to
 * Lua as play, which the tests then pass on as the target.
 */
#include "host/gui/rebuild_queue.h"
#include "host/gui/selectable.h"
#include "support/ui_test.h"
#include "ui/tutorial/circle_guidance_controller.h"
#include "ui/tutorial/tutorial_guide.h"

namespace {

class TutorialTest : public test::UiTest {
 protected:
  TutorialTest() {
    // With its top right corner at (150, 50) and a size of 100, the button spans 50 to 150 across
    // and -50 to 50 up, measured from the canvas centre.
    Show(
        R"({"name": "Play", "rect": {"position": [150, 50], "pivot": [1, 1]}, "components": [{"type": "Image"}, {"type": "Button"}]})")
        .GetComponent<host::Button>()
        ->Clicked.Add([this] { ++clicks; });
    SetGlobal("play", Named("Play").GetTransform());
  }

  bool TapReachesTheButton() {
    TapAt({530, 330});
    // The exchange resets the count, so that a tap is not credited to a later call. A click
    // delivered twice also counts as a failure.
    return std::exchange(clicks, 0) == 1;
  }

  int clicks = 0;
};

TEST_F(TutorialTest, OnlyTheTargetShowsAndAnswers) {
  UseCamera();
  Show(R"({"name": "Mask", "rect": {"anchor": "Stretch"},
      "components": [{"type": "TutorialGuideMask", "color": "#0000FF", "_point": "#Point"}],
      "children": [{"name": "Point", "rect": {}, "components": [{"type": "Image", "color": "#00000000"}, {"type": "TutorialGuidePoint"}]}]})");
  SetGlobal("mask", Get<TutorialGuideMask>("Mask"));
  EXPECT_FALSE(TapReachesTheButton());

  Lua("mask:SetTarget(play)");
  EXPECT_TRUE(TapReachesTheButton());
  EXPECT_EQ(CountLogged("Play"), 1);
  EXPECT_EQ(ColorAt(545, 300), "#FFFFFF");
  // The canvas centre is at pixel 400, so the button's right edge falls at 550: 545 shows the
  // button and 555 the mask.
  EXPECT_EQ(ColorAt(555, 300), "#0000FF");
  Lua("mask:SetPointCanExecute(false)");
  EXPECT_FALSE(TapReachesTheButton());
  // Execution is still switched off here. The tap gets through because the point no longer catches
  // it.
  Lua("mask:SetPointIsRaycastTarget(false)");
  EXPECT_TRUE(TapReachesTheButton());

  // Moving the target by 20 takes its right edge to 570, so 555 now lies inside the opening. Once
  // the target rests, the mask must stop rebuilding meshes.
  Lua("play.AnchoredPosition = {x = 170, y = 50}");
  RunFrames(2);
  EXPECT_EQ(ColorAt(555, 300), "#FFFFFF");
  const auto rebuilt = host::RebuildQueue::Current().Rebuilt().meshes;
  RunFrames(10);
  EXPECT_EQ(host::RebuildQueue::Current().Rebuilt().meshes, rebuilt);
}

TEST_F(TutorialTest, PlainCoverLetsTouchesThroughOverItsImage) {
  Show(
      R"({"name": "Cover", "rect": {"anchor": "Stretch"}, "components": [{"type": "Image"}, {"type": "GuidanceEventPenetrate"}]})");
  EXPECT_FALSE(TapReachesTheButton());
  Get<GuidanceEventPenetrate>("Cover").SetTargetImage(&Get<host::Image>("Play"));
  EXPECT_TRUE(TapReachesTheButton());
}

TEST_F(TutorialTest, SpotlightShrinksFromTheFarthestCornerOntoTheTarget) {
  const auto material = std::make_shared<host::Material>();
  canvas.Owner().AddComponent<host::Image>().SetMaterial(material);
  SetGlobal("light", canvas.Owner().AddComponent<CircleGuidanceController>());
  // The second round sets the same target again, and the radius must start from the full size
  // rather than stay shrunk.
  for (int round = 0; round < 2; ++round) {
    Lua("light:SetTarget(play)");
    EXPECT_EQ(material->GetVector("_Center"), host::Vector4(100, 0, 0, 0));
    // From the centre (100, 0) the farthest corners of the 800 by 600 canvas are at x = -400,
    // which is 500 across and 300 up or down. The final radius reaches the button's own corners,
    // 50 each way.
    EXPECT_NEAR(material->GetFloat("_Slider"), std::hypot(500, 300), 0.01);
    RunSeconds(3);
    EXPECT_NEAR(material->GetFloat("_Slider"), std::hypot(50, 50), 0.01);
  }
}

}  // namespace
