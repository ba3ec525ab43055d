#pragma once

#include <chrono>
#include <map>
#include <string>

#include "host/gui/image.h"
#include "host/gui/selectable.h"
#include "localization/components/localization_text.h"

/// The loading panel before the scripts run: the progress bar, the client's version, and the group that offers a retry.
/// It also reports to the analytics how far an update has come. Its template sets the references. Main thread only.
class DownLoadProcessPanel final : public host::Component {
 public:
  static void Describe(host::Type<DownLoadProcessPanel>& type);

  /// Shows or hides the download-failed group.
  void SetRetryBtnStatus(bool status) { downloadFailedPanelGo->SetActive(status); }
  void OnResVersionChanged() { resVersionText->SetTextValue(""); }
  void ShowMessage(const std::string& message) { messageText->SetTextValue(message); }

  /// `message` is the title while the bar is hidden.
  void ShowOrHideSlider(bool isShow, const std::string& message);
  /// `process` runs from 0 to 1.
  void ShowLoadProcess(float process, const std::string& title);

  /// Sends the next progress event if that much has been reached: one a call, however far the progress has jumped.
  void SetLoadEvent(float progress);
  std::map<std::string, std::string> GetNuvoEventTimeParam() const;

  void CloseSelf() { Owner().Destroy(); }

  /// The percentage.
  host::Ref<LocalizationText> messageText;
  host::Ref<LocalizationText> titleText;
  host::Ref<LocalizationText> versionText;
  host::Ref<LocalizationText> resVersionText;

  // Templates carry these, but nothing uses them.
  host::Ref<LocalizationText> failedText;
  host::Ref<LocalizationText> retryText;
  host::Ref<host::SceneObject> retryButtonGo;
  host::Ref<host::Button> retryButton;
  host::Ref<host::RectTransform> panelRect;

  host::Ref<host::Image> sliderBar;
  host::Ref<host::Image> sliderBarBg;

  host::Ref<host::SceneObject> downloadFailedPanelGo;
  host::Ref<host::Button> downloadFailedButton;
  host::Ref<LocalizationText> downloadFailedText;
  host::Ref<LocalizationText> downloadFailedBtnText;

 private:
  void Awake() override;
  void OnDestroy() override;

  void ShowSlider(bool isShow);

  std::size_t curLoadStep = 0;
  std::chrono::system_clock::time_point startTime;
};
