#pragma once

#include "host/base/event.h"
#include "host/base/function_ref.h"
#include "host/scene/component.h"

namespace host {

/// The running app as a whole: its frame-rate cap, its life-cycle events and its end. Main thread only.
class Application {
 public:
  static void Describe(Type<Application>& type);

  /// Frames per second; 0 or less leaves the choice to the display.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

  /// Asks the app to end after this frame.
  static void Quit();
  static bool QuitRequested();

  static Event<>& LowMemory();

  // For whatever stands for the phone. Each reaches every awake component on an active object.
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  static void NotifyQuit();

 private:
  static void Broadcast(FunctionRef<void(Component&)> notify);

  int target_frame_rate_ = 0;
  bool quit_requested_ = false;
  Event<> low_memory_;
};

}  // namespace host
