#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/object.h"
#include "update/utils/file_downloader.h"

/// One notice to the player.
struct AnnouncementData {
  /// The id of the placeholder that stands for an unreadable list.
  static constexpr int kUnreadable = -1;

  static void Describe(host::Type<AnnouncementData>& type);

  int id = 0;
  std::string title;
  std::string content;
  std::string tag;
  std::string title2;
  int titlefont2 = 0;
  int titlesize2 = 0;
  int contentsize = 0;
};

/// A JSON array of them. Throws `host::ValueError`. Any thread.
std::vector<AnnouncementData> ParseAnnouncements(std::string_view text);

/// Keeps the list of announcements in the writable folder, and fetches it anew only when the server's digest of it has
/// changed. The downloads block the caller. One thread at a time.
class AnnouncementGetter {
 public:
  /// `handler` gets true when the local list is current afterwards. The old list stays until a new one has arrived
  /// whole.
  static void load(const std::string& url, const com::quorra::utils::DownLoadCompleteHandler& handler);
  /// From the URL in the package updater's version map. Main thread only.
  static void loadAnnuncement();

  /// None when there is no list.
  static std::optional<std::vector<AnnouncementData>> announcementData();

  /// A fresh list has arrived, and has not been shown yet.
  static bool firstShowAnnouncement();
  static void SetFirstShowAnnouncement(bool value);

 private:
  bool _firstShowAnnouncement = false;
};
