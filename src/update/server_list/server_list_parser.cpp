// `ServerListUtil::ParseJson`: the service's answer to server records.

#include <array>

#include "engine/config/engine_config.h"
#include "host/base/json.h"
#include "host/base/text.h"
#include "update/server_list/server_list_util.h"

namespace {

using host::Value;
using host::ValueKind;
using ServerInfo = ServerListUtil::ServerInfo;

constexpr int kStatusOk = 200;

constexpr std::array kParsedKeys = {"ServerID", "AssetIndexMd5", "AssetIndexSize", "LuaIndexMd5", "LuaIndexSize"};

struct TextField {
  const char* key;
  ServerInfo::Text ServerInfo::*member;
};
constexpr TextField kTextFields[] = {
    {"ServerName", &ServerInfo::ServerName},
    {"ServerIP", &ServerInfo::ServerIP},
    {"ServerIP_CDN", &ServerInfo::CDNServerIp},
    {"ReleaseView", &ServerInfo::ReleaseView},
    {"IsHangUp", &ServerInfo::IsHangUp},
    {"ForcedUpdateVersion", &ServerInfo::ForcedUpdateVersion},
    {"IsSoftForce", &ServerInfo::IsSoftForce},
    {"HangupStartTimePoint", &ServerInfo::HangupStartTimePoint},
    {"HangupFinishedTimePoint", &ServerInfo::HangupFinishedTimePoint},
};

bool IsOffered(const Value& record) {
  if (record.Kind() != ValueKind::Map || record["ServerID"] == Value("0")) return false;
  // A key whose value is null is there all the same.
  const auto has = [&](const char* key) {
    return std::ranges::any_of(record.AsMap(), [&](const auto& field) { return field.first == key; });
  };
  return std::ranges::all_of(kParsedKeys, has) && std::ranges::all_of(kTextFields, has, &TextField::key);
}

std::string Piece(std::string_view text, char separator, std::size_t index) {
  const std::vector<std::string_view> pieces = host::Split(text, separator);
  if (index >= pieces.size()) throw host::ValueError(fmt::format("\"{}\" has no \"{}\"", text, separator));
  return std::string(pieces[index]);
}

std::string WithoutLabel(const Value& value) { return Piece(value.AsText(), ':', 1); }

std::shared_ptr<ServerInfo> ReadServer(const Value& record) {
  const auto server = std::make_shared<ServerInfo>();
  const std::optional<int> id = host::ParseInt(record["ServerID"].AsText());
  if (!id) throw host::ValueError("a server's id is no 32-bit number");
  server->ServerId = *id;

  server->AssetIndexMd5 = WithoutLabel(record["AssetIndexMd5"]);
  server->AssetIndexSize = WithoutLabel(record["AssetIndexSize"]);
  server->LuaIndexMd5 = WithoutLabel(record["LuaIndexMd5"]);
  server->LuaIndexSize = WithoutLabel(record["LuaIndexSize"]);
  if (host::Contains(server->LuaIndexMd5, "|")) {
    constexpr std::size_t kBuild = ZephonEngine::kIs64BitSystem ? 0 : 1;
    server->LuaIndexMd5 = Piece(server->LuaIndexMd5, '|', kBuild);
    server->LuaIndexSize = Piece(server->LuaIndexSize, '|', kBuild);
  }

  for (const auto& [key, member] : kTextFields) {
    if (record[key].Kind() == ValueKind::Text) (*server).*member = record[key].AsText();
  }
  return server;
}

}  // namespace

std::shared_ptr<ServerListUtil::ServerList> ServerListUtil::ParseJson(std::string_view text) {
  try {
    const Value answer = host::ParseJson(text);
    if (answer["status"] != Value(kStatusOk)) return nullptr;
    const auto servers = std::make_shared<ServerList>();
    for (const Value& record : answer["data"]["servers"].AsList()) {
      if (IsOffered(record)) servers->items.push_back(ReadServer(record));
    }
    return servers->items.empty() ? nullptr : servers;
  } catch (const host::ValueError& error) {
    host::Log::Warning("The server list cannot be read: {}", error.what());
    return nullptr;
  }
}
