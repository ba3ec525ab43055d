#include "app/options.h"

#include <filesystem>
#include <iterator>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/config/engine_config.h"
#include "host/base/environment.h"
#include "host/base/text.h"
#include "host/device/screen.h"
#include "host/io/http_client.h"
#include "update/packages/assets_updater.h"
#include "update/utils/config_text.h"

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

/// The line that holds the key of that full name, or else the first header of that section or of one inside it; counted
/// from 1, and 0 when there is none.
int LineOf(std::string_view text, std::string_view wanted, bool isSection) {
  std::string section;
  int number = 0;
  for (const std::string_view untrimmed : host::Split(text, '\n')) {
    ++number;
    const std::string_view line = host::Trim(untrimmed);
    if (line.size() >= 2 && line.starts_with('[') && line.ends_with(']')) {
      // "[a]" and "[[a]]" both open the section "a".
      const std::size_t brackets = line.size() >= 4 && line.starts_with("[[") && line.ends_with("]]") ? 2 : 1;
      section = host::Trim(line.substr(brackets, line.size() - 2 * brackets));
      if (host::ToLower(section) == "default") section.clear();
      if (isSection && (section == wanted || section.starts_with(fmt::format("{}.", wanted)))) return number;
      continue;
    }
    std::string_view key = host::Trim(line.substr(0, line.find_first_of("=#")));
    if (key.size() >= 2 && (key.front() == '"' || key.front() == '\'') && key.back() == key.front()) {
      key = key.substr(1, key.size() - 2);
    }
    if (!isSection && (section.empty() ? std::string(key) : fmt::format("{}.{}", section, key)) == wanted) {
      return number;
    }
  }
  return 0;
}

/// Reads the --config file as TOML, also past a leading byte-order mark, and names a key that is no option, or a
/// section, together with its line, where the parser alone would give neither.
class ConfigFile final : public CLI::ConfigTOML {
 public:
  explicit ConfigFile(const CLI::App& parser) : parser_(parser) {}

  std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
    const std::string text(std::istreambuf_iterator<char>(input), {});
    const std::string_view body = WithoutByteOrderMark(text);
    std::istringstream stream{std::string(body)};
    std::vector<CLI::ConfigItem> items = CLI::ConfigTOML::from_config(stream);
    for (const CLI::ConfigItem& item : items) {
      // The items that mark where a section begins and ends. There are no sections of options, as there are no
      // subcommands.
      const bool isSection = item.name == "++" || item.name == "--";
      if (isSection ? item.parents.empty() : IsOption(item)) continue;
      const std::string name = isSection ? host::Join(item.parents, ".") : item.fullname();
      const int line = LineOf(body, name, isSection);
      throw CLI::ConfigError(fmt::format("{}{}: there is no {} '{}'", parser_.get_config_ptr()->as<std::string>(),
                                         line > 0 ? fmt::format(":{}", line) : "", isSection ? "section" : "option",
                                         name));
    }
    return items;
  }

 private:
  /// Looked up as the parser looks it up.
  bool IsOption(const CLI::ConfigItem& item) const {
    if (!item.parents.empty()) return false;
    return parser_.get_option_no_throw("--" + item.name) != nullptr ||
           (item.name.size() == 1 && parser_.get_option_no_throw("-" + item.name) != nullptr) ||
           parser_.get_option_no_throw(item.name) != nullptr;
  }

  const CLI::App& parser_;
};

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
  parser.config_formatter(std::make_shared<ConfigFile>(parser));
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
