/*
 * Runs each request as a routine on the engine's task manager. `Start` wraps the work in `InTurn`,
 * which holds the object and waits for the work named as predecessor. Downloads and default tables
 * name `m_LastTableChange` and so run one after another, while version writes name none. `Install`
 * downloads the table, with retries drawn from a count that outlasts the request, then records the
 * version, and at the end calls one of the two script functions. The inner routines hand back
 * their outcome through a `bool&`.
 */
#include "update/hot_fix/hot_fix.h"

#include "engine/files/file_util.h"
#include "engine/root/engine_system.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/url.h"
#include "update/download/http_download_single_task.h"
#include "update/download/url_path.h"
#include "update/file_manager/file_manager.h"

namespace ZephonEngine {
namespace {

std::string WritablePath(std::string_view relative) {
  return FileUtil::PathCombine(EngineSystem::Current().PersisDataPath(), relative);
}

/// The text between the quotation marks of a Lua string.
std::string EscapeForLua(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    if (byte < ' ' || byte == '"' || byte == '\\') {
      // Three digits at all times, because Lua reads up to three after the backslash: a newline
      // before "1" becomes \0101, which is byte 10 and then "1", whereas \101 would be the letter
      // "e".
      escaped += fmt::format("\\{:03}", byte);
    } else {
      escaped += static_cast<char>(byte);
    }
  }
  return escaped;
}

/// Writes again for as long as the write is cancelled.
host::Routine WriteText(std::string path, std::string text, ExistingFile existing, bool& success) {
  std::shared_ptr<WriteLocalizationLuaFileCoroutineTask> task;
  // Shared with the handler, which may outlive this frame. A cancelled task raises `CancelEvent`
  // and not `FinishedEvent`, so the flag stays false and the loop makes a new task.
  const auto finished = std::make_shared<bool>(false);
  while (!*finished) {
    task = std::make_shared<WriteLocalizationLuaFileCoroutineTask>(path, text, existing);
    task->FinishedEvent.Add([finished](host::Object*) { *finished = true; });
    task->Run();
    while (!task->Finished()) co_yield host::NextFrame{};
  }
  success = task->Success();
}

}  // namespace

// The first writes start here and not in the constructor, because `Start` shares ownership of the
// object, and for that a shared pointer must already own it.
std::shared_ptr<HotFix> HotFix::Create(const HotFixScheme& scheme) {
  const auto fix = std::make_shared<HotFix>(scheme);
  // A download from before a restart may still deliver a file that is missing now.
  if (!host::FileExists(WritablePath(scheme.version_path))) {
    fix->Start(fix->WriteVersionAndCall("", ExistingFile::Keep, {}));
  }
  if (std::string path = WritablePath(fix->DiffPath()); !host::FileExists(path)) {
    // Kept as the last table change, so that a download asked for right away waits for this write
    // and is not overtaken by it.
    fix->m_LastTableChange = fix->Start(fix->WriteDefault(std::move(path), ExistingFile::Keep));
  }
  return fix;
}

void HotFix::DownloadDifferenceFile(std::string_view cdnUrl, std::string_view baseMD5InPack, std::string newMD5,
                                    host::ScriptFunction onFinish, host::ScriptFunction onFailed) {
  std::string url = fmt::format(
      "{}{}", cdnUrl,
      UrlPath(fmt::format("{}/{}/{}/{}", m_Scheme.server_folder, baseMD5InPack, newMD5, m_Scheme.diff_name)));
  // The old handle goes in as the predecessor before the new one replaces it, which links the
  // table changes into a chain.
  m_LastDownload = m_LastTableChange =
      Start(Install({std::move(url), std::move(newMD5), std::move(onFinish), std::move(onFailed)}), m_LastTableChange);
}

void HotFix::WriteDiffVersion(std::string version, host::ScriptFunction onFinish) {
  // This takes no turn among the table changes, since it touches only the version file; the write
  // task itself orders the writes of one path.
  Start(WriteVersionAndCall(std::move(version), ExistingFile::Replace, std::move(onFinish)));
}

void HotFix::WriteDefaultDiff(std::string path) {
  // The default waits behind the download. With `Keep` it then leaves the installed table alone,
  // but still fills the gap if the download failed and there is no file.
  const bool downloading = m_LastDownload.IsRunning() && path == WritablePath(DiffPath());
  m_LastTableChange =
      Start(WriteDefault(std::move(path), downloading ? ExistingFile::Keep : ExistingFile::Replace), m_LastTableChange);
}

// Doubled braces are literal ones to the formatter. For the table "config" the text is "local
// config={", a line break, "};", another line break and "return config;".
std::string HotFix::DefaultText() const { return fmt::format("local {0}={{\n}};\nreturn {0};", m_Scheme.table); }

std::string HotFix::VersionText(std::string_view version) const {
  return fmt::format("local {0}DiffVersion={{\n    [\"version\"] = \"{1}\",\n}};\nreturn {0}DiffVersion;",
                     m_Scheme.table, EscapeForLua(version));
}

std::string HotFix::DiffPath() const { return FileUtil::PathCombine("Lua", m_Scheme.diff_name); }

host::RoutineHandle HotFix::Start(host::Routine work, host::RoutineHandle previous) {
  return EngineSystem::Current().CoroutineTaskManager().CoroutineTask(
      InTurn(host::Share(this), std::move(previous), std::move(work)));
}

// `work` is a member routine that uses `this`, so the pointer held in this frame must last until
// the work has ended.
host::Routine HotFix::InTurn(std::shared_ptr<HotFix> /*keep_alive*/, host::RoutineHandle previous, host::Routine work) {
  while (previous.IsRunning()) co_yield host::NextFrame{};
  co_yield std::move(work);
}

host::Routine HotFix::Install(Request request) {
  // The inner routines write to this by reference. That holds only because this frame waits at
  // `co_yield` until they end; do not start them detached.
  bool success = false;
  while (true) {
    co_yield Download(request.url, request.version, success);
    if (success) break;
    host::SharedLog::Info("{}", m_Scheme.download_failed);
    // A count that a script set beyond the limit gives up at once, and cannot overflow.
    limitedDownloadCount = std::min(limitedDownloadCount, MaxDownloadCount) + 1;
    // Counting from 0, five failures are retried and the sixth makes the count 6 and ends the
    // loop. Since a success does not reset it, a request that starts at 3 has only two retries
    // left.
    if (limitedDownloadCount > MaxDownloadCount) break;
  }

  if (!success) {
    // The script is called before the reset, so it still reads the count that ended the loop, and
    // a count that it sets here gives way to 0.
    request.onFailed.CallLogged();
    limitedDownloadCount = 0;
    if (!m_Scheme.gave_up.empty()) host::SharedLog::Info("{}", m_Scheme.gave_up);
    co_return;
  }
  // The version is recorded after the table is in place, so a stop between the two steps leaves
  // the new table with the old version, rather than a new version that names a table not yet
  // installed. From here on `success` tells of this write.
  co_yield WriteVersion(request.version, ExistingFile::Replace, success);
  success ? request.onFinish.CallLogged(request.version) : request.onFailed.CallLogged();
}

host::Routine HotFix::Download(std::string url, std::string version, bool& success) const {
  const bool authenticated = host::HasScheme(url, "https");
  if (!authenticated && version.empty()) {
    host::Log::Error("The difference file {} has no digest to be checked against", url);
    success = false;
    co_return;
  }

  // Empty means that the download is still running, which a plain bool could not tell from a
  // failure. It is shared because the callback may come after a restart has ended this routine.
  const auto outcome = std::make_shared<std::optional<bool>>();
  EngineSystem::Current().FileManager().DownloadSingleFile(
      url, DiffPath(), authenticated ? "" : host::ToUpper(version), 0,
      [outcome](host::Object* task) { *outcome = static_cast<HttpDownloadSingleTask*>(task)->Success(); },
      [](host::Object*) { host::SharedLog::Info("processHandler"); });
  while (!outcome->has_value()) co_yield host::NextFrame{};
  host::SharedLog::Info("finishHandler");
  success = **outcome;
}

host::Routine HotFix::WriteVersion(std::string version, ExistingFile existing, bool& success) const {
  co_yield WriteText(WritablePath(m_Scheme.version_path), VersionText(version), existing, success);
  host::Log::Info("{}", m_Scheme.version_written);
}

host::Routine HotFix::WriteVersionAndCall(std::string version, ExistingFile existing,
                                          host::ScriptFunction onFinish) const {
  bool success = false;
  co_yield WriteVersion(version, existing, success);
  onFinish.CallLogged(version);
}

host::Routine HotFix::WriteDefault(std::string path, ExistingFile existing) const {
  bool success = false;
  co_yield WriteText(path, DefaultText(), existing, success);
  host::Log::Info("{}", m_Scheme.default_written);
}

}  // namespace ZephonEngine
