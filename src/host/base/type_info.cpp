/*
 * Holds what a described class offers and looks it up by name. Callables are kept per role and
 * name as overload sets, from which `Choose` picks one for a call; authored fields are kept apart
 * and are read, written and copied through an untyped pointer to their owner. Member lookup, field
 * reading and field copying also go through `base`.
 */
#include "host/base/type_info.h"

#include <algorithm>

#include <fmt/core.h>

namespace host {

int Overloads::Arity() const {
  int most = 0;
  for (const auto& callable : callables_) most = std::max(most, callable->Arity());
  return most;
}

// An accepting form with exactly as many parameters as arguments wins at once. Failing that, the
// first longer form that accepts is taken: two arguments may pick a three-parameter form, whose
// last one reads as nil.
const Callable& Overloads::Choose(Call& call) const {
  const int count = call.ArgumentCount();
  const Callable* padded = nullptr;
  const Callable* nearest = nullptr;
  int of_this_arity = 0;
  for (const auto& callable : callables_) {
    if (callable->Arity() < count) continue;
    const bool accepts = callable->Accepts(call);
    // Each form must be tested from the first argument, and the chosen one must start there too.
    call.Rewind();
    if (callable->Arity() == count) {
      if (accepts) return *callable;
      nearest = callable.get();
      ++of_this_arity;
    } else if (accepts && !padded) {
      padded = callable.get();
    }
  }
  if (padded) return *padded;
  // The only one that can have been meant will say which argument is wrong.
  if (of_this_arity == 1) return *nearest;
  throw ValueError(fmt::format("no form of it takes these {} argument(s)", count));
}

TypeInfo::TypeInfo(std::string name, const std::type_info& cpp_type) : name(std::move(name)), cpp_type(cpp_type) {}

TypeInfo::~TypeInfo() = default;

const Overloads* TypeInfo::Find(Role role, std::string_view member) const {
  const auto& members = MembersIn(role);
  // The nearest class that has the name wins, and its overloads hide those of `base` instead of
  // joining them.
  if (const auto found = members.find(member); found != members.end()) return &found->second;
  return base ? base->Find(role, member) : nullptr;
}

bool TypeInfo::ReadField(std::string_view field, const Input& input, void* owner) const {
  const auto found = authored_.find(field);
  if (found == authored_.end()) return base && base->ReadField(field, input, owner);
  found->second->Read(input, owner);
  return true;
}

void TypeInfo::ReadRecord(const Input& input, void* record) const {
  input.ForEachField([&](std::string_view field, const Input& value) {
    // An unknown field is an error only in content; from other input it is ignored.
    if (!ReadField(field, value, record) && input.IsContent()) throw ValueError("no such field");
  });
}

void TypeInfo::WriteRecord(Output& output, const void* record) const {
  output.Table();
  for (const auto& [field, authored] : authored_) {
    authored->Write(output, record);
    output.Assign(field);
  }
}

void TypeInfo::CopyFields(const void* from, void* to, Retargeter& retargeter) const {
  // `from` and `to` may be the same object, as when a record is retargeted in place.
  if (base) base->CopyFields(from, to, retargeter);
  for (const auto& entry : authored_) entry.second->Copy(from, to, retargeter);
}

void TypeInfo::Adopt(Role role, std::string_view member, Callable* callable) {
  // Owned before the map is touched, so nothing leaks if the insertion throws.
  std::unique_ptr<Callable> owned(callable);
  members_[static_cast<int>(role)][std::string(member)].Add(std::move(owned));
}

void TypeInfo::Adopt(std::string_view field, AuthoredField* authored) {
  std::unique_ptr<AuthoredField> owned(authored);
  // A field described again under the same name replaces the earlier one, whereas callables add
  // up.
  authored_[std::string(field)] = std::move(owned);
}

}  // namespace host
