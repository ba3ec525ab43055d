#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/utils/config_text.h"

/// The configuration of the extra packages, "spgcfg": a JSON object of texts, three of which are JSON themselves.
struct SpgConfig {
  static constexpr const char* VERSION_KEY = "version";
  static constexpr const char* URL_KEY = "url";
  static constexpr const char* RESURL_KEY = "resUrl";
  static constexpr const char* LOW_QUALITY_URL_KEY = "lowQualityUrl";
  static constexpr const char* LOW_QUALITY_RES_URL_KEY = "lowQualityResUrl";
  static constexpr const char* FILE_LIST_KEY = "fileList";
  static constexpr const char* FILE_MD5_KEY = "fileMd5";
  static constexpr const char* FILE_SIZE_KEY = "fileSize";

  struct Size {
    std::string package;
    std::string text;
    /// Of a million bytes.
    float megabytes = 0;
  };

  TextTable entries;
  // Each of these is there when its key is. The list and the sizes are in stage order.
  std::optional<std::uint32_t> version;
  std::optional<std::vector<std::string>> fileList;
  std::optional<TextTable> fileMd5;
  std::optional<std::vector<Size>> fileSize;
};

/// Throws `std::invalid_argument` for anything malformed, and for a name that would lead outside the folder.
SpgConfig ParseSpgConfig(std::string_view text);
