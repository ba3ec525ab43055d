#include "app/options.h"

#include <filesystem>
#include <iterator>
#include <sstream>

#include <CLI/CLI.hpp>
#include <toml++/toml.h>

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

/// The numbers that an option takes, both ends included.
struct NumberRange {
  /// False for nan too.
  bool Holds(double number) const { return number >= least && number <= most; }
  /// As "from 0.001 to 1000000000".
  std::string Text() const { return fmt::format("from {} to {}", least, most); }

  double least;
  double most;
};

constexpr NumberRange kTimeoutRange{0.001, 1e9};

/// Where a node of the file begins, as "LINE:COLUMN".
std::string PlaceOf(const toml::node& node) {
  return fmt::format("{}:{}", node.source().begin.line, node.source().begin.column);
}

/// Reads the --config file with a TOML parser, also past a leading byte-order mark. A line that is not TOML, a key that
/// is no option, a section, and a value of the wrong type for its option or outside its range are each refused with
/// the file and the line.
class ConfigFile final : public CLI::Config {
 public:
  /// `numbers` are the options that take a number, with their ranges; every other one that is not a flag takes a text.
  ConfigFile(const CLI::App& parser, std::map<const CLI::Option*, NumberRange> numbers)
      : parser_(parser), numbers_(std::move(numbers)) {}

  std::string to_config(const CLI::App*, bool, bool, std::string) const override { return {}; }

  std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
    const std::string file = parser_.get_config_ptr()->as<std::string>();
    // Read no further than that, so that a name such as /dev/zero ends too.
    std::string text(kMaxSize + 1, '\0');
    input.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(input.gcount()));
    if (text.size() > kMaxSize) throw CLI::ConfigError(fmt::format("{}: larger than {} KiB", file, kMaxSize >> 10));
    toml::table table;
    try {
      table = toml::parse(WithoutByteOrderMark(text), file);
    } catch (const toml::parse_error& error) {
      const toml::source_position& place = error.source().begin;
      throw CLI::ConfigError(fmt::format("{}:{}:{}: {}", file, place.line, place.column, error.description()));
    }
    // "[default]", in any letter case, holds options too, as if it were not there.
    std::vector<std::pair<std::string, const toml::node*>> entries;
    for (const auto& [key, node] : table) {
      if (const toml::table* section = node.as_table();
          section && host::EqualsIgnoringCase(key.str(), kDefaultSection)) {
        for (const auto& [inner_key, inner_node] : *section) entries.emplace_back(inner_key.str(), &inner_node);
      } else {
        entries.emplace_back(key.str(), &node);
      }
    }
    // In the order of the file, so that the first fault is the one named.
    std::ranges::sort(entries, {}, [](const auto& entry) {
      const toml::source_position& place = entry.second->source().begin;
      return std::pair(place.line, place.column);
    });
    std::vector<CLI::ConfigItem> items;
    for (const auto& [name, node] : entries) items.push_back(Item(file, name, *node));
    return items;
  }

 private:
  static constexpr std::string_view kDefaultSection = "default";
  /// Far beyond a file of these options.
  static constexpr std::size_t kMaxSize = 1 << 20;

  /// Looked up as the parser looks it up.
  const CLI::Option* OptionNamed(const std::string& name) const {
    for (const std::string& spelling : {"--" + name, name.size() == 1 ? "-" + name : std::string(), name}) {
      if (spelling.empty()) continue;
      if (const CLI::Option* option = parser_.get_option_no_throw(spelling)) return option;
    }
    return nullptr;
  }

  CLI::ConfigItem Item(const std::string& file, const std::string& name, const toml::node& node) const {
    const auto refuse = [&](std::string_view place, const std::string& reason) {
      return CLI::ConfigError(fmt::format("{}:{}: {}", file, place, reason));
    };
    // There are no sections of options, as there are no subcommands.
    if (node.is_table() || node.is_array_of_tables()) {
      throw refuse(std::to_string(node.source().begin.line), fmt::format("there is no section '{}'", name));
    }
    const CLI::Option* option = OptionNamed(name);
    if (!option) throw refuse(std::to_string(node.source().begin.line), fmt::format("there is no option '{}'", name));

    CLI::ConfigItem item;
    item.name = name;
    if (option->get_expected_max() == 0) {
      const toml::value<bool>* flag = node.as_boolean();
      if (!flag) throw refuse(PlaceOf(node), fmt::format("'{}' takes true or false", name));
      item.inputs = {flag->get() ? "true" : "false"};
    } else if (const auto range = numbers_.find(option); range != numbers_.end()) {
      if (!node.is_number()) throw refuse(PlaceOf(node), fmt::format("'{}' takes a number", name));
      const std::optional<std::string> number = NumberIn(node, range->second);
      if (!number) {
        throw refuse(PlaceOf(node), fmt::format("'{}' takes a number {}", name, range->second.Text()));
      }
      item.inputs = {*number};
    } else {
      const toml::value<std::string>* text = node.as_string();
      if (!text) throw refuse(PlaceOf(node), fmt::format("'{}' takes a text in quotes", name));
      item.inputs = {text->get()};
    }
    return item;
  }

  /// The number, written as on the command line, exactly as the file has it; none for a number outside the range, of
  /// which "nan" is one.
  static std::optional<std::string> NumberIn(const toml::node& node, NumberRange range) {
    if (const toml::value<std::int64_t>* integer = node.as_integer()) {
      if (!range.Holds(static_cast<double>(integer->get()))) return std::nullopt;
      return fmt::format("{}", integer->get());
    }
    const double real = node.as_floating_point()->get();
    if (!range.Holds(real)) return std::nullopt;
    // The shortest text that reads back as the same double.
    return fmt::format("{}", real);
  }

  const CLI::App& parser_;
  const std::map<const CLI::Option*, NumberRange> numbers_;
};

/// One message, with the range, for any text that is not a number in it: one that no double holds, such as 1e400, too.
/// "nan" is refused, which every comparison lets through.
CLI::Validator In(NumberRange range) {
  return CLI::Validator(
      [range](const std::string& text) {
        const std::optional<double> number = host::ParseDouble(text);
        return number && range.Holds(*number) ? std::string()
                                              : fmt::format("{} is not a number {}", text, range.Text());
      },
      "");
}

void DeclareRun(CLI::App& parser, Options& options) {
  parser.add_option("--package", options.package, "The app package; by default the sample content")->type_name("DIR");
  parser.add_option("--device", options.device, "The phone's storage, made when missing")->type_name("DIR");
  parser.add_flag("--headless", options.headless, "No window; frames are not paced, and each is 1/60 s");
  parser.add_option("--input", options.input_file, "The player's and the phone's actions, one a line")
      ->check(CLI::ExistingFile);
  const CLI::Option* timeout = parser.add_option("--timeout", options.timeout, "Give up after that much real time")
                                   ->type_name("SECONDS")
                                   ->check(In(kTimeoutRange));
  parser.add_flag("--verbose", options.verbose, "A development build, with the shared logger on");
  parser.add_flag("--develop", options.develop, "The editor's development mode: the package is a source folder");
  parser.set_config("--config", "", "Any of these from a TOML file, which is where keys belong");
  parser.allow_config_extras(CLI::config_extras_mode::error);
  parser.config_formatter(
      std::make_shared<ConfigFile>(parser, std::map<const CLI::Option*, NumberRange>{{timeout, kTimeoutRange}}));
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

/// A package and a source folder would each leave the other mode waiting for files that are not there, so the
/// mistake is told at once. What each holds tells them apart: only a package has the packaged folder, and only a
/// source folder has the assets' own.
void RequireKindOfPackage(const host::Environment& environment, const std::string& given) {
  constexpr const char* kSourceAssetFolder = "Corvane";
  std::error_code error;
  const bool is_package = fs::is_directory(environment.PackagedFolder(), error);
  const bool is_source = !is_package && fs::is_directory(environment.package_folder + "/" + kSourceAssetFolder, error);
  if (environment.editor && is_package) {
    throw UsageError(fmt::format("--package: {} is a package, not a source folder; leave out --develop", given));
  }
  if (!environment.editor && is_source) {
    throw UsageError(fmt::format("--package: {} is a source folder, not a package; add --develop to run it", given));
  }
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
  RequireKindOfPackage(environment, package);
  fs::create_directories(environment.WritableFolder(), error);
  if (error) throw UsageError(fmt::format("--device: cannot use {}: {}", device, error.message()));
}

}  // namespace app
