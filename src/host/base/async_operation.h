#pragma once

namespace host {

/// Work that the host carries on over several frames. A routine yields a `shared_ptr` to one to wait for its end.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  virtual bool IsDone() const = 0;

  /// From 0 to 1.
  virtual float Progress() const { return IsDone() ? 1 : 0; }
};

}  // namespace host
