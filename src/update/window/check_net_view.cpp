#include "update/window/check_net_view.h"

#include "host/base/world.h"
#include "host/device/device.h"
#include "host/device/screen.h"
#include "update/window/pop_msg.h"
#include "update/window/window_parts.h"

using namespace com::quorra::gameupdate;

bool CheckNetView::IsEdgeToEdgeDevice() {
  const float ratio = static_cast<float>(host::Screen::Width()) / static_cast<float>(host::Screen::Height());
  return ratio - NormalSceenConfig >= ScreenCalculateError;
}

void CheckNetView::OpenWindow() {
  host::Ref<host::SceneObject>& window = host::World::Get<CheckNetView>().CheckNetWindow;
  if (window) window->Destroy();
  window = LoadWindowTemplate()->Instantiate();
  window->SetName("CheckNetWindow");

  const PopMsg box(*window);
  box.Show("网络异常", "连接失败，请检查网络后重试。", "重试", "");
  box.SetLBtnCallBack(Retry);
  PartOf(*window, kRightGroup).SetActive(false);
  // So that a search of the scene by name finds only the update window's.
  for (const char* name : {kMessageBox, kLeftGroup, kRightGroup, kContentHolder, kTitle}) {
    PartOf(*window, name).SetName(window->Name() + "_" + name);
  }
}

void CheckNetView::Retry() {
  if (host::Device::Reachability() == host::Network::None) return;
  host::World::Get<CheckNetView>().CheckNetWindow->Destroy();
  if (const host::SceneObject* main = host::SceneObject::Find("GameMain")) main->SendMessage("GameUpdateInit");
}
