#pragma once

#include "host/gui/ui_component.h"

class UIWrapContent;

/// Ties an instance of the item template to the list that shows it and to a data index. Main thread only.
class UIWrapContentItem final : public host::UIComponent {
 public:
  static constexpr int kNoIndex = -1;

  int Index() const { return index; }
  /// Tells the script that the old index is given up, has it fill the item for the new one, and places the item. It
  /// does so for an unchanged index too.
  void SetIndex(int value);

  /// The two halves of `SetIndex`. A list that renumbers several items assigns to all before it announces any, so that
  /// the script's functions always find it whole. Announcing does nothing unless an assignment is waiting.
  void Assign(int value);
  void Announce();

  void SetWarpContent(UIWrapContent* list);
  bool BelongsTo(const UIWrapContent& list) const;

  host::Vector2 Size() const { return GetRect().Size(); }
  void SetSize(host::Vector2 size) { GetRect().SetSize(size); }

  /// Has its list record the size that its text calls for. The text is its first child's second child.
  void RefreshUISize();

 private:
  void Fill(UIWrapContent& list);

  int index = kNoIndex;
  /// The index that the script knows it by.
  int announcedIndex = kNoIndex;
  bool waiting = false;
  bool beingFilled = false;
  host::Ref<UIWrapContent> wrapContent;
};
