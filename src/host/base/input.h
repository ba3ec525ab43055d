#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "host/base/function_ref.h"
#include "host/base/value.h"

namespace host {

/// The class of object that a reader needs.
struct WantedType {
  template <class T>
  static WantedType Of() {
    return {typeid(T), []([[maybe_unused]] const Object& object) {
              if constexpr (std::is_base_of_v<T, Object>) {
                return true;
              } else {
                return dynamic_cast<const T*>(&object) != nullptr;
              }
            }};
  }

  const std::type_info& type;
  bool (*matches)(const Object&);
};

/// A whole number of either signedness, without loss.
struct WholeNumber {
  /// None for a fraction, or for what lies outside 64 bits.
  static std::optional<WholeNumber> From(double number);

  std::uint64_t bits;
  bool negative;
};

/// One value on its way into C++, from content, a script or a message. It is valid only for the call that is handed
/// it. Every reader throws `ValueError` for a kind of value that it cannot read.
class Input {
 public:
  virtual ValueKind Kind() const = 0;

  /// Content is read strictly (an unknown field is an error), and may name enumerators and objects by text.
  virtual bool IsContent() const { return false; }

  virtual bool AsBool() const;
  virtual double AsNumber() const;
  /// None for anything but a whole number.
  virtual std::optional<WholeNumber> AsWhole() const { return std::nullopt; }
  virtual std::string_view AsText() const;
  virtual void ForEachElement(FunctionRef<void(const Input&)> read) const;
  virtual void ForEachField(FunctionRef<void(std::string_view, const Input&)> read) const;

  /// The object that the value stands for. `wanted` only helps to find it: the caller checks what it gets.
  virtual ObjectHandle AsObject(const WantedType& wanted) const;

  /// The name of the class that the value stands for.
  virtual std::string_view AsTypeName() const { return AsText(); }

  virtual Value AsValue() const = 0;

 protected:
  ~Input() = default;
};

/// Reads a `Value`, which must outlive it.
class ValueInput : public Input {
 public:
  explicit ValueInput(const Value& value) : value_(value) {}
  virtual ~ValueInput() = default;

  ValueKind Kind() const override { return value_.Kind(); }
  bool AsBool() const override { return value_.AsBool(); }
  double AsNumber() const override { return value_.AsNumber(); }
  std::optional<WholeNumber> AsWhole() const override;
  std::string_view AsText() const override { return value_.AsText(); }
  void ForEachElement(FunctionRef<void(const Input&)> read) const override;
  void ForEachField(FunctionRef<void(std::string_view, const Input&)> read) const override;
  ObjectHandle AsObject(const WantedType&) const override { return value_.AsObject(); }
  Value AsValue() const override { return value_; }

 protected:
  /// Hands `read` an input of this same class over a value inside this one.
  virtual void Descend(const Value& inner, FunctionRef<void(const Input&)> read) const { read(ValueInput(inner)); }

  const Value& value_;
};

/// Where values leave C++. It works as a stack: each call pushes one value, and `Append` and `Assign` move the top one
/// into the list or map below it.
class Output {
 public:
  virtual void Nil() = 0;
  virtual void Bool(bool value) = 0;
  virtual void Number(double value) = 0;
  virtual void Integer64(std::uint64_t bits, bool is_signed) = 0;
  virtual void Text(std::string_view text) = 0;
  /// Null, and a destroyed object, are nil.
  virtual void Reference(const Object* object) = 0;
  virtual void Table() = 0;
  /// `index` counts from 0.
  virtual void Append(int index) = 0;
  virtual void Assign(std::string_view name) = 0;

 protected:
  ~Output() = default;
};

}  // namespace host
