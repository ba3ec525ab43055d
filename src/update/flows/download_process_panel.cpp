/*
 * Shows the progress of the update on a panel and reports milestones to analytics. Awake notes the
 * start time and puts the panel into its initial state; after that ShowLoadProcess updates bar,
 * title and percentage and passes the progress on to SetLoadEvent. That method moves through a
 * fixed table of steps with curLoadStep, so each step is reported at most once per panel. The
 * events carry the elapsed time and the title on show.
 */
#include "update/flows/download_process_panel.h"

#include <fmt/chrono.h>

#include "engine/config/engine_config.h"
#include "host/base/type.h"
#include "platform/analytics/nuvo_sdk.h"

namespace {

struct LoadStep {
  float progress;
  const char* event;
};

// Must stay in ascending order, as SetLoadEvent looks only at the next step.
constexpr LoadStep kLoadSteps[] = {{0.4f, NuvoEventName::UpdateProgress1},
                                   {0.8f, NuvoEventName::UpdateProgress2},
                                   {1.0f, NuvoEventName::UpdateProgress3}};

}  // namespace

void DownLoadProcessPanel::Describe(host::Type<DownLoadProcessPanel>& type) {
  type.Authored("messageText", &DownLoadProcessPanel::messageText);
  type.Authored("titleText", &DownLoadProcessPanel::titleText);
  type.Authored("versionText", &DownLoadProcessPanel::versionText);
  type.Authored("resVersionText", &DownLoadProcessPanel::resVersionText);
  type.Authored("failedText", &DownLoadProcessPanel::failedText);
  type.Authored("retryText", &DownLoadProcessPanel::retryText);
  type.Authored("retryButtonGo", &DownLoadProcessPanel::retryButtonGo);
  type.Authored("retryButton", &DownLoadProcessPanel::retryButton);
  type.Authored("panelRect", &DownLoadProcessPanel::panelRect);
  type.Authored("sliderBar", &DownLoadProcessPanel::sliderBar);
  type.Authored("sliderBarBg", &DownLoadProcessPanel::sliderBarBg);
  type.Authored("downloadFailedPanelGo", &DownLoadProcessPanel::downloadFailedPanelGo);
  type.Authored("downloadFailedButton", &DownLoadProcessPanel::downloadFailedButton);
  type.Authored("downloadFailedText", &DownLoadProcessPanel::downloadFailedText);
  type.Authored("downloadFailedBtnText", &DownLoadProcessPanel::downloadFailedBtnText);
  type.Message("CloseSelf", &DownLoadProcessPanel::CloseSelf);
}

void DownLoadProcessPanel::Awake() {
  startTime = std::chrono::system_clock::now();
  // A scene object of this name overrides the authored background; without one the authored
  // reference stays. This has to precede ShowSlider, which uses it.
  if (const host::SceneObject* background = host::SceneObject::Find("Image (1)")) {
    sliderBarBg = background->GetComponent<host::Image>();
  }
  ShowSlider(false);
  SetRetryBtnStatus(false);
  versionText->SetTextValue(fmt::format("V{}", ZephonEngine::EngineConfig::GameVersion));
  OnResVersionChanged();
}

void DownLoadProcessPanel::OnDestroy() {
  // Reports the next outstanding step, if there is one, whatever progress was reached. It sends
  // one event, not all that remain.
  SetLoadEvent(1);
  if (const auto& font = messageText->GetFont()) {
    messageText->SetFontMaterial(font->material);
    titleText->SetFontMaterial(font->material);
  }
}

void DownLoadProcessPanel::ShowSlider(bool isShow) {
  sliderBar->Owner().SetActive(isShow);
  sliderBarBg->Owner().SetActive(isShow);
}

void DownLoadProcessPanel::ShowOrHideSlider(bool isShow, const std::string& message) {
  ShowSlider(isShow);
  // The message appears only when the slider is hidden; when it is shown, the title is cleared and
  // the message ignored.
  titleText->SetTextValue(isShow ? "" : message);
  ShowMessage("");
}

void DownLoadProcessPanel::ShowLoadProcess(float process, const std::string& title) {
  ShowSlider(true);
  sliderBar->SetFillAmount(process);
  titleText->SetTextValue(title);
  // The progress is a fraction: 0.256 is shown as "25.60%".
  ShowMessage(fmt::format("{:.2f}%", process * 100));
  // Comes after the title is set, because the event takes its message from titleText.
  SetLoadEvent(process);
}

void DownLoadProcessPanel::SetLoadEvent(float progress) {
  // The size test comes first, as curLoadStep is one past the table once all steps are sent. A
  // call advances by one step at most: from step 0, a progress of 0.85 sends the first event, the
  // next call with 0.85 the second, and a third sends nothing until 1.0.
  if (curLoadStep == std::size(kLoadSteps) || progress < kLoadSteps[curLoadStep].progress) return;
  NuvoSDK::SetEventWithHashContent(kLoadSteps[curLoadStep++].event, GetNuvoEventTimeParam());
}

std::map<std::string, std::string> DownLoadProcessPanel::GetNuvoEventTimeParam() const {
  using std::chrono::system_clock;
  const system_clock::time_point now = system_clock::now();
  // Whole days are dropped, so hours run from 0 to 23. The parts are not padded: 3725 seconds
  // become "1:2:5".
  const std::chrono::hh_mm_ss elapsed((now - startTime) % std::chrono::days(1));
  return {
      {"diffTimeStr",
       fmt::format("{}:{}:{}", elapsed.hours().count(), elapsed.minutes().count(), elapsed.seconds().count())},
      {"curTimeStr", fmt::format("{:%Y:%m:%d-%H:%M:%S}", fmt::localtime(system_clock::to_time_t(now)))},
      {"message", titleText->GetText()},
  };
}
