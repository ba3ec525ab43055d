#pragma once

#include <string>
#include <vector>

#include "host/base/routine.h"
#include "host/graphics/camera.h"

/// The scenery behind the start-up panels: a plane with a camera, and eight pieces that come one a frame. A piece that
/// failed to load, or lacks a part, is passed over. Main thread only.
class LauncherBackdrop {
 public:
  /// The plane, then the pieces.
  static std::vector<std::string> AssetNames();

  /// Wider than the backdrop was composed for or narrower, the view opens up.
  static float FieldOfView(int screenWidth, int screenHeight);

  /// True when it is not showing yet, and the plane and the first piece are pooled.
  bool CanShow() const;
  void Show();

  /// Adds the other pieces, and in the frame after the last sets the whole going. This must outlive the routine.
  host::Routine Complete();

 private:
  host::Ref<host::Camera> _mainMenuVFXCamera;
  bool _startLoadmainMenu = false;
};
