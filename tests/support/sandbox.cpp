/*
 * Gives a test a world of its own, steps its frames by hand and keeps what is logged. The
 * constructor makes the world, then puts the log's sink, the folders, the types and the hooks in
 * place; `EndWorld` takes down the scripts and the world. Entries may be logged from any thread,
 * so a mutex guards them. Limits on real time stretch by a scale that follows from the emulator's
 * command line.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/install_hooks.h"
#include "app/register_types.h"
#include "host/base/environment.h"
#include "host/base/game_time.h"
#include "host/base/json.h"
#include "host/base/text.h"
#include "host/scene/frame_loop.h"
#include "support/offline_resolver.h"

namespace test {

namespace {

/// Found before any test changes the working folder: an emulator resolves the program's own path against it.
const std::filesystem::path build_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();

/// Emulated code runs several times slower, and a shared machine slows it further.
constexpr int kEmulatedScale = 5;

}  // namespace

std::string BuildPath(const std::string& relative) { return build_folder / relative; }

const std::vector<std::string>& EmulatorCommand() {
  static const std::vector<std::string> command = [] {
    std::vector<std::string> words;
    // A line is one word, so a word may hold blanks. A missing file gives no lines, which leaves
    // the command empty and the scale at 1.
    std::ifstream emulator(BuildPath("emulator.txt"));
    for (std::string word; std::getline(emulator, word);) words.push_back(word);
    return words;
  }();
  return command;
}

int RealTimeScale() { return EmulatorCommand().empty() ? 1 : kEmulatedScale; }

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "palemoor-XXXXXX") {
  // `mkdtemp` writes the new name over the six X in place, so `path_` itself becomes the folder's
  // path.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so an error of the removal is dropped here.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Sandbox::Sandbox() {
  OfflineResolver::Arm();
  world_.emplace();
  host::Log::SetSink([this](const host::LogEntry& entry) {
    const std::lock_guard lock(log_mutex_);
    log_.push_back(entry);
  });
  host::Environment& environment = host::Environment::Current();
  environment.package_folder = folder / "package";
  environment.device_folder = folder / "device";
  std::filesystem::create_directories(environment.WritableFolder());
  app::RegisterTypes();
  app::InstallHooks();
}

Sandbox::~Sandbox() { EndWorld(); }

// The scripts go before the world. Both resets do nothing when repeated, so the destructor may
// follow an early call by a test.
void Sandbox::EndWorld() {
  scripts_.reset();
  world_.reset();
}

void Sandbox::RunFrames(int count) {
  for (int i = 0; i < count; ++i) host::FrameLoop::RunFrame();
}

void Sandbox::RunSeconds(float game_seconds) {
  // Rounded, so that a quotient of 59.9999 gives 60 frames and not 59.
  RunFrames(static_cast<int>(std::lround(game_seconds / host::FrameLoop::kHeadlessStep)));
}

bool Sandbox::RunUntil(host::FunctionRef<bool()> condition, std::chrono::seconds limit) {
  // A limit of 30 seconds becomes 150 under an emulator. The condition is tried before the first
  // frame, and the clock is read between frames, so one long frame is not cut short.
  const auto deadline = std::chrono::steady_clock::now() + limit * RealTimeScale();
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrames();
    std::this_thread::yield();
  }
  return true;
}

std::shared_ptr<host::SceneObject> Sandbox::Template(std::string_view json, host::AssetResolver resolver) {
  return host::ReadTemplate({host::ParseJson(json), "test.prefab", std::move(resolver)});
}

host::SceneObject& Sandbox::Spawn(std::string_view json, host::Transform* parent, host::AssetResolver resolver) {
  return Template(json, std::move(resolver))->Instantiate(parent);
}

host::ScriptState& Sandbox::Scripts() {
  // After `CloseScripts` the next call makes a new state, without the globals that were set in the
  // old one.
  if (!scripts_) {
    scripts_ = std::make_unique<host::ScriptState>();
    scripts_->BindTypes();
  }
  return *scripts_;
}

std::string Sandbox::LuaError(std::string_view source) {
  try {
    Lua(source);
    return "";
  } catch (const host::ScriptError& error) {
    return error.what();
  }
}

std::vector<std::string> Sandbox::Logged(std::optional<host::LogType> type) const {
  const std::lock_guard lock(log_mutex_);
  std::vector<std::string> messages;
  for (const host::LogEntry& entry : log_) {
    if (!type || entry.type == type) messages.push_back(entry.message);
  }
  return messages;
}

std::vector<std::string> Sandbox::Errors() const {
  std::vector<std::string> messages = Logged(host::LogType::Error);
  // Exceptions follow all the errors, so the result is not in the order of the log.
  std::ranges::move(Logged(host::LogType::Exception), std::back_inserter(messages));
  return messages;
}

int Sandbox::CountLogged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(Logged(), [&](const auto& line) { return host::Contains(line, text); }));
}

void Sandbox::ClearLog() {
  const std::lock_guard lock(log_mutex_);
  log_.clear();
}

}  // namespace test
