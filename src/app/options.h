#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/config/build_settings.h"
#include "host/device/device.h"

namespace app {

/// The command line, the input file or the package cannot be used. The message is one line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the command line and the configuration file say.
struct Options {
  /// None when only the help was asked for, which has then been printed. Throws `UsageError`.
  static std::optional<Options> Parse(int argc, const char* const* argv);

  /// Hands the settings to the world.
  void Apply() const;

  std::string package;
  std::string device;
  std::string input_file;
  std::string ca_file;
  bool headless = false;
  bool verbose = false;
  bool develop = false;
  bool package_updater = false;
  /// In seconds; 0 for none.
  double timeout = 0;

  std::string language = "en";
  std::string screen = "1280x720";
  host::Network network = host::Network::Wifi;

  BuildSettings build;
};

}  // namespace app
