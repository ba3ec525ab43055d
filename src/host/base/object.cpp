/*
 * Manages the `Lifeline` that an object shares with its handles, and looks up its type on first
 * use.
 */
#include "host/base/object.h"

#include "host/base/text.h"
#include "host/base/type_registry.h"

namespace host {
namespace {

// Starts at 1 because an empty `Ref` reports 0.
std::atomic<std::int64_t> next_instance_id{1};

}  // namespace

void detail::Release(Lifeline* lifeline) noexcept {
  // The object counts as one holder, so whichever goes last, object or handle, frees the lifeline.
  if (lifeline->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete lifeline;
}

void detail::ThrowMissing(const std::type_info& type, bool destroyed) {
  throw MissingObjectError("the " + ReadableName(type) + (destroyed ? " has been destroyed" : " is not set"));
}

Object::Object() : lifeline_(new detail::Lifeline{this, next_instance_id.fetch_add(1, std::memory_order_relaxed)}) {}

Object::~Object() {
  // Must come before the release, which may free the lifeline.
  MarkDestroyed();
  detail::Release(lifeline_);
}

const TypeInfo& Object::GetType() const {
  if (!type_) type_ = &TypeRegistry::Current().Nearest(*this);
  return *type_;
}

}  // namespace host
