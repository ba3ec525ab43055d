#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace host {

template <class Signature>
class FunctionRef;

/// A callable lent for the length of one call. It owns nothing and never allocates, so it is only for parameters.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class F>
  FunctionRef(const F& callable)
      : callable_(std::addressof(callable)), invoke_([](const void* target, Args... args) -> Result {
          return (*static_cast<const F*>(target))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return invoke_(callable_, std::forward<Args>(args)...); }

 private:
  const void* callable_;
  Result (*invoke_)(const void*, Args...);
};

}  // namespace host
