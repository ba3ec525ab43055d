/*
 * Exercises asset loading from a built-in folder and from bundles, then scene loading on top of
 * both. The fixture writes bytes to files and opens them as bundles, waiting until the
 * asynchronous request is done before it hands the bundle over. A small asset type with two
 * reference fields shows how references are resolved across bundles and what keeps an asset alive.
 * The scene tests depend on the order in which loads are asked for and on the frame in which each
 * arrives.
 */
#include "host/assets/asset_library.h"
#include "host/assets/built_in.h"
#include "host/assets/scene_loader.h"
#include "host/assets/text_asset.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/type.h"
#include "host/graphics/sprite.h"
#include "host/scene/stage.h"
#include "support/world_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Holder : DataAsset {
  static void Describe(Type<Holder>& type) {
    type.Authored("other", &Holder::other);
    type.Authored("sprite", &Holder::sprite);
  }

  std::shared_ptr<Asset> other;
  std::shared_ptr<Sprite> sprite;
};

class AssetsTest : public test::WorldTest {
 protected:
  AssetsTest() { TypeRegistry::Current().Add<Holder, DataAsset>("Holder"); }

  static void AddBuiltIn(const std::string& name, std::string_view bytes) {
    WriteFile(Environment::Current().BuiltInFolder() + "/" + name, bytes);
  }

  std::shared_ptr<Bundle> OpenBytes(std::string_view bytes) {
    // A new number for each call gives each bundle its own file, so a later bundle does not
    // overwrite the file of an open one.
    const std::string path = folder / std::to_string(++files_);
    WriteFile(path, bytes);
    const auto request = Bundle::OpenAsync(path, BundleFile::kHeader.size());
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request->TakeBundle();
  }

  std::shared_ptr<Bundle> Open(const std::map<std::string, std::string>& assets) {
    return OpenBytes(BundleFile::Write("Root", assets));
  }

 private:
  int files_ = 0;
};

TEST_F(AssetsTest, BuiltInResourcesAreFoundWithoutTheirExtensionAndOnlyInsideTheirFolder) {
  AddBuiltIn("Config/Words.1.json", "{}");
  AddBuiltIn("UI/Window.prefab", R"({"name": "Window"})");
  AddBuiltIn("../secret.txt", "x");

  EXPECT_EQ(BuiltIn::ReadText("Config/Words.1"), "{}");
  EXPECT_EQ(BuiltIn::Load<SceneObject>("UI/Window"), BuiltIn::Load("UI/Window.prefab"));
  // Nothing here is readable text: an empty name, a folder, a prefab and a file outside the
  // built-in folder that does exist.
  for (const char* path : {"", "Config", "UI/Window", "../secret"}) EXPECT_FALSE(BuiltIn::ReadText(path)) << path;

  const auto request = BuiltIn::LoadAsync("Config/Words.1");
  ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
  EXPECT_EQ(request->ResultAs<TextAsset>()->Bytes(), "{}");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AssetsTest, ReferencesCrossBundlesAndUnloadingFreesOnlyWhatNothingHolds) {
  const auto art = Open({{"a.png", Texture(4, 2).ToPng()}, {"loose.txt", "x"}});
  // The picture is not in this bundle: both fields must find it in the other one, once as the
  // texture itself and once as a sprite that uses that same texture.
  const auto data = Open({{"h.asset", R"({"type": "Holder", "other": "a.png", "sprite": "a.png"})"}});

  auto holder = std::dynamic_pointer_cast<Holder>(data->Load("Root/h.asset"));
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->other, art->Load("Root/a.png"));
  EXPECT_EQ(holder->sprite->GetTexture(), holder->other);

  // Refs do not hold their objects, so they show when each asset is freed. The holder still owns
  // the texture, while nothing owns the loose text once its bundle is gone.
  const Ref<Object> texture = holder->other;
  const Ref<Object> loose = art->Load("Root/loose.txt");
  AssetLibrary::UnloadAllBundles(LoadedAssets::KeepUntilUnused);
  EXPECT_EQ(AssetLibrary::OpenBundleCount(), 0);
  EXPECT_FALSE(art->Load("Root/a.png"));
  EXPECT_TRUE(loose);

  AssetLibrary::UnloadUnused();
  EXPECT_FALSE(loose);
  EXPECT_TRUE(texture);
  // The holder was the last owner, so the texture goes at once, without another unload call.
  holder.reset();
  EXPECT_FALSE(texture);
}

TEST_F(AssetsTest, DamagedBundlesDoNotOpen) {
  std::string noise;
  // Takes the top byte of a generator with a fixed seed, so the 200,000 bytes have no simple
  // pattern to compress yet are the same in each run. The products wrap around, as unsigned
  // arithmetic allows.
  for (unsigned seed = 1; noise.size() < 200'000;)
    noise += static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
  for (const std::size_t size : {std::size_t{500}, noise.size()}) {
    const std::string sound = BundleFile::Write("Root", {{"noise.bytes", noise.substr(0, size)}});
    std::string garbled = sound;
    // One flipped bit in the middle has to be enough to refuse the whole bundle.
    garbled[sound.size() / 2] ^= 1;

    EXPECT_TRUE(OpenBytes(sound));
    EXPECT_TRUE(Bundle::OpenFromMemory(sound));
    for (const std::string& bytes : {garbled, sound.substr(0, sound.size() - 30), std::string("PM"), std::string()}) {
      EXPECT_FALSE(OpenBytes(bytes));
      EXPECT_FALSE(Bundle::OpenFromMemory(bytes));
    }
  }
}

TEST_F(AssetsTest, DamagedAssetsAndRingsAreReported) {
  const auto bundle = Open({{"bad.prefab", "{"},
                            {"bad.png", "no"},
                            {"a.asset", R"({"type": "Holder", "other": "b.asset"})"},
                            {"b.asset", R"({"type": "Holder", "other": "a.asset", "sprite": "gone.png"})"}});
  const auto request = bundle->LoadAsync("Root/bad.prefab");
  ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
  EXPECT_FALSE(request->Result());
  EXPECT_FALSE(bundle->Load("Root/bad.png"));

  // The two assets name each other, so loading "a" loads "b", which leads back to "a". The load
  // still gives an object, and the unload frees the ring.
  const Ref<Object> ring = bundle->Load("Root/a.asset");
  EXPECT_TRUE(ring);
  AssetLibrary::UnloadUnused();
  EXPECT_FALSE(ring);
  for (const char* text : {"bad.prefab", "bad.png", "refers back", "gone.png"}) EXPECT_EQ(CountLogged(text), 1) << text;
}

TEST_F(AssetsTest, ScenesLoadInOrderFromBundlesAndBuiltInResources) {
  AddBuiltIn("Scenes/Boot.scene", R"({"objects": [{"name": "Entry"}]})");
  const auto bundle = Open({{"Maps/Moor.scene", R"({"objects": [{"name": "Heath"}]})"}, {"Maps/Bad.scene", "{}"}});
  // A load arrives with the next frame, and one asked for as it arrives with the frame after; a scene that is unknown
  // or damaged is an error at once.
  std::vector<std::string> arrived;
  Stage::Current().SceneLoaded.Add([&](const SceneInfo& scene, LoadMode) {
    // Asks once, during the first arrival, for a second Boot; without the check each arrival would
    // ask for another.
    if (arrived.empty()) SceneLoader::Load("Boot", LoadMode::Additive);
    arrived.push_back(scene.name);
  });
  SceneLoader::Load("Boot", LoadMode::Single);
  // "oor" is the tail of "Moor" but no whole name, so a plain suffix match would wrongly find it.
  EXPECT_THROW(SceneLoader::Load("oor", LoadMode::Additive), ValueError);
  EXPECT_THROW(SceneLoader::Load("Bad", LoadMode::Single), ValueError);
  EXPECT_FALSE(SceneObject::Find("Entry"));
  RunFrames();
  EXPECT_THAT(arrived, ElementsAre("Boot"));
  EXPECT_EQ(Stage::Current().ActiveScene().Info().build_index, 0);
  RunFrames();
  EXPECT_THAT(arrived, ElementsAre("Boot", "Boot"));
  EXPECT_EQ(Stage::Current().Scenes().size(), 3u);

  EXPECT_FALSE(SceneLoader::LoadAsync("oor", LoadMode::Additive));
  EXPECT_FALSE(SceneLoader::UnloadAsync("Moor"));

  const auto moor = SceneLoader::LoadAsync("Maps/Moor", LoadMode::Additive);
  // Asked for second, so it has to wait for the moor. As a Single load it would replace the open
  // scenes, but as it fails it must leave them, which the check for both objects shows.
  const auto bad = SceneLoader::LoadAsync("Bad", LoadMode::Single);
  ASSERT_TRUE(RunUntil([&] { return moor->IsDone(); }));
  EXPECT_FALSE(bad->IsDone());
  ASSERT_TRUE(RunUntil([&] { return bad->IsDone(); }));
  EXPECT_EQ(CountLogged("Cannot load a scene"), 1);
  EXPECT_TRUE(SceneObject::Find("Entry") && SceneObject::Find("Heath"));

  const auto unload = SceneLoader::UnloadAsync("Moor");
  RunFrames();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(SceneObject::Find("Heath"));
}

// As a restart does from inside an arrival: what is still to come that frame, every operation, and what is asked for in
// the rest of the frame never arrive; what is asked for in the next frame does.
TEST_F(AssetsTest, DroppingForgetsEverySceneStillToArrive) {
  AddBuiltIn("Scenes/Boot.scene", R"({"objects": [{"name": "Entry"}]})");
  const auto bundle = Open({{"Maps/Moor.scene", R"({"objects": [{"name": "Heath"}]})"}});
  int arrivals = 0;
  Stage::Current().SceneLoaded.Add([&](const SceneInfo&, LoadMode) {
    // Later arrivals are only counted, so a load that wrongly survives shows up as a second
    // arrival.
    if (++arrivals > 1) return;
    SceneLoader::DropPending();
    SceneLoader::Load("Moor", LoadMode::Additive);
  });
  const auto moor = SceneLoader::LoadAsync("Maps/Moor", LoadMode::Additive);
  SceneLoader::Load("Boot", LoadMode::Additive);
  SceneLoader::Load("Moor", LoadMode::Additive);
  RunFrames(5);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(moor->IsDone());
  EXPECT_TRUE(SceneObject::Find("Entry"));
  EXPECT_FALSE(SceneObject::Find("Heath"));

  SceneLoader::Load("Moor", LoadMode::Additive);
  RunFrames();
  EXPECT_TRUE(SceneObject::Find("Heath"));
}

}  // namespace
}  // namespace host
