#pragma once

#include <cstdint>
#include <unordered_map>

#include "host/gui/scroll_view.h"
#include "host/scene/scene_object.h"

namespace ZephonEngine {

/// Hides objects by scaling them to nothing, so that they keep running, and shows them again at the scale they had.
/// Scripts call these as methods of a scene object. Main thread only.
class UIExtension {
 public:
  static bool IsUIActive(const host::SceneObject& obj);
  static void SetUIActive(host::SceneObject& obj, bool value);
  /// Also lets the view's content be while it is hidden: a view of no size would pull it back to its start.
  static void SetUIActive(host::SceneObject& obj, host::ScrollView& scrollView, bool value);
  static bool parentIsActive(const host::Transform& transform);

 private:
  std::unordered_map<std::int64_t, host::Vector3> m_dic;
  std::unordered_map<std::int64_t, host::ScrollMovement> m_rectDic;
};

}  // namespace ZephonEngine
