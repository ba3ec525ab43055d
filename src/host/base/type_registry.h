#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/base/text.h"
#include "host/base/type_info.h"

namespace host {

class Component;

/// The classes and enumerations that content and scripts can name. Each folder fills it from one function, which the
/// app calls before any script state exists; that function includes "host/base/type.h". Main thread only.
class TypeRegistry {
 public:
  TypeRegistry();

  static TypeRegistry& Current();

  /// Registers an object class under its dotted name and runs its `Describe`, if it has one of its own. `Base` is its
  /// nearest registered base, and must have been added before it.
  template <std::derived_from<Object> T, std::derived_from<Object> Base>
  Type<T> Add(std::string_view name) {
    static_assert(std::derived_from<T, Base> && !std::same_as<T, Base>);
    TypeInfo& info = Insert(name, typeid(T), &typeid(Base));
    info.matches = WantedType::Of<T>().matches;
    info.is_component = std::derived_from<T, Component>;
    if constexpr (std::is_default_constructible_v<T>) info.create = &Create<T>;
    return Describe<T>(info);
  }

  /// Registers a class that has only static members.
  template <class T>
  Type<T> AddStatic(std::string_view name) {
    return Describe<T>(Insert(name, typeid(T), nullptr));
  }

  template <class E>
  void AddEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> enumerators) {
    TypeInfo& info = Insert(name, typeid(E), nullptr);
    for (const auto& entry : enumerators) info.enumerators.emplace_back(entry.first, static_cast<int>(entry.second));
  }

  /// For adding members to a class that a lower folder registered.
  template <class T>
  Type<T> Extend() {
    return Type<T>(Registered(typeid(T)));
  }

  /// Null when unknown. The "Host." of a host class may be left out.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const std::type_info& type) const;
  /// Throws `ValueError` when unknown.
  const TypeInfo& Get(std::string_view name) const;

  /// The registered name, or else the C++ one.
  std::string NameOf(const std::type_info& type) const;

  /// The most derived registered class that the object is of.
  const TypeInfo& Nearest(const Object& object);

  /// In the order they were added, so each after its base.
  const std::vector<std::unique_ptr<TypeInfo>>& All() const { return types_; }

 private:
  template <class T>
  static std::unique_ptr<Object> Create() {
    if constexpr (std::derived_from<T, Component>) {
      return std::unique_ptr<Object>(T::template Construct<T>().release());
    } else {
      return std::unique_ptr<Object>(new T());
    }
  }

  template <class T>
  static Type<T> Describe(TypeInfo& info) {
    Type<T> type(info);
    if constexpr (requires { T::Describe(type); }) T::Describe(type);
    return type;
  }

  TypeInfo& Insert(std::string_view name, const std::type_info& type, const std::type_info* base);
  TypeInfo& Registered(const std::type_info& type) const;

  std::vector<std::unique_ptr<TypeInfo>> types_;
  TextMap<TypeInfo*> by_name_;
  std::unordered_map<std::type_index, TypeInfo*> by_type_;
  std::unordered_map<std::type_index, const TypeInfo*> nearest_;
};

}  // namespace host
