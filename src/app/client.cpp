#include "app/client.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/input_script.h"
#include "app/install_hooks.h"
#include "app/register_types.h"
#include "host/assets/scene_loader.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/folder_lock.h"
#include "host/base/game_time.h"
#include "host/base/world.h"
#include "host/graphics/display.h"
#include "host/io/serial_worker.h"
#include "host/scene/application.h"
#include "host/scene/frame_loop.h"
#include "presentation/effects/zyl_manager.h"
#include "startup/game_main.h"
#include "startup/restart.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kDisplayRate = 60;

/// A signal handler can reach nothing else.
volatile std::sig_atomic_t interrupted = 0;

void HandleSignals() {
  // A write that fails is an error to handle, not the end.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  for (const int number : {SIGINT, SIGTERM}) {
    // Once only: a second signal ends even a client that hangs.
    struct sigaction action = {};
    action.sa_handler = [](int) { interrupted = 1; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(number, &action, nullptr);
  }
}

/// Ends the process when the frame loop cannot notice the time-out itself, as under a script that never returns.
std::jthread StartWatchdog(double timeout) {
  constexpr double kGraceSeconds = 5;
  if (timeout == 0) return {};
  return std::jthread([timeout](std::stop_token stop) {
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(Seconds(timeout + kGraceSeconds));
    if (!host::SleepUnlessStopped(limit, stop)) return;
    std::fputs("palemoor: timed out inside a frame\n", stderr);
    std::_Exit(kTimedOut);
  });
}

/// Keeps frames in step with the target rate, and tells how long each really was.
class Pacer {
 public:
  float NextFrame() {
    const int target = host::Application::TargetFrameRate();
    std::this_thread::sleep_until(last_ + Seconds(1.0 / (target > 0 ? target : kDisplayRate)));
    const Clock::time_point now = Clock::now();
    return static_cast<float>(Seconds(now - std::exchange(last_, now)).count());
  }

 private:
  Clock::time_point last_ = Clock::now();
};

/// Far beyond any script of actions, and a bound for a name such as /dev/zero, which would never end.
constexpr std::size_t kMaxInputSize = 16 << 20;

InputScript ReadInput(const std::string& file) try {
  if (file.empty()) return {};
  std::string text;
  host::ReadBlocks(file, [&](std::string_view block) {
    if (text.size() + block.size() > kMaxInputSize) {
      throw UsageError(fmt::format("--input: {} is larger than {} MiB", file, kMaxInputSize >> 20));
    }
    text += block;
  });
  return InputScript::Parse(text, file);
} catch (const std::system_error& error) {
  throw UsageError(error.what());
}

void OpenWindow() try { host::Display::OpenWindow("Palemoor"); } catch (const std::runtime_error& error) {
  throw UsageError(fmt::format("cannot open a window ({}); try --headless", error.what()));
}

/// Two clients on one device would write over each other's downloads, so the second is turned away. The lock is held
/// on the writable data folder, which the client lists and writes anyway: the device's own folder may be another
/// user's, which can be entered but not listed.
host::FolderLock LockDevice(const Options& options) {
  const std::string folder = host::Environment::Current().WritableFolder();
  std::optional<host::FolderLock> lock;
  try {
    lock = host::FolderLock::TryLock(folder);
  } catch (const std::system_error& error) {
    throw UsageError(fmt::format("--device: {}", error.what()));
  }
  if (!lock) throw UsageError(fmt::format("--device: another client is using {}", options.device));
  return std::move(*lock);
}

void Boot(const Options& options) try {
  host::SceneLoader::LoadNow(kBootScene, host::LoadMode::Single);
  if (!host::SceneObject::FindComponent<GameMain>()) throw host::ValueError("its boot scene has no GameMain");
} catch (const std::exception& error) {
  throw UsageError(fmt::format("{} is no usable package: {}", options.package, error.what()));
}

}  // namespace

ExitStatus RunClient(const Options& options) {
  const std::jthread watchdog = StartWatchdog(options.timeout);
  HandleSignals();
  InputScript input = ReadInput(options.input_file);

  // Held until the world has gone, which may still write into the device.
  std::optional<host::FolderLock> device;
  const host::World world;
  options.Apply();
  device = LockDevice(options);
  RegisterTypes();
  InstallHooks();
  if (!options.headless) OpenWindow();
  Zyl::ZylManager::Init();
  Boot(options);
  host::RoutineScheduler::Current().Start(input.Play());

  const auto timed_out = [&] { return options.timeout > 0 && host::Time::RealTime() >= options.timeout; };
  for (Pacer pacer; !host::Application::QuitRequested() && !interrupted;) {
    if (timed_out()) {
      const std::string& line = input.CurrentLine();
      fmt::print(stderr, "palemoor: timed out{}{}\n", line.empty() ? "" : " at: ", line);
      return kTimedOut;
    }
    host::FrameLoop::RunFrame(options.headless ? host::FrameLoop::kHeadlessStep : pacer.NextFrame());
  }
  host::Application::NotifyQuit();
  return input.Failed() ? kFailed : kQuit;
}

}  // namespace app
