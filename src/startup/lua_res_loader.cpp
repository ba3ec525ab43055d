/*
 * Finds the bytes of a script by trying its sources in a fixed order. The constructor reads the
 * pack once into one string and a table of positions by script name. `ReadFile` then turns each
 * request into a key for the pack and a stored name for the files, and returns the first hit. A
 * downloaded script therefore hides the one that came with the app.
 */
#include "startup/lua_res_loader.h"

#include "engine/config/engine_config.h"
#include "engine/config/lua_const.h"
#include "engine/root/engine_system.h"
#include "host/assets/built_in.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "resources/manager/base_resource_manager.h"

namespace {

using ZephonEngine::EngineSystem;

constexpr std::string_view kExtension = ".lua";

std::string BuiltInPath(std::string_view name) {
  return fmt::format("{}/{}", EngineSystem::Current().RelativePath(), name);
}

}  // namespace

LuaResLoader::LuaResLoader() {
  AddSearchFolder(LuaConst::luaDir());
  AddSearchFolder(LuaConst::bindingDir());
  ReadPack();
}

// The index and the bytes belong together. If either is missing the table stays empty, and scripts
// come from the other sources.
void LuaResLoader::ReadPack() {
  const std::string wordSize = ZephonEngine::kIs64BitSystem ? "64" : "32";
  const std::optional<std::string> index = host::BuiltIn::ReadText(BuiltInPath("LuaCfg_" + wordSize));
  std::optional<std::string> blob = index ? host::BuiltIn::ReadText(BuiltInPath("LuaPkg_" + wordSize)) : std::nullopt;
  if (!blob) return;
  luaBytes = std::move(*blob);
  for (const std::string_view entry : host::Split(*index, '|')) {
    // A stray or closing '|' leaves a blank entry, which is dropped here so that it is not
    // reported as malformed.
    if (!host::Trim(entry).empty()) AddPackEntry(entry);
  }
}

// An entry is a name, a start and a length: "login,100,20" files the 20 bytes from offset 100
// under `login`.
void LuaResLoader::AddPackEntry(std::string_view entry) {
  const std::vector<std::string_view> fields = host::Split(entry, ',');
  const auto number = [&](std::size_t at) -> std::int64_t {
    // A missing or unreadable number becomes -1, which the range check below turns away.
    return at < fields.size() ? host::ParseInt(fields[at]).value_or(-1) : -1;
  };
  const std::int64_t start = number(1);
  const std::int64_t length = number(2);
  // An entry may end exactly where the pack ends but not beyond: in a pack of 120 bytes, 100 + 20
  // passes and 100 + 21 does not.
  if (start < 0 || length < 0 || start + length > std::ssize(luaBytes)) {
    return host::Log::Error("[LuaResLoader]The pack entry '{}' is malformed or lies outside the pack", entry);
  }
  // If a name comes twice, the later entry wins.
  luaCfgDic[std::string(fields[0])] = {static_cast<std::size_t>(start), static_cast<std::size_t>(length)};
}

// "login" and "login.lua" both give the key `login`, and the stored name is looked up with the
// extension put back.
std::optional<std::string> LuaResLoader::ReadFile(const std::string& fileName) {
  const std::string key =
      fileName.substr(0, fileName.size() - (fileName.ends_with(kExtension) ? kExtension.size() : 0));
  const std::string storedName =
      EngineSystem::Current().ResourceManager().GetRealLuaFileName(key + std::string(kExtension));
  if (auto bytes = ReadDownLoadFile(storedName)) return bytes;
  if (auto bytes = ReadResourceFile(key, storedName)) return bytes;
  return ScriptLoader::ReadFile(fileName);
}

std::optional<std::string> LuaResLoader::ReadDownLoadFile(const std::string& storedName) const {
  std::string path = storedName + ZephonEngine::EngineConfig::Binary_Assets_Postfix;
  // A stored name that begins with '/' is taken as a full path; any other is looked for in the
  // download folder.
  if (!path.starts_with('/')) path = LuaConst::luaResDir() + "/" + path;
  if (!host::FileExists(path)) return std::nullopt;
  return host::ReadFile(path);
}

// The pack is searched by the plain key, the built-in resources by the stored name.
std::optional<std::string> LuaResLoader::ReadResourceFile(std::string_view key, const std::string& storedName) const {
  const auto packed = luaCfgDic.find(key);
  if (packed != luaCfgDic.end()) return luaBytes.substr(packed->second.StartPos, packed->second.FileLength);
  return host::BuiltIn::ReadText(BuiltInPath("Lua/" + storedName));
}
