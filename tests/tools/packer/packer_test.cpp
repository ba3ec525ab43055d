/*
 * Runs Pack over a small in-memory source tree and checks the two trees that come back: the
 * package as first shipped, and the published tree with the update laid over it. The checks walk
 * the same chain of hashes in both, from a version record to an index and from there to
 * content-stamped files. Two further tests add one bad or colliding file to a copy of the source
 * and expect a PackError that opens with that file's path. The last test leaves Pack aside and
 * exercises the tree functions on a real folder.
 */
#include "packer/packer.h"

#include "engine/files/file_util.h"
#include "engine/indices/asset_file_indices.h"
#include "host/base/files.h"
#include "host/base/json.h"
#include "host/base/text.h"
#include "support/world_test.h"

namespace packer {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using ZephonEngine::FileUtil;

class PackerTest : public test::WorldTest {
 protected:
  // Derives the expected name from the content, so a lookup by it fails if the packer stamped the
  // file with the hash of other bytes.
  static std::string Stamped(std::string_view name, std::string_view bytes) {
    return FileUtil::VersionedName(name, FileUtil::GetMD5OfBytes(bytes));
  }

  // The expected values below depend on these exact bytes. Panel names M.mat twice to give a count
  // of 2, M.mat leads on to Art/ to give an indirect dependence, and Main.lua exists as "one" and,
  // under update/, as "two" to tell the package from the published tree.
  const FileTree source = {
      {"pack.json", R"({"bundles": {"Art": ["Art/"]}, "configVersion": "7"})"},
      {"builtin/Config/Words.json", "{}"},
      {"Corvane/UI/Panel.prefab", R"({"name": "Panel", "a": ["Mat/M.mat", "Mat/M.mat"], "b": "UI/Moor.scene"})"},
      {"Corvane/UI/Moor.scene", R"({"objects": []})"},
      {"Corvane/Mat/M.mat", R"({"a": "Art/Deep/t.txt"})"},
      {"Corvane/Art/Deep/t.txt", "t"},
      {"Corvane/Lua/Main.lua", "one"},
      {"Corvane/Lua/UI/Shop.lua", "shop"},
      {"loose/Audio/Music.bnk", "tune"},
      {"server/notify", "news"},
      {"update/Corvane/Lua/Main.lua", "two"},
  };
};

TEST_F(PackerTest, ThePackageIsIndexedWithIndirectDependences) {
  const Packed packed = Pack(source);
  const FileTree platform = Below(packed.package, "packaged/Android");
  const auto version = host::Split(platform.at("Version/Version.bytes"), '|');
  ASSERT_EQ(version.size(), 5);
  EXPECT_EQ(version[4], "7");

  ZephonEngine::AssetFileIndices index;
  // Field 0 of the version record is the hash in the index's own file name, so a wrong field makes
  // at() throw before anything is loaded.
  ASSERT_TRUE(index.LoadBytes(platform.at(FileUtil::VersionedName("Version/FileIndex.bytes", version[0]))));
  std::vector<std::string> names;
  for (const auto& record : index.AssetList()) {
    const std::string& name = names.emplace_back(record->FileName());
    // Sound banks keep their plain name in the package, while the other files carry their hash in
    // theirs. The reference into names is used only within this pass, as the next emplace_back may
    // move the strings.
    const std::string& bytes =
        platform.at(name.ends_with(".bnk") ? name : FileUtil::VersionedName(name, record->Md5()));
    EXPECT_EQ(FileUtil::GetMD5OfBytes(bytes), record->Md5());
    if (name == "UI.bundle") {
      // Panel refers only to Mat/M.mat, which in turn refers to Art/Deep/t.txt, so Art.bundle is
      // reached through Mat.bundle. The scene Panel also names has a bundle of its own, which is
      // not listed here.
      EXPECT_THAT(record->Dependences(), ElementsAre("Art.bundle", "Mat.bundle"));
    } else if (name == "Dependences.bytes") {
      // Only direct references appear here, each with its number of occurrences: M.mat stands
      // twice in Panel, hence 2.
      EXPECT_EQ(bytes, "Mat/M.mat\tArt/Deep/t.txt:1\nUI/Panel.prefab\tMat/M.mat:2\n");
    }
  }
  EXPECT_THAT(names, ElementsAre("Art.bundle", "Audio/Music.bnk", "Dependences.bytes", "Mat.bundle", "UI.bundle",
                                 "UI/Moor.scene.bundle"));
  // Each entry is name, offset, length into the joined scripts: "one" fills bytes 0 to 2, so
  // "shop" starts at 3 and runs for 4. The update's "two" must not show up here.
  EXPECT_EQ(packed.package.at("builtin/Android/LuaCfg_64.bytes"), "Main,0,3|UI/Shop,3,4|");
  EXPECT_EQ(packed.package.at("builtin/Android/LuaPkg_64.bytes"), "oneshop");
  // Packing equal input twice must give equal bytes, since the file names depend on content
  // hashes.
  EXPECT_EQ(Pack(source).package, packed.package);
}

TEST_F(PackerTest, ThePublishedTreeIsAheadOnlyWhereTheUpdateSaysSo) {
  const Packed packed = Pack(source);
  const auto version = host::Split(packed.package.at("packaged/Android/Version/Version.bytes"), '|');
  // The update changes a script and no asset, so the file index hash stays equal to the package's
  // while the script index hash moves.
  EXPECT_EQ(packed.release.file_index_md5, version[0]);
  EXPECT_NE(packed.release.script_index_md5, version[1]);

  const host::Value release = host::ParseJson(packed.published.at(Release::kFileName));
  const std::string& scripts =
      packed.published.at(FileUtil::VersionedName("Android/Version/LuaIndex.bytes", release["LuaIndexMd5"].AsText()));
  EXPECT_EQ(std::to_string(scripts.size()), release["LuaIndexSize"].AsText());
  // The script's extra ".bytes" follows the stamp, the sound bank is stamped here although the
  // package keeps it plain, and the file from server/ lands at the root under its bare name.
  for (const std::string& name : {Stamped("Android/Lua/64/Main.lua", "two") + ".bytes",
                                  Stamped("Android/Audio/Music.bnk", "tune"), std::string("notify")}) {
    EXPECT_TRUE(packed.published.contains(name)) << name;
  }
}

TEST_F(PackerTest, ABadSourceIsRefusedByItsPathFromTheSourcesRoot) {
  const std::pair<std::string, std::string> cases[] = {
      {"Corvane/a;b.txt", ""},
      {"Corvane/UI/plain", ""},
      {"Corvane/Bad.prefab", "{"},
      {"update/Corvane/UI/Panel.prefab", "{"},
      {"builtin/B.scene", "no"},
      {"loose/a,b.txt", ""},
      {"update/loose/a|b.txt", ""},
      {"pack.json", R"({"bundle": {}})"},
      {"update/pack.json", R"({"bundles": {"a,b": ["UI/"]}})"},
  };
  for (const auto& file : cases) {
    FileTree files = source;
    // Overwrites as well as adds, because pack.json is already in the source.
    files.insert_or_assign(file.first, file.second);
    EXPECT_THAT([&] { Pack(files); }, testing::ThrowsMessage<PackError>(testing::StartsWith(file.first + ": ")));
  }
}

TEST_F(PackerTest, ASourceFileWhereThePackerWritesOneOfItsOwnIsRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"server/release.json", "the published tree's 'release.json'"},
      {"update/server/release.json", "the published tree's 'release.json'"},
      {"builtin/Android/LuaCfg_64.bytes", "the package's 'builtin/Android/LuaCfg_64.bytes'"},
      {"builtin/Android/LuaPkg_32.bytes", "the package's 'builtin/Android/LuaPkg_32.bytes'"},
      {"loose/Dependences.bytes", "the file index's 'Dependences.bytes'"},
      {"loose/Mat.bundle", "the file index's 'Mat.bundle'"},
  };
  for (const auto& [file, place] : cases) {
    FileTree files = source;
    // Each path is new to the source, so the clash is with a file the packer generates:
    // Mat.bundle, for one, comes from the Mat folder.
    files[file] = "mine";
    EXPECT_THAT([&] { Pack(files); },
                testing::ThrowsMessage<PackError>(
                    AllOf(testing::StartsWith(file + ": "), HasSubstr(place), HasSubstr("the packer writes itself"))));
  }
}

TEST_F(PackerTest, FoldersFollowLinksAndOnlyEarlierOutputIsReplaced) {
  host::WriteFile(folder / "outside.ttf", "font");
  // The link file holds the target's path and a trailing newline. Reading drops the ".link"
  // suffix, yields the target's bytes, and leaves .git out.
  WriteTree(folder / "source", {{"a/F.ttf.link", folder / "outside.ttf\n"}, {".git/x", ""}});
  EXPECT_EQ(ReadTree(folder / "source"), (FileTree{{"a/F.ttf", "font"}}));
  // This folder was filled by WriteTree, not by ReplaceTree, so it must be refused even when the
  // new tree is empty.
  EXPECT_THROW(ReplaceTree(folder / "source", {}), PackError);

  ReplaceTree(folder / "out", {{"old.txt", ""}});
  // The second call replaces the whole tree rather than merging into it, so old.txt has to be
  // gone.
  ReplaceTree(folder / "out", {{"new.txt", ""}});
  EXPECT_EQ(ReadTree(folder / "out"), (FileTree{{"new.txt", ""}}));
}

}  // namespace
}  // namespace packer
