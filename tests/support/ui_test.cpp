/*
 * Puts a canvas on a screen of fixed size and plays a user's input on it. Each action is a routine
 * that the scheduler advances while this code runs frames, so a call returns once the action is
 * over. Fonts named in the JSON are resolved to files of the machine, and a pixel is read back
 * from a capture of the display.
 */
#include "support/ui_test.h"

#include "host/base/files.h"
#include "host/device/screen.h"
#include "host/gui/scripted_player.h"

namespace test {
namespace {

using host::ScriptedPlayer;

constexpr int kMostFramesForAnAction = 600;

host::Canvas& MakeCanvas() {
  host::Screen::SetSize(UiScreen::kWidth, UiScreen::kHeight);
  // This runs in the initialiser of a reference member, so the world must exist by then: `UiTest`
  // lists `WorldTest` first among its bases for that.
  return *Sandbox::Spawn(R"({"name": "Canvas", "layer": "UI", "rect": {}, "components": [{"type": "Canvas"}]})")
              .GetComponent<host::Canvas>();
}

std::shared_ptr<host::Object> ResolveFont(std::string_view path, const host::WantedType& wanted) {
  const std::shared_ptr<host::Font> font = UiScreen::LoadFont(path);
  // A path alone does not tell whether a font or a font asset is wanted. The plain font is tried
  // first, and is wrapped in an asset named by the path where it does not match.
  if (wanted.matches(*font)) return font;
  const auto asset = std::make_shared<host::FontAsset>(font);
  asset->SetName(std::string(path));
  return asset;
}

void Play(host::Routine action) {
  const host::RoutineHandle playing = host::RoutineScheduler::Current().Start(std::move(action));
  for (int frame = 0; playing.IsRunning(); ++frame) {
    // An action may take 600 frames. One that still runs after the last of them throws, so a
    // missing object fails the test instead of hanging it.
    if (frame == kMostFramesForAnAction) throw std::runtime_error("what the player waits for does not show");
    Sandbox::RunFrames();
  }
}

}  // namespace

UiScreen::UiScreen() : canvas(MakeCanvas()) {}

std::shared_ptr<host::Font> UiScreen::LoadFont(std::string_view name) {
  return host::Font::FromTtf(host::ReadFile(fmt::format("/usr/share/fonts/truetype/dejavu/{}.ttf", name)));
}

host::SceneObject& UiScreen::Show(std::string_view json, host::Transform* parent) {
  host::SceneObject& object = Sandbox::Spawn(json, parent ? parent : &canvas.GetTransform(), ResolveFont);
  // The frame lets the new object start and be laid out before the test looks at it.
  Sandbox::RunFrames();
  return object;
}

host::Camera& UiScreen::UseCamera() {
  host::Camera& camera = *Sandbox::Spawn(R"({"name": "UICamera", "components": [
      {"type": "Camera", "orthographic": true, "clear": "DepthOnly", "depth": 10, "cullingMask": 32}]})")
                              .GetComponent<host::Camera>();
  canvas.SetMode(host::CanvasMode::Camera);
  canvas.SetCamera(&camera);
  return camera;
}

host::SceneObject& UiScreen::Named(std::string_view name) const {
  host::Transform* const found = canvas.GetTransform().FindDescendant(name);
  if (!found) throw std::logic_error(fmt::format("there is no '{}' on the canvas", name));
  return found->Owner();
}

void UiScreen::Tap(std::string name) { Play(ScriptedPlayer::Tap(std::move(name))); }

void UiScreen::TapAt(host::Vector2 point) { Play(ScriptedPlayer::TapAt(point)); }

void UiScreen::Drag(std::string name, host::Vector2 distance) { Play(ScriptedPlayer::Drag(std::move(name), distance)); }

void UiScreen::TypeInto(std::string name, std::string text) {
  Play(ScriptedPlayer::Type(std::move(name), std::move(text)));
}

std::string UiScreen::ColorAt(int x, int y) {
  const host::Pixel pixel = host::Display::Capture()->GetPixel(x, y);
  // Two digits a channel, with zeros kept: 255, 128, 0 gives "#FF8000". Alpha is left out.
  return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

}  // namespace test
