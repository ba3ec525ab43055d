#include "app/options.h"

#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/config/engine_config.h"
#include "host/base/environment.h"
#include "host/base/text.h"
#include "host/device/screen.h"
#include "host/io/http_client.h"
#include "update/packages/assets_updater.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// The build's own folder: the one that holds "bin".
std::string BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::string AbsoluteFolder(const std::string& folder) {
  const fs::path path = fs::absolute(folder).lexically_normal();
  return path.has_filename() ? path : path.parent_path();
}

void ApplyScreen(const std::string& text) {
  const std::vector<std::string_view> sides = host::Split(text, 'x');
  try {
    if (sides.size() != 2) throw std::invalid_argument(text);
    host::Screen::SetSize(host::ParseInt(sides[0]).value_or(0), host::ParseInt(sides[1]).value_or(0));
  } catch (const std::invalid_argument&) {
    throw UsageError(
        fmt::format("--screen: '{}' is not WxH with sides from 1 to {}", text, host::Screen::kLargestSide));
  }
}

void DeclareRun(CLI::App& parser, Options& options) {
  parser.add_option("--package", options.package, "The app package; by default the sample content")->type_name("DIR");
  parser.add_option("--device", options.device, "The phone's storage, made when missing")->type_name("DIR");
  parser.add_flag("--headless", options.headless, "No window; frames are not paced, and each is 1/60 s");
  parser.add_option("--input", options.input_file, "The player's and the phone's actions, one a line")
      ->check(CLI::ExistingFile);
  parser.add_option("--timeout", options.timeout, "Give up after that much real time")
      ->type_name("SECONDS")
      ->check(CLI::Range(0.001, 1e9).description(""));
  parser.add_flag("--verbose", options.verbose, "A development build, with the shared logger on");
  parser.add_flag("--develop", options.develop, "The editor's development mode: the package is a source folder");
  parser.set_config("--config", "", "Any of these from a TOML file, which is where keys belong");
  parser.allow_config_extras(CLI::config_extras_mode::error);
}

void DeclarePhone(CLI::App& parser, Options& options) {
  const std::map<std::string, host::Network> networks{
      {"wifi", host::Network::Wifi}, {"carrier", host::Network::Carrier}, {"none", host::Network::None}};
  parser.add_option("--language", options.language, "The phone's language, such as de or zh-Hant");
  parser.add_option("--screen", options.screen, "The phone's screen")->type_name("WxH")->capture_default_str();
  parser
      .add_option_function<std::string>(
          "--network", [&options, networks](const std::string& name) { options.network = networks.at(name); },
          "The phone's network")
      ->check(CLI::IsMember(networks));
}

void DeclareBuild(CLI::App& parser, Options& options) {
  BuildSettings& build = options.build;
  parser.add_option("--server-list-host", build.server_list_host, "The server-list service")->type_name("HOST[:PORT]");
  parser.add_option("--app-id", build.app_id, "Names the app to the server-list service");
  parser.add_option("--translate-host", build.translate_host, "The translation service")->type_name("HOST[:PORT]");
  parser.add_option("--translate-project-id", build.translate_project_id, "Names the app to the translation service");
  parser.add_option("--translate-secret-key", build.translate_secret_key,
                    "Signs the requests to it; best kept in --config");
  parser.add_option("--ca-file", options.ca_file, "One more trusted certificate")->check(CLI::ExistingFile);
  parser.add_option("--channel", build.channel, "The build's channel")->capture_default_str();
  parser.add_option("--store-page", build.store_page, "What a forced update opens");
  parser.add_flag("--package-updater", options.package_updater, "Runs the package updater at the start");
  parser.add_option("--sdk-login-token", build.sdk_login_token, "What the stand-by SDK answers a login with");
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  CLI::App parser("The client of the squad-battle game Palemoor.", "palemoor");
  DeclareRun(parser, options);
  DeclarePhone(parser, options);
  DeclareBuild(parser, options);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    parser.exit(help);
    return std::nullopt;
  } catch (const CLI::Error& error) {
    throw UsageError(error.what());
  }
  if (options.package.empty()) options.package = BuildFolder() + (options.develop ? "/source" : "/package");
  if (options.device.empty()) options.device = BuildFolder() + "/device";
  return options;
}

void Options::Apply() const {
  host::Environment& environment = host::Environment::Current();
  environment.package_folder = AbsoluteFolder(package);
  environment.device_folder = AbsoluteFolder(device);
  environment.editor = develop;
  environment.development_build = verbose;
  if (verbose) ZephonEngine::EngineConfig::Instance().Is_Distribution = 0;

  ApplyScreen(screen);
  host::Device::SetLanguage(host::Device::ParseLanguage(language));
  host::Device::SetReachability(network);
  BuildSettings::Current() = build;
  AssetsUpdater::Settings::Current().UseUpdateMode = package_updater;
  if (!ca_file.empty()) host::HttpClient::SetExtraCaFile(fs::absolute(ca_file));

  std::error_code error;
  if (!fs::is_directory(environment.package_folder, error))
    throw UsageError("--package: there is no folder " + package);
  fs::create_directories(environment.WritableFolder(), error);
  if (error) throw UsageError(fmt::format("--device: cannot use {}: {}", device, error.message()));
}

}  // namespace app
