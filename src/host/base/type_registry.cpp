/*
 * Holds the described types and finds them by registered name, by C++ type or from a live object.
 * Entries come in through Insert, which puts the owner in types_ and plain pointers in the two
 * lookup maps; those pointers stay good as types_ grows because each TypeInfo has its own
 * allocation.
 */
#include "host/base/type_registry.h"

#include <fmt/core.h>

#include "host/base/world.h"

namespace host {

TypeRegistry::TypeRegistry() {
  // Matches every object and is the first entry, so the backward search in Nearest ends here at
  // the latest and needs no end check.
  Insert("Host.Object", typeid(Object), nullptr).matches = [](const Object&) { return true; };
}

TypeRegistry& TypeRegistry::Current() { return World::Get<TypeRegistry>(); }

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = by_name_.find(name);
  if (found == by_name_.end()) found = by_name_.find(fmt::format("Host.{}", name));
  return found == by_name_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
  const auto found = by_type_.find(type);
  return found == by_type_.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
  if (const TypeInfo* type = Find(name)) return *type;
  throw ValueError(fmt::format("there is no class '{}'", name));
}

std::string TypeRegistry::NameOf(const std::type_info& type) const {
  const TypeInfo* info = Find(type);
  return info ? info->name : ReadableName(type);
}

const TypeInfo& TypeRegistry::Nearest(const Object& object) {
  if (const TypeInfo* exact = Find(typeid(object))) return *exact;
  // A new key starts as null, which makes the loop below run; a remembered answer skips it.
  const TypeInfo*& nearest = nearest_[typeid(object)];
  // Bases come before what derives from them, so the last match is the most derived.
  for (auto type = types_.rbegin(); !nearest; ++type) {
    if ((*type)->matches && (*type)->matches(object)) nearest = type->get();
  }
  return *nearest;
}

TypeInfo& TypeRegistry::Insert(std::string_view name, const std::type_info& type, const std::type_info* base) {
  if (by_name_.contains(name) || by_type_.contains(type)) {
    throw std::logic_error(fmt::format("{} is registered twice", name));
  }
  // Looked up before anything is stored, so a missing base throws and leaves the tables as they
  // were.
  const TypeInfo* base_info = base ? &Registered(*base) : nullptr;
  TypeInfo& info = *types_.emplace_back(std::make_unique<TypeInfo>(std::string(name), type));
  info.base = base_info;
  by_name_.emplace(name, &info);
  by_type_.emplace(type, &info);
  // The new class may be a closer match for objects whose answer is already remembered.
  nearest_.clear();
  return info;
}

TypeInfo& TypeRegistry::Registered(const std::type_info& type) const {
  const auto found = by_type_.find(type);
  if (found == by_type_.end()) throw std::logic_error(ReadableName(type) + " has not been registered yet");
  return *found->second;
}

}  // namespace host
