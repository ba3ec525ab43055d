#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/background.h"
#include "host/assets/decoders.h"
#include "host/base/async_operation.h"
#include "host/base/text.h"

namespace host {

class AssetSource;

/// An asset on its way: a worker reads and parses the file. Whoever asked owns it. Main thread only.
class AssetRequest final : public AsyncOperation {
 public:
  bool IsDone() const override { return !reading_ || reading_->IsDone(); }

  /// Null before it is done, when there is no such asset or its bundle has been unloaded meanwhile, and (after an
  /// error line) when it is damaged.
  std::shared_ptr<Object> Result();

  template <class T>
  std::shared_ptr<T> ResultAs() {
    return std::dynamic_pointer_cast<T>(Result());
  }

 private:
  friend class AssetSource;

  Ref<AssetSource> source_;
  std::string name_;
  std::optional<Background<AssetData>> reading_;
  std::shared_ptr<Object> result_;
};

/// A place that assets come from: a bundle, or the built-in resources. Main thread only.
///
/// One file gives one object for as long as that object lives. The source keeps what it has loaded until it is told to
/// let go; from then on an asset lives exactly as long as something else holds it.
class AssetSource : public Object {
 public:
  /// Reads and parses one file, on any thread, even after the source has gone.
  using Reader = std::function<AssetData()>;

  /// Null when there is no such asset, and (after an error line) when it is damaged.
  std::shared_ptr<Object> Load(std::string_view path);
  /// Never null.
  std::shared_ptr<AssetRequest> LoadAsync(std::string_view path);

  /// Lets go of one asset.
  void UnloadAsset(std::string_view path);

 protected:
  /// Lets go of every asset, and hands them to the caller.
  std::vector<std::shared_ptr<Object>> TakeKept();

 private:
  friend class AssetLibrary;
  friend class AssetRequest;
  friend class SceneLoader;

  struct Entry {
    std::weak_ptr<Object> alive;
    std::shared_ptr<Object> kept;
    bool decoding = false;
  };

  /// The name of the file that `path` stands for; none when there is no such file.
  virtual std::optional<std::string> NameOf(std::string_view path) const = 0;
  virtual bool Holds(std::string_view name) const = 0;
  /// `name` is one that it holds.
  virtual Reader ReaderOf(const std::string& name) const = 0;

  std::shared_ptr<Object> Loaded(std::string_view name);
  std::shared_ptr<Object> LoadNamed(const std::string& name);
  std::shared_ptr<Object> Decode(const std::string& name, FunctionRef<AssetData()> read);

  TextMap<Entry> entries_;
};

}  // namespace host
