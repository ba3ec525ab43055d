/*
 * Links transforms into an ordered list through pointers that they hold themselves, with an index
 * table built on demand for access by number.
 */
#include "host/scene/transform_list.h"

#include <stdexcept>

#include <fmt/core.h>

#include "host/scene/transform.h"

namespace host {

TransformList::Iterator& TransformList::Iterator::operator++() {
  current_ = current_->next_;
  return *this;
}

Transform& TransformList::At(int index) const {
  if (index < 0 || index >= count_) throw std::out_of_range(fmt::format("there is no child {} of {}", index, count_));
  if (by_index_.empty()) {
    for (Transform& transform : *this) by_index_.push_back(&transform);
  }
  return *by_index_[index];
}

void TransformList::Insert(Transform& transform, Transform* next) {
  // This must come before the neighbours are read: when `next` already follows `transform`,
  // next->previous_ would be `transform` itself. `next` has to be in this list and differ from
  // `transform`.
  Unlink(transform);
  transform.siblings_ = this;
  transform.next_ = next;
  transform.previous_ = next ? next->previous_ : last_;
  (transform.previous_ ? transform.previous_->next_ : first_) = &transform;
  (next ? next->previous_ : last_) = &transform;
  ++count_;
  by_index_.clear();
}

void TransformList::Unlink(Transform& transform) {
  // A transform that is in no list is left alone, so Insert can also take a new one.
  TransformList* const list = std::exchange(transform.siblings_, nullptr);
  if (!list) return;
  (transform.previous_ ? transform.previous_->next_ : list->first_) = transform.next_;
  (transform.next_ ? transform.next_->previous_ : list->last_) = transform.previous_;
  transform.previous_ = transform.next_ = nullptr;
  --list->count_;
  list->by_index_.clear();
}

}  // namespace host
