/*
 * Keeps a chosen index within a list of options and builds a popup of rows when opened. The popup
 * is a canvas of its own below the control, holding a huge transparent button that closes it and,
 * in front of that, a scrolling list. Clicking a row closes the popup and then sets the value.
 * Replacing the options or disabling the control closes it too, so rows do not outlive the options
 * they were made from.
 */
#include "host/gui/dropdown.h"

#include "host/base/type.h"
#include "host/gui/canvas.h"
#include "host/gui/canvas_group.h"
#include "host/gui/image.h"
#include "host/gui/scroll_view.h"

namespace host {
namespace {

constexpr int kPopupSortingOrder = 30000;
constexpr int kMostRowsInView = 6;
constexpr float kChosenRowShade = 0.8f;
/// Larger than any canvas.
constexpr float kBlockerSide = 100000;

RectTransform& AddRect(std::string name, Transform& parent) {
  SceneObject& object = SceneObject::Create<RectTransform>(std::move(name), &parent);
  // World canvases are drawn by layer, so new objects take over their parent's.
  object.SetLayer(parent.Owner().Layer());
  return static_cast<RectTransform&>(object.GetTransform());
}

/// Makes it as wide as its parent, and hangs it from the top.
void HangFromTop(RectTransform& rect, float offset, float height) {
  // Anchored to both top corners, a width delta of 0 means the parent's width. With the pivot on
  // top, an offset of 30 puts the upper edge 30 below the parent's, and a negative one puts it
  // above.
  rect.SetAnchors(PlaceOf(Alignment::TopLeft), PlaceOf(Alignment::TopRight));
  rect.SetPivot(PlaceOf(Alignment::Top));
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, -offset});
}

Button& MakeButton(RectTransform& rect, const Color& color) {
  // Pointers hit graphics, so even an invisible button needs its image.
  rect.Owner().AddComponent<Image>().SetColor(color);
  return rect.Owner().AddComponent<Button>();
}

}  // namespace

void DropdownControl::Describe(Type<DropdownControl>& type) {
  type.Authored("options", &DropdownControl::options_);
  type.Authored("value", &DropdownControl::value_);
  type.Authored("caption", &DropdownControl::caption_);

  type.Property("Options", &DropdownControl::Options, &DropdownControl::SetOptions);
  type.Property("Value", &DropdownControl::GetValue, &DropdownControl::SetValue);
  type.Property("IsOpen", &DropdownControl::IsOpen);
  type.Method("AddOptions", &DropdownControl::AddOptions);
  type.Method("ClearOptions", &DropdownControl::ClearOptions);
  type.Method("Open", &DropdownControl::Open);
  type.Method("Close", &DropdownControl::Close);
}

void DropdownControl::SetOptions(std::vector<std::string> options) {
  // Open rows hold indices into the old options, so they go first.
  Close();
  options_ = std::move(options);
  // Corrected without raising ValueChanged: cutting five options to two turns a value of 4 into 1
  // silently.
  value_ = Allowed(value_);
  ShowValue();
}

void DropdownControl::AddOptions(const std::vector<std::string>& options) {
  std::vector<std::string> all = options_;
  all.insert(all.end(), options.begin(), options.end());
  SetOptions(std::move(all));
}

void DropdownControl::SetValue(int value) {
  // The value is limited before it is compared, so with three options and the last one chosen,
  // asking for 9 changes nothing and raises nothing.
  if (!Change(value_, Allowed(value))) return;
  ShowValue();
  ValueChanged.Raise(value_);
}

void DropdownControl::Open() {
  if (IsOpen() || options_.empty() || !Responds()) return;
  RectTransform& popup = AddRect("Dropdown", GetRect());
  popup_ = popup.Owner();
  popup.Stretch();
  Canvas& canvas = popup_->AddComponent<Canvas>();
  canvas.SetOverridesSorting(true);
  canvas.SetSortingOrder(kPopupSortingOrder);

  // Made before the list, so that the list lies in front and gets the clicks on its rows.
  RectTransform& blocker = AddRect("Blocker", popup);
  blocker.SetSize(Vector2(kBlockerSide));
  MakeButton(blocker, kTransparent).Clicked.Add(Guarded(this, &DropdownControl::Close));

  RectTransform& content = AddList(popup);
  for (int index = 0; index < std::ssize(options_); ++index) AddRow(content, index);
}

void DropdownControl::Close() {
  // `popup_` is emptied first, so a second call finds nothing to close.
  if (SceneObject* popup = std::exchange(popup_, nullptr).Get()) {
    // Hides the popup at once, whenever Destroy takes effect.
    popup->SetActive(false);
    popup->Destroy();
  }
}

void DropdownControl::OnEnable() {
  Selectable::OnEnable();
  // The authored value may lie outside the options.
  value_ = Allowed(value_);
  ShowValue();
}

void DropdownControl::OnDisable() {
  Selectable::OnDisable();
  Close();
}

int DropdownControl::Allowed(int value) const {
  // The size is cast before 1 is taken off, or an empty list would wrap round. It gives -1
  // instead, which the outer max lifts to 0; that is no valid index, so ShowValue checks for an
  // empty list first.
  return std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
}

void DropdownControl::ShowValue() const {
  if (caption_) caption_->SetText(options_.empty() ? "" : options_[Allowed(value_)]);
}

RectTransform& DropdownControl::AddList(Transform& popup) const {
  const float row_height = LocalRect().height;
  // Ten options with rows 40 high show a list of 240 over a content of 400, and the rest is
  // scrolled to.
  const float height = row_height * std::min<int>(options_.size(), kMostRowsInView);
  RectTransform& list = AddRect("List", popup);
  HangFromTop(list, row_height, height);
  // The list is first hung below the control and measured there. If its lower edge falls under the
  // screen's, it moves up by its own height and ends at the control's upper edge.
  const bool runs_off_screen = list.ScreenBounds(popup_->GetComponent<Canvas>()->GetCamera()).y < 0;
  if (runs_off_screen) HangFromTop(list, -height, height);
  list.Owner().AddComponent<RectClip>();

  RectTransform& content = AddRect("Rows", list);
  HangFromTop(content, 0, row_height * options_.size());
  ScrollView& view = list.Owner().AddComponent<ScrollView>();
  view.SetContent(&content);
  view.SetScrolls(kHorizontal, false);
  view.SetMovement(ScrollMovement::Clamped);
  return content;
}

void DropdownControl::AddRow(RectTransform& content, int index) {
  RectTransform& row = AddRect(options_[index], content);
  HangFromTop(row, LocalRect().height * index, LocalRect().height);
  const auto* const background = Owner().GetComponent<Image>();
  // Only the colour channels are darkened; alpha is multiplied by 1.
  const float shade = index == value_ ? kChosenRowShade : 1;
  // The popup closes before the value is set, so listeners to ValueChanged find the dropdown
  // closed and may open it again.
  MakeButton(row, (background ? background->GetColor() : kWhite) * Color{shade, shade, shade, 1})
      .Clicked.Add(Guarded(this, [this, index] {
        Close();
        SetValue(index);
      }));
  // A caption on the control's own object cannot be copied without the control.
  if (!caption_ || GetTransform().IsBelow(caption_->GetTransform())) return;
  // Each row's text is a copy of the caption's object and so takes its looks. Where the return
  // above applies, the row stays a button without text.
  caption_->Owner().Instantiate(&row).GetComponent<TextGraphic>()->SetText(options_[index]);
}

}  // namespace host
