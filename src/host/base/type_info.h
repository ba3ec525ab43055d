#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/base/input.h"

namespace host {

class Retargeter;

/// One call of a described member: it hands out the arguments in order, and takes the results.
class Call {
 public:
  Call(int argument_count, Output* results) : argument_count_(argument_count), results_(results) {}

  int ArgumentCount() const { return argument_count_; }

  /// Nil once the arguments have run out. Valid until the next is taken.
  const Input& NextArgument() { return Argument(position_++); }
  void Rewind() { position_ = 0; }

  /// Which argument is being read, from 1; 0 before the first and once the member itself runs.
  int Position() const { return position_; }

  /// Null when the caller has no use for results.
  Output* Results() const { return results_; }

 protected:
  ~Call() = default;

 private:
  virtual const Input& Argument(int index) = 0;

  int argument_count_;
  int position_ = 0;
  Output* results_;
};

/// A member function, accessor or constructor with its C++ types erased.
class Callable {
 public:
  explicit Callable(int arity) : arity_(arity) {}
  virtual ~Callable() = default;

  /// How many arguments it reads.
  int Arity() const { return arity_; }

  virtual bool Accepts(Call& call) const = 0;

  /// `self` is an object of the describing class, or null for a static member.
  virtual void Invoke(Object* self, Call& call) const = 0;

 private:
  int arity_;
};

/// The members that share one name.
class Overloads {
 public:
  void Add(std::unique_ptr<Callable> callable) { callables_.push_back(std::move(callable)); }

  /// The most arguments that any of them reads.
  int Arity() const;

  /// Calls the first that takes exactly these arguments, or else the first that takes them with nils after them.
  /// Throws `ValueError` when none does.
  void Invoke(Object* self, Call& call) const {
    const bool sole = callables_.size() == 1 && call.ArgumentCount() <= callables_.front()->Arity();
    (sole ? *callables_.front() : Choose(call)).Invoke(self, call);
  }

 private:
  const Callable& Choose(Call& call) const;

  std::vector<std::unique_ptr<Callable>> callables_;
};

/// A data member that content sets and that copies carry over. `owner` is the `Object*`, or the record's address.
class AuthoredField {
 public:
  virtual ~AuthoredField() = default;

  virtual void Read(const Input& input, void* owner) const = 0;
  virtual void Write(Output& output, const void* owner) const = 0;
  virtual void Copy(const void* from, void* to, Retargeter& retargeter) const = 0;
};

/// Everything that is known at run time about a class or an enumeration. `Type<T>` fills it in; content loading,
/// copying, messages and the script binding read it. The tables hold a class's own members, not those of its bases.
class TypeInfo {
 public:
  template <class T>
  using Members = std::map<std::string, T, std::less<>>;

  enum class Role { Method, Getter, Setter, StaticMethod, StaticGetter, StaticSetter, Message, kCount };

  TypeInfo(std::string name, const std::type_info& cpp_type);
  ~TypeInfo();

  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
      if (type == &other) return true;
    }
    return false;
  }

  const Members<Overloads>& MembersIn(Role role) const { return members_[static_cast<int>(role)]; }

  /// Searches the bases too; null when there is none.
  const Overloads* Find(Role role, std::string_view member) const;

  /// Reads one authored field, the bases' included; false when there is none of that name.
  bool ReadField(std::string_view field, const Input& input, void* owner) const;

  /// Reads every field of a table into a record.
  void ReadRecord(const Input& input, void* record) const;
  void WriteRecord(Output& output, const void* record) const;

  /// Copies the authored fields, the bases' included.
  void CopyFields(const void* from, void* to, Retargeter& retargeter) const;

  // These two take ownership. Plain pointers keep the templates that call them thin.
  void Adopt(Role role, std::string_view member, Callable* callable);
  void Adopt(std::string_view field, AuthoredField* authored);

  const std::string name;
  const std::type_info& cpp_type;
  const TypeInfo* base = nullptr;

  /// Whether an object is of this class. Null for static classes and enumerations.
  bool (*matches)(const Object&) = nullptr;
  /// Makes an object with its defaults. Null when the class is abstract or has no default constructor.
  std::unique_ptr<Object> (*create)() = nullptr;
  bool is_component = false;

  std::vector<std::pair<std::string, int>> enumerators;

 private:
  Members<std::unique_ptr<AuthoredField>> authored_;
  Members<Overloads> members_[static_cast<int>(Role::kCount)];
};

}  // namespace host
