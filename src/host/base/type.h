#pragma once

#include <string_view>

#include "host/base/binding.h"
#include "host/base/type_registry.h"

namespace host {

/// Describes a class once, for content, copying, messages and scripts alike. A class declares
/// `static void Describe(host::Type<C>& type);` and defines it in its source file, which alone includes this header.
///
/// A member is a member function, or a function or lambda that takes the object first. Its parameters may be whatever
/// has a `Codec`, and:
///
///     const Thing& / Thing&     an object that must be there
///     Thing*                    an object or nil
///     Ref<Thing>                an object, nil or a destroyed object
///     int& (any non-object)     `ref`: an argument that also comes back as a further result
///     int* (any non-object)     `out`: no argument, only a further result
///     RestArguments             all that remain, of any kind
///
/// Arguments left off the end read as nil. Describing one name several times makes overloads. Whatever a member throws
/// reaches a script as an error that names the member.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// A field that content sets and that copies of a template carry over.
  template <class M, class C>
  void Authored(std::string_view name, M C::*member) {
    info_.Adopt(name, new detail::MemberField<T, M>(member));
  }

  /// A field that scripts read and write.
  template <class M, class C>
  void Field(std::string_view name, M C::*member) {
    FieldOf<M>(name, member);
  }

  /// Both of the above.
  template <class M, class C>
  void AuthoredField(std::string_view name, M C::*member) {
    Authored(name, member);
    Field(name, member);
  }

  /// What scripts read as a field, through a function or straight from a data member.
  template <class Getter>
  void Property(std::string_view name, Getter getter) {
    if constexpr (std::is_member_object_pointer_v<Getter>) {
      Add<T>(
          Role::Getter, name, [getter](T & self) -> auto& { return self.*getter; });
    } else {
      Add<T>(Role::Getter, name, getter);
    }
  }
  template <class Getter, class Setter>
  void Property(std::string_view name, Getter getter, Setter setter) {
    Property(name, getter);
    Add<T>(Role::Setter, name, setter);
  }

  template <class F>
  void Method(std::string_view name, F function) {
    Add<T>(Role::Method, name, function);
  }

  /// A message that the component answers, with one argument or none.
  template <class F>
  void Message(std::string_view name, F function) {
    Add<T>(Role::Message, name, function);
  }

  /// `Class.New(...)`. The script shares the ownership of what it makes.
  template <class... Args>
  void Constructor() {
    Static("New", [](Args... args) { return std::make_shared<T>(std::forward<Args>(args)...); });
  }

  template <class F>
  void Static(std::string_view name, F function) {
    Add<void>(Role::StaticMethod, name, function);
  }

  template <class Getter>
  void StaticProperty(std::string_view name, Getter getter) {
    Add<void>(Role::StaticGetter, name, getter);
  }
  template <class Getter, class Setter>
  void StaticProperty(std::string_view name, Getter getter, Setter setter) {
    StaticProperty(name, getter);
    Add<void>(Role::StaticSetter, name, setter);
  }

  template <class V>
  void Constant(std::string_view name, V value) {
    StaticProperty(name, [value] { return value; });
  }

 private:
  using Role = TypeInfo::Role;

  template <class Self, class F>
  void Add(Role role, std::string_view name, F function) {
    info_.Adopt(role, name, detail::Bind<Self>(std::move(function)));
  }

  template <class M>
  void FieldOf(std::string_view name, M T::*member) {
    Property(name, member, [member](T& self, M value) { self.*member = std::move(value); });
  }

  TypeInfo& info_;
};

/// A record: a copyable struct that is no `Object` and describes its `Authored` fields. It needs no registering, and
/// crosses to content and scripts by value, as a table.
template <class T>
concept Record = !std::derived_from<T, Object> && requires(Type<T> & type) {
  T::Describe(type);
};

template <Record T>
struct Codec<T> {
  static bool Accepts(const Input& input) { return detail::IsTable(input); }
  static void Read(const Input& input, T& record) { Info().ReadRecord(input, &record); }
  static void Write(Output& output, const T& record) { Info().WriteRecord(output, &record); }
  static void Retarget(T& record, Retargeter& retargeter) { Info().CopyFields(&record, &record, retargeter); }

 private:
  struct Described : TypeInfo {
    Described() : TypeInfo(ReadableName(typeid(T)), typeid(T)) {
      Type<T> type(*this);
      T::Describe(type);
    }
  };

  static const TypeInfo& Info() {
    static const Described info;
    return info;
  }
};

/// Picks one member out of a set of overloads: `host::Overload<int, bool>(&Thing::Move)`.
template <class... Args>
struct OverloadPicker {
  template <class R, class C>
  constexpr auto operator()(R (C::*member)(Args...)) const {
    return member;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*member)(Args...) const) const {
    return member;
  }
  template <class R>
  constexpr auto operator()(R (*function)(Args...)) const {
    return function;
  }
};
template <class... Args>
inline constexpr OverloadPicker<Args...> Overload;

}  // namespace host
