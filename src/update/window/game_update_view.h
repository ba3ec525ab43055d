#pragma once

#include <optional>
#include <string>

#include "update/window/pop_msg.h"
#include "update/window/up_date_config.h"

class AssetsUpdater;

namespace com::quorra::gameupdate {

/// The package updater's window: a status line, a version line, rotating tips and a message box. It lives on an object
/// of its own that survives scene loads, and builds itself on its first frame. Main thread only.
class GameUpdateView final : public host::Component {
 public:
  /// Up to 7 these are the updater's codes.
  enum State : int {
    NoUpdate = 0,
    UpdateSuccess = 1,
    GetUpdateFail = 2,
    UpdateFail = 3,
    GetVersionSuccess = 4,
    Installing = 5,
    CheckFreeSize = 6,
    NeedRestartToLoadDll = 7,
    LoginInit = 8,
    NeedDestory = 9,
    NeedIOSMandatoryUpdate = 15,
  };

  /// Makes the window, in place of any other. Throws when the texts are unusable.
  static void Init();
  /// Null when there is none.
  static GameUpdateView* Instance();
  /// Of the codes that arrive before the window is built, the last is applied then.
  static void ChangeState(int state);
  static void Destroy();
  static void loginInitText(const std::string& text);

  /// Builds the window from that template, in place of the built-in one.
  void UpdateComponentLoaded(const host::SceneObject& windowTemplate);
  void SetMutliOpenPCView() {}

 private:
  using Box = UpDateConfig::Box;

  /// Beyond any sensible interval, so that the first phrase shows at once.
  static constexpr float kFirstPhraseTick = 20;

  void Start() override;
  void Update() override;

  bool IsBuilt() const { return obj_update && msgBox; }
  void Apply(int state);
  void EnterIdle(const char* stateName);
  void EnterProgress();
  void ShowVersions() const;
  void ShowBox(Box box, BtnCallBack onPress) const;
  void ShowRetryBox(Box box);
  void ShowChoice(Box box, const std::string& content, BtnCallBack onLeft, BtnCallBack onRight) const;
  void EndFreeSizeNotice();

  /// False when the packages do not fit the free space.
  bool ShowProgress(const AssetsUpdater& updater);
  void StepInstallingPhrases();
  void StepTips();

  UpDateConfig updateWords;
  host::Ref<host::SceneObject> obj_update;
  host::Ref<host::SceneObject> bgParent;
  host::Ref<host::TextGraphic> updateField;
  host::Ref<host::TextGraphic> versionField;
  host::Ref<host::TextGraphic> bottomText;
  std::optional<PopMsg> msgBox;

  bool isUpdating = false;
  bool isInstalling = false;
  bool isShowNeedFreeSize = false;
  /// A destroy was asked for while the free-space box showed.
  bool isShowEndDesotroy = false;
  bool cantDestroy = false;

  /// The frames of progress, which move the dots.
  unsigned times = 1;
  std::size_t Ins_index = 0;
  float Ins_TextTick = kFirstPhraseTick;
  int textIndex = 0;
  float TextTick = 0;
};

}  // namespace com::quorra::gameupdate
