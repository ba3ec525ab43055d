#pragma once

#include <memory>
#include <string_view>

#include "host/gui/text.h"
#include "host/scene/scene_object.h"

// The template that the update window and the network window share, and the names of its message box's parts. Main
// thread only.
namespace com::quorra::gameupdate {

inline constexpr const char* kMessageBox = "Win_Comm_Msg";
inline constexpr const char* kLeftGroup = "Group_Btn_L_b_hyper_01";
inline constexpr const char* kRightGroup = "Group_Btn_L_b_hyper_02";
inline constexpr const char* kContentHolder = "g_text";
inline constexpr const char* kTitle = "et_title";
/// Within a group.
inline constexpr const char* kButton = "ebtn";
/// Within a button, within the content holder, and for the tips.
inline constexpr const char* kText = "et_text";

/// The one for this screen's shape. Throws `std::runtime_error`.
std::shared_ptr<host::SceneObject> LoadWindowTemplate();

/// The child of that name, or else the first such object further down. Throws `std::runtime_error`.
host::SceneObject& PartOf(const host::SceneObject& parent, std::string_view name);

/// Empty when the object has no text.
inline host::Ref<host::TextGraphic> TextOf(const host::SceneObject& object) {
  return object.GetComponent<host::TextGraphic>();
}

}  // namespace com::quorra::gameupdate
