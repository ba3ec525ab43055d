#include "packer/content_check.h"

#include <memory>
#include <vector>

#include <fmt/core.h>
#include <lua.hpp>

#include "host/graphics/font.h"
#include "host/graphics/texture.h"

namespace packer {
namespace {

/// What the client loads: the assets and the built-in resources, and both again in the update.
constexpr std::string_view kLoadedFolders[] = {"Corvane/", "builtin/", "update/Corvane/", "update/builtin/"};

enum class Kind { Script, Picture, Font };

std::optional<Kind> KindOf(std::string_view name) {
  if (std::ranges::none_of(kLoadedFolders, [&](std::string_view folder) { return name.starts_with(folder); })) {
    return std::nullopt;
  }
  if (name.ends_with(".lua")) return Kind::Script;
  if (name.ends_with(".png")) return Kind::Picture;
  if (name.ends_with(".ttf")) return Kind::Font;
  return std::nullopt;
}

/// A state that only compiles, never runs.
class Compiler {
 public:
  Compiler() : state_(luaL_newstate(), lua_close) {
    if (!state_) throw std::bad_alloc();
  }

  void Check(const std::string& name, const std::string& script) {
    lua_State* const state = state_.get();
    // With "@" the chunk is named as a file, so that the message reads "name:line: what".
    const std::string chunk = "@" + name;
    if (luaL_loadbuffer(state, script.data(), script.size(), chunk.c_str()) != 0) {
      std::string message = lua_tostring(state, -1);
      lua_settop(state, 0);
      throw PackError(message);
    }
    lua_settop(state, 0);
  }

 private:
  std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

void Decode(Kind kind, const std::string& name, std::string bytes) {
  try {
    if (kind == Kind::Picture) {
      host::Texture::FromPng(bytes);
    } else {
      host::Font::FromTtf(std::move(bytes));
    }
  } catch (const std::exception& error) {
    throw PackError(fmt::format("{}: {}", name, error.what()));
  }
}

}  // namespace

void CheckContent(const SourceTree& source, Progress& progress) {
  std::vector<std::pair<const std::string*, Kind>> checked;
  for (const auto& [name, file] : source) {
    if (const auto kind = KindOf(name)) checked.emplace_back(&name, *kind);
  }
  progress.Stage(fmt::format("checking {} scripts, pictures and fonts", checked.size()),
                 static_cast<int>(checked.size()));
  Compiler compiler;
  for (const auto& [name, kind] : checked) {
    std::string bytes = source.at(*name).Read();
    if (kind == Kind::Script) {
      compiler.Check(*name, bytes);
    } else {
      Decode(kind, *name, std::move(bytes));
    }
    progress.Step();
  }
}

}  // namespace packer
