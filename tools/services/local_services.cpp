#include "services/local_services.h"

#include <filesystem>

#include <fmt/core.h>

#include "host/base/files.h"
#include "host/base/json.h"

namespace services {
namespace {

constexpr const char* kIndexKeys[] = {"AssetIndexMd5", "AssetIndexSize", "LuaIndexMd5", "LuaIndexSize"};
constexpr const char* kIndexLabel = "Android";

/// The packer's summary of the published indices.
std::string ReleaseFile(const LocalServices::Options& options) { return options.published_folder + "/release.json"; }

}  // namespace

LocalServices::LocalServices(Options given)
    : options(std::move(given)),
      certificate(Certificate::In(std::filesystem::absolute(options.state_folder))),
      server_list(options.app_id),
      api(certificate),
      content(options.secure_content ? std::optional(certificate) : std::nullopt) {
  api.Route(ServerListService::kPath, [this](const Request& request) { return server_list.Answer(request); });
  api.Route(TranslationService::kPath, [this](const Request& request) { return translation.Answer(request); });
  content.Route("/", ServeFolder(options.published_folder));
  if (host::FileExists(ReleaseFile(options))) Publish();
}

void LocalServices::Publish(const ServerRecord& changes) {
  ServerRecord record = {{"ServerID", "1"},
                         {"ServerName", "Local"},
                         {"ServerIP", fmt::format("127.0.0.1:{}", game.Port())},
                         {"ServerIP_CDN", content.Url()},
                         {"ReleaseView", "false"},
                         {"IsHangUp", "false"},
                         {"ForcedUpdateVersion", "1.0.0"},
                         {"IsSoftForce", "false"},
                         {"HangupStartTimePoint", ""},
                         {"HangupFinishedTimePoint", ""}};
  const host::Value release = host::ParseJson(host::ReadFile(ReleaseFile(options)));
  for (const char* key : kIndexKeys) record[key] = fmt::format("{}:{}", kIndexLabel, release[key].AsText());
  for (const auto& [key, value] : changes) record[key] = value;
  server_list.SetServers({record});
}

std::map<std::string, std::string> LocalServices::ClientOptions() const {
  return {{"server-list-host", api.Host()},
          {"app-id", options.app_id},
          {"ca-file", certificate.certificate_file},
          {"translate-host", api.Host()},
          {"translate-project-id", translation.project_id},
          {"translate-secret-key", translation.secret_key}};
}

}  // namespace services
