#include "services/local_services.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "host/base/files.h"
#include "host/base/json.h"
#include "host/base/text.h"

namespace services {
namespace {

constexpr const char* kIndexKeys[] = {"AssetIndexMd5", "AssetIndexSize", "LuaIndexMd5", "LuaIndexSize"};
constexpr const char* kIndexLabel = "Android";

HttpServer::Log Log(const LocalServices::Options& options) {
  return options.keep_requests ? HttpServer::Log::Kept : HttpServer::Log::None;
}

/// The packer's summary of the published indices.
std::string ReleaseFile(const LocalServices::Options& options) { return options.published_folder + "/release.json"; }

/// The index fields of the record, from the summary as it is now. Throws `std::runtime_error` naming the file, and the
/// field when one is at fault: a `std::system_error` where the file cannot be read.
ServerRecord IndexFields(const std::string& release_file) {
  host::Value release;
  try {
    release = host::ParseJson(host::ReadFile(release_file));
  } catch (const host::ValueError& error) {
    throw std::runtime_error(fmt::format("{}: {}", release_file, error.what()));
  }
  ServerRecord fields;
  for (const char* key : kIndexKeys) {
    const host::Value& value = release[key];
    if (value.Kind() != host::ValueKind::Text) {
      throw std::runtime_error(
          fmt::format("{}: the field '{}' {}", release_file, key, value.IsNil() ? "is missing" : "is not a text"));
    }
    fields[key] = fmt::format("{}:{}", kIndexLabel, value.AsText());
  }
  return fields;
}

/// The record of the one server, made anew for each answer so that a republish reaches the next client that asks.
ServerRecord Record(ServerRecord record, const std::string& release_file, const ServerRecord& changes) {
  record.merge(IndexFields(release_file));
  for (const auto& [key, value] : changes) record[key] = value;
  return record;
}

void RequireKnownFields(const ServerRecord& base, const ServerRecord& changes) {
  std::vector<std::string> fields;
  for (const auto& [key, value] : base) fields.push_back(key);
  fields.insert(fields.end(), std::begin(kIndexKeys), std::end(kIndexKeys));
  std::ranges::sort(fields);
  for (const auto& [key, value] : changes) {
    if (!std::ranges::binary_search(fields, key)) {
      throw std::invalid_argument(
          fmt::format("there is no server field '{}'; the fields are: {}", key, host::Join(fields, ", ")));
    }
  }
}

}  // namespace

LocalServices::LocalServices(Options given)
    : options(std::move(given)),
      certificate(Certificate::In(std::filesystem::absolute(options.state_folder))),
      server_list(options.app_id),
      api(certificate, Log(options)),
      content(options.secure_content ? std::optional(certificate) : std::nullopt, Log(options)) {
  // Each route takes no larger a body than its handler reads: the server list reads its query, the content server
  // nothing.
  api.Route(
      ServerListService::kPath, [this](const Request& request) { return server_list.Answer(request); }, 0);
  api.Route(
      TranslationService::kPath, [this](const Request& request) { return translation.Answer(request); },
      TranslationService::kMaxFormSize);
  content.Route("/", ServeFolder(options.published_folder), 0);
  Offer({});
}

void LocalServices::Publish(const ServerRecord& changes) {
  const ServerRecord base = BaseRecord();
  RequireKnownFields(base, changes);
  // A release that cannot be read fails here, at once, and not only at the first request.
  Record(base, ReleaseFile(options), changes);
  Offer(changes);
}

void LocalServices::Offer(const ServerRecord& changes) {
  // By value: the answers outlive the other servers, whose ports and addresses these are.
  server_list.SetSource(
      [base = BaseRecord(), file = ReleaseFile(options), changes] { return std::vector{Record(base, file, changes)}; });
}

ServerRecord LocalServices::BaseRecord() const {
  return {{"ServerID", "1"},
          {"ServerName", "Local"},
          {"ServerIP", fmt::format("127.0.0.1:{}", game.Port())},
          {"ServerIP_CDN", content.Url()},
          {"ReleaseView", "false"},
          {"IsHangUp", "false"},
          {"ForcedUpdateVersion", "1.0.0"},
          {"IsSoftForce", "false"},
          {"HangupStartTimePoint", ""},
          {"HangupFinishedTimePoint", ""}};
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
