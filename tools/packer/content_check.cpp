#include "packer/content_check.h"

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <lua.hpp>
#include <unistd.h>

#include "app/register_types.h"
#include "host/assets/asset_library.h"
#include "host/assets/built_in.h"
#include "host/assets/decoders.h"
#include "host/base/text.h"
#include "host/base/type_registry.h"
#include "host/graphics/font.h"
#include "host/graphics/texture.h"
#include "host/scene/object_builder.h"
#include "host/scene/scene_object.h"
#include "packer/source_layout.h"

namespace packer {
namespace {

/// What the client loads: the assets and the built-in resources, and both again in the update.
constexpr std::string_view kLoadedFolders[] = {"Corvane/", "builtin/", "update/Corvane/", "update/builtin/"};

enum class Kind { Script, Picture, Font };

std::optional<Kind> KindOf(std::string_view name) {
  if (name.ends_with(".lua")) return Kind::Script;
  if (name.ends_with(".png")) return Kind::Picture;
  if (name.ends_with(".ttf")) return Kind::Font;
  return std::nullopt;
}

bool IsLoaded(std::string_view name) {
  return std::ranges::any_of(kLoadedFolders, [&](std::string_view folder) { return name.starts_with(folder); });
}

/// Where a warning goes.
class Warnings {
 public:
  explicit Warnings(Progress& progress) : progress_(progress) {}

  /// Each line once, though both editions may give it.
  void Add(const std::string& line) {
    if (given_.insert(line).second) progress_.Warn(line);
  }

 private:
  Progress& progress_;
  std::set<std::string> given_;
};

/// Takes what a library writes to standard error during one call, so that a damaged picture gives one line, the
/// packer's, which carries the library's words. Nothing else may write to standard error meanwhile.
class LibraryErrors {
 public:
  LibraryErrors() : file_(std::tmpfile(), std::fclose) {}

  /// Whatever `call` throws passes on; `said` has the library's lines, joined, or nothing.
  template <class Call>
  void During(Call call, std::string& said) {
    said.clear();
    std::fflush(stderr);
    const int saved = file_ ? dup(STDERR_FILENO) : -1;
    if (saved >= 0 && (ftruncate(fileno(file_.get()), 0) != 0 || dup2(fileno(file_.get()), STDERR_FILENO) < 0)) {
      close(saved);
      return call();
    }
    try {
      call();
    } catch (...) {
      said = Restore(saved);
      throw;
    }
    said = Restore(saved);
  }

 private:
  std::string Restore(int saved) {
    if (saved < 0) return {};
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(file_.get());
    // A library that goes on and on is cut short: the first lines tell.
    constexpr std::size_t kMost = 4096;
    for (char block[512]; text.size() < kMost;) {
      const std::size_t read = std::fread(block, 1, sizeof block, file_.get());
      if (read == 0) break;
      text.append(block, read);
    }
    std::rewind(file_.get());
    std::string joined;
    for (const std::string_view line : host::Split(text, '\n')) {
      const std::string_view trimmed = host::Trim(line);
      if (trimmed.empty()) continue;
      if (!joined.empty()) joined += "; ";
      joined += trimmed;
    }
    return joined;
  }

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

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

void Decode(Kind kind, const std::string& name, std::string bytes, LibraryErrors& library, Warnings& warnings) {
  std::string said;
  try {
    library.During(
        [&] {
          if (kind == Kind::Picture) {
            host::Texture::FromPng(bytes);
          } else {
            host::Font::FromTtf(std::move(bytes));
          }
        },
        said);
  } catch (const std::exception& error) {
    throw PackError(said.empty() ? fmt::format("{}: {}", name, error.what())
                                 : fmt::format("{}: {} ({})", name, error.what(), said));
  }
  if (!said.empty()) warnings.Add(fmt::format("{}: {}", name, said));
}

/// The assets and the built-in resources as the client finds them in one edition, by the names that documents use.
struct View {
  SourceTree assets;
  SourceTree built_in;
};

View ViewOf(const SourceTree& tree) {
  View view{Below(tree, kAssetFolder), Below(tree, kBuiltInFolder)};
  const std::string scripts = fmt::format("{}/", kScriptFolder);
  std::erase_if(view.assets, [&](const auto& entry) { return entry.first.starts_with(scripts); });
  return view;
}

/// The name that the client's decoders go by, which a link file has without its ending.
std::string DecodedName(const SourceFile& file) {
  std::string name = file.Name();
  if (name.ends_with(host::BuiltIn::kLinkExtension)) name.resize(name.size() - host::BuiltIn::kLinkExtension.size());
  return name;
}

/// A file of one edition, and the tree of the view that holds it: its own source, where what it names is looked for
/// first.
struct Held {
  const SourceFile& file;
  const SourceTree& home;
};

/// Reads the documents of one edition with the client's reader, and follows what they name as the client's asset
/// library does, in the same order, each decoded on its way. Files are named by their path in the source throughout,
/// so that the client's messages come out with the name that the author opens.
class DocumentCheck {
 public:
  DocumentCheck(const View& view, Warnings& warnings) : view_(view), warnings_(warnings) {}

  /// Throws `PackError` for what the client would refuse: this document, or one that it names.
  void Check(const Held& document) {
    documents_.clear();
    failure_.reset();
    const std::string name = DecodedName(document.file);
    if (host::IsScene(name)) {
      Try([&] {
        host::ObjectBuilder objects;
        host::ReadScene({Data(document.file).json, name, ResolverFor(name, document.home)}, objects);
      });
    } else {
      Load(document);
    }
    // Freed before the next document, so that the check holds no more than the client would for one.
    documents_.clear();
    if (failure_) throw PackError(*failure_);
  }

 private:
  template <class Read>
  void Try(Read read) {
    try {
      read();
    } catch (const std::exception& error) {
      if (!failure_) failure_ = error.what();
    }
  }

  /// Null, as the client leaves the field, for what it cannot load.
  std::shared_ptr<host::Object> Load(const Held& held) {
    const std::string name = DecodedName(held.file);
    const bool document = host::IsDocument(name);
    auto& loaded = document ? documents_ : others_;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    if (!loading_.insert(name).second) return nullptr;
    std::shared_ptr<host::Object> asset;
    Try([&] { asset = host::DecodeAsset(Data(held.file), ResolverFor(name, held.home)); });
    loading_.erase(name);
    return loaded[name] = asset;
  }

  host::AssetData Data(const SourceFile& file) const {
    const std::string name = DecodedName(file);
    if (host::IsDocument(name)) return host::ParseAsset(name, file.Read());
    // Only the class of what a document names matters here, and the pictures' own bytes have been decoded already.
    const std::optional<Kind> kind = KindOf(name);
    if (kind == Kind::Picture) return {name, stand_in_picture_, {}};
    return {name, kind == Kind::Font ? file.Read() : std::string(), {}};
  }

  /// `home` is the tree that holds the referrer.
  host::AssetResolver ResolverFor(std::string referrer, const SourceTree& home) {
    return [this, referrer = std::move(referrer), &home](
               std::string_view path, const host::WantedType& wanted) -> std::shared_ptr<host::Object> {
      const std::string name(path);
      const SourceTree* const holder = host::FirstHolder([&](host::ReferencePlace place) -> const SourceTree* {
        const SourceTree& tree = place == host::ReferencePlace::Home      ? home
                                 : place == host::ReferencePlace::Bundles ? view_.assets
                                                                          : view_.built_in;
        return tree.contains(name) ? &tree : nullptr;
      });
      if (!holder) {
        warnings_.Add(fmt::format("{}: the asset '{}' is in no bundle and is not built in", referrer, path));
        return nullptr;
      }
      const Held held{holder->at(name), *holder};
      if (loading_.contains(DecodedName(held.file))) {
        warnings_.Add(fmt::format("{}: the asset '{}' refers back to it, so that field stays empty", referrer, path));
        return nullptr;
      }
      return host::AdaptAsset(Load(held), wanted);
    };
  }

  const View& view_;
  Warnings& warnings_;
  const std::string stand_in_picture_ = host::Texture(1, 1).ToPng();
  /// By decoded name. Documents are kept for one document's check; the rest for the edition's.
  std::map<std::string, std::shared_ptr<host::Object>> documents_;
  std::map<std::string, std::shared_ptr<host::Object>> others_;
  std::set<std::string> loading_;
  std::optional<std::string> failure_;
};

std::vector<Held> DocumentsOf(const View& view) {
  std::vector<Held> documents;
  for (const SourceTree* tree : {&view.assets, &view.built_in}) {
    for (const auto& [name, file] : *tree) {
      if (host::IsDocument(name)) documents.push_back({file, *tree});
    }
  }
  return documents;
}

/// A world that the client's own start has set up has them already.
void RegisterClientTypes() {
  if (!host::TypeRegistry::Current().Find(typeid(host::SceneObject))) app::RegisterTypes();
}

}  // namespace

void CheckContent(const SourceTree& source, Progress& progress) {
  std::vector<std::pair<const SourceFile*, Kind>> checked;
  for (const auto& [name, file] : source) {
    const std::optional<Kind> kind = KindOf(name);
    if (kind && IsLoaded(name)) checked.emplace_back(&file, *kind);
  }
  // The package's edition, and the published tree's where the update changes what documents can reach.
  std::vector<View> views{ViewOf(source)};
  const SourceTree update = Below(source, kUpdateFolder);
  if (std::ranges::any_of(update, [](const auto& entry) { return IsLoaded(entry.first); })) {
    SourceTree updated = update;
    updated.insert(source.begin(), source.end());
    views.push_back(ViewOf(updated));
  }
  std::vector<std::vector<Held>> documents;
  std::size_t steps = checked.size();
  for (const View& view : views) steps += documents.emplace_back(DocumentsOf(view)).size();
  progress.Stage(fmt::format("checking {} scripts, pictures, fonts and documents", steps), static_cast<int>(steps));

  Warnings warnings(progress);
  Compiler compiler;
  LibraryErrors library;
  for (const auto& [file, kind] : checked) {
    std::string bytes = file->Read();
    if (kind == Kind::Script) {
      compiler.Check(file->Name(), bytes);
    } else {
      Decode(kind, file->Name(), std::move(bytes), library, warnings);
    }
    progress.Step();
  }

  RegisterClientTypes();
  for (std::size_t edition = 0; edition < views.size(); ++edition) {
    DocumentCheck check(views[edition], warnings);
    for (const Held& document : documents[edition]) {
      check.Check(document);
      progress.Step();
    }
  }
}

}  // namespace packer
