#pragma once

#include <string>

#include "host/base/object.h"
#include "host/scene/transform_list.h"

namespace host {

/// Single replaces every loaded scene; additive loads beside them.
enum class LoadMode { Single, Additive };

struct SceneInfo {
  std::string name;
  std::string path;
  /// The place among the scenes built into the app; -1 for one from a bundle.
  int build_index = -1;
};

/// A set of root objects that are loaded and unloaded together. The stage owns it. Main thread only.
class Scene final : public Object {
 public:
  explicit Scene(SceneInfo info) : info_(std::move(info)) {}

  const SceneInfo& Info() const { return info_; }
  const TransformList& Roots() const { return roots_; }

 private:
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class Stage;
  friend class Transform;

  SceneInfo info_;
  TransformList roots_{this};
};

}  // namespace host
