#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/base/value.h"

namespace com::quorra::gameupdate {

/// The update window's texts in one language.
struct UpDateConfig {
  struct Message {
    std::string title;
    std::string conect;
    std::string btn1;
    std::string btn2;
  };

  /// In the order of "msg1" to "msg8".
  enum class Box { CheckFailed, SizePrompt, UpdateFailed, VersionTooLow, NoRoom, StoreUpdate, LowSpace, Restart };

  /// From what `ParseUpdateWords` gives. A missing text is logged and reads as empty; a missing box, list or number is
  /// a `host::ValueError`.
  static UpDateConfig Read(const host::Value& words);

  const Message& operator[](Box box) const { return messages[static_cast<int>(box)]; }

  std::string checkVersion;
  std::string updating;
  std::string isLastest;
  std::string onlineVersion;
  std::string currentVersion;
  std::string Installing;
  std::string doubleOpenMsg;
  /// The phrases that show in turn while packages are installed; never none.
  std::vector<std::string> install_text;
  std::array<Message, 8> messages;
  /// The tips.
  std::vector<std::string> bottomText;
  std::vector<std::string> bgPath;
  // Seconds.
  float textTime = 0;
  float bgTime = 0;
  // Megabytes.
  float needFreeSize = 0;
  float noWifiDownSize = 0;
};

}  // namespace com::quorra::gameupdate
