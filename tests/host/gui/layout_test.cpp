/*
 * Checks how layout groups, layout elements and size fitters place and size children. Tests show a
 * tree from JSON, change a size, a text or a group's settings, let RunFrames or RebuildLayout do
 * the work, and compare places through PlaceOf. The column test also reads the RebuildQueue's
 * totals to see that a finished layout goes quiet.
 */
#include "host/gui/layout_element.h"
#include "host/gui/layout_group.h"
#include "host/gui/rebuild_queue.h"
#include "host/gui/text.h"
#include "support/ui_test.h"

namespace host {
namespace {

class LayoutTest : public test::UiTest {
 protected:
  /// From the top left of its parent, with y down.
  Rect PlaceOf(std::string_view name) const {
    const RectTransform& rect = Get<RectTransform>(name);
    // Both rects are in the parent's space with y up, so the distance down is the parent's top
    // minus the child's top.
    const Rect bounds = rect.BoundsIn(*rect.Parent()), outer = rect.ParentRect()->LocalRect();
    return {bounds.x - outer.x, outer.Max().y - bounds.Max().y, bounds.width, bounds.height};
  }
};

TEST_F(LayoutTest, ARowSharesItsRoomByWhatTheChildrenWant) {
  Show(
      R"({"name": "Row", "rect": {}, "components": [{"type": "HorizontalLayoutGroup", "padding": [10, 0, 10, 4], "spacing": 20,
        "controlWidth": true, "controlHeight": true, "expandHeight": true}], "children": [
      {"name": "A", "rect": {}, "components": [{"type": "LayoutElement", "min": [20, -1], "preferred": [100, -1]}]},
      {"name": "Free", "rect": {}, "components": [{"type": "LayoutElement", "ignore": true}]},
      {"name": "B", "rect": {}, "components": [{"type": "LayoutElement", "min": [40, -1], "flexible": [1, -1]}]}]})");
  // Padding and spacing take 10 + 10 + 20 = 40 of the room. With 50 the children get their
  // minimums, 20 and 40, and overflow. With 140 there are 100 to share: B needs 40, which leaves A
  // 60 of the 100 it prefers. With 300 A gets its 100 and the flexible B takes the other 160.
  const std::tuple<float, float, float> cases[] = {{50, 20, 40}, {140, 60, 40}, {300, 100, 160}};
  for (const auto& [room, a, b] : cases) {
    Get<RectTransform>("Row").SetSize(kHorizontal, room);
    RunFrames();
    EXPECT_EQ(PlaceOf("A"), (Rect{10, 4, a, 96})) << room;
    EXPECT_EQ(PlaceOf("B"), (Rect{30 + a, 4, b, 96})) << room;
  }
  // Free is ignored by the group, so it keeps its place and takes up no room or spacing.
  EXPECT_EQ(Get<RectTransform>("Free").AnchoredPosition(), Vector2());
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenWithinTheFrameAndThenRests) {
  Show(R"({"name": "Column", "rect": {"size": [200, 0]}, "components": [
        {"type": "VerticalLayoutGroup", "spacing": 5, "alignment": "TopRight"}, {"type": "SizeFitter", "vertical": "PreferredSize"}], "children": [
      {"name": "Words", "rect": {}, "components": [{"type": "Text", "font": "DejaVuSans"}, {"type": "SizeFitter", "vertical": "PreferredSize"}]},
      {"name": "Box", "rect": {"size": [50, 30]}}]})");
  Text& words = Get<Text>("Words");
  words.SetText("enough words for several lines");
  // One run has to settle a chain: the text's height sets the place of Box, and both set the
  // column's height.
  RunFrames();
  const float height = words.PreferredHeight();
  EXPECT_GT(height, 3 * words.FontSize());
  EXPECT_NEAR(PlaceOf("Box").y, height + 5, 0.01);
  // Aligned to the right of a column 200 wide, a box of 50 starts at 150.
  EXPECT_EQ(PlaceOf("Box").x, 150);
  EXPECT_NEAR(PlaceOf("Column").height, height + 35, 0.01);

  Get<RectTransform>("Box").SetSize(kVertical, 40);
  RunFrames();
  EXPECT_NEAR(PlaceOf("Column").height, height + 45, 0.01);
  // An inactive child gives up its spacing of 5 along with its height.
  Named("Box").SetActive(false);
  RunFrames();
  EXPECT_NEAR(PlaceOf("Column").height, height, 0.01);

  // A group or fitter that marked itself changed by its own result would rebuild on every frame
  // and show up in these totals.
  const RebuildQueue::Totals before = RebuildQueue::Current().Rebuilt();
  RunFrames(5);
  EXPECT_EQ(RebuildQueue::Current().Rebuilt().layouts, before.layouts);
  EXPECT_EQ(RebuildQueue::Current().Rebuilt().meshes, before.meshes);
}

TEST_F(LayoutTest, AGridFillsItsRowsAndSurvivesCellsOfNoSize) {
  Show(R"({"name": "Grid", "rect": {"size": [110, 0]}, "components": [
        {"type": "GridLayoutGroup", "cellSize": [50, 20], "spacing": [10, 2]}, {"type": "SizeFitter", "vertical": "PreferredSize"}],
      "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
  // 50 + 10 + 50 is exactly the width of 110, so two cells fit a row and C starts the next one at
  // 20 + 2 = 22. The height is 20 + 2 + 20 = 42.
  EXPECT_EQ(PlaceOf("B"), (Rect{60, 0, 50, 20}));
  EXPECT_EQ(PlaceOf("C"), (Rect{0, 22, 50, 20}));
  EXPECT_EQ(PlaceOf("Grid").height, 42);

  SetGlobal("grid", &Get<GridLayoutGroup>("Grid"));
  // RebuildLayout works at once, without a frame. In a single column C is third, at 2 * (20 + 2) =
  // 44.
  Lua("grid.Columns = 1 grid.Rect:RebuildLayout()");
  EXPECT_EQ(PlaceOf("C"), (Rect{0, 44, 50, 20}));
  // With no cell size and no spacing, the number of cells that fit a row cannot be found by
  // division.
  Lua("grid.Columns = -1 grid.CellSize = {x = 0, y = 0} grid.Spacing = {x = 0, y = 0}");
  RunFrames();
  EXPECT_EQ(PlaceOf("C"), Rect());
}

}  // namespace
}  // namespace host
