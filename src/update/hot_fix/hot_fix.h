#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/base/routine_scheduler.h"
#include "host/script/script_handles.h"
#include "update/hot_fix/write_localization_lua_file_task.h"

namespace ZephonEngine {

/// What tells the configuration hot fix from the localization one. The texts are literals.
struct HotFixScheme {
  /// The Lua name of the table, such as "config". That of the version table adds "DiffVersion".
  std::string_view table;
  /// Of the difference file, on the server and in the writable "Lua" folder.
  std::string_view diff_name;
  std::string_view server_folder;
  /// Below the writable root.
  std::string_view version_path;

  // Log lines: after a write of the version file, after one of the default table, and (if any) on giving up.
  std::string_view version_written;
  std::string_view default_written;
  std::string_view download_failed;
  std::string_view gave_up;
};

/// Keeps one hot fix's two script files: the difference table, and the module that names its version. Main thread only.
///
/// Make it with `Create`. What it has been asked to do goes on after its owner lets go of it, and stops at a restart.
/// Every operation returns at once, and throws `std::logic_error` when there is no engine root. A script function may
/// be none, and is called at most once.
class HotFix final : public host::Object {
 public:
  /// How many failed downloads are retried.
  static constexpr int MaxDownloadCount = 5;

  /// Starts writing the default of each file that is missing.
  static std::shared_ptr<HotFix> Create(const HotFixScheme& scheme);

  explicit HotFix(const HotFixScheme& scheme) : m_Scheme(scheme) {}

  /// Installs the difference that leads from the packaged table to `newMD5`, records that version, and then calls
  /// `onFinish(newMD5)`; if either cannot be done, it calls `onFailed()`.
  ///
  /// The file is code: unless it comes over HTTPS, its MD5 must be `newMD5`.
  void DownloadDifferenceFile(std::string_view cdnUrl, std::string_view baseMD5InPack, std::string newMD5,
                              host::ScriptFunction onFinish, host::ScriptFunction onFailed);

  /// Calls `onFinish(version)` when the write has ended, even in a failure.
  void WriteDiffVersion(std::string version, host::ScriptFunction onFinish);

  /// Writes the empty table to a full path. Asked for during a download, it leaves what that installs.
  void WriteDefaultDiff(std::string path);

  /// The failed downloads since the last giving up. A success does not reset it.
  int LimitedDownloadCount() const { return limitedDownloadCount; }
  /// Lets the scripts forgive failures, or count more of them.
  void SetLimitedDownloadCount(int count) { limitedDownloadCount = count; }

  std::string DefaultText() const;
  std::string VersionText(std::string_view version) const;

 private:
  struct Request {
    std::string url;
    std::string version;
    host::ScriptFunction onFinish;
    host::ScriptFunction onFailed;
  };

  std::string DiffPath() const;

  /// Runs `work` once `previous` has ended.
  static host::Routine InTurn(std::shared_ptr<HotFix> keep_alive, host::RoutineHandle previous, host::Routine work);
  host::RoutineHandle Start(host::Routine work, host::RoutineHandle previous = {});

  host::Routine Install(Request request);
  host::Routine Download(std::string url, std::string version, bool& success) const;
  host::Routine WriteVersion(std::string version, ExistingFile existing, bool& success) const;
  host::Routine WriteVersionAndCall(std::string version, ExistingFile existing, host::ScriptFunction onFinish) const;
  host::Routine WriteDefault(std::string path, ExistingFile existing) const;

  const HotFixScheme m_Scheme;
  int limitedDownloadCount = 0;
  /// Downloads and defaults take turns, so that the table ends as it was last asked for.
  host::RoutineHandle m_LastTableChange;
  host::RoutineHandle m_LastDownload;
};

}  // namespace ZephonEngine
