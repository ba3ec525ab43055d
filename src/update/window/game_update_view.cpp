/*
 * Drives the update window from the first text to the last tip. State codes become texts, message
 * boxes and flags, and on every frame the flags decide whether download progress or install
 * phrases are shown. The static functions reach the current window through a shared registration,
 * which also keeps a code that came too early. `Init` reads the texts and makes the object,
 * `Start` builds the window from its template, and the kept code is applied once the build is
 * done. Download figures are not pushed in: `Update` asks the updater for them.
 */
#include "update/window/game_update_view.h"

#include <cmath>

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/random.h"
#include "host/base/text.h"
#include "host/base/world.h"
#include "host/device/device.h"
#include "host/scene/application.h"
#include "update/packages/assets_updater.h"
#include "update/packages/update_words.h"
#include "update/window/game_update_view_res_loader.h"
#include "update/window/window_parts.h"

namespace com::quorra::gameupdate {
namespace {

using host::Guarded;

constexpr const char* kInitializing = "正在初始化..";
constexpr const char* pointAry[] = {".  ", ".. ", "..."};
// Frames 1 to 9 show one dot, 10 to 19 two, 20 to 29 three, and then it begins again.
constexpr unsigned kFramesPerDot = 10;
/// The rest of the hundred stands for the install.
constexpr float kDownloadPercent = 90;

// The state behind the static functions. `stateCache` belongs to no window: a code that comes
// while there is none waits for the next one built.
struct Registration {
  static Registration& Current() { return host::World::Get<Registration>(); }

  host::Ref<GameUpdateView> instance;
  std::optional<int> stateCache;
};

// Counts 1000 kilobytes to the megabyte, so 1536 reads "1.54M".
std::string Megabytes(float kilobytes) { return fmt::format("{:.2f}M", kilobytes / 1000); }

}  // namespace

void GameUpdateView::Init() {
  // Read before the old window goes: if the texts throw, that window stays as it was.
  UpDateConfig words =
      UpDateConfig::Read(UpdateWordsOfDisplayLanguage(GameUpdateViewResLoader::GetText(kUpdateWordsPath)));
  Destroy();
  GameUpdateView& view = host::SceneObject::Create("GameUpdateView").AddComponent<GameUpdateView>();
  view.Owner().KeepAcrossScenes();
  view.updateWords = std::move(words);
  Registration::Current().instance = view;
}

GameUpdateView* GameUpdateView::Instance() { return Registration::Current().instance.Get(); }

// Codes outside the switch in `Apply` have no effect, early or late.
void GameUpdateView::ChangeState(int state) {
  if (Instance() && Instance()->IsBuilt()) return Instance()->Apply(state);
  Registration::Current().stateCache = state;
}

void GameUpdateView::Destroy() {
  // The registration is emptied first, so `Instance()` is already null while the object is being
  // destroyed.
  if (const auto view = std::exchange(Registration::Current().instance, nullptr)) view->Owner().Destroy();
}

void GameUpdateView::loginInitText(const std::string& text) {
  // Unlike a state code, a text that comes before the window is built is dropped.
  if (Instance() && Instance()->IsBuilt()) Instance()->updateField->SetText(kInitializing + text);
}

void GameUpdateView::Start() {
  // Skipped for a window that was replaced before its first frame, or that `UpdateComponentLoaded`
  // has already built.
  if (Instance() == this && !IsBuilt()) UpdateComponentLoaded(*LoadWindowTemplate());
}

void GameUpdateView::UpdateComponentLoaded(const host::SceneObject& windowTemplate) {
  // `IsBuilt` needs the box, so the window counts as unbuilt until every part has been found. If
  // `PartOf` throws halfway, it stays unbuilt.
  msgBox.reset();
  if (obj_update) obj_update->Destroy();
  obj_update = windowTemplate.Instantiate(&GetTransform());
  updateField = TextOf(PartOf(*obj_update, "et_UpdateField"));
  versionField = TextOf(PartOf(*obj_update, "et_versionNum"));
  bgParent = PartOf(*obj_update, "ep_bigbg");
  bottomText = TextOf(PartOf(*obj_update, kText));
  // A full interval, so the first tip shows at the next `Update`.
  TextTick = updateWords.textTime;
  versionField->SetText("");
  updateField->SetText(kInitializing);
  msgBox.emplace(*obj_update);
  // The cache is emptied as it is read, so a later rebuild does not apply the same code again.
  if (const std::optional<int> state = std::exchange(Registration::Current().stateCache, std::nullopt)) Apply(*state);
}

void GameUpdateView::Apply(int state) {
  switch (state) {
    case NoUpdate:
      return EnterIdle("NoUpdate");
    case UpdateSuccess:
      EnterIdle("UpdateSuccess");
      updateField->SetText(updateWords.isLastest);
      return ShowVersions();
    case GetUpdateFail:
      EnterIdle("GetUpdateFail");
      return ShowRetryBox(Box::CheckFailed);
    case UpdateFail:
      EnterIdle("UpdateFail");
      return ShowRetryBox(Box::UpdateFailed);
    case GetVersionSuccess:
      return EnterProgress();
    case Installing:
      // Phrases wait while `isUpdating` is still set; `ShowProgress` clears it when the download
      // is complete.
      isInstalling = true;
      return;
    case CheckFreeSize:
      // While this flag is set, `NeedDestory` is only noted, and the press of the box's button
      // carries it out.
      isShowNeedFreeSize = true;
      return ShowBox(Box::LowSpace, Guarded(this, &GameUpdateView::EndFreeSizeNotice));
    case NeedRestartToLoadDll:
      // Nothing sets this back, so from here on `NeedDestory` leaves this window open.
      cantDestroy = true;
      return ShowBox(Box::Restart, nullptr);
    case LoginInit:
      return updateField->SetText(kInitializing);
    case NeedDestory:
      if (cantDestroy) return;
      isShowEndDesotroy = true;
      if (!isShowNeedFreeSize) Destroy();
      return;
    case NeedIOSMandatoryUpdate:
      return ShowChoice(Box::StoreUpdate, updateWords[Box::StoreUpdate].conect, nullptr, host::Application::Quit);
  }
}

void GameUpdateView::EnterIdle(const char* stateName) {
  host::Log::Info("GameUpdateView {}", stateName);
  isUpdating = isInstalling = false;
}

void GameUpdateView::EnterProgress() {
  isUpdating = true;
  isInstalling = false;
  ShowVersions();
  const host::Ref<AssetsUpdater> updater = AssetsUpdater::Find();
  if (!updater || host::Device::Reachability() != host::Network::Carrier) return;
  // The limit is in megabytes and the sizes in kilobytes: a limit of 5 prompts above 5120, not at
  // it.
  if (updater->needDownloadSize() <= updateWords.noWifiDownSize * 1024) return;

  const auto confirm = [this, updater] {
    msgBox->Close();
    // Tested again at the press, because the box may have stood open for long.
    if (updater) updater->startLoad();
  };
  ShowChoice(
      Box::SizePrompt,
      host::ReplaceAll(updateWords[Box::SizePrompt].conect, "$parameter1$", Megabytes(updater->needDownloadSize())),
      Guarded(this, [this] { msgBox->Close(); }), Guarded(this, confirm));
}

void GameUpdateView::ShowVersions() const {
  const AssetsUpdater* const updater = AssetsUpdater::Find();
  if (!updater) return;
  versionField->SetText(updateWords.onlineVersion + updater->onlineVersion() + "\n" + updateWords.currentVersion +
                        updater->currentVersion());
}

void GameUpdateView::ShowBox(Box box, BtnCallBack onPress) const {
  const UpDateConfig::Message& message = updateWords[box];
  msgBox->Show(message.title, message.conect, message.btn1);
  msgBox->SetCBtnCallBack(std::move(onPress));
}

void GameUpdateView::ShowRetryBox(Box box) {
  ShowBox(box, Guarded(this, [this] {
            AssetsUpdater::Reload();
            msgBox->Close();
          }));
}

void GameUpdateView::ShowChoice(Box box, const std::string& content, BtnCallBack onLeft, BtnCallBack onRight) const {
  const UpDateConfig::Message& message = updateWords[box];
  msgBox->Show(message.title, content, message.btn1, message.btn2);
  msgBox->SetLBtnCallBack(std::move(onLeft));
  msgBox->SetRBtnCallBack(std::move(onRight));
}

void GameUpdateView::EndFreeSizeNotice() {
  isShowNeedFreeSize = false;
  msgBox->Close();
  // Makes up for a `NeedDestory` that came while the notice was open.
  if (isShowEndDesotroy) Destroy();
}

void GameUpdateView::Update() {
  if (!IsBuilt() || Instance() != this) return;
  if (const AssetsUpdater* const updater = isUpdating ? AssetsUpdater::Find() : nullptr) {
    if (!ShowProgress(*updater)) return ShowRetryBox(Box::NoRoom);
  }
  if (isInstalling && !isUpdating) StepInstallingPhrases();
  StepTips();
}

bool GameUpdateView::ShowProgress(const AssetsUpdater& updater) {
  const float fetched = updater.downloadSize();
  const float total = updater.needDownloadSize();
  // A negative free size skips the check. The whole download is compared, not just what is left of
  // it.
  if (updater.deviceFreeSize() >= 0 && total > updater.deviceFreeSize()) return false;

  // Half of the download reads 45%, and a total of zero reads 0% instead of dividing by it.
  const float percent = total > 0 ? std::nearbyint(fetched / total * kDownloadPercent) : 0;
  updateField->SetText(fmt::format("{} {}{}{:.0f}%   {}/{}", updateWords.updating, updater.currentDownLoadVersion(),
                                   pointAry[times++ / kFramesPerDot % std::size(pointAry)], percent, Megabytes(fetched),
                                   Megabytes(total)));
  // Also true when both are zero, so an update with nothing to fetch goes straight on to the
  // install phrases.
  if (fetched == total) {
    isUpdating = false;
    isInstalling = true;
  }
  return true;
}

void GameUpdateView::StepInstallingPhrases() {
  Ins_TextTick += host::Time::DeltaTime();
  if (Ins_TextTick < updateWords.textTime) return;
  Ins_TextTick = 0;
  // The modulo needs at least one phrase, which `UpDateConfig::Read` provides.
  updateField->SetText(updateWords.install_text[Ins_index++ % updateWords.install_text.size()]);
}

void GameUpdateView::StepTips() {
  TextTick += host::Time::DeltaTime();
  if (TextTick < updateWords.textTime) return;
  TextTick = 0;
  const int count = static_cast<int>(updateWords.bottomText.size());
  if (count == 0) return;
  // Any but the last one shown.
  if (count > 1) textIndex = (textIndex + host::Random::RangeInt(1, count)) % count;
  // With four tips and index 2, draws of 1, 2 and 3 give tips 3, 0 and 1.
  bottomText->SetText(updateWords.bottomText[textIndex]);
}

}  // namespace com::quorra::gameupdate
