/*
 * Binds Lua functions to UI controls through the listener tables, acts on the controls as a player
 * would, and compares the words the functions leave in a shared Lua list. Alongside, it counts the
 * script references held on the C++ side, so a binding that is removed or whose object dies must
 * bring the count back to where it began. The last two tests turn to field markings, which fill a
 * Lua table with the widgets of a panel.
 */
#include "host/audio/sound_engine.h"
#include "host/base/type_registry.h"
#include "host/gui/scroll_view.h"
#include "presentation/sound/sound_manager.h"
#include "support/ui_test.h"
#include "ui/bridge/ui_field_cfg.h"

namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EventBindingTest : public test::UiTest {
 protected:
  // The count is taken after the helpers are defined, so Held reports just what the test itself
  // has bound.
  EventBindingTest() {
    Lua(R"(Listener, heard = ZephonEngine.UIEventListener, {}
           function Note(word) return function() table.insert(heard, word) end end)");
    held_before = Scripts().HeldReferences();
  }

  // The given text follows the Image entry after a comma, so it must hold at least one component
  // object. The new control also replaces the Lua global go, which the scripts use from then on.
  host::SceneObject& ShowControl(std::string_view components) {
    auto& go = Show(
        fmt::format(R"({{"name": "Control", "rect": {{}}, "components": [{{"type": "Image"}}, {}]}})", components));
    SetGlobal("go", go);
    return go;
  }
  // Reading also empties the list, so each check sees what was heard since the one before. Two
  // reads in a row would give the words and then nothing.
  std::string Heard() { return Lua<std::string>("local all = table.concat(heard, ' ') heard = {} return all"); }
  int Held() { return Scripts().HeldReferences() - held_before; }

  int held_before = 0;
};

TEST_F(EventBindingTest, EveryControlCallsItsFunctionUntilItIsUnbound) {
  const auto tap = [] { Tap("Control"); };
  const auto type = [] { TypeInto("Control", "a"); };
  // Value goes up by one on each call, so there is a real change to report, and the added options
  // keep the new index within the list.
  const auto choose = [&] { Lua("control:AddOptions({'a', 'b'}) control.Value = control.Value + 1"); };
  const auto scroll = [&] {
    SetGlobal(
        "rows",
        Show(R"({"name": "Rows", "rect": {"size": [100, 900]}})", &Named("Control").GetTransform()).GetTransform());
    // Each call parents one more Rows under the control, so the offset grows from 10 to 20 and the
    // second scroll also ends somewhere new.
    Lua("control.Content = rows rows.AnchoredPosition = {x = 0, y = 10 * go.Transform.ChildCount}");
    RunFrames();
  };
  const std::tuple<const char*, const char*, std::function<void()>> cases[] = {
      {"Toggle", "ToggleChange", tap},
      {"Slider", "SliderChange",
       [] {
         TapAt({410, 300});
       }},
      {"Dropdown", "DropdownChange", choose},
      {"RichDropdown", "RichDropdownChange", choose},
      {"ScrollView", "ScrollRectChange", scroll},
      {"InputField", "InputFieldEdit", type},
      {"InputField", "InputFieldEndEdit", type},
      {"RichInputField", "RichInputFieldEdit", type},
      {"RichInputField", "RichInputFieldEndEdit", type},
      {"RichInputField", "RichInputSelectEvent", type}};
  for (const auto& [control, event, act] : cases) {
    SCOPED_TRACE(event);
    host::SceneObject& go = ShowControl(fmt::format(R"({{"type": "{}"}})", control));
    // The function notes the name of the object it receives, so hearing Control proves the right
    // argument as well as the call.
    Lua(fmt::format(
        "control = go:GetComponent(Host.{}) Listener.Add{}(go, function(o) table.insert(heard, o.Name) end)", control,
        event));
    act();
    EXPECT_EQ(Heard(), "Control");
    // The same act is repeated after unbinding. It must stay silent, and the function's reference
    // must be gone while the control still lives.
    Lua(fmt::format("Listener.Remove{}(go)", event));
    act();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Held(), 0);
    // The next case shows another object named Control, and the acts look it up by name, so this
    // one has to go at once.
    go.DestroyNow();
  }
}

// The click function is called in every case; the arguments and the mute switch decide just the
// sound. An empty name falls back to the sound click, while BGBtnNoSound plays none.
TEST_F(EventBindingTest, ClickSoundFollowsTheBindingAndThePlayersSwitch) {
  host::SoundEngine& sounds = host::SoundEngine::Current();
  sounds.Initialize();
  ShowControl(R"({"type": "Button"})");
  for (const auto& [arguments, muted, sound] : {std::tuple{"true, ''", false, "click"},
                                                {"true, 'coin'", false, "coin"},
                                                {"true, 'BGBtnNoSound'", false, ""},
                                                {"false", false, ""},
                                                {"true", true, ""}}) {
    SoundManager::Instance().CloseTheClickSound(muted);
    sounds.StopAll();
    // Added listeners pile up on the button, so without the removal the second case would hear
    // click twice.
    Lua(fmt::format("Listener.RemoveButtonClick(go) Listener.AddButtonClick(go, Note('click'), {})", arguments));
    Tap("Control");
    EXPECT_EQ(Heard(), "click");
    // An empty expected name stands for no sound at all and is compared as 0.
    EXPECT_EQ(sounds.Playing().empty() ? 0 : sounds.Playing()[0].event, *sound ? host::SoundIdOf(sound) : 0)
        << arguments;
  }
}

TEST_F(EventBindingTest, FunctionIsHeldOnceAndSilentOnceAnyKindHasReleasedIt) {
  host::SceneObject& go = ShowControl(R"({"type": "Button"}, {"type": "Toggle"})");
  // Adding the same function twice makes two calls per tap but takes a single reference, so calls
  // and references are counted apart.
  Lua("local f = Note('a') Listener.AddButtonClick(go, f, false) Listener.AddButtonClick(go, f, false)");
  Tap("Control");
  EXPECT_EQ(Heard(), "a a");
  EXPECT_EQ(Held(), 1);

  // The function was bound to the button, yet removing the toggle's binding releases it too. That
  // is why no further a is heard from the taps below.
  Lua("Listener.RemoveToggleChange(go)");
  // The listener unbinds itself while it is being called and must still run to its end, as Note
  // comes after the removal.
  Lua("Listener.AddButtonClick(go, function() Listener.RemoveButtonClick(go) Note('once')() end, false)");
  Tap("Control");
  Tap("Control");
  EXPECT_EQ(Heard(), "once");
  EXPECT_THAT(LuaError("Listener.AddSliderChange(go, print)"), HasSubstr("Slider"));

  Lua("Listener.AddButtonClick(go, Note('left behind'), false)");
  // The object dies with a listener still bound, and its reference must go with it. Binding to the
  // dead object or unbinding nil afterwards must neither raise an error nor hold anything.
  go.Destroy();
  RunFrames();
  Lua("Listener.AddButtonClick(go, print, false) Listener.RemoveButtonClick(nil)");
  EXPECT_EQ(Held(), 0);
}

TEST_F(EventBindingTest, DraggedRowStillScrollsItsListAndNeedsNone) {
  Show(R"({"name": "View", "rect": {"size": [200, 200]}, "components": [{"type": "ScrollView", "content": "#Rows"}],
           "children": [{"name": "Rows", "rect": {"size": [200, 2000]}}]})");
  host::SceneObject& row = ShowControl(R"({"type": "CanvasGroup"})");
  // The second call passes nil for the first callback, which leaves the earlier one in place, but
  // its table replaces the old one. So the first function runs with the name new. A go that is not
  // an object is ignored.
  Lua(R"(Listener.AddDragEvent({go = go, name = 'old'}, function(t) table.insert(heard, t.name) end)
         Listener.AddDragEvent({go = go, name = 'new'}, nil, nil, Note('end')) Listener.AddDragEvent({go = 5}, print))");
  Drag("Control", {0, 80});
  EXPECT_EQ(Heard(), "new end");

  // The first drag ran with no list above the row. Now the row sits inside one, and the same drag
  // must also reach the list and move its content.
  row.GetTransform().SetParent(&Named("Rows").GetTransform());
  Drag("Control", {0, 80});
  EXPECT_GT(Get<host::RectTransform>("Rows").AnchoredPosition().y, 50);
  Lua("Listener.RemoveDragEvent({go = go})");
  EXPECT_EQ(Held(), 0);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(EventBindingTest, PressShrinksTheObjectAndTriggersHearTheirKind) {
  host::SceneObject& go = ShowControl(R"({"type": "EventTrigger"})");
  // The scale is read inside the press callback, so the shrink to 0.9 has to come before that
  // call. After the tap the scale is back at 1.
  Lua(R"(Listener.AddPointerEvent({pointerGo = go}, function() pressed = go.Transform.LocalScale end, nil, Note('click'), true)
         ZephonEngine.EventTriggerListener.AddListener(go, 2, Note('down')))");
  Tap("Control");
  EXPECT_EQ(Heard(), "down click");
  EXPECT_THAT(Lua<host::Vector3>("return pressed"), Near(0.9f, 0.9f, 1));
  EXPECT_THAT(go.GetTransform().LocalScale(), Near(1, 1, 1));
  Lua("Listener.RemovePointerEvent({pointerGo = go}) ZephonEngine.EventTriggerListener.RemoveAllListeners(go)");
  EXPECT_EQ(Held(), 0);
}

TEST_F(EventBindingTest, EveryWidgetKindGivesItsComponentOrNil) {
  // The position of a name is its kind number, so UIWrapContent is 2 and WebView is 37. A dash
  // marks a kind that is skipped here, and inserting a name would shift all those after it.
  const std::vector<std::string_view> classes = host::Split(
      "- - UIWrapContent Text Button GridLayoutGroup Image Dropdown InputField CanvasGroup Slider Toggle "
      "CompositeCollider2D FollowTarget - Canvas LineRenderer ScrollView LocalizationText RichText "
      "HorizontalLayoutGroup LineRenderer Corvane.UI.SpriteFX ParticleSystem RichDropdown RichInputField "
      "CanvasScaler TutorialGuideMask EffectClip SizeFitter Localization3DText UIWrapContentExtension "
      "SpriteRenderer LookAtCamera MeshRenderer CarouselImage ScrollRectCenterProxy WebView",
      ' ');
  ASSERT_EQ(classes.size(), 38);
  for (int kind = 0; kind < std::ssize(classes); ++kind) {
    if (classes[kind] == "-") continue;
    host::SceneObject& go = Spawn(fmt::format(R"({{"name": "W", "active": false, "rect": {{}},
        "components": [{{"type": "UIFieldCfg", "fields": [{{"type": {}, "go": "#W"}}]}}]}})",
                                              kind));
    SetGlobal("go", go);
    // The slot starts at 1, so a missing component has to be written as nil and not merely left
    // alone. Kinds 23 and 28 land under fixed keys instead of the object's name.
    const std::string fill = fmt::format("local t = {{{0} = 1}} UIFieldCfgMgr.InitUIFieldCfg(go, t) return t.{0}",
                                         kind == 23   ? "particle"
                                         : kind == 28 ? "EffectClip"
                                                      : "W");
    EXPECT_EQ(Lua<host::Object*>(fill), nullptr) << kind;
    const host::Component& widget = go.AddComponent(host::TypeRegistry::Current().Get(classes[kind]));
    EXPECT_EQ(Lua<host::Object*>(fill), &widget) << kind;
  }
}

TEST_F(EventBindingTest, NestedMarkingsMakeTablesAndBadOnesArePassedOver) {
  // The unknown kind 99 is dropped without a message, the entry without an object is logged by its
  // index 1, and Row points back to Panel, which would nest forever if it were followed. The good
  // entries beside them must still be filled in.
  SetGlobal("go", Show(R"({"name": "Panel", "rect": {}, "components": [{"type": "UIFieldCfg", "fields": [
      {"type": 99, "go": "#Row"}, {"type": 0}, {"type": 14, "go": "#Row", "customName": "row"}]}],
    "children": [{"name": "Row", "components": [{"type": "UIFieldCfg", "fields": [
      {"type": 14, "go": "#Panel"}, {"type": 1, "go": "#Panel", "customName": "frame"}]}]}]})"));
  EXPECT_TRUE(Lua<bool>(R"(local t = {} UIFieldCfgMgr.InitUIFieldCfg(go, t, true)
      return t.go == go and t.row.go.Name == 'Row' and t.row.frame == t.transform and not t.Row and not t.row.Panel)"));
  EXPECT_THAT(Errors(), ElementsAre("No bound game object in the filed with index 1 under game object Panel",
                                    HasSubstr("leads back")));
  EXPECT_EQ(Held(), 0);
}

}  // namespace
