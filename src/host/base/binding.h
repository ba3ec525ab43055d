/*
 * Wraps C++ functions and data members so that they can be used without knowing their types.
 * `Bind` takes a function's parameter list from `Signature` and makes a `BoundCallable`, which
 * gives each parameter a `Parameter` of the matching form. That form tests the argument, reads and
 * holds it, passes it to the function and, for `ref` and `out`, writes it back. `MemberField` does
 * the like for a data member that content fills.
 */
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "host/base/codec.h"
#include "host/base/type_info.h"

// The templates behind `Type<T>`: they turn C++ members into `Callable`s and `AuthoredField`s.
namespace host::detail {

// Carries types only, so that overloads can deduce a parameter list from a value.
template <class... T>
struct TypeList {};

/// The parameters of a function, a member function or a lambda.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
// `noexcept` is part of a function's type; deducing it lets one specialisation take both kinds.
template <class R, bool kNoexcept, class... A>
struct Signature<R (*)(A...) noexcept(kNoexcept)> {
  using Parameters = TypeList<A...>;
};
// The class is dropped here: the object is supplied separately and is not an argument of the call.
template <class R, class C, bool kNoexcept, class... A>
struct Signature<R (C::*)(A...) noexcept(kNoexcept)> : Signature<R (*)(A...)> {};
template <class R, class C, bool kNoexcept, class... A>
struct Signature<R (C::*)(A...) const noexcept(kNoexcept)> : Signature<R (*)(A...)> {};

// Constness is removed first, so that `const T&` of an object class also takes the object form
// below.
template <class T>
concept ObjectType = std::derived_from<std::remove_const_t<T>, Object>;

/// Holds one argument for the length of a call. This form takes a value, or a reference to a constant.
template <class P>
struct Parameter {
  using Stored = std::remove_cvref_t<P>;
  static constexpr int kArity = 1;

  static bool Accepts(Call& call) { return Codec<Stored>::Accepts(call.NextArgument()); }
  // Has to stay implicit: `Slot{call}` copy-initialises its member from the call, which an
  // explicit constructor would forbid.
  Parameter(Call& call) { Codec<Stored>::Read(call.NextArgument(), value); }
  // Gives the value up to be moved from, so it is meant to be called once.
  Stored&& Get() { return std::move(value); }
  void WriteBack(Output&) {}

  Stored value{};
};

/// An object that must be there.
template <ObjectType T>
struct Parameter<T&> {
  static constexpr int kArity = 1;

  static bool Accepts(Call& call) {
    return AcceptsObject(call.NextArgument(), WantedType::Of<T>(), Presence::Required);
  }
  Parameter(Call& call) : object(ReadObject(call.NextArgument(), WantedType::Of<T>(), Presence::Required).ref.Get()) {}
  T& Get() { return static_cast<T&>(*object); }
  void WriteBack(Output&) {}

  Object* object;
};

/// `ref`: read from an argument, and given back as a further result.
template <class T>
requires(!ObjectType<T> && !std::is_const_v<T>) struct Parameter<T&> : Parameter<T> {
  using Parameter<T>::Parameter;
  // Hides the base's `Get` to pass an lvalue, so what the function assigns is still in `value` for
  // `WriteBack`.
  T& Get() { return this->value; }
  void WriteBack(Output& output) { Write(output, this->value); }
};

/// `out`: takes no argument, and is given back as a further result.
template <class T>
requires(!ObjectType<T> && !std::is_const_v<T>) struct Parameter<T*> {
  static constexpr int kArity = 0;

  static bool Accepts(Call&) { return true; }
  Parameter(Call&) {}
  T* Get() { return &value; }
  void WriteBack(Output& output) { Write(output, value); }

  T value{};
};

template <>
struct Parameter<RestArguments> {
  static constexpr int kArity = 250;

  static bool Accepts(Call&) { return true; }
  // Takes all arguments that are left, so it belongs last: a parameter after it would find none.
  Parameter(Call& call) {
    while (call.Position() < call.ArgumentCount()) rest.values.push_back(call.NextArgument().AsValue());
  }
  RestArguments&& Get() { return std::move(rest); }
  void WriteBack(Output&) {}

  RestArguments rest;
};

// The index keeps the bases of `Slots` distinct. For `f(int, int)` they are `Slot<0, int>` and
// `Slot<1, int>`; the same base twice would not compile.
template <std::size_t kIndex, class P>
struct Slot {
  Parameter<P> parameter;
};

/// `Self` is void for a static member.
template <class Self, class F, class Indices, class... P>
class BoundCallable;

template <class Self, class F, std::size_t... kIndex, class... P>
class BoundCallable<Self, F, std::index_sequence<kIndex...>, P...> final : public Callable {
 public:
  // For `f(int, float&, bool*)` the count is 1 + 1 + 0 = 2, as an `out` parameter takes no
  // argument.
  explicit BoundCallable(F function) : Callable((0 + ... + Parameter<P>::kArity)), function_(std::move(function)) {}

  // Each test moves the call on by what it reads, and the first refusal ends the chain, leaving
  // the position there.
  bool Accepts([[maybe_unused]] Call& call) const override { return (Parameter<P>::Accepts(call) && ...); }

  void Invoke(Object* self, Call& call) const override {
    // Bases are initialised in order, so the arguments are read from left to right.
    struct Slots : Slot<kIndex, P>... {};
    [[maybe_unused]] Slots slots{Slot<kIndex, P>{call}...};
    call.Rewind();

    // Null when the caller wants no results; the function still runs.
    Output* const results = call.Results();
    if constexpr (std::is_void_v<decltype(Apply(self, slots))>) {
      Apply(self, slots);
    } else {
      // `decltype(auto)` keeps a returned reference a reference, so the result is not copied
      // before it is written.
      decltype(auto) result = Apply(self, slots);
      if (results) Write(*results, result);
    }
    // Written after the return value and in parameter order: `bool f(int, float*)` gives the bool,
    // then the float.
    if (results) (static_cast<Slot<kIndex, P>&>(slots).parameter.WriteBack(*results), ...);
  }

 private:
  template <class Slots>
  decltype(auto) Apply([[maybe_unused]] Object* self, [[maybe_unused]] Slots& slots) const {
    // Three forms: a static function gets just the arguments, a member function is called on the
    // object, and any other function takes the object as its first parameter.
    if constexpr (std::is_void_v<Self>) {
      return function_(static_cast<Slot<kIndex, P>&>(slots).parameter.Get()...);
    } else if constexpr (std::is_member_function_pointer_v<F>) {
      return (static_cast<Self*>(self)->*function_)(static_cast<Slot<kIndex, P>&>(slots).parameter.Get()...);
    } else {
      return function_(*static_cast<Self*>(self), static_cast<Slot<kIndex, P>&>(slots).parameter.Get()...);
    }
  }

  F function_;
};

template <class Self, class F, class... P>
Callable* Bind(F function, TypeList<P...>) {
  // The caller takes over the new object.
  return new BoundCallable<Self, F, std::index_sequence_for<P...>, P...>(std::move(function));
}

template <class First, class... Rest>
TypeList<Rest...> WithoutFirst(TypeList<First, Rest...>) {
  return {};
}

template <class Self, class F>
Callable* Bind(F function) {
  const typename Signature<F>::Parameters parameters;
  if constexpr (std::is_void_v<Self> || std::is_member_function_pointer_v<F>) {
    return Bind<Self>(std::move(function), parameters);
  } else {
    // The first parameter is the object itself, which `Invoke` supplies. `[](const Object& self)`
    // is thus left with no parameters and counts 0 arguments.
    return Bind<Self>(std::move(function), WithoutFirst(parameters));
  }
}

template <class T, class M>
class MemberField final : public AuthoredField {
 public:
  explicit MemberField(M T::*member) : member_(member) {}

  void Read(const Input& input, void* owner) const override { Codec<M>::Read(input, In(owner)); }
  void Write([[maybe_unused]] Output& output, [[maybe_unused]] const void* owner) const override {
    // Members of object classes write nothing; only those of plain structs do.
    if constexpr (!ObjectType<T>) host::Write(output, In(owner));
  }
  void Copy(const void* from, void* to, Retargeter& retargeter) const override {
    // With `from` equal to `to` the assignment is skipped but the retargeting still happens, so a
    // field can be retargeted in place.
    if (from != to) In(to) = In(from);
    Retarget(In(to), retargeter);
  }

 private:
  M& In(const void* owner) const {
    using Erased = std::conditional_t<ObjectType<T>, Object, T>;
    // For an object class, `owner` must have been an `Object*` before it became `void*`. Going
    // back through `Object` lets the cast to `T` adjust the address where the base does not lie at
    // the start. Other owners must be passed as a `T*`.
    return static_cast<T*>(static_cast<Erased*>(const_cast<void*>(owner)))->*member_;
  }

  M T::*member_;
};

}  // namespace host::detail
