#pragma once

#include <string>

#include "host/graphics/surface.h"

namespace host {

/// A desktop window that stands for the phone's screen: its mouse and keyboard become the player's input, its size the
/// screen's, and closing it quits. The display's own.
class Window {
 public:
  /// Throws `std::runtime_error` where there is no desktop.
  explicit Window(const std::string& title);

  Surface& GetSurface() { return surface_; }
  void PumpEvents();

 private:
  /// Keeps SDL's video running for as long as it lives.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);

  Video video_;
  SdlHandle<SDL_Window> window_;
  Surface surface_;
  Vector2 mouse_;
  bool minimized_ = false;
};

}  // namespace host
