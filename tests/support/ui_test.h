#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/graphics/font.h"
#include "host/gui/canvas.h"
#include "support/world_test.h"

namespace test {

/// A screen of 800 x 600 with an overlay canvas of one unit to the pixel, and a player to work it. It needs a world.
class UiScreen {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  UiScreen();

  /// A font of fonts-dejavu-core, such as "DejaVuSans".
  static std::shared_ptr<host::Font> LoadFont(std::string_view name = "DejaVuSans");

  /// Spawns JSON on the canvas, or under `parent`, and runs a frame. Any font or font asset that it names by a path is
  /// the DejaVu font of that name; other assets are written in place.
  host::SceneObject& Show(std::string_view json, host::Transform* parent = nullptr);

  /// Has the canvas drawn by a new orthographic camera on an object "UICamera".
  host::Camera& UseCamera();

  /// That component of the object of that name on the canvas, active or not. Throws when there is none.
  template <class T>
  T& Get(std::string_view name) const {
    T* const component = Named(name).GetComponent<T>();
    if (!component) throw std::logic_error(std::string(name) + " has no such component");
    return *component;
  }
  host::SceneObject& Named(std::string_view name) const;

  // Each runs frames until the game has received all of it, and throws when the object does not show.
  static void Tap(std::string name);
  static void TapAt(host::Vector2 point);
  static void Drag(std::string name, host::Vector2 distance);
  static void TypeInto(std::string name, std::string text);

  /// Draws the screen, and gives one pixel of it as "#RRGGBB".
  static std::string ColorAt(int x, int y);

  host::Canvas& canvas;
};

/// The fixture of the tests that show something.
class UiTest : public WorldTest, public UiScreen {};

}  // namespace test
