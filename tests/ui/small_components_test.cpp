/*
 * Checks many small components that have little to do with each other, each on an object built
 * from JSON and mostly in a test of its own. ShowWith puts the components on an object named It
 * and hands the same object to Lua as go, so a test can act from either side. Several tests depend
 * on the frame clock or the screen size and therefore run frames or set the screen before they
 * read a result.
 */
#include "host/base/game_time.h"
#include "host/device/screen.h"
#include "host/graphics/mesh_renderer.h"
#include "host/gui/canvas_group.h"
#include "host/gui/image.h"
#include "host/gui/input_field.h"
#include "host/gui/scroll_view.h"
#include "host/scene/application.h"
#include "support/resource_test.h"
#include "support/ui_test.h"
#include "ui/common/material_effects.h"
#include "ui/common/movers.h"
#include "ui/common/time_util.h"
#include "ui/common/ui_atlas_collector.h"

namespace {

using host::RectTransform;
using test::Near;

class SmallComponentsTest : public test::UiTest {
 protected:
  // The text is placed alone between the brackets, so an empty one is allowed and gives an object
  // without extra components.
  host::SceneObject& ShowWith(std::string_view components) {
    auto& go = Show(fmt::format(R"({{"name": "It", "rect": {{}}, "components": [{}]}})", components));
    SetGlobal("go", go);
    return go;
  }
};

TEST_F(SmallComponentsTest, HidingByScaleRemembersTheScaleAndTheMovement) {
  host::SceneObject& go = ShowWith(R"({"type": "ScrollView"})");
  go.GetTransform().SetLocalScale(host::Vector3(2));
  // Hiding twice is the point here: the second call finds the view already hidden and must not
  // store that state over the scale of 2 and the elastic movement.
  Lua("view = go:GetComponent(Host.ScrollView) go:SetUIActive(view, false) go:SetUIActive(view, false)");
  EXPECT_FALSE(Lua<bool>("return go:IsUIActive()"));
  EXPECT_EQ(Get<host::ScrollView>("It").Movement(), host::ScrollMovement::Unrestricted);
  Lua("go:SetUIActive(view, true)");
  EXPECT_THAT(go.GetTransform().LocalScale(), Near(2, 2, 2));
  EXPECT_EQ(Get<host::ScrollView>("It").Movement(), host::ScrollMovement::Elastic);
}

TEST_F(SmallComponentsTest, InputFilterTakesOutHiddenCharactersEvenWithAHiddenReplacement) {
  ShowWith(R"({"type": "ZephonEngine.Empty4RayCast"}, {"type": "InputField"}, {"type": "InputFilter"})");
  Lua("FilterSensitiveWords.Instance:Initialize(nil, '#')");
  TypeInto("It", "a#b");
  EXPECT_EQ(Get<host::InputField>("It").GetText(), "ab");
  // The replacement contains the hidden character itself. It must be put in once and not filtered
  // again, as each pass would double the text without end.
  Lua("FilterSensitiveWords.Instance.HideValue = '##' go:GetComponent(Host.InputField).Text = '#'");
  EXPECT_EQ(Get<host::InputField>("It").GetText(), "##");
}

TEST_F(SmallComponentsTest, FadeAddsItsGroupAndNeedsNoTweenForNoTime) {
  ShowWith("");
  // With no time the alpha is set at once and no tween comes back. The object had no CanvasGroup,
  // so the call has to add one.
  EXPECT_TRUE(Lua<bool>("return Corvane.UIUtil.CanvasGroupAnimation(go, 0, 0) == nil"));
  Lua("Corvane.UIUtil.CanvasGroupAnimation(go, 1, 1)");
  RunFrames(30);
  // The fade starts from the 0 set above. At half its time a quadratic ease-out stands at 1 - 0.5
  // * 0.5 = 0.75.
  EXPECT_NEAR(Get<host::CanvasGroup>("It").Alpha(), 0.75, 1e-3);
}

TEST_F(SmallComponentsTest, ClipMaterialsAreGivenBackEvenAfterTwoInits) {
  ShowWith(R"({"type": "MeshRenderer"}, {"type": "EffectClip", "effects": [{"renderer": "#It", "material": {}}]})");
  auto& renderer = Get<host::MeshRenderer>("It");
  const auto original = std::make_shared<host::Material>();
  renderer.SetSharedMaterial(original);
  // No object has this name, so the renderer must keep its own material.
  Lua("clip = go:GetComponent(EffectClip) clip:Init('Nothing', go.Transform)");
  EXPECT_EQ(renderer.SharedMaterial(), original);
  // The second Init finds the clip's material on the renderer. If it stored that one as the
  // original, Revert below would bring back the wrong material.
  Lua("clip:Init('Canvas', go.Transform) clip:Init('Canvas', go.Transform)");
  // The area is the rectangle of It in screen units, 50 to each side of the centre at 400, 300.
  EXPECT_EQ(renderer.SharedMaterial()->GetVector("_Area"), host::Vector4(350, 250, 450, 350));
  Lua("clip:Revert()");
  EXPECT_EQ(renderer.SharedMaterial(), original);
}

TEST_F(SmallComponentsTest, LineJoinsItsEndsUntilOneIsLost) {
  Show(R"({"name": "Tool", "components": [{"type": "LineConnectTool", "PosStartTransform": "#From",
        "PosEndTransform": "#To", "LineRectTransform": "#Line", "LineContainerGo": "#Line"}],
      "children": [{"name": "From", "rect": {}}, {"name": "To", "rect": {"position": [0, 120]}}, {"name": "Line", "rect": {}}]})");
  // The height takes the distance between the ends, 120, and the width stays 100. The line's up
  // direction points from the end back to the start.
  EXPECT_THAT(Get<RectTransform>("Line").Size(), Near(100, 120));
  EXPECT_THAT(Get<RectTransform>("Line").Up(), Near(0, -1, 0));
  // Losing an end must hide the container on the next frame and not leave the line pointing at the
  // old place.
  Named("To").DestroyNow();
  RunFrames();
  EXPECT_FALSE(Named("Line").ActiveSelf());
}

TEST_F(SmallComponentsTest, GreyingMakesAMaterialForEitherKindOfImageAndWarnsWithoutOne) {
  for (const char* image : {"Image", "RawImage"}) {
    SCOPED_TRACE(image);
    host::SceneObject& go = ShowWith(fmt::format(
        R"({{"type": "{}"}}, {{"type": "Corvane.UI.SpriteFX", "alphaMask": {{"width": 4, "height": 4}}}})", image));
    const host::Graphic& graphic = *go.GetComponent<host::Graphic>();
    EXPECT_EQ(graphic.GetMaterial(), nullptr);
    // Turning the effect off clears the keyword but keeps the material, so the alpha mask stays in
    // use for the plain picture too.
    for (const bool grey : {true, false}) {
      Lua(fmt::format("go:GetComponent(Corvane.UI.SpriteFX).IsGrayscale = {}", grey));
      ASSERT_NE(graphic.GetMaterial(), nullptr);
      EXPECT_EQ(graphic.GetMaterial()->IsKeywordEnabled("IS_GRAYSCALE"), grey);
      EXPECT_NE(graphic.GetMaterial()->GetTexture("_AlphaTex"), nullptr);
    }
  }
  ShowWith(R"({"type": "Corvane.UI.SpriteFX"})");
  Lua("go:GetComponent(Corvane.UI.SpriteFX).IsGrayscale = true");
  // A missing image gives a single message and no Lua error.
  EXPECT_EQ(CountLogged("It has script SpriteFX but no Image component!"), 1);
}

TEST_F(SmallComponentsTest, AuthoredNumbersAndAScriptsOptionsReachWhatTheyAreFor) {
  ShowWith(R"({"type": "ZephonEngine.FPSDisplay", "targetFPS": 45}, {"type": "Dropdown", "options": ["first"]},
              {"type": "MeshRenderer"}, {"type": "SortingOrderOffset", "offset": 3})");
  EXPECT_EQ(host::Application::TargetFrameRate(), 45);
  // The renderer's order is the given 10 plus the authored offset of 3. Of the options table just
  // the array part counts, so the label is left out and the number 3 becomes text; nil on either
  // side changes nothing.
  Lua(R"(go:GetComponent(SortingOrderOffset):SetRendererOrder('UI', 10)
         dropdown = go:GetComponent(Host.Dropdown)
         Corvane.UIUtil.AddDropdownOptions(dropdown, {'second', 3, label = 'no option'})
         Corvane.UIUtil.AddDropdownOptions(dropdown, nil) Corvane.UIUtil.AddDropdownOptions(nil, {'lost'}))");
  EXPECT_EQ(Get<host::MeshRenderer>("It").SortingOrder(), 13);
  EXPECT_EQ(Lua<std::string>("return table.concat(dropdown.Options, ' ')"), "first second 3");
}

TEST_F(SmallComponentsTest, LightsTurnByTheFrameUntilTheyAreReset) {
  Show(R"({"name": "Lights", "components": [{"type": "UILightRotateCtr", "m_lightList": [
        {"lightTF": "#Ray", "rotateCurve": {"keys": [[0, 0.5]]}}, {"lightTF": "#Still"}]}],
      "children": [{"name": "Ray"}, {"name": "Still"}]})");
  RunFrames(9);
  // The expected turn is 35 degrees, ten steps of 3.5, which is one more than the nine frames run
  // here. The light without a curve stays upright.
  const float angle = glm::radians(10 * 3.5f);
  EXPECT_THAT(Named("Ray").GetTransform().Up(), Near(-std::sin(angle), std::cos(angle), 0));
  EXPECT_THAT(Named("Still").GetTransform().Up(), Near(0, 1, 0));
  Get<UILightRotateCtr>("Lights").Reset();
  // A frame passes after the reset to show that the light does not start turning again.
  RunFrames();
  EXPECT_THAT(Named("Ray").GetTransform().Up(), Near(0, 1, 0));
}

TEST_F(SmallComponentsTest, BounceGoesThereAndBackInOnePeriod) {
  ShowWith(R"({"type": "Corvane.UITweenBounce", "m_StartPosition": [0, 1], "m_EndPosition": [0, 5], "m_Period": 2})");
  // One period of 2 seconds covers the way from 1 to 5 and back. At 1.75 three quarters of the way
  // back are done, 5 - 0.75 * 4 = 2, and 3 seconds is the far end of the second round. The small
  // margin in the loop keeps rounding in the clock from adding a frame.
  for (const auto& [seconds, y] : {std::pair{0.5, 3.0f}, {1, 5}, {1.75, 2}, {3, 5}}) {
    while (host::Time::Now() < seconds - 0.001) RunFrames();
    EXPECT_THAT(Get<RectTransform>("It").AnchoredPosition(), Near(0, y)) << seconds;
  }
}

TEST_F(SmallComponentsTest, MonitorNamesWhatWaitsToBeRebuiltAndSkipsWhatIsGone) {
  ShowWith(R"({"type": "Image"}, {"type": "CanvasRebuildMonitor"})");
  // Showing the object may already have logged a rebuild, so the log is emptied before the one
  // under test.
  ClearLog();
  Get<host::Image>("It").SetVerticesDirty();
  // This image is gone before the frames run, so the monitor has to pass over it. The other is
  // named once, though three frames go by.
  Spawn(R"({"name": "Gone", "rect": {}, "components": [{"type": "Image"}]})", &canvas.GetTransform()).DestroyNow();
  RunFrames(3);
  EXPECT_THAT(Logged(), testing::ElementsAre("It引起Canvas网格重建"));
}

TEST_F(SmallComponentsTest, BanksOnATemplateServeSpritesByName) {
  test::StartWithContent(test::AsAssets({{"UI/Unused.prefab", R"({"name": "Unused"})"}}));
  // Names and banks belong together by position: lost has no bank and is passed over, and icons
  // still has to be served.
  ShowWith(R"({"type": "UIAtlasCollector", "bankNameList": ["lost", "icons"], "bankList": [null,
      {"spriteNameList": ["coin"], "spriteList": [{"texture": {"width": 4, "height": 4}}]}]})");
  EXPECT_NE(ZephonEngine::LoadManager::Instance().GetSprite("coin"), nullptr);

  auto& collector = Get<UIAtlasCollector>("It");
  const auto icons = collector.bankList.at(1);
  // Adding null under a known name leaves its bank in place. The name lost ends up behind icons,
  // so its empty entry was taken out and the new one appended.
  collector.AddBank("icons", nullptr);
  collector.AddBank("lost", icons);
  EXPECT_THAT(collector.bankNameList, testing::ElementsAre("icons", "lost"));
  EXPECT_THAT(collector.bankList, testing::ElementsAre(icons, icons));
}

TEST_F(SmallComponentsTest, PlanesParticlesAndTheScalerFollowTheScreensShape) {
  // The width of 2340 against the design's 1920 gives about 1.22, and 1440 gives 0.75, all at the
  // design height of 1080.
  constexpr float kWide = 2340 / 1920.0f;
  const auto scale_with = [](std::string_view components) {
    const auto& object = Spawn(fmt::format(R"({{"name": "It", "components": [{}]}})", components));
    RunFrames();
    return object.GetTransform().LocalScale();
  };
  // By size follows the width on x alone, oversize grows evenly but does not shrink below 1, and
  // particles shrink evenly but do not grow. The authored match of 0.5 becomes 1 on the design
  // shape or wider and 0 on a narrower one.
  for (const auto& [width, by_size, oversize, particles, match] :
       {std::tuple{2340, kWide, kWide, 1.0f, 1}, {1920, 1, 1, 1, 1}, {1440, 0.75f, 1, 0.75f, 0}}) {
    SCOPED_TRACE(width);
    host::Screen::SetSize(width, 1080);
    EXPECT_THAT(scale_with(R"({"type": "PlaneMeshAdapter", "fullType": "AllScreenBySize"})"), Near(by_size, 1, 1));
    EXPECT_THAT(scale_with(R"({"type": "PlaneMeshAdapter"})"), Near(host::Vector3(oversize)));
    EXPECT_THAT(scale_with(R"({"type": "ParticleSystem"}, {"type": "UIParticleScale"})"),
                Near(host::Vector3(particles)));
    const auto& root = Spawn(R"({"name": "Root", "rect": {}, "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "match": 0.5}, {"type": "ResolutionAdapter"}]})");
    EXPECT_EQ(root.GetComponent<host::CanvasScaler>()->Match(), match);
  }
}

TEST_F(SmallComponentsTest, OffsetFollowsTheHeightOnlyBetweenItsMessages) {
  host::SceneObject& go =
      ShowWith(R"({"type": "CalculatSizeChange", "enable": true, "basePos": [5, 0], "posOffset": [0, 0.5]})");
  auto& rect = Get<RectTransform>("It");
  // The component is enabled, but without the start message it leaves the position alone.
  EXPECT_THAT(rect.AnchoredPosition(), Near(0, 0));
  // After the start a height of 40 gives y 0.5 * 40 = 20 on top of the base. After the stop the
  // height of 80 would make it 40, so the unchanged 20 shows that it no longer follows.
  for (const auto& [message, height] : {std::pair{"StartOffsetting", 40}, {"StopOffsetting", 80}}) {
    go.SendMessage(message, "");
    rect.SetSize(host::kVertical, height);
    RunFrames();
    EXPECT_THAT(rect.AnchoredPosition(), Near(5, 20)) << message;
  }
}

TEST_F(SmallComponentsTest, BackgroundsReachFromTheSafeAreaToTheScreensEdges) {
  // The reference resolution matches the screen, so the canvas adds no scale of its own to the
  // numbers below.
  canvas.Owner().AddComponent<host::CanvasScaler>().SetReferenceResolution({kWidth, kHeight});
  host::Transform& safe = Show(R"({"name": "Safe", "rect": {"anchor": [0.1, 0.05, 1, 0.95]}})").GetTransform();
  // By size stretches each axis by itself and oversize uses one factor for both. Bottom stretches
  // y further and Left x, each keeping the by-size factor on the other axis.
  for (const auto& [kind, x, y] : {std::tuple{"AllScreenBySize", 1 / 0.9f, 1 / 0.85f},
                                   {"AllScreenOversize", 1.1131f, 1.1131f},
                                   {"Bottom", 1 / 0.9f, 1.3f},
                                   {"Left", 1.8f, 1 / 0.85f}}) {
    const auto& background = Show(
        fmt::format(R"({{"name": "Bg", "rect": {{}}, "components": [{{"type": "UIPanelBgAdapter", "bgType": "{}"}}]}})",
                    kind),
        &safe);
    EXPECT_THAT(background.GetTransform().LocalScale(), Near(x, y, 1)) << kind;
  }
}

TEST_F(SmallComponentsTest, LoadingPanelIsSqueezedIntoTheSafeArea) {
  host::Screen::SetSafeArea(host::Rect{40, 0, 760, 540});
  Show(
      R"({"name": "It", "rect": {"anchor": [0, 0, 0.3, 1]}, "components": [{"type": "LoadingPanel", "panelRect": "#It"}]})");
  // The safe area runs from 0.05 to 0.95 across and from 0 to 0.9 upwards. The authored 0.3 thus
  // becomes 0.05 + 0.3 * 0.9 = 0.32, and the full height becomes 0.9.
  EXPECT_THAT(Get<RectTransform>("It").AnchorMin(), Near(0.05f, 0));
  EXPECT_THAT(Get<RectTransform>("It").AnchorMax(), Near(0.32f, 0.9f));
}

TEST_F(SmallComponentsTest, FitterStopsAtItsLimit) {
  ShowWith(R"({"type": "LayoutElement", "preferred": [420, 420]}, {"type": "ContentSizeFitterExtension",
      "horizontal": "PreferredSize", "vertical": "PreferredSize", "isLimitMaxX": true, "limitMaxX": 300})");
  // Both directions want 420, but just the horizontal limit is switched on, so the height passes
  // unchanged.
  EXPECT_THAT(Get<RectTransform>("It").Size(), Near(300, 420));
}

TEST(TimeUtilTest, StampsGoThereAndBack) {
  // Thirteen digits go in and ten come out. The last 999 milliseconds are cut off and not rounded
  // up to the next second.
  EXPECT_EQ(TimeUtil::GetTimeStamp(TimeUtil::ConvertStringToDateTime("1714550950999"), 10), "1714550950");
  // The 5 does not count seconds: a stamp 100 seconds back passes and one 400 seconds ahead fails.
  EXPECT_TRUE(TimeUtil::IsTime(std::time(nullptr) - 100, 5));
  EXPECT_FALSE(TimeUtil::IsTime(std::time(nullptr) + 400, 5));
  EXPECT_THROW(TimeUtil::ConvertStringToDateTime("soon"), std::invalid_argument);
}

}  // namespace
