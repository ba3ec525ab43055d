/*
 * Stresses loading with a seeded random mix of requests, releases, clears, cancels and damage to
 * bundle files, then checks that no handle or open bundle is left. The fixture builds a random set
 * of linked assets and keeps a sound copy of bundle files for repair. `Act` picks one operation by
 * weight, and load handlers call it too, so operations nest inside each other. The test alternates
 * actions with a few frames, and `stopped` turns `Act` off while it waits or winds down.
 */
#include <filesystem>
#include <random>

#include "host/assets/asset_library.h"
#include "host/base/files.h"
#include "host/base/type.h"
#include "resources/pools/module_asset_ref_manager.h"
#include "support/resource_test.h"

namespace ZephonEngine {
namespace {

using testing::IsEmpty;

constexpr int kBundles = 12;
constexpr int kAssets = 72;
constexpr int kSteps = 1500;

struct Link : host::DataAsset {
  static void Describe(host::Type<Link>& type) { type.Authored("next", &Link::next); }

  std::vector<std::shared_ptr<host::Object>> next;
};

class RandomLoadTest : public test::ResourceTest, public testing::WithParamInterface<unsigned> {
 protected:
  RandomLoadTest() {
    host::TypeRegistry::Current().Add<Link, host::DataAsset>("Link");
    packer::FileTree assets{{"Maps/Moor.scene", R"({"objects": []})"}};
    for (int i = 0; i < kAssets; ++i) {
      const bool is_template = i % 3 == 0;
      const std::string name =
          fmt::format("B{}/{}.{}", i % kBundles + (i / kBundles) % 2, i, is_template ? "prefab" : "asset");
      std::string links = "null";
      // Links pick from names made so far, so they point backwards and form no cycle. At i = 0 the
      // list is empty and `Below(0)` would divide by zero, hence the check on i.
      for (int n = Below(3); n > 0 && i > 0; --n) links += fmt::format(R"(, "{}")", AnyName());
      assets[name] = is_template ? R"({"name": "T"})" : fmt::format(R"({{"type": "Link", "next": [{}]}})", links);
      if (Below(15) == 0) assets[name] = R"({"damaged": true})";
      names.push_back(name);
    }
    names.insert(names.end(), {"Maps/Moor.scene", "unknown.asset"});
    Start(assets);
    for (int i = 0; i < kBundles; ++i) {
      const std::string path = PackagedBundle(fmt::format("B{}.bundle", i));
      bundle_files.emplace_back(path, host::ReadFile(path));
    }
    // Removed after its bytes were saved, so a missing file is there from the first step and can
    // still be restored later.
    std::filesystem::remove(bundle_files.front().first);
  }

  // Returns 0 to bound - 1; `bound` must not be 0.
  int Below(std::size_t bound) { return static_cast<int>(random() % bound); }
  const std::string& AnyName() { return names[Below(names.size())]; }

  void Request() {
    constexpr LoadPriority kPriorities[] = {LoadPriority::Default, LoadPriority::Default,   LoadPriority::High,
                                            LoadPriority::High,    LoadPriority::Permanent, LoadPriority(50)};
    // Zero to seven names, possibly repeated, damaged or unknown.
    std::vector<std::string> wanted(Below(8));
    for (std::string& name : wanted) name = AnyName();
    // Handlers do anything too, from the middle of a load.
    const auto meddle = [this](host::Object*) {
      if (Below(10) == 0) Act();
    };
    const LoadPriority priority = kPriorities[Below(std::size(kPriorities))];
    Loader().AddPoolTemplate(wanted, meddle, meddle, priority, Below(3));
  }

  void DamageOrMendABundle() {
    const auto& [path, sound] = bundle_files[Below(kBundles)];
    std::string bytes = sound;
    // Cases 3 to 7 change nothing, so five times in eight the sound bytes are written back.
    switch (Below(8)) {
      case 0:
        return static_cast<void>(std::filesystem::remove(path));
      case 1:
        bytes.resize(Below(bytes.size()));
        break;
      case 2:
        // XOR with a nonzero value is certain to change the byte.
        bytes[Below(bytes.size())] ^= 0x55;
        break;
    }
    host::WriteFile(path, bytes);
  }

  void UseAnInstance() {
    for (const std::string& name : names) {
      if (Below(2) == 0 && Loader().ContainsGameObject(name)) instances.emplace_back(Loader().GetGameObject(name));
    }
    // Clears and direct destruction can leave empty references here.
    std::erase_if(instances, [](const auto& instance) { return !instance; });
    if (instances.empty()) return;
    // The entry stays in the list, so an instance already given back can be picked and released
    // again.
    const host::Ref<host::SceneObject> instance = instances[Below(instances.size())];
    if (Below(10) == 0) return instance->Destroy();
    Loader().ReleaseGameObject(instance, Below(3) == 0);
  }

  // One at a time: a few persistent assets would keep every bundle open, and no damage would ever be met.
  void TogglePersistence() {
    if (persistent.empty()) return Loader().SetPersistentAsset(persistent.emplace_back(AnyName()));
    Loader().UnsetPersistentAssets(std::exchange(persistent, {}));
  }

  void Act() {
    if (stopped) return;
    // The limits are cumulative: 40 in 100 rolls make a request, the next 25 use an instance, and
    // a roll of 66 reaches the bundle damage.
    const int roll = Below(100);
    if (roll < 40) return Request();
    if (roll < 65) return UseAnInstance();
    if (roll < 75) return DamageOrMendABundle();
    if (roll < 80) return Loader().ClearByMemoryWarning();
    if (roll < 85) return Loader().ClearAll();
    if (roll < 87) return Resources().CancelTasks(Below(2) ? LoadPriority::Permanent : LoadPriority::Invalid);
    if (roll < 90) return TogglePersistence();
    if (roll < 92) return ModuleAssetRefManager::Instance().OpenModule(AnyName());
    if (roll < 95) return Loader().ReleaseAssetProxyByName("Maps/Moor.scene");
    Resources().LoadBundles(
        {fmt::format("B{}.bundle", Below(kBundles))}, [this](auto) { --bundle_loads; }, {}, true);
    // Should the callback run inside the call, the counter dips to -1 and this brings it back to
    // 0.
    ++bundle_loads;
  }

  // Seeded before the constructor body, which already draws from it.
  std::mt19937 random{GetParam()};
  std::vector<std::string> names;
  std::vector<std::string> persistent;
  std::vector<std::pair<std::string, std::string>> bundle_files;
  std::vector<host::Ref<host::SceneObject>> instances;
  int bundle_loads = 0;
  bool stopped = false;
};

TEST_P(RandomLoadTest, EveryCountReturnsToZeroAndEveryBundleCloses) {
  for (int step = 0; step < kSteps; ++step) {
    Act();
    RunFrames(Below(4));
    if (step % 25 != 0) continue;
    // Lets the workers catch up, however fast the frames run.
    stopped = true;
    // With `stopped` set, handlers of older loads cannot cancel this request while it is awaited.
    ASSERT_TRUE(Pool({AnyName(), AnyName(), AnyName()}, LoadPriority::Permanent));
    stopped = false;
  }
  stopped = true;
  ASSERT_TRUE(RunUntil([&] { return bundle_loads == 0; }));
  Resources().CancelTasks(LoadPriority::Invalid);
  // Persistent assets outlast a clear, so the mark has to go first.
  Loader().UnsetPersistentAssets(persistent);
  Loader().ClearAll();

  EXPECT_THAT(HeldHandles(), IsEmpty());
  EXPECT_EQ(host::AssetLibrary::OpenBundleCount(), 0);
  // Only exceptions are ruled out, since unknown names and damaged files are part of the run.
  EXPECT_THAT(Logged(host::LogType::Exception), IsEmpty());
  EXPECT_EQ(CountLogged("Close a Persist"), 0);
  // Shows that the run really met bundles it could not use as they were.
  EXPECT_GT(CountLogged("Use BackUpBundleURL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomLoadTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace ZephonEngine
