#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/draw_list.h"

namespace host {

class Surface;
class Window;

/// Something that draws. It is asked once for every pass of a picture, and adds itself to those that should show it.
class Drawable {
 public:
  virtual ~Drawable() = default;

  /// It must not change the scene, and is never called while nobody looks: keep what the game reads back out of it.
  virtual void Draw(DrawList& list) = 0;

 private:
  friend class Display;

  static constexpr std::size_t kNotShown = -1;
  std::size_t slot_ = kNotShown;
};

/// Makes the picture: a pass for each camera, by depth, and a last one in screen pixels. With a window it does so every
/// frame; without one, only when a picture is asked for. Main thread only.
class Display {
 public:
  Display();
  ~Display();

  /// Opens a window of the screen's size. Pacing the frames stays the caller's business. Throws `std::runtime_error`
  /// where there is no desktop.
  static void OpenWindow(const std::string& title);

  /// The screen as it is now.
  static std::shared_ptr<Texture> Capture();
  /// The pixels from (x, y), counted from the bottom left. Throws `std::out_of_range` unless they all lie on the
  /// screen.
  static std::shared_ptr<Texture> Capture(int x, int y, int width, int height);

  /// A component calls these from `OnEnable` and `OnDisable`. Each takes constant time, and may be repeated.
  static void Show(Drawable& drawable);
  static void Hide(Drawable& drawable);

 private:
  void Render(Surface& surface);
  void RenderPass(Surface& surface, const Camera* camera);
  void CloseHoles();

  /// In the order of showing. One that has been hidden leaves a hole.
  std::vector<Drawable*> drawables_;
  std::size_t holes_ = 0;
  std::unique_ptr<Window> window_;
};

}  // namespace host
