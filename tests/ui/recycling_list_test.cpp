/*
 * Drives a list that keeps items just for the rows in and near its view and reuses them as it
 * scrolls. Lua callbacks mirror each fill and removal in a table, and Shown compares that table
 * with the items really in the content, so a lost or doubled callback fails in whichever test
 * causes it. The first tests use even cells, by default 100 high; the uneven variant places each
 * row by the sizes before it. Open has to come first, as it sets the Lua globals and the reference
 * count that the tests rely on.
 */
#include "support/list_screen.h"
#include "ui/lists/ui_wrap_content_extension.h"

namespace {

using test::Near;
using testing::HasSubstr;
using testing::IsEmpty;

class RecyclingListTest : public test::UiTest {
 protected:
  void Open(std::string_view list = R"("type": "UIWrapContent")", std::string_view view = R"("type": "ScrollView")") {
    SetGlobal("list", test::ShowRecyclingList(*this, list, view).GetComponent<UIWrapContent>());
    // Taken before the callbacks are assigned, so a test that expects this number again requires
    // the list to let go of them as well.
    held_before = Scripts().HeldReferences();
    // Fill rejects an item that was not removed first, and the removal must name the index the
    // item was last filled with. An entry in heights resizes the item while it is being filled.
    Lua(R"(shown, heights = {}, {}
           function Fill(item, index)
             assert(not shown[item], 'filled twice')
             shown[item] = index
             if heights[index] then item.Transform.Size = {x = 200, y = heights[index]} end
           end
           list.onInitializeItem = Fill
           list.onRemoveItem = function(item, index) assert(shown[item] == index) shown[item] = nil end)");
  }
  // Rows are 10 apart. The tests below find one row per line in spite of maxPerLine being 3.
  void OpenUneven() {
    Open(R"("type": "UIWrapContentExtension", "cellHeightSpace": 10, "maxPerLine": 3)",
         R"("type": "ScrollRectExtension")");
  }

  /// The indices that the script has been told of. They must be those of the items in the content.
  std::string Shown() {
    // The table is walked in no fixed order, so the indices are sorted before they are joined.
    const auto indices = Lua<std::vector<int>>(
        "local all = {} for _, i in pairs(shown) do all[#all + 1] = i end table.sort(all) return all");
    EXPECT_EQ(std::ssize(indices), Rows().ChildCount());
    EXPECT_THAT(Errors(), IsEmpty());
    std::string text;
    for (const int index : indices) text += fmt::format("{}{}", text.empty() ? "" : " ", index);
    return text;
  }
  host::RectTransform& Rows() { return Get<host::RectTransform>("Rows"); }

  int held_before = 0;
};

TEST_F(RecyclingListTest, KeepsOnlyTheWindowOfAGrid) {
  Open(R"("type": "UIWrapContent", "maxPerLine": 2, "viewCount": 2, "reserveItemCount": 1, "initCount": 3)");
  Lua("list:Init(100)");
  EXPECT_EQ(Shown(), "0 1 2 3");
  // 100 entries at 2 per line make 50 lines of 100 each.
  EXPECT_EQ(Rows().Size().y, 5000);
  Lua("list:SetUpdateRectItem(3)");
  EXPECT_EQ(Shown(), "5 6 7 8 9");
  EXPECT_THAT(Lua<host::Vector3>("return list:GetItemByItemIndex(7).Transform.LocalPosition"), Near(200, -300, 0));
  Lua("list:RefreshAll(3)");
  EXPECT_EQ(Shown(), "0 1 2");
}

TEST_F(RecyclingListTest, FollowsAFingerEvenWithAMillionEntriesAndGivesEverythingBack) {
  Open();
  Lua("list.onItemIndexChange = function(l) line = l end list.onEndDrag = function(l) ended = l end "
      "list:Init(1000000)");
  RunFrames(30);
  EXPECT_EQ(Rows().AnchoredPosition().y, 0);
  Drag("List", {0, 270});
  EXPECT_EQ(Shown(), "2 3 4 5 6");
  EXPECT_TRUE(Lua<bool>("return line == 2 and ended == 2"));
  // Clear also drops the callbacks, so the drag after it fills nothing and the reference count is
  // back where Open found it.
  Lua("list:Clear()");
  Drag("List", {0, 200});
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Scripts().HeldReferences(), held_before);
}

TEST_F(RecyclingListTest, InsertsDeletesAndGlides) {
  Open();
  // The insert at 0 pushes the remembered item from index 1 to 2. The last call asks for index 4
  // in a list of 3 and adds nothing.
  Lua("list:Init(0) list:AddItem(0) list:AddItem(1) second = list:GetItemByItemIndex(1) list:AddItem(0) "
      "list:AddItem(4)");
  EXPECT_EQ(Shown(), "0 1 2");
  EXPECT_EQ(Lua<int>("return shown[second]"), 2);
  Lua("list:RefreshAll(50) second = list:GetItemByItemIndex(2) list:DoScaleAnimation(1)");
  RunSeconds(0.3f);
  // Item 2 has slid from -200 to -100, the place of index 1, before anything is deleted. DelItem
  // then gives it that index without replacing the object.
  EXPECT_THAT(Lua<host::Vector3>("return second.Transform.LocalPosition"), Near(0, -100, 0));
  Lua("list:DelItem(1)");
  EXPECT_EQ(Shown(), "0 1 2 3 4");
  EXPECT_EQ(Lua<int>("return shown[second]"), 1);

  Lua("list:SetUpdateRectItemWithAni(9)");
  // The glide takes 120 frames, and the scroll view stays disabled up to the last of them. It ends
  // at 9 rows of 100, which is 900.
  RunFrames(119);
  EXPECT_FALSE(Get<host::ScrollView>("List").Enabled());
  RunFrames();
  EXPECT_TRUE(Get<host::ScrollView>("List").Enabled());
  EXPECT_EQ(Rows().AnchoredPosition().y, 900);
  EXPECT_EQ(Shown(), "9 10 11 12 13");
}

TEST_F(RecyclingListTest, ArrowsShowOnlyWhereThereIsMore) {
  Open(R"("type": "UIWrapContent", "showScrollableArrow": true)");
  SetGlobal("down", Show(R"({"name": "Down"})"));
  SetGlobal("up", Show(R"({"name": "Up"})"));
  // An upright view counts from its bottom, which is thus its start.
  Lua("list.startArrowGo, list.endArrowGo = down, up");
  for (const auto& [change, up, down] : {std::tuple{"Init(10)", false, true},
                                         {"SetUpdateRectItem(3)", true, true},
                                         {"SetUpdateRectItem(7)", true, false},
                                         {"RefreshAll(2)", false, false}}) {
    Lua(fmt::format("list:{}", change));
    RunFrames();
    EXPECT_EQ(Lua<bool>("return up:IsUIActive()"), up) << change;
    EXPECT_EQ(Lua<bool>("return down:IsUIActive()"), down) << change;
  }
}

TEST_F(RecyclingListTest, CallbacksMayChangeTheListWhileItWalksItsItems) {
  Open();
  // Each of the four walks is interrupted by each of the four changes, at the moment index 2 is
  // being filled.
  for (const char* walk :
       {"list:RefreshAll(9)", "list:DelItem(0)", "list:AddItem(0)", "list:ClearItems() list:Init(9)"}) {
    for (const auto& [change, expected] : {std::pair{"list:RefreshAll(2)", "0 1"},
                                           {"list:DelItem(1)", "0 1 2 3 4"},
                                           {"list:RefreshItem(2)", "0 1 2 3 4"},
                                           {"list:SetUpdateRectItem(4)", "4 5 6 7"}}) {
      SCOPED_TRACE(fmt::format("{} in {}", change, walk));
      // The flag is cleared before the change runs, because the change may fill index 2 again and
      // would otherwise start itself over and over. The calls in front bring the list back to nine
      // entries at the top.
      Lua(fmt::format(R"(list.onInitializeItem = Fill list:SetUpdateRectItem(0) list:Init(9)
          local armed = true
          list.onInitializeItem = function(item, i) Fill(item, i) if i == 2 and armed then armed = false {} end end {})",
                      change, walk));
      // Just the beginning is compared, since the walks leave lists of different lengths and so
      // may show more rows at the end.
      EXPECT_THAT(Shown(), testing::StartsWith(expected));
    }
  }
  // The case before ended with 4 to 7 shown, so index 6 is in the window that this refresh fills,
  // and the list is cleared in the middle of it.
  Lua("list.onInitializeItem = function(item, i) Fill(item, i) if i == 6 then list:Clear() end end "
      "list:RefreshAll(20)");
  EXPECT_EQ(Shown(), "");
}

TEST_F(RecyclingListTest, DestroyedListLeavesThePoolUsable) {
  Open();
  // The removal callback is set to raise an error, so the destruction must not call into the
  // script, and the pool must still hand out a row afterwards.
  Lua("list:Init(9) list.onRemoveItem = error list.Owner:Destroy()");
  RunFrames();
  EXPECT_NE(ZephonEngine::LoadManager::Instance().GetGameObject("UI/Row.prefab"), nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_EQ(Scripts().HeldReferences(), held_before);
}

TEST_F(RecyclingListTest, GridThatIsNoneIsAnError) {
  Open();
  EXPECT_THAT(LuaError("list.maxPerLine = 0 list:Init(5)"), HasSubstr("maxPerLine"));
  EXPECT_THAT(LuaError("list.maxPerLine = 1 list.cellHeight = 0 list:RefreshAll(5)"), HasSubstr("cell step"));
  // A missing prefab path is logged once and, unlike the bad grid sizes above, raises no Lua
  // error.
  Lua("list.prefabPath = nil list:Init(5)");
  EXPECT_EQ(CountLogged("Error:Please check:<List>"), 1);
}

TEST_F(RecyclingListTest, UnevenRowsStandByTheSumOfTheirSizes) {
  OpenUneven();
  Lua("heights = {[0] = 100, 50, 200} list:Init(3)");
  EXPECT_EQ(Rows().Size().y, 400);
  // The view's end takes this jump back to where it began.
  Lua("list:SetUpdateRectItem(2, {})");
  RunFrames(2);
  Lua("list:SetUpdateRectItem(2, {})");
  RunFrames(2);
  EXPECT_EQ(Shown(), "0 1 2");
  // Rows 0 and 1 take 100 and 50 with a gap of 10 after each, which makes 170. Index 5 lies beyond
  // the three entries: they end at 380, and two default rows of 110 bring it to 600.
  EXPECT_THAT(Lua<host::Vector3>("return list:GetItemByItemIndex(2).Transform.LocalPosition"), Near(0, -170, 0));
  EXPECT_THAT(Lua<host::Vector3>("return list:getLocalPositionByIndex(5)"), Near(0, -600, 0));
  Lua("heights[7] = 20 list:RefreshAll(40) "
      "list.onInitializeItem = function(item, index) if list.scrollRect.Enabled then moving = index end "
      "Fill(item, index) end "
      "list:SetUpdateRectItem(10, {})");
  // Rows 0 to 9 sum to 100 + 50 + 200 + 20 and six times 100, so 970, and ten gaps make 1070. The
  // list must have learnt the height of row 7 on the way, and it must do its filling with the
  // scroll view disabled, or moving would be set.
  EXPECT_EQ(Rows().AnchoredPosition().y, 1070);
  EXPECT_EQ(Shown(), "10 11 12 13 14");
  EXPECT_TRUE(Lua<bool>("return moving == nil and list.scrollRect.Enabled"));
}

TEST_F(RecyclingListTest, RefreshMakesRoomForATallText) {
  OpenUneven();
  Lua("list:Init(3)");
  Spawn(R"({"name": "Body", "children": [{"name": "Icon"}, {"name": "Words", "rect": {"size": [100, 150]}}]})",
        &Get<UIWrapContent>("List").GetItemByItemIndex(0)->GetTransform());
  Lua("list:Refresh()");
  // Row 1 and the two gaps take 120 of the 301, so row 0 has grown to 181 to hold the text of 150.
  EXPECT_THAT(Lua<host::Vector3>("return list:GetItemByItemIndex(2).Transform.LocalPosition"), Near(0, -301, 0));
}

TEST_F(RecyclingListTest, PullPastTheTopIsReportedOnceAndOnlyWhenResumed) {
  OpenUneven();
  Lua("stops = 0 list.onScrollStop = function() stops = stops + 1 end list:Init(20)");
  // The content is first scrolled in and then pulled well past its top, so the pull starts from a
  // normal scroll position.
  const auto scroll_in_and_pull = [] {
    Drag("List", {0, 60});
    Drag("List", {0, -280});
    RunFrames(5);
  };
  scroll_in_and_pull();
  EXPECT_EQ(Lua<int>("return stops"), 0);
  Lua("list:ResumeScroll()");
  scroll_in_and_pull();
  EXPECT_EQ(Lua<int>("return stops"), 1);
  // After the report the content stays pulled down, and the next ResumeScroll lets it return to
  // the top.
  EXPECT_LT(Rows().AnchoredPosition().y, -50);
  Lua("list:ResumeScroll()");
  RunFrames();
  EXPECT_NEAR(Rows().AnchoredPosition().y, 0, 0.01);
}

}  // namespace
