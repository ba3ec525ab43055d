/*
 * Drives buttons, sliders, toggles, dropdowns and input fields with simulated fingers and keys,
 * and checks what they report. A test shows a control from JSON, adds listeners that count or
 * collect values, and then acts through helpers such as Tap, Drag and TypeInto or queues
 * PlayerInput events and runs frames itself. Several tests share ShowButton and its clicks
 * counter, so a test that reuses the counter in a loop has to reset it.
 */
#include "host/base/type.h"
#include "host/gui/canvas_group.h"
#include "host/gui/dropdown.h"
#include "host/gui/event_system.h"
#include "host/gui/event_trigger.h"
#include "host/gui/input_field.h"
#include "host/gui/scripted_player.h"
#include "host/gui/slider.h"
#include "host/gui/toggle.h"
#include "support/ui_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Receives the button's onClick message and logs it, so that CountLogged can count clicks that
// arrive this way.
struct Menu : Component {
  static void Describe(Type<Menu>& type) {
    type.Message("OnPlay", [](Menu&, std::string_view mode) { Log::Info("play {}", mode); });
  }
};

class ControlsTest : public test::UiTest {
 protected:
  // Menu has to be registered before ShowButton builds JSON that names it.
  ControlsTest() { TypeRegistry::Current().Add<Menu, Component>("Menu"); }

  // Play has no graphic of its own: its child Face takes the hit, and the press has to travel up
  // to the Button. A click is reported two ways, as a message to Menu and through Clicked to the
  // counter.
  Button& ShowButton() {
    Button& button = *Show(R"({"name": "Play", "rect": {}, "components": [{"type": "Menu"}, {"type": "CanvasGroup"},
        {"type": "Button", "onClick": [{"target": "#Play", "message": "OnPlay", "argument": "quick"}]}],
        "children": [{"name": "Face", "rect": {}, "components": [{"type": "Image"}]}]})")
                          .GetComponent<Button>();
    button.Clicked.Add([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItAndAllowedTo) {
  Button& button = ShowButton();
  Tap("Play");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::Selected(), &button.Owner());

  // The release falls 200 to the right, well past the button's half width of 50, so it is no
  // click. The tap on the empty corner then clears the selection.
  Drag("Play", {200, 0});
  TapAt({5, 5});
  EXPECT_EQ(EventSystem::Selected(), nullptr);
  Get<CanvasGroup>("Play").SetInteractable(false);
  Tap("Play");
  Get<CanvasGroup>("Play").SetInteractable(true);
  // Cover is shown later and so lies over the button, where it takes the tap.
  SceneObject& cover = Show(R"({"name": "Cover", "rect": {}, "components": [{"type": "Image"}]})");
  Tap("Play");
  EXPECT_EQ(clicks, 1);

  cover.DestroyNow();
  // Clear removes the listener added in code but leaves the onClick entry from the JSON: the
  // counter stays at 1 while the log reaches 2.
  button.Clicked.Clear();
  Tap("Play");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(CountLogged("play quick"), 2);
}

TEST_F(ControlsTest, AControlMayBeDestroyedAtAnyPointOfAPress) {
  for (const UIEventKind kind : {UIEventKind::PointerEnter, UIEventKind::Select, UIEventKind::PointerDown,
                                 UIEventKind::BeginDrag, UIEventKind::PointerUp, UIEventKind::PointerClick}) {
    const Ref<SceneObject> object = ShowButton().Owner();
    // The handler destroys the object whose trigger is calling it, so the rest of the press has to
    // do without its target. The Ref turns false once the object is gone, which also proves that
    // this kind of event was sent.
    object->AddComponent<EventTrigger>().Add(kind, [=](PointerEvent&) { object->DestroyNow(); });
    // A move of 30 begins a drag yet ends on the button, so the same gesture can produce any of
    // the six kinds.
    Drag("Play", {30, 0});
    EXPECT_FALSE(object);
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ControlsTest, ADragBeginsAtTheThresholdAndEventsComeInOrder) {
  using enum UIEventKind;
  std::vector<UIEventKind> seen;
  auto& trigger = *Show(R"({"name": "Pad", "rect": {}, "components": [{"type": "Image"}, {"type": "EventTrigger"}]})")
                       .GetComponent<EventTrigger>();
  // Listens to the kinds numbered 0 to EndDrag; a kind numbered after EndDrag would go unseen. The
  // loop variable is captured by value, because it has moved on by the time an event arrives.
  for (int kind = 0; kind <= static_cast<int>(EndDrag); ++kind) {
    trigger.Add(UIEventKind(kind), [&seen, kind](PointerEvent&) { seen.push_back(UIEventKind(kind)); });
  }
  EventSystem::SetDragThreshold(20);
  PlayerInput::Press({400, 300});
  // 19 is one short of the threshold, so no drag yet. The move to 420 reaches 20 and brings
  // BeginDrag with a first Drag. The release at 600 is off the pad, which adds PointerExit and
  // another Drag but no PointerClick.
  PlayerInput::Move({419, 300});
  RunFrames();
  EXPECT_THAT(std::exchange(seen, {}), ElementsAre(PointerEnter, PointerDown, PotentialDrag));
  PlayerInput::Move({420, 300});
  PlayerInput::Release({600, 300});
  RunFrames();
  EXPECT_THAT(seen, ElementsAre(BeginDrag, UIEventKind::Drag, PointerExit, UIEventKind::Drag, PointerUp, EndDrag));
}

TEST_F(ControlsTest, ThePlayerWaitsForWhatIsHiddenInAnyWay) {
  SceneObject& object = ShowButton().Owner();
  RectTransform& rect = Get<RectTransform>("Play");
  // Ways to hide the button and bring it back: inactive, scaled to zero, moved 900 aside on a
  // canvas 800 wide, faded to alpha 0, and on a disabled canvas. They share one button, so each
  // has to be undone before the next begins.
  const std::function<void(bool)> ways[] = {
      [&](bool shown) { object.SetActive(shown); },
      [&](bool shown) { rect.SetLocalScale(Vector3(shown)); },
      [&](bool shown) {
        rect.SetAnchoredPosition({shown ? 0 : 900, 0});
      },
      [&](bool shown) { Get<CanvasGroup>("Play").SetAlpha(shown); },
      [&](bool shown) { canvas.SetEnabled(shown); },
  };
  for (const auto& show : ways) {
    clicks = 0;
    // Hidden before the tap starts, or the routine could find the button at once and finish.
    show(false);
    const RoutineHandle tap = RoutineScheduler::Current().Start(ScriptedPlayer::Tap("Play"));
    RunFrames(10);
    EXPECT_TRUE(tap.IsRunning());
    show(true);
    RunFrames(10);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ControlsTest, ASliderAndAToggleFollowTheFingerAndReportOnlyChanges) {
  Show(R"({"name": "Volume", "rect": {"size": [200, 20]}, "components": [{"type": "Image"},
      {"type": "Slider", "max": 10, "wholeNumbers": true, "fill": "#Fill"}], "children": [{"name": "Fill", "rect": {"anchor": "Stretch"}}]})");
  std::vector<float> values;
  Get<Slider>("Volume").ValueChanged.Add([&](float value) { values.push_back(value); });
  // 200 wide for 10 steps makes 20 a step. The press in the middle gives 5, and 100 + 42 = 142
  // gives 7.1, rounded to 7, with 6 passed on the way. The fill is then 7 / 10 of 200 = 140 wide.
  Drag("Volume", {42, 0});
  EXPECT_THAT(values, ElementsAre(5, 6, 7));
  EXPECT_NEAR(Get<RectTransform>("Fill").Size().x, 140, 0.01);
  SetGlobal("slider", &Get<Slider>("Volume"));
  EXPECT_EQ(Lua<float>("slider.Value = 99 return slider.Value"), 10);
  // 0/0 is NaN in Lua, which no ordinary comparison would clamp, and it has to end up as 0.
  EXPECT_EQ(Lua<float>("slider.Value = 0/0 return slider.Value"), 0);

  Show(R"({"name": "Mute", "rect": {}, "components": [{"type": "Image"}, {"type": "Toggle", "checkMark": "#Mark"}],
      "children": [{"name": "Mark", "rect": {}, "components": [{"type": "Image", "color": "#00FF00"}]}]})");
  Get<Toggle>("Mute").ValueChanged.Add([&](bool on) { clicks += on; });
  EXPECT_EQ(ColorAt(400, 300), "#FFFFFF");
  Tap("Mute");
  // The toggle is on already, so this must not report again.
  Get<Toggle>("Mute").SetOn(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ColorAt(400, 300), "#00FF00");
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrATapBeside) {
  Show(R"({"name": "Language", "rect": {"anchor": "Bottom", "size": [200, 30]}, "components": [{"type": "Image"},
      {"type": "RichDropdown", "caption": "#Caption", "options": ["English", "Deutsch"]}],
      "children": [{"name": "Caption", "rect": {"anchor": "Stretch"}, "components": [{"type": "RichText", "font": "DejaVuSans"}]}]})");
  ShowButton();
  RichDropdown& dropdown = Get<RichDropdown>("Language");
  std::vector<int> values;
  dropdown.ValueChanged.Add([&](int value) { values.push_back(value); });

  Tap("Language");
  // Play lies under the tap, but the open list has to swallow it: the tap closes the list and
  // clicks nothing.
  Tap("Play");
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(clicks, 0);
  Tap("Language");
  Tap("Deutsch");
  EXPECT_THAT(values, ElementsAre(1));
  EXPECT_EQ(Get<RichText>("Caption").GetText(), "Deutsch");
  // The caption alone is left, so closing has to remove what opening added.
  EXPECT_EQ(dropdown.GetTransform().ChildCount(), 1);

  SetGlobal("dropdown", &dropdown);
  // Polski makes three options, so 9 is cut to the last index, 2. With no options left the value
  // falls back to 0, even with the empty list open.
  EXPECT_EQ(Lua<int>("dropdown:AddOptions({'Polski'}) dropdown.Value = 9 return dropdown.Value"), 2);
  EXPECT_EQ(Lua<int>("dropdown:ClearOptions() dropdown:Open() dropdown.Value = -1 return dropdown.Value"), 0);
}

TEST_F(ControlsTest, AnInputFieldEditsByCharactersAndItsListenersMayRewriteIt) {
  Show(
      R"({"name": "Chat", "rect": {}, "components": [{"type": "Image"}, {"type": "InputField", "label": "#Label", "characterLimit": 4}],
      "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "font": "DejaVuSans"}]}]})");
  InputField& field = Get<InputField>("Chat");
  std::vector<std::string> ended;
  field.EditEnded.Add([&](const std::string& text) { ended.push_back(text); });
  // Rewrites the field from inside its own report. The second pass finds no # to remove, so the
  // text settles.
  field.ValueChanged.Add([&](const std::string& text) { field.SetText(ReplaceAll(text, "#", "")); });

  // The limit of 4 counts characters, not bytes. The # is taken out and the line break is not
  // kept, so x is the fourth character and y and z find the field full.
  TypeInto("Chat", "ж#é\n日xyz");
  EXPECT_EQ(Get<Text>("Label").GetText(), "жé日x");
  Tap("Chat");
  // From the end, Left and Backspace remove 日, Backspace at the start does nothing, and Right and
  // Delete remove é. The ! then goes in after ж.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete})
    PlayerInput::PressKey(key);
  PlayerInput::TypeText("!");
  TapAt({5, 5});
  PlayerInput::TypeText("lost");
  Tap("Chat");
  // Deactivating a selected field has to end the edit and clear the selection, which accounts for
  // the third entry in ended.
  field.Owner().SetActive(false);
  EXPECT_THAT(ended, ElementsAre("жé日x", "ж!x", "ж!x"));
  EXPECT_EQ(EventSystem::Selected(), nullptr);
}

}  // namespace
}  // namespace host
