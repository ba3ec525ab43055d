/*
 * Renders the shown drawables to the window on every frame, or to a surface that is then read back
 * as a texture. Drawables register themselves in a list of slots, and each pass asks them in that
 * order for their triangles. Every camera gets a pass followed by its effects, and a pass without
 * a camera comes last, on top.
 */
#include "host/graphics/display.h"

#include "host/base/log.h"
#include "host/base/world.h"
#include "host/device/screen.h"
#include "host/graphics/camera.h"
#include "host/graphics/glyph_atlas.h"
#include "host/graphics/player_input.h"
#include "host/graphics/window.h"
#include "host/scene/frame_loop.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

void RenderEffects(Surface& surface, const Camera& camera) {
  // Without a camera the effects draw in screen pixels. Their own list, drawn after the camera's,
  // puts them over its picture whatever their order.
  DrawList screen(nullptr);
  camera.Owner().ForEachComponent([&](Component& component) {
    auto* const effect = dynamic_cast<CameraEffect*>(&component);
    if (effect && component.IsActiveAndEnabled()) effect->OnCameraDrawn(screen);
  });
  surface.Draw(screen);
}

}  // namespace

Display::Display() = default;

// Defined here, where `Window` is complete, because the `unique_ptr` has to delete it.
Display::~Display() = default;

void Display::OpenWindow(const std::string& title) {
  Display& display = World::Get<Display>();
  // A second call must not subscribe the callbacks again. They use `window_` unchecked, so it is
  // set before they are added.
  if (display.window_) return;
  display.window_ = std::make_unique<Window>(title);
  PlayerInput::Polling().Add([&display] { display.window_->PumpEvents(); });
  FrameLoop::Subscribe(FramePhase::Draw, [&display] {
    display.Render(display.window_->GetSurface());
    display.window_->GetSurface().Present();
  });
}

std::shared_ptr<Texture> Display::Capture() {
  Display& display = World::Get<Display>();
  std::optional<Surface> memory;
  // A window of another size would give a picture of the wrong size, so memory takes its place.
  const bool use_window = display.window_ && display.window_->GetSurface().Size() == ScreenSize();
  Surface& surface = use_window ? display.window_->GetSurface() : memory.emplace(Screen::Width(), Screen::Height());
  display.Render(surface);
  return surface.ReadPixels();
}

std::shared_ptr<Texture> Display::Capture(int x, int y, int width, int height) {
  // Subtracting x, already known not to be negative, avoids the overflow that x + width could run
  // into.
  if (x < 0 || y < 0 || width < 1 || height < 1 || width > Screen::Width() - x || height > Screen::Height() - y) {
    throw std::out_of_range(fmt::format("{} x {} pixels at ({}, {}) do not lie on the screen", width, height, x, y));
  }
  const std::shared_ptr<Texture> screen = Capture();
  auto picture = std::make_shared<Texture>(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column)
      picture->SetPixel(column, row, screen->GetPixel(x + column, y + row));
  }
  return picture;
}

void Display::Show(Drawable& drawable) {
  if (drawable.slot_ != Drawable::kNotShown) return;
  Display& display = World::Get<Display>();
  // With 10 slots, the sixth hole makes the next call close them all. So many hidings pay for each
  // pass over the list that the average cost stays constant.
  if (display.holes_ > display.drawables_.size() / 2) display.CloseHoles();
  drawable.slot_ = display.drawables_.size();
  display.drawables_.push_back(&drawable);
}

void Display::Hide(Drawable& drawable) {
  if (drawable.slot_ == Drawable::kNotShown) return;
  Display& display = World::Get<Display>();
  // The null entry keeps every other drawable's slot valid.
  display.drawables_[std::exchange(drawable.slot_, Drawable::kNotShown)] = nullptr;
  ++display.holes_;
}

void Display::Render(Surface& surface) {
  GlyphAtlas::Current().Trim();
  surface.Clear(kBlack);
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera) continue;
    Camera::SetDrawing(camera.Get());
    if (camera->GetClearMode() == ClearMode::SolidColor) surface.Clear(camera->Background());
    RenderPass(surface, camera.Get());
    RenderEffects(surface, *camera);
  }
  Camera::SetDrawing(nullptr);
  RenderPass(surface, nullptr);
}

void Display::RenderPass(Surface& surface, const Camera* camera) {
  DrawList list(camera);
  for (std::size_t i = 0; i < drawables_.size(); ++i) {
    // An order set by one drawable must not carry over to the next.
    list.SetOrder({});
    if (drawables_[i]) LogExceptions([&] { drawables_[i]->Draw(list); });
  }
  surface.Draw(list);
}

void Display::CloseHoles() {
  std::erase(drawables_, nullptr);
  for (std::size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->slot_ = i;
  holes_ = 0;
}

}  // namespace host
