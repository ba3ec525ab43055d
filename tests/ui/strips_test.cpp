/*
 * Builds scroll strips and carousels from JSON scenes, drives them by drags, Lua calls and frame
 * counts, and checks where the cells come to rest and what is reported to scripts. The callbacks
 * append to a Lua table named told, which Told() reads back, so the order and number of reports
 * are checked along with their values. The strip reports positions counted from one, the carousel
 * indices counted from zero.
 */
#include "support/ui_test.h"
#include "ui/lists/carousel_image.h"
#include "ui/lists/scroll_rect_center.h"

namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;

class StripsTest : public test::UiTest {
 protected:
  // Each cell carries a child named Face, because the strip tests read the scale from that child
  // and not from the cell.
  void AddCells(std::string_view parent, int count) {
    for (int i = 0; i < count; ++i) {
      Spawn(R"({"name": "Cell", "rect": {}, "components": [{"type": "Image"}], "children": [{"name": "Face"}]})",
            &Named(parent).GetTransform());
    }
  }
  void ShowStrip() {
    Show(R"({"name": "Strip", "rect": {"size": [600, 100]}, "components": [{"type": "Image"},
        {"type": "ScrollRectCenter", "content": "#Cells", "vertical": false},
        {"type": "ScrollRectCenterProxy", "centerTransform": "#Strip", "layoutGroupSpacing": 20, "index_limit": 3}],
      "children": [{"name": "Cells", "rect": {"size": [1500, 100], "pivot": [0, 0.5]},
                    "components": [{"type": "HorizontalLayoutGroup", "spacing": 20, "padding": [-100, 0, 0, 0]}]}]})");
    SetGlobal("strip", Get<ScrollRectCenterProxy>("Strip"));
    // The callback is in place before InitComponent runs. The strip is still empty then: its
    // cells, if a test wants them, are added afterwards.
    Lua("told = {} strip.onUpdateForCenterIndex = function(n) table.insert(told, n) end strip:InitComponent()");
  }
  CarouselImage& ShowCarousel(int cells) {
    Show(R"({"name": "Carousel", "rect": {}, "components": [{"type": "Image"},
        {"type": "CarouselImage", "mCellSize": [100, 100], "mTweenStepNum": 10, "mDrag": true}]})");
    AddCells("Carousel", cells);
    SetGlobal("carousel", Get<CarouselImage>("Carousel"));
    // Unlike the strip's, the carousel's cells must be there before this call, since
    // resizeChildren works on the children present.
    Lua("told = {} carousel.onChangeIndexForLua = function(i) table.insert(told, i) end carousel:resizeChildren()");
    return Get<CarouselImage>("Carousel");
  }
  std::vector<int> Told() { return Lua<std::vector<int>>("return told"); }
};

TEST_F(StripsTest, DragSelectsTheNearestItemAndTheStripSettlesOnIt) {
  ShowStrip();
  AddCells("Cells", 8);
  RunFrames(2);
  Drag("Strip", {-250, 0});
  RunSeconds(1);
  EXPECT_THAT(Told(), ElementsAre(2, 3));
  const host::Transform& cells = Named("Cells").GetTransform();
  // One cell of 100 and a spacing of 20 make a step of 120. Item 2 thus lies at 240, less the 100
  // of negative padding, and the content rests at -140.
  EXPECT_NEAR(cells.LocalPosition().x, -(120 * 2 - 100), 1);
  EXPECT_THAT(cells.GetChild(2).GetChild(0).LocalScale(), Near(1, 1, 1));
  EXPECT_THAT(cells.GetChild(1).GetChild(0).LocalScale(), Near(0.75f, 0.75f, 0.75f));

  Lua("strip:SetItemCenterByIndex(5)");
  RunFrames();
  // Index 5 is reported as 6, just as child 2 above was reported as 3.
  EXPECT_EQ(Told().back(), 6);
}

TEST_F(StripsTest, EmptyStripAndMissingCentreDoNoHarm) {
  ShowStrip();
  Lua("strip:SetItemCenterByIndex(7) strip:ChangeItems(-1, true, 1)");
  Drag("Strip", {-100, 0});
  EXPECT_THAT(Errors(), IsEmpty());
  Lua("strip.centerTransform = nil strip:OnEndDrag(Host.PointerEvent.New())");
  EXPECT_THAT(Errors(), ElementsAre("centerTransform is null"));
}

TEST_F(StripsTest, CarouselSnapsAfterADragAndWrapsBothWays) {
  CarouselImage& carousel = ShowCarousel(4);
  // One drag to the right leads from cell 0 round to 3, and two to the left lead back to 0 and on
  // to 1. Twelve frames cover the ten tween steps and the frame that reports.
  for (const float distance : {90, -90, -90}) {
    Drag("Carousel", {distance, 0});
    RunFrames(12);
    EXPECT_NEAR(carousel.CalcCorrectDeltaPos().x, 0, 0.01);
  }
  EXPECT_THAT(Told(), ElementsAre(3, 0, 1));
}

TEST_F(StripsTest, CarouselReportsTheFrameAfterItsLastStepAndAdvancesByItself) {
  CarouselImage& carousel = ShowCarousel(4);
  carousel.MoveToIndex(1);
  RunFrames(10);
  EXPECT_THAT(Told(), IsEmpty());
  RunFrames();
  EXPECT_THAT(Told(), ElementsAre(1));

  Lua("carousel.mTweenStepNum = 0 carousel.mAutoLoop = true carousel.mLoopSpaceTime = 0.5");
  // At one move per half second, 2.3 seconds hold four moves, with the fifth not due until 2.5.
  RunSeconds(2.3f);
  EXPECT_THAT(Told(), ElementsAre(1, 2, 3, 0, 1));
}

TEST_F(StripsTest, CarouselThatFitsItsViewStandsStill) {
  ShowCarousel(1).mAutoLoop = true;
  Drag("Carousel", {40, 0});
  RunSeconds(1.5f);
  EXPECT_THAT(Named("Cell").GetTransform().LocalPosition(), Near(0, 0, 0));
  EXPECT_THAT(Told(), IsEmpty());
}

}  // namespace
