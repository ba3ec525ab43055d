/*
 * Calls a static method by name and keeps what it returns as a pick list. The collector is both
 * the call and the receiver of its output, and the attribute takes the texts from it afterwards.
 */
#include "cutscene/dialogue/fetched_list_attribute.h"

namespace Corvane::Drawers {
namespace {

/// A call without arguments that keeps its result, if that is one flat list of texts.
class TextListCall final : public host::Call, private host::Output {
 public:
  TextListCall() : Call(0, this) {}

  // One table and nothing but texts passes. A lone text counts 0 tables and a nested list at least
  // 2, so both give an empty list.
  std::vector<std::string> TakeList() {
    return tables_ == 1 && !other_ ? std::move(texts_) : std::vector<std::string>();
  }

 private:
  const host::Input& Argument(int) override { return nil_input_; }

  void Text(std::string_view text) override { texts_.emplace_back(text); }
  void Table() override { ++tables_; }
  // Nothing to do: the texts are kept in the order in which they arrive.
  void Append(int) override {}
  void Nil() override { other_ = true; }
  void Bool(bool) override { other_ = true; }
  void Number(double) override { other_ = true; }
  void Integer64(std::uint64_t, bool) override { other_ = true; }
  void Reference(const host::Object*) override { other_ = true; }
  void Assign(std::string_view) override { other_ = true; }

  // Declared ahead of `nil_input_`, which is built from it, as members are initialised in order of
  // declaration.
  const host::Value nil_;
  const host::ValueInput nil_input_{nil_};
  std::vector<std::string> texts_;
  int tables_ = 0;
  bool other_ = false;
};

}  // namespace

FetchedListAttribute::FetchedListAttribute(const host::TypeInfo& type, std::string_view methodName) {
  const host::Overloads* method = type.Find(host::TypeInfo::Role::StaticMethod, methodName);
  // A method with parameters is passed over, because this call has no arguments to give.
  if (!method || method->Arity() > 0) return;
  TextListCall call;
  method->Invoke(nullptr, call);
  _values = call.TakeList();
}

}  // namespace Corvane::Drawers
