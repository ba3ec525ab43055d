#include "host/gui/gui_types.h"

#include "host/base/type.h"
#include "host/gui/canvas_group.h"
#include "host/gui/event_system.h"
#include "host/gui/gestures.h"
#include "host/gui/image.h"
#include "host/gui/slider.h"
#include "host/gui/text.h"

namespace host {
namespace {

void RegisterCanvases(TypeRegistry& types) {
  using enum Alignment;
  types.Add<RectTransform, Transform>("Host.RectTransform").Method("RebuildLayout", &RebuildLayoutNow);
  types.AddEnum<Alignment>("Host.Alignment", {{"TopLeft", TopLeft},
                                              {"Top", Top},
                                              {"TopRight", TopRight},
                                              {"Left", Left},
                                              {"Center", Center},
                                              {"Right", Right},
                                              {"BottomLeft", BottomLeft},
                                              {"Bottom", Bottom},
                                              {"BottomRight", BottomRight}});
  types.Add<UIComponent, Component>("Host.UIComponent");
  types.Add<Canvas, UIComponent>("Host.Canvas");
  types.AddEnum<CanvasMode>(
      "Host.CanvasMode",
      {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
  types.Add<CanvasScaler, UIComponent>("Host.CanvasScaler");
  types.AddEnum<ScaleMode>("Host.ScaleMode", {{"ScaleWithScreen", ScaleMode::ScaleWithScreen},
                                              {"ConstantPixelSize", ScaleMode::ConstantPixelSize}});
  types.Add<CanvasGroup, UIComponent>("Host.CanvasGroup");
  types.Add<RectClip, UIComponent>("Host.RectClip");
}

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
  types.Add<TextGraphic, Graphic>("Host.TextGraphic");
  types.Add<Text, TextGraphic>("Host.Text");
  types.Add<RichTextGraphic, TextGraphic>("Host.RichTextGraphic");
  types.Add<RichText, RichTextGraphic>("Host.RichText");
  types.Add<WorldText, RichTextGraphic>("Host.WorldText");
  types.AddEnum<FontStyle>("Host.FontStyle", {{"Plain", kPlain},
                                              {"Bold", kBold},
                                              {"Italic", kItalic},
                                              {"Underline", kUnderline},
                                              {"Strikethrough", kStrikethrough}});
}

void RegisterEvents(TypeRegistry& types) {
  using enum UIEventKind;
  types.AddStatic<EventSystem>("Host.EventSystem");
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

void RegisterGestures(TypeRegistry& types) {
  using enum SwipeDirection;
  types.Add<Gesture, Object>("Host.Gesture");
  types.AddEnum<GesturePhase>(
      "Host.GesturePhase",
      {{"Started", GesturePhase::Started}, {"Updated", GesturePhase::Updated}, {"Ended", GesturePhase::Ended}});
  types.AddEnum<SwipeDirection>("Host.SwipeDirection",
                                {{"None", None}, {"Right", Right}, {"Left", Left}, {"Up", Up}, {"Down", Down}});
  types.Add<GestureRecognizer, Component>("Host.GestureRecognizer");
  types.Add<DragRecognizer, GestureRecognizer>("Host.DragRecognizer");
  types.Add<PinchRecognizer, GestureRecognizer>("Host.PinchRecognizer");
  types.Add<TapRecognizer, GestureRecognizer>("Host.TapRecognizer");
  types.Add<SwipeRecognizer, GestureRecognizer>("Host.SwipeRecognizer");
  types.Add<LongPressRecognizer, GestureRecognizer>("Host.LongPressRecognizer");
  types.Add<FingerUpRecognizer, GestureRecognizer>("Host.FingerUpRecognizer");
}

void RegisterControls(TypeRegistry& types) {
  types.Add<Selectable, UIComponent>("Host.Selectable");
  types.Add<Button, Selectable>("Host.Button");
  types.Add<Slider, Selectable>("Host.Slider");
}

}  // namespace

void RegisterGuiTypes(TypeRegistry& types) {
  RegisterCanvases(types);
  RegisterGraphics(types);
  RegisterEvents(types);
  RegisterGestures(types);
  RegisterControls(types);
}

}  // namespace host
