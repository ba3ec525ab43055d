/*
 * Picks the window template by the screen's shape and finds named parts in it, failing loudly when
 * one is absent.
 */
#include "update/window/window_parts.h"

#include <fmt/core.h>

#include "update/window/check_net_view.h"
#include "update/window/game_update_view_res_loader.h"

namespace com::quorra::gameupdate {

std::shared_ptr<host::SceneObject> LoadWindowTemplate() {
  return GameUpdateViewResLoader::LoadTemplate(CheckNetView::IsEdgeToEdgeDevice() ? "UI/Update/Win_Game_Updater_Mix"
                                                                                  : "UI/Update/Win_Game_Updater");
}

host::SceneObject& PartOf(const host::SceneObject& parent, std::string_view name) {
  const host::Transform* part = parent.GetTransform().Find(name);
  // Names such as "et_text" occur at several depths, so a direct child must win over one nested
  // deeper.
  if (!part) part = parent.GetTransform().FindDescendant(name);
  if (!part) throw std::runtime_error(fmt::format("{} has no part {}", parent.Name(), name));
  return part->Owner();
}

}  // namespace com::quorra::gameupdate
