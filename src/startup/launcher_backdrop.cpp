/*
 * Puts the scenery on screen in two steps from pooled prefabs. `Show` takes the plane and the
 * first piece as soon as `CanShow` finds both in the pool, and draws them over solid black.
 * `Complete` adds the other pieces over several frames, then switches on the timeline and the
 * animated camera. The two steps share the plane's camera, which `Show` stores and `Complete`
 * finally sets to clear depth only.
 */
#include "startup/launcher_backdrop.h"

#include "host/base/type_registry.h"
#include "host/device/screen.h"
#include "resources/facade/load_manager.h"

namespace {

using ZephonEngine::LoadManager;

constexpr const char* kPlanePath = "UI/Prefabs/PreLoading/Plane.prefab";
constexpr int kPieceCount = 8;
// The first piece holds the timeline and the sixth the animated camera, both of which `Complete`
// switches on.
constexpr int kTimelinePiece = 1;
constexpr int kCameraPiece = 6;

std::string PiecePath(int number) { return fmt::format("UI/Prefabs/PreLoading/GameLauncherGo_{}.prefab", number); }

// Null in gives null out, here and in the two helpers below, so calls can be chained through a
// missing piece without checks.
host::SceneObject* ChildOf(const host::SceneObject* object, std::string_view name) {
  const host::Transform* child = object ? object->GetTransform().Find(name) : nullptr;
  return child ? &child->Owner() : nullptr;
}

host::Camera* FitCamera(const host::SceneObject* object, float fieldOfView) {
  host::Camera* camera = object ? object->GetComponent<host::Camera>() : nullptr;
  if (camera) camera->SetFieldOfView(fieldOfView);
  return camera;
}

void Enable(const host::SceneObject* object, std::string_view componentType) {
  const host::TypeInfo* type = host::TypeRegistry::Current().Find(componentType);
  if (host::Component* component = object && type ? object->GetComponent(*type) : nullptr) component->SetEnabled(true);
}

}  // namespace

std::vector<std::string> LauncherBackdrop::AssetNames() {
  std::vector<std::string> names{kPlanePath};
  for (int number = 1; number <= kPieceCount; ++number) names.push_back(PiecePath(number));
  return names;
}

// The view grows by 10 degrees for each 1.33 of difference in aspect. At 1920 x 1080 the aspect is
// 1.78, so 0.55 / 1.33 * 10 + 33 gives about 37 degrees; at 2.33 it stays at 33.
float LauncherBackdrop::FieldOfView(int screenWidth, int screenHeight) {
  constexpr float kComposedAspect = 2.33f;
  constexpr float kComposedDegrees = 33;
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  return std::abs(kComposedAspect - aspect) / 1.33f * 10 + kComposedDegrees;
}

bool LauncherBackdrop::CanShow() const {
  const LoadManager& loader = LoadManager::Instance();
  return !_startLoadmainMenu && loader.ContainsGameObject(kPlanePath) && loader.ContainsGameObject(PiecePath(1));
}

void LauncherBackdrop::Show() {
  // From here `CanShow` is false, so later progress reports do not place the scenery again.
  _startLoadmainMenu = true;
  LoadManager::Instance().GetGameObject(PiecePath(1));
  const host::SceneObject* plane = LoadManager::Instance().GetGameObject(kPlanePath);
  _mainMenuVFXCamera = FitCamera(ChildOf(plane, "Camera"), FieldOfView(host::Screen::Width(), host::Screen::Height()));
  if (!_mainMenuVFXCamera) return;
  _mainMenuVFXCamera->SetClearMode(host::ClearMode::SolidColor);
  _mainMenuVFXCamera->SetBackground(host::kBlack);
}

host::Routine LauncherBackdrop::Complete() {
  const float fieldOfView = FieldOfView(host::Screen::Width(), host::Screen::Height());
  // Three frames pass between placing the sixth piece and using it, so it is kept in a `Ref` and
  // not as a raw pointer.
  host::Ref<host::SceneObject> cameraPiece;
  for (int number = 2; number <= kPieceCount; ++number) {
    host::SceneObject* const piece = LoadManager::Instance().GetGameObject(PiecePath(number));
    if (number == kCameraPiece) cameraPiece = piece;
    co_yield host::NextFrame{};
  }

  // The first piece was placed by `Show` and not kept, so it is found by name; this relies on the
  // object bearing its prefab path as its name.
  Enable(ChildOf(host::SceneObject::Find(PiecePath(kTimelinePiece)), "Timeline"), "Host.TimelinePlayer");
  const host::SceneObject* camera = ChildOf(cameraPiece.Get(), "MainMenu_01_Camera");
  FitCamera(camera, fieldOfView);
  Enable(camera, "Host.Animator");
  if (_mainMenuVFXCamera) _mainMenuVFXCamera->SetClearMode(host::ClearMode::DepthOnly);
}
