/*
 * Enters the GUI's classes and enums into a type registry, under names that begin with "Host.".
 * RegisterGuiTypes passes one registry through six helpers split by subject, and that registry is
 * the only state they share. A class is added together with its direct base, and a base that is
 * added here comes ahead of the classes that derive from it. The canvas group runs first because
 * it adds UIComponent, on which the graphics, controls and layout groups build.
 */
#include "host/gui/gui_types.h"

#include "host/base/type.h"
#include "host/gui/canvas_group.h"
#include "host/gui/composite_collider_2d.h"
#include "host/gui/dropdown.h"
#include "host/gui/event_system.h"
#include "host/gui/event_trigger.h"
#include "host/gui/gestures.h"
#include "host/gui/image.h"
#include "host/gui/input_field.h"
#include "host/gui/layout_element.h"
#include "host/gui/layout_group.h"
#include "host/gui/scroll_view.h"
#include "host/gui/slider.h"
#include "host/gui/text.h"
#include "host/gui/toggle.h"
#include "host/gui/web_view.h"

namespace host {
namespace {

// The using enum is confined to this function on purpose: Alignment and SwipeDirection both have a
// Left and a Right, and the two sets of names would clash if they were brought into one scope.
void RegisterCanvases(TypeRegistry& types) {
  using enum Alignment;
  // RebuildLayoutNow is a free function, not a member. Its first parameter, a RectTransform&,
  // stands for the object on which the method is called, so the method itself takes no arguments.
  types.Add<RectTransform, Transform>("Host.RectTransform").Method("RebuildLayout", &RebuildLayoutNow);
  // Each pair carries its own value, so the order of the pairs does not decide what a name means.
  // The table is kept by hand: a new enumerator has no name here until a pair is added for it.
  types.AddEnum<Alignment>("Host.Alignment", {{"TopLeft", TopLeft},
                                              {"Top", Top},
                                              {"TopRight", TopRight},
                                              {"Left", Left},
                                              {"Center", Center},
                                              {"Right", Right},
                                              {"BottomLeft", BottomLeft},
                                              {"Bottom", Bottom},
                                              {"BottomRight", BottomRight}});
  // Has to stay ahead of the classes below and in the later groups that name it as their base, if
  // bases are to keep coming first.
  types.Add<UIComponent, Component>("Host.UIComponent");
  types.Add<Canvas, UIComponent>("Host.Canvas");
  // The values are qualified here, since only Alignment's names are brought into scope.
  types.AddEnum<CanvasMode>(
      "Host.CanvasMode",
      {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
  types.Add<CanvasScaler, UIComponent>("Host.CanvasScaler");
  types.AddEnum<ScaleMode>("Host.ScaleMode", {{"ScaleWithScreen", ScaleMode::ScaleWithScreen},
                                              {"ConstantPixelSize", ScaleMode::ConstantPixelSize}});
  types.Add<CanvasGroup, UIComponent>("Host.CanvasGroup");
  types.Add<RectClip, UIComponent>("Host.RectClip");
}

// Adds what a canvas draws. Graphic is the root of the images and the texts, while MeshModifier
// stands beside it under UIComponent, because it rewrites a graphic's mesh and is not drawn
// itself.
void RegisterGraphics(TypeRegistry& types) {
  types.Add<Graphic, UIComponent>("Host.Graphic");
  types.Add<MeshModifier, UIComponent>("Host.MeshModifier");
  types.Add<Image, Graphic>("Host.Image");
  types.AddEnum<ImageType>("Host.ImageType", {{"Simple", ImageType::Simple},
                                              {"Sliced", ImageType::Sliced},
                                              {"Tiled", ImageType::Tiled},
                                              {"Filled", ImageType::Filled}});
  types.AddEnum<FillOrigin>("Host.FillOrigin", {{"Left", FillOrigin::Left},
                                                {"Right", FillOrigin::Right},
                                                {"Bottom", FillOrigin::Bottom},
                                                {"Top", FillOrigin::Top}});
  types.Add<RawImage, Graphic>("Host.RawImage");
  // The texts form a tree: Text and RichTextGraphic derive from TextGraphic, and RichText and
  // WorldText from RichTextGraphic. Keep each parent above its children when adding another.
  types.Add<TextGraphic, Graphic>("Host.TextGraphic");
  types.Add<Text, TextGraphic>("Host.Text");
  types.Add<RichTextGraphic, TextGraphic>("Host.RichTextGraphic");
  types.Add<RichText, RichTextGraphic>("Host.RichText");
  types.Add<WorldText, RichTextGraphic>("Host.WorldText");
  // These enumerators are reached without naming FontStyle, unlike those of ImageType and
  // FillOrigin above.
  types.AddEnum<FontStyle>("Host.FontStyle", {{"Plain", kPlain},
                                              {"Bold", kBold},
                                              {"Italic", kItalic},
                                              {"Underline", kUnderline},
                                              {"Strikethrough", kStrikethrough}});
}

void RegisterEvents(TypeRegistry& types) {
  using enum UIEventKind;
  // Added as a static class, with no base given: its functions are called on the class, as
  // InputControl does with EventSystem::SetSelected.
  types.AddStatic<EventSystem>("Host.EventSystem");
  // An event derives from Object and not from Component, so it is not something that sits on an
  // object in the scene.
  types.Add<PointerEvent, Object>("Host.PointerEvent");
  types.AddEnum<UIEventKind>("Host.UIEventKind", {{"PointerEnter", PointerEnter},
                                                  {"PointerExit", PointerExit},
                                                  {"PointerDown", PointerDown},
                                                  {"PointerUp", PointerUp},
                                                  {"PointerClick", PointerClick},
                                                  {"Drag", Drag},
                                                  {"Drop", Drop},
                                                  {"Scroll", Scroll},
                                                  {"Select", Select},
                                                  {"Deselect", Deselect},
                                                  {"PotentialDrag", PotentialDrag},
                                                  {"BeginDrag", BeginDrag},
                                                  {"EndDrag", EndDrag}});
}

// Adds the gestures and the components that recognise them. A Gesture is a plain Object that
// describes what happened, while its recognizers are Components.
void RegisterGestures(TypeRegistry& types) {
  using enum SwipeDirection;
  types.Add<Gesture, Object>("Host.Gesture");
  types.AddEnum<GesturePhase>(
      "Host.GesturePhase",
      {{"Started", GesturePhase::Started}, {"Updated", GesturePhase::Updated}, {"Ended", GesturePhase::Ended}});
  types.AddEnum<SwipeDirection>("Host.SwipeDirection",
                                {{"None", None}, {"Right", Right}, {"Left", Left}, {"Up", Up}, {"Down", Down}});
  // Recognizers derive from Component directly, so they do not count as UIComponents, and code
  // that looks for those will not find them.
  types.Add<GestureRecognizer, Component>("Host.GestureRecognizer");
  types.Add<DragRecognizer, GestureRecognizer>("Host.DragRecognizer");
  types.Add<PinchRecognizer, GestureRecognizer>("Host.PinchRecognizer");
  types.Add<TapRecognizer, GestureRecognizer>("Host.TapRecognizer");
  types.Add<SwipeRecognizer, GestureRecognizer>("Host.SwipeRecognizer");
  types.Add<LongPressRecognizer, GestureRecognizer>("Host.LongPressRecognizer");
  types.Add<FingerUpRecognizer, GestureRecognizer>("Host.FingerUpRecognizer");
}

// Adds what the player operates. Most of these are Selectables; ScrollView is a UIComponent
// without being one, and EventTrigger, WebView and CompositeCollider2D are bare Components.
void RegisterControls(TypeRegistry& types) {
  types.Add<Selectable, UIComponent>("Host.Selectable");
  types.Add<Button, Selectable>("Host.Button");
  types.Add<Slider, Selectable>("Host.Slider");
  types.Add<Toggle, Selectable>("Host.Toggle");
  // The dropdowns and the input fields follow one pattern: a shared control class comes first,
  // then a plain and a rich class derived from it.
  types.Add<DropdownControl, Selectable>("Host.DropdownControl");
  types.Add<Dropdown, DropdownControl>("Host.Dropdown");
  types.Add<RichDropdown, DropdownControl>("Host.RichDropdown");
  types.Add<InputControl, Selectable>("Host.InputControl");
  types.Add<InputField, InputControl>("Host.InputField");
  types.Add<RichInputField, InputControl>("Host.RichInputField");
  types.Add<EventTrigger, Component>("Host.EventTrigger");
  types.Add<ScrollView, UIComponent>("Host.ScrollView");
  types.AddEnum<ScrollMovement>("Host.ScrollMovement", {{"Unrestricted", ScrollMovement::Unrestricted},
                                                        {"Elastic", ScrollMovement::Elastic},
                                                        {"Clamped", ScrollMovement::Clamped}});
  types.Add<WebView, Component>("Host.WebView");
  types.Add<CompositeCollider2D, Component>("Host.CompositeCollider2D");
}

// Adds the components that take part in layout. The groups go three deep, from LayoutGroup through
// LinearLayoutGroup to the horizontal and vertical ones, while the grid derives from LayoutGroup
// directly.
void RegisterLayout(TypeRegistry& types) {
  types.Add<LayoutElement, UIComponent>("Host.LayoutElement");
  types.Add<SizeFitter, UIComponent>("Host.SizeFitter");
  types.AddEnum<FitMode>("Host.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                          {"MinSize", FitMode::MinSize},
                                          {"PreferredSize", FitMode::PreferredSize}});
  types.Add<LayoutGroup, UIComponent>("Host.LayoutGroup");
  types.Add<LinearLayoutGroup, LayoutGroup>("Host.LinearLayoutGroup");
  types.Add<HorizontalLayoutGroup, LinearLayoutGroup>("Host.HorizontalLayoutGroup");
  types.Add<VerticalLayoutGroup, LinearLayoutGroup>("Host.VerticalLayoutGroup");
  types.Add<GridLayoutGroup, LayoutGroup>("Host.GridLayoutGroup");
}

}  // namespace

// The order matters for the first call, which adds the UIComponent that later groups name as a
// base. A new group that derives from it belongs after that call.
void RegisterGuiTypes(TypeRegistry& types) {
  RegisterCanvases(types);
  RegisterGraphics(types);
  RegisterEvents(types);
  RegisterGestures(types);
  RegisterControls(types);
  RegisterLayout(types);
}

}  // namespace host
