/*
 * Switches the version-check panel between its groups, one for each kind of stop, and turns the
 * wait icon. `RefreshState` maps a status to a group, and `Show` makes that group the only active
 * one. Texts that depend on the situation, such as the download size, are set by the caller
 * afterwards.
 */
#include "update/flows/version_check_panel.h"

#include "host/base/type.h"
#include "localization/service/game_loading_msg.h"
#include "platform/analytics/nuvo_sdk.h"

namespace {

constexpr int kDegreesPerFrame = 30;
// 360 / 30 gives 12 frames. The step has to divide 360 evenly, or the icon would jump at the end
// of each turn.
constexpr int kFramesPerTurn = 360 / kDegreesPerFrame;

}  // namespace

// Ties each template name to its member. The names are plain strings, so the compiler does not
// notice when one stops matching the template.
void VersionCheckPanel::Describe(host::Type<VersionCheckPanel>& type) {
  type.Authored("messageText", &VersionCheckPanel::messageText);
  type.Authored("netMessageText", &VersionCheckPanel::netMessageText);
  type.Authored("panelRect", &VersionCheckPanel::panelRect);
  type.Authored("updateBtn", &VersionCheckPanel::updateBtn);
  type.Authored("maintenanceBtn", &VersionCheckPanel::maintenanceBtn);
  type.Authored("reConnectServerListBtn", &VersionCheckPanel::reConnectServerListBtn);
  type.Authored("forcedUpdateBtn", &VersionCheckPanel::forcedUpdateBtn);
  type.Authored("ipNotFitipNotFitBtn", &VersionCheckPanel::ipNotFitipNotFitBtn);
  type.Authored("softForceUpdateCancelBtn", &VersionCheckPanel::softForceUpdateCancelBtn);
  type.Authored("forcedUpdateGo", &VersionCheckPanel::forcedUpdateGo);
  type.Authored("maintenanceGo", &VersionCheckPanel::maintenanceGo);
  type.Authored("reConnectServerListGo", &VersionCheckPanel::reConnectServerListGo);
  type.Authored("updateGo", &VersionCheckPanel::updateGo);
  type.Authored("ipNotFitGo", &VersionCheckPanel::ipNotFitGo);
  type.Authored("fullGo", &VersionCheckPanel::fullGo);
  type.Authored("rotaAnim", &VersionCheckPanel::rotaAnim);
  type.Authored("maintenanceText", &VersionCheckPanel::maintenanceText);
  type.Authored("updateText", &VersionCheckPanel::updateText);
  type.Authored("reConnectServerListText", &VersionCheckPanel::reConnectServerListText);
  type.Authored("reConnectServerListRetryText", &VersionCheckPanel::reConnectServerListRetryText);
  type.Authored("ipNotFitStatusText", &VersionCheckPanel::ipNotFitStatusText);
  type.Authored("ipNotFitStatusConfirmText", &VersionCheckPanel::ipNotFitStatusConfirmText);
  type.Authored("forcedUpdateText", &VersionCheckPanel::forcedUpdateText);
  type.Authored("forcedUpdateBtnText", &VersionCheckPanel::forcedUpdateBtnText);
  type.Authored("forcedUpdateCancelBtnText", &VersionCheckPanel::forcedUpdateCancelBtnText);
}

void VersionCheckPanel::RefreshState(ServerStatus status) {
  switch (status) {
    case ServerStatus::InitStatus:
      return Show(nullptr, true);
    case ServerStatus::ReconnectStatus:
      Show(reConnectServerListGo, false);
      reConnectServerListText->SetTextValue(LoadingText("reConnectServerListTextMessage"));
      reConnectServerListRetryText->SetTextValue(LoadingText("maintenance"));
      return host::Log::Error(" ServerStatus.ReconnectStatus : reConnectServerListTextMessage ");
    case ServerStatus::UpdateStatus:
      // `DownloadProxy::ShowUpdateTips` fills in the message and the button after this call.
      return Show(updateGo, false);
    case ServerStatus::MaintenanceStatus:
      return Show(maintenanceGo, true);
    case ServerStatus::IPNotFitStatus:
      Show(ipNotFitGo, true);
      ipNotFitStatusText->SetTextValue(LoadingText("intro_uptodate_contact_message"));
      ipNotFitStatusConfirmText->SetTextValue(LoadingText("ipNotFitStatusConfirmMessage"));
      return NuvoSDK::SetEvent("NotFitRegion");
    case ServerStatus::ForcedUpdateStatus:
    case ServerStatus::SoftForceUpdateStatus:
      // Both statuses share one group and differ in the text and the cancel button.
      return ShowAppUpdate(status == ServerStatus::SoftForceUpdateStatus);
    case ServerStatus::None:
      return;
  }
}

void VersionCheckPanel::Show(const host::Ref<host::SceneObject>& group, bool full) {
  // A null group deactivates the whole panel, and the loop below then matches none of the groups
  // and turns them all off.
  Owner().SetActive(static_cast<bool>(group));
  for (const auto& other : {forcedUpdateGo, maintenanceGo, reConnectServerListGo, updateGo, ipNotFitGo}) {
    other->SetActive(other == group);
  }
  fullGo->SetActive(full);
}

void VersionCheckPanel::ShowAppUpdate(bool optional) {
  Show(forcedUpdateGo, true);
  // Set on every call, since an earlier status may have left the button in the other state.
  softForceUpdateCancelBtn->Owner().SetActive(optional);
  forcedUpdateText->SetTextValue(
      LoadingText(optional ? "id_ui_common_optional_update_popup_body" : "intro_forceUpdate"));
  forcedUpdateBtnText->SetTextValue(LoadingText("update"));
  if (optional) forcedUpdateCancelBtnText->SetTextValue(LoadingText("cancel"));
}

void VersionCheckPanel::Update() {
  // Runs through 0 to 11 and starts again, even while the icon is inactive. A count of 3 turns the
  // icon to -90 degrees.
  temp = (temp + 1) % kFramesPerTurn;
  if (rotaAnim && rotaAnim->ActiveSelf()) rotaAnim->GetTransform().SetEulerAngles({0, 0, temp * -kDegreesPerFrame});
}
