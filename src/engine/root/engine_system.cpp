/*
 * Publishes the engine root in the world, builds its managers and derives the storage roots.
 * `Init` stores the root first, then sets the language and the platform defines, and builds the
 * managers last, so a manager's own `Init` already finds the rest in place. Getters for managers
 * throw while theirs is missing, whereas the setters for language and versions replace null with a
 * neutral value, so their readers need no check.
 */
#include "engine/root/engine_system.h"

#include <filesystem>

#include "engine/config/platform_defines.h"
#include "engine/files/file_util.h"
#include "host/base/environment.h"
#include "host/base/log.h"
#include "host/scene/scene_object.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kFileScheme = "file://";

// The world's share in the root. Dropping this record is what ends the run for `Instance`.
struct RootOfThisRun {
  std::shared_ptr<EngineSystem> root;
};

// Turns a null part into an exception that names it: a null file manager gives "the engine has no
// file manager".
template <class T>
T& Required(T* part, const char* what) {
  if (!part) throw std::logic_error(fmt::format("the engine has no {}", what));
  return *part;
}

}  // namespace

EngineSystem* EngineSystem::Instance() {
  // Looks without creating a record, so asking before `Init` or after `Destroy` gives null.
  const RootOfThisRun* run = host::World::Find<RootOfThisRun>();
  return run ? run->root.get() : nullptr;
}

EngineSystem& EngineSystem::Current() { return Required(Instance(), "root"); }

void EngineSystem::Destroy() { host::World::Drop<RootOfThisRun>(); }

// Derives the four storage roots at once, so they are set before anyone can read them.
// Constructing a root therefore already touches the disk.
EngineSystem::EngineSystem() { SetRelativePath(""); }

void EngineSystem::Init(host::Component* behaviour, bool developMode, const ZephonEngine::Language* language) {
  if (Instance()) {
    host::SharedLog::Error("Repeat Init");
  } else {
    host::World::Get<RootOfThisRun>().root = host::Share(this);
  }
  // Without a component no routine could run, so no manager is built, and the getters for them
  // throw.
  if (!behaviour) {
    host::SharedLog::Error("Empty Behaviour");
    return;
  }
  m_DevelopMode = developMode;
  SetLanguage(language);
  PlatformDefines::Instance().Init();
  BuildManagers(*behaviour);
}

void EngineSystem::BuildManagers(host::Component& behaviour) {
  // Comes before the hooks, so that the other managers can already start routines from their
  // `Init`.
  m_CoroutineTaskMgr = std::make_shared<ZephonEngine::CoroutineTaskManager>(&behaviour);
  m_CoroutineTaskMgr->Init(*this);

  const EngineHooks& hooks = EngineHooks::Current();
  if (hooks.make_resource_manager) {
    // Stored before its `Init` runs, so that `ResourceManager()` works from inside it. The call
    // goes through `owner` because the manager's class is only declared here. An installed hook
    // has to return a manager, since `owner` is not checked.
    m_ResMgr = hooks.make_resource_manager(m_DevelopMode);
    m_ResMgr.owner->Init(*this);
  }
  if (hooks.make_file_manager) {
    m_FileMgr = hooks.make_file_manager();
    m_FileMgr.owner->Init(*this);
  }
}

CoroutineTaskManager& EngineSystem::CoroutineTaskManager() const {
  return Required(m_CoroutineTaskMgr.get(), "task manager");
}

BaseResourceManager& EngineSystem::ResourceManager() const { return Required(m_ResMgr.manager, "resource manager"); }

FileManager& EngineSystem::FileManager() const { return Required(m_FileMgr.manager, "file manager"); }

void EngineSystem::SetLanguage(const ZephonEngine::Language* language) {
  m_Language = language ? language : ZephonEngine::Language::Invariant();
}

void EngineSystem::SetAppBundleVersion(const Version* version) {
  m_AppBundleVersion = version ? version : Version::Empty();
}

void EngineSystem::SetAppAssetVersion(const std::shared_ptr<AssetVersion>& version) {
  m_AppAssetVersion = version ? version : AssetVersion::Empty();
}

void EngineSystem::SetDynamicAssetVersion(const std::shared_ptr<AssetVersion>& version) {
  m_DyamicAssetVersion = version ? version : AssetVersion::Empty();
}

void EngineSystem::SetRelativePath(std::optional<std::string> relativePath) {
  // No value keeps the old name and all four roots as they were.
  if (!relativePath) {
    host::SharedLog::Info("try to set empty m_RelativePath");
    return;
  }
  m_RelativePath = std::move(*relativePath);

  const host::Environment& environment = host::Environment::Current();
  // Each path is set before its URL, which is built from it.
  m_StreamAssetsPath = FileUtil::PathCombine(environment.PackagedFolder(), m_RelativePath);
  // On the phone, the packaged folder's name already is what a web request takes.
  m_StreamAssetsUrl = environment.editor ? FileUtil::PathCombine(kFileScheme, m_StreamAssetsPath) : m_StreamAssetsPath;
  m_PersisDataPath = FileUtil::PathCombine(environment.WritableFolder(), m_RelativePath);
  m_PersisDataUrl = FileUtil::PathCombine(kFileScheme, m_PersisDataPath);

  // Without the folder the game still runs on its packaged content, and each write reports its own failure.
  host::LogExceptions([&] { std::filesystem::create_directories(m_PersisDataPath); });
}

void EngineSystem::AddPersistObject(host::SceneObject* object) {
  // Null never enters the set, and only the first insertion marks the object; adding it twice
  // changes nothing.
  if (object && m_PersisObjects.insert(object).second) object->KeepAcrossScenes();
}

void EngineSystem::RemovePersistObject(host::SceneObject* object) { m_PersisObjects.erase(object); }

}  // namespace ZephonEngine
