/*
 * Holds the announcements as one file on disk, which `load` brings up to date and
 * `announcementData` parses anew at each call, so that reading needs no earlier `load` in the same
 * run. `Refresh` fetches the list if there is none, or if its MD5 differs from the digest that the
 * server keeps at the same URL with "MD5" added. A list that arrives also raises the first-show
 * flag, which lives in the world.
 */
#include "update/packages/announcement_getter.h"

#include <filesystem>

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "update/folders/path_tools.h"
#include "update/packages/assets_updater.h"
#include "update/utils/config_text.h"
#include "update/utils/md5_creater.h"

namespace {

using com::quorra::utils::FileDownloader;
using com::quorra::utils::MD5Creater;

std::string ListPath() { return PathTools::GetPersistentDataPath() + "/notify"; }

bool FetchList(const std::string& url) {
  // In the same folder as the list, because a rename cannot move a file to another file system.
  const std::string incoming = ListPath() + ".tmp";
  if (!FileDownloader().download(incoming, url)) return false;
  std::filesystem::rename(incoming, ListPath());
  // Raised only after the rename, so that the flag does not announce a list that is not yet in
  // place.
  AnnouncementGetter::SetFirstShowAnnouncement(true);
  return true;
}

bool Refresh(const std::string& url) {
  if (!host::FileExists(ListPath())) {
    host::Log::Info("Not any notify in local ,download a new notify");
    return FetchList(url);
  }
  const std::string digestPath = ListPath() + "MD5";
  if (!FileDownloader().download(digestPath, url + "MD5")) return false;
  // Equal digests give true without a download; otherwise the result is that of the fetch. The
  // local digest is computed from the list itself, so a damaged copy is fetched again too.
  return WithoutByteOrderMark(host::ReadFile(digestPath)) == MD5Creater::Md5HashOfFile(ListPath()) || FetchList(url);
}

}  // namespace

void AnnouncementData::Describe(host::Type<AnnouncementData>& type) {
  type.Authored("id", &AnnouncementData::id);
  type.Authored("title", &AnnouncementData::title);
  type.Authored("content", &AnnouncementData::content);
  type.Authored("tag", &AnnouncementData::tag);
  type.Authored("title2", &AnnouncementData::title2);
  type.Authored("titlefont2", &AnnouncementData::titlefont2);
  type.Authored("titlesize2", &AnnouncementData::titlesize2);
  type.Authored("contentsize", &AnnouncementData::contentsize);
}

std::vector<AnnouncementData> ParseAnnouncements(std::string_view text) {
  const host::Value document = ParseConfigJson(text);
  std::vector<AnnouncementData> list;
  for (const host::Value& element : document.AsList()) {
    host::Value::Map fields = element.AsMap();
    // A null field counts as absent: {"id": 3, "title": null} is read as {"id": 3}.
    std::erase_if(fields, [](const auto& field) { return field.second.IsNil(); });
    list.push_back(host::Read<AnnouncementData>(host::Value(std::move(fields))));
  }
  return list;
}

void AnnouncementGetter::load(const std::string& url, const com::quorra::utils::DownLoadCompleteHandler& handler) {
  bool current = false;
  // An exception leaves `current` false, so the handler still gets its answer.
  host::LogExceptions([&] { current = Refresh(url); });
  if (handler) handler(current);
}

void AnnouncementGetter::loadAnnuncement() { AssetsUpdater::loadAnnuncement(nullptr); }

std::optional<std::vector<AnnouncementData>> AnnouncementGetter::announcementData() try {
  const std::string text = host::FileExists(ListPath()) ? host::ReadFile(ListPath()) : "";
  // A missing file and an empty one both mean no list, whereas the text "[]" gives a list without
  // entries.
  if (text.empty()) return std::nullopt;
  return ParseAnnouncements(text);
} catch (const std::exception& error) {
  host::Log::Error("{}", error.what());
  // A list that cannot be read or parsed becomes one entry with the id -1, which callers must
  // check for before they show it.
  return std::vector{AnnouncementData{.id = AnnouncementData::kUnreadable}};
}

bool AnnouncementGetter::firstShowAnnouncement() {
  // The flag is in memory only, so a list that was not shown before the app ended no longer counts
  // as fresh.
  return host::World::Get<AnnouncementGetter>()._firstShowAnnouncement;
}

void AnnouncementGetter::SetFirstShowAnnouncement(bool value) {
  host::World::Get<AnnouncementGetter>()._firstShowAnnouncement = value;
}
