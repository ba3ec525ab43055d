/*
 * Checks tweens, sequences and shakes on one box by running a known number of frames, 60 to the
 * second, and comparing its transform. The cases also cover what happens to completion handlers
 * when a tween ends, is killed or loses its target.
 */
#include "host/motion/tween.h"

#include "host/motion/shake.h"
#include "support/world_test.h"

namespace host {
namespace {

using test::Near;

class TweenTest : public test::WorldTest {
 protected:
  Transform& box = SceneObject::Create("Box").GetTransform();
};

TEST_F(TweenTest, FollowsItsEaseAndCompletesOnTime) {
  // At a quarter of the way InQuad gives 0.25², OutQuint 1 - 0.75⁵ and InOutSine (1 - cos(π/4)) /
  // 2. A value outside the enum falls back to linear.
  for (const auto& [ease, quarter] : {std::pair{Ease::Linear, 0.25f},
                                      {Ease::InQuad, 0.0625f},
                                      {Ease::OutQuint, 0.7627f},
                                      {Ease::InOutSine, 0.1464f},
                                      {static_cast<Ease>(99), 0.25f}}) {
    box.SetLocalPosition({});
    const auto tween = Tween::LocalMove(box, {1, 0, 0}, 1);
    tween->SetEase(ease);
    RunFrames(15);
    EXPECT_THAT(box.LocalPosition(), Near(quarter, 0, 0));
    // This is frame 59 of 60, so the tween must still be running; the next frame ends it exactly
    // on the target.
    RunFrames(44);
    EXPECT_TRUE(tween->IsActive());
    RunFrames();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(box.LocalPosition().x, 1);
  }
}

TEST_F(TweenTest, SequenceStartsEachMemberFromWhereTheLastEndedAndGivesBackItsHandlers) {
  SetGlobal("box", box);
  // Taken before the Lua handler is attached, so that an equal count at the end proves its
  // reference was released.
  const int held = Scripts().HeldReferences();
  Lua(R"(sequence = Host.Sequence.New()
         sequence:Append(Host.Tween.MoveY(box, 4, 0.5))
         local back = Host.Tween.MoveY(box, 2, 0.5)
         back:SetEase(Host.Ease.Linear)
         sequence:Append(back)
         sequence:OnComplete(function() ended = box.Position.y end))");
  EXPECT_NE(LuaError("sequence:Append(sequence)"), "");
  // Halfway through the second tween, y lies between 4 and 2. Had the start been fixed at
  // creation, when y was 0, it would be 1 here.
  RunFrames(45);
  EXPECT_THAT(box.Position(), Near(0, 3, 0));
  RunFrames(15);
  EXPECT_EQ(Lua<float>("return ended"), 2);
  EXPECT_EQ(Scripts().HeldReferences(), held);
}

TEST_F(TweenTest, NeitherAKilledTweenNorOneWithoutItsTargetCompletes) {
  const auto sequence = Sequence::Create();
  const auto killed = Tween::Scale(box, {}, 0.1f), orphaned = Tween::MoveY(box, 1, 0.1f);
  sequence->Append(killed);
  // Both tweens last six frames, so the frames run below would be enough to complete them.
  for (const auto& tween : {killed, orphaned}) tween->Completed.Add([] { ADD_FAILURE(); });
  sequence->Kill();
  RunFrames();
  EXPECT_EQ(box.LocalScale().x, 1);
  box.Owner().DestroyNow();
  RunFrames(10);
  EXPECT_FALSE(orphaned->IsActive());
}

TEST_F(TweenTest, OverlappingShakesStayWithinTheirStrengthAndEndAtRest) {
  float furthest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // The second shake starts while the first still displaces the box. Had it taken that place for
    // the resting one, the box would not end at the origin. It is over by frame 80 of 90.
    if (frame == 0 || frame == 20) {
      ShakePosition(box, {1, {10, 10, 0}}, true);
      ShakeRotation(box, {1, Vector3(20)});
      ShakeScale(box, {1, Vector3(0.2f)});
    }
    RunFrames();
    EXPECT_EQ(box.LocalPosition(), glm::round(box.LocalPosition()));
    furthest = std::max(furthest, glm::length(box.LocalPosition()));
  }
  // The lower limit proves that the box moved at all. One shake reaches 14.1 at full strength on
  // both axes, so two at their peak would add up to 28.3.
  EXPECT_THAT(furthest, testing::AllOf(testing::Gt(1), testing::Lt(22)));
  EXPECT_THAT(box.LocalPosition(), Near(0, 0, 0));
  EXPECT_THAT(box.Forward(), Near(0, 0, 1));
  EXPECT_THAT(box.LocalScale(), Near(1, 1, 1));
}

}  // namespace
}  // namespace host
