#pragma once

#include "host/gui/selectable.h"
#include "localization/components/localization_text.h"
#include "update/flows/statuses.h"

/// The panel that tells the player why the start has stopped. Its template sets the references, and the start-up wires
/// its buttons. Main thread only.
class VersionCheckPanel final : public host::Component {
 public:
  static void Describe(host::Type<VersionCheckPanel>& type);

  /// Shows that status's group and sets its fixed texts. `None` changes nothing.
  void RefreshState(ServerStatus status);

  host::Ref<LocalizationText> messageText;
  host::Ref<LocalizationText> netMessageText;
  host::Ref<host::RectTransform> panelRect;

  host::Ref<host::Button> updateBtn;
  host::Ref<host::Button> maintenanceBtn;
  host::Ref<host::Button> reConnectServerListBtn;
  host::Ref<host::Button> forcedUpdateBtn;
  host::Ref<host::Button> ipNotFitipNotFitBtn;
  host::Ref<host::Button> softForceUpdateCancelBtn;

  host::Ref<host::SceneObject> forcedUpdateGo;
  host::Ref<host::SceneObject> maintenanceGo;
  host::Ref<host::SceneObject> reConnectServerListGo;
  host::Ref<host::SceneObject> updateGo;
  host::Ref<host::SceneObject> ipNotFitGo;
  host::Ref<host::SceneObject> fullGo;
  /// The wait icon, which spins while it is active.
  host::Ref<host::SceneObject> rotaAnim;

  host::Ref<LocalizationText> maintenanceText;
  host::Ref<LocalizationText> updateText;
  host::Ref<LocalizationText> reConnectServerListText;
  host::Ref<LocalizationText> reConnectServerListRetryText;
  host::Ref<LocalizationText> ipNotFitStatusText;
  host::Ref<LocalizationText> ipNotFitStatusConfirmText;
  host::Ref<LocalizationText> forcedUpdateText;
  host::Ref<LocalizationText> forcedUpdateBtnText;
  host::Ref<LocalizationText> forcedUpdateCancelBtnText;

 private:
  void Update() override;

  /// Without a group the panel hides.
  void Show(const host::Ref<host::SceneObject>& group, bool full);
  void ShowAppUpdate(bool optional);

  /// Frames, counted round one turn of the wait icon.
  int temp = 0;
};
