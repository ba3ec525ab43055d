#include "host/device/screen.h"
#include "host/graphics/mesh_renderer.h"
#include "host/gui/canvas_group.h"
#include "host/gui/input_field.h"
#include "host/gui/scroll_view.h"
#include "support/ui_test.h"
#include "ui/common/material_effects.h"
#include "ui/common/time_util.h"

namespace {

using host::RectTransform;
using test::Near;

class SmallComponentsTest : public test::UiTest {
 protected:
  host::SceneObject& ShowWith(std::string_view components) {
    auto& go = Show(fmt::format(R"({{"name": "It", "rect": {{}}, "components": [{}]}})", components));
    SetGlobal("go", go);
    return go;
  }
};

TEST_F(SmallComponentsTest, HidingByScaleRemembersTheScaleAndTheMovement) {
  host::SceneObject& go = ShowWith(R"({"type": "ScrollView"})");
  go.GetTransform().SetLocalScale(host::Vector3(2));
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
  Lua("FilterSensitiveWords.Instance.HideValue = '##' go:GetComponent(Host.InputField).Text = '#'");
  EXPECT_EQ(Get<host::InputField>("It").GetText(), "##");
}

TEST_F(SmallComponentsTest, FadeAddsItsGroupAndNeedsNoTweenForNoTime) {
  ShowWith("");
  EXPECT_TRUE(Lua<bool>("return Corvane.UIUtil.CanvasGroupAnimation(go, 0, 0) == nil"));
  Lua("Corvane.UIUtil.CanvasGroupAnimation(go, 1, 1)");
  RunFrames(30);
  EXPECT_NEAR(Get<host::CanvasGroup>("It").Alpha(), 0.75, 1e-3);
}

TEST_F(SmallComponentsTest, ClipMaterialsAreGivenBackEvenAfterTwoInits) {
  ShowWith(R"({"type": "MeshRenderer"}, {"type": "EffectClip", "effects": [{"renderer": "#It", "material": {}}]})");
  auto& renderer = Get<host::MeshRenderer>("It");
  const auto original = std::make_shared<host::Material>();
  renderer.SetSharedMaterial(original);
  Lua("clip = go:GetComponent(EffectClip) clip:Init('Nothing', go.Transform)");
  EXPECT_EQ(renderer.SharedMaterial(), original);
  Lua("clip:Init('Canvas', go.Transform) clip:Init('Canvas', go.Transform)");
  EXPECT_EQ(renderer.SharedMaterial()->GetVector("_Area"), host::Vector4(350, 250, 450, 350));
  Lua("clip:Revert()");
  EXPECT_EQ(renderer.SharedMaterial(), original);
}

TEST_F(SmallComponentsTest, LineJoinsItsEndsUntilOneIsLost) {
  Show(R"({"name": "Tool", "components": [{"type": "LineConnectTool", "PosStartTransform": "#From",
        "PosEndTransform": "#To", "LineRectTransform": "#Line", "LineContainerGo": "#Line"}],
      "children": [{"name": "From", "rect": {}}, {"name": "To", "rect": {"position": [0, 120]}}, {"name": "Line", "rect": {}}]})");
  EXPECT_THAT(Get<RectTransform>("Line").Size(), Near(100, 120));
  EXPECT_THAT(Get<RectTransform>("Line").Up(), Near(0, -1, 0));
  Named("To").DestroyNow();
  RunFrames();
  EXPECT_FALSE(Named("Line").ActiveSelf());
}

TEST_F(SmallComponentsTest, BackgroundsReachFromTheSafeAreaToTheScreensEdges) {
  canvas.Owner().AddComponent<host::CanvasScaler>().SetReferenceResolution({kWidth, kHeight});
  host::Transform& safe = Show(R"({"name": "Safe", "rect": {"anchor": [0.1, 0.05, 1, 0.95]}})").GetTransform();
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
  EXPECT_THAT(Get<RectTransform>("It").AnchorMin(), Near(0.05f, 0));
  EXPECT_THAT(Get<RectTransform>("It").AnchorMax(), Near(0.32f, 0.9f));
}

TEST_F(SmallComponentsTest, FitterStopsAtItsLimit) {
  ShowWith(R"({"type": "LayoutElement", "preferred": [420, 420]}, {"type": "ContentSizeFitterExtension",
      "horizontal": "PreferredSize", "vertical": "PreferredSize", "isLimitMaxX": true, "limitMaxX": 300})");
  EXPECT_THAT(Get<RectTransform>("It").Size(), Near(300, 420));
}

TEST(TimeUtilTest, StampsGoThereAndBack) {
  EXPECT_EQ(TimeUtil::GetTimeStamp(TimeUtil::ConvertStringToDateTime("1714550950999"), 10), "1714550950");
  EXPECT_TRUE(TimeUtil::IsTime(std::time(nullptr) - 100, 5));
  EXPECT_FALSE(TimeUtil::IsTime(std::time(nullptr) + 400, 5));
  EXPECT_THROW(TimeUtil::ConvertStringToDateTime("soon"), std::invalid_argument);
}

}  // namespace
