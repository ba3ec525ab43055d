#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/function_ref.h"
#include "host/base/log.h"
#include "host/base/world.h"
#include "host/scene/content.h"
#include "host/scene/scene_object.h"
#include "host/script/script_state.h"

namespace test {

/// The path of one of the build's programs, or of anything else in its folder.
std::string BuildPath(const std::string& relative);

/// What goes before the command line of a program that was built here, one word an element: empty unless the build is
/// for another processor and runs under an emulator.
const std::vector<std::string>& EmulatorCommand();

/// How many times longer a limit on real time is: more than one where the build runs under an emulator.
int RealTimeScale();

/// A folder that exists for as long as this object does.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

 private:
  std::string path_;
};

/// A fresh world with every type registered, an empty package and device of its own, and the log captured. Its name
/// lookups stay on this machine (`OfflineResolver`).
class Sandbox {
 public:
  Sandbox();
  virtual ~Sandbox();

  static void RunFrames(int count = 1);
  static void RunSeconds(float game_seconds);

  /// Runs frames until the condition holds. False when it did not in that much real time, times the scale.
  [[nodiscard]] static bool RunUntil(host::FunctionRef<bool()> condition,
                                     std::chrono::seconds limit = std::chrono::seconds(30));

  /// A template, or a live object, from JSON text.
  static std::shared_ptr<host::SceneObject> Template(std::string_view json, host::AssetResolver resolver = {});
  static host::SceneObject& Spawn(std::string_view json, host::Transform* parent = nullptr,
                                  host::AssetResolver resolver = {});

  /// A script state with every type bound, made on first use.
  host::ScriptState& Scripts();
  void CloseScripts() { scripts_.reset(); }

  /// Runs Lua source. An error in it is thrown, and so fails the test.
  template <class Result = void>
  Result Lua(std::string_view source) {
    return Scripts().Run<Result>(source);
  }
  /// The message of the error that the source raises; empty when it raises none.
  std::string LuaError(std::string_view source);
  template <class T>
  void SetGlobal(std::string_view name, const T& value) {
    Scripts().Globals().Set(name, value);
  }

  /// The messages logged so far, from any thread: all of them, or those of one type.
  std::vector<std::string> Logged(std::optional<host::LogType> type = std::nullopt) const;
  /// The errors and exceptions among them.
  std::vector<std::string> Errors() const;
  /// How many of them contain the text.
  int CountLogged(std::string_view text) const;
  void ClearLog();

  /// Ends the world early, as the app's exit does.
  void EndWorld();

  /// For a test's own files. The package and the device are folders inside it.
  const TempFolder folder;

 private:
  mutable std::mutex log_mutex_;
  std::vector<host::LogEntry> log_;
  std::optional<host::World> world_;
  std::unique_ptr<host::ScriptState> scripts_;
};

}  // namespace test
