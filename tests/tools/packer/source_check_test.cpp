#include <filesystem>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/graphics/texture.h"
#include "packer/packer.h"
#include "support/client_process.h"
#include "support/world_test.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The packer run as a program on a source as an author has it, with what it says besides its stages.
class SourceCheckTest : public test::WorldTest {
 protected:
  SourceCheckTest() { WriteSource(); }

  /// A small source that packs, with a template that names a picture and a scene among the built-in resources.
  void WriteSource() const {
    WriteTree(source, {{"Corvane/Lua/Main.lua", "return 1"},
                       {"Corvane/UI/Panel.prefab",
                        R"({"name": "Panel", "components": [{"type": "Image", "sprite": "UI/Dot.png"}]})"},
                       {"Corvane/UI/Dot.png", host::Texture(2, 2).ToPng()},
                       {"builtin/Launcher.scene", R"({"objects": [{"name": "Main"}]})"}});
  }

  /// `unprivileged` runs it without the right to read every file, which a test as root would otherwise have.
  test::Outcome Pack(bool unprivileged = false) const {
    const std::vector<std::string> arguments{
        test::BuildPath("bin/palemoor-pack"), source, "--package", package, "--published", published};
    return test::Process(unprivileged ? test::Unprivileged(arguments) : arguments).Wait();
  }

  /// Its lines on standard error, but for those that tell its stages.
  static std::vector<std::string> Said(const test::Outcome& outcome) {
    std::vector<std::string> lines;
    for (const std::string_view line : host::Split(outcome.errors, '\n')) {
      const bool stage = std::ranges::any_of(
          std::initializer_list<std::string_view>{"reading", "checking", "bundling", "writing", "replacing"},
          [&](std::string_view word) { return line.starts_with("palemoor-pack: " + std::string(word) + " "); });
      if (!line.empty() && !stage) lines.emplace_back(line);
    }
    return lines;
  }

  /// A sprite, and a data asset of another class, for a name that both the assets and the built-in resources hold.
  static constexpr const char* kSprite = R"({"type": "Sprite", "texture": "UI/Dot.png"})";
  static constexpr const char* kOtherClass = R"({"type": "ShaderVariantBank"})";

  const std::string source = folder / "source";
  const std::string package = folder / "package";
  const std::string published = folder / "published";
};

TEST_F(SourceCheckTest, DocumentsThatTheClientWouldRefuseAreRefusedByTheirPathAndPlace) {
  const std::pair<FileTree, std::string> cases[] = {
      {{{"update/Corvane/UI/Panel.prefab", R"({"name": "Panel", "components": [{"type": "Image", "bogusField": 1}]})"}},
       "update/Corvane/UI/Panel.prefab: Panel: Host.Image: bogusField: no such field"},
      {{{"Corvane/UI/Panel.prefab", R"({"name": "Panel", "bogusField": 1})"}},
       "Corvane/UI/Panel.prefab: Panel: bogusField: no such field"},
      {{{"Corvane/UI/Panel.prefab", R"({"name": "Panel", "components": [{"type": "NoSuchPart"}]})"}},
       "Corvane/UI/Panel.prefab: Panel: components: type: there is no class 'NoSuchPart'"},
      {{{"builtin/Launcher.scene", R"({"objects": [{"name": "Main", "components": [{"type": "Camera", "fov": 1}]}]})"}},
       "builtin/Launcher.scene: Main: Host.Camera: fov: no such field"},
      {{{"Corvane/Data/Bank.asset", R"({"type": "NoSuchBank"})"}},
       "Corvane/Data/Bank.asset: type: there is no class 'NoSuchBank'"},
      {{{"update/Corvane/Art/Plain.mat", R"({"shader": null, "bogusField": 1})"}},
       "update/Corvane/Art/Plain.mat: bogusField: no such field"},
      // What a document names is read too, and must be of the class that the field takes.
      {{{"Corvane/UI/Panel.prefab",
         R"({"name": "Panel", "components": [{"type": "Image", "sprite": "Art/Plain.mat"}]})"},
        {"Corvane/Art/Plain.mat", "{}"}},
       "Corvane/UI/Panel.prefab: Panel: Host.Image: sprite: expected Host.Sprite, got Host.Material"},
      {{{"Corvane/UI/Panel.prefab", R"({"name": "Panel", "components": [{"type": "Image", "material": "Art/M.mat"}]})"},
        {"Corvane/Art/M.mat", R"({"bogusField": 1})"}},
       "Corvane/Art/M.mat: bogusField: no such field"},
      // An asset's document finds its bundles' asset of the name before the built-in one.
      {{{"Corvane/UI/Panel.prefab",
         R"({"name": "Panel", "components": [{"type": "Image", "sprite": "UI/Round.asset"}]})"},
        {"Corvane/UI/Round.asset", kOtherClass},
        {"builtin/UI/Round.asset", kSprite}},
       "Corvane/UI/Panel.prefab: Panel: Host.Image: sprite: expected Host.Sprite, got ShaderVariantBank"},
  };
  for (const auto& [files, line] : cases) {
    SCOPED_TRACE(line);
    WriteTree(source, files);
    const test::Outcome outcome = Pack();

    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(Said(outcome), ElementsAre("palemoor-pack: " + line));
    EXPECT_FALSE(fs::exists(package));
    fs::remove_all(source);
    WriteSource();
  }
}

TEST_F(SourceCheckTest, ABuiltInDocumentFindsWhatItNamesAmongTheBuiltInResourcesFirstAsInTheClient) {
  const std::string image = R"({"type": "Image", "sprite": "UI/Round.asset"})";
  WriteTree(source, {{"builtin/UI/Window.prefab", R"({"name": "Window", "components": [)" + image + "]}"},
                     {"builtin/Launcher.scene", R"({"objects": [{"name": "Main", "components": [)" + image + "]}]}"},
                     {"builtin/UI/Round.asset", kSprite},
                     {"Corvane/UI/Round.asset", kOtherClass}});
  const test::Outcome outcome = Pack();

  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(Said(outcome), ElementsAre());
}

TEST_F(SourceCheckTest, AnAssetThatIsNowhereIsAWarningAsInTheClient) {
  WriteTree(source, {{"Corvane/UI/Panel.prefab",
                      R"({"name": "Panel", "components": [{"type": "Image", "sprite": "UI/Gone.png"}]})"}});
  const test::Outcome outcome = Pack();

  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(Said(outcome), ElementsAre("palemoor-pack: warning: Corvane/UI/Panel.prefab: the asset 'UI/Gone.png' is "
                                         "in no bundle and is not built in"));
}

TEST_F(SourceCheckTest, ALinkedFolderIsPackedInTheLinksPlace) {
  // A folder of scripts and screens shared between projects.
  const std::string shared = folder / "shared";
  WriteTree(shared, {{"Screens.lua", "return 'screens'"}, {"Deep/Menu.prefab", R"({"name": "Menu"})"}});
  fs::create_directory_symlink(shared, source + "/Corvane/Lua/Common");
  fs::create_directory_symlink(shared + "/Deep", source + "/Corvane/Shared");
  ASSERT_EQ(Pack().status, 0);

  const FileTree packaged = ReadTree(package);
  EXPECT_THAT(packaged.at("builtin/Android/LuaCfg_64.bytes"), HasSubstr("Common/Screens,"));
  EXPECT_THAT(packaged.at("builtin/Android/LuaPkg_64.bytes"), HasSubstr("return 'screens'"));
  EXPECT_TRUE(std::ranges::any_of(packaged,
                                  [](const auto& file) { return file.first.starts_with("packaged/Android/Shared."); }));
  EXPECT_EQ(packaged, packer::Pack(ReadTree(source)).package);
}

TEST_F(SourceCheckTest, ALinkThatLeadsBackIntoAFolderThatHoldsItIsRefusedByName) {
  const std::pair<std::string, std::string> cases[] = {
      {"Corvane/UI/Loop", "../../Corvane"},
      {"Corvane/UI/Root", ".."},
      {"Corvane/UI/Self", "."},
      {"Corvane/UI/Source", "../../../source"},
  };
  for (const auto& [link, target] : cases) {
    SCOPED_TRACE(link);
    fs::create_directory_symlink(target, source + "/" + link);
    const test::Outcome outcome = Pack();

    EXPECT_EQ(outcome.status, 2);
    ASSERT_EQ(Said(outcome).size(), 1);
    EXPECT_THAT(Said(outcome).front(), AllOf(HasSubstr("palemoor-pack: " + link + ": the link leads back into "),
                                             HasSubstr("which holds it")));
    EXPECT_FALSE(fs::exists(package));
    fs::remove(source + "/" + link);
  }
}

TEST_F(SourceCheckTest, ALinkIntoAnOutputIsRefusedByNameAndTheOutputsStayAsTheyWere) {
  ASSERT_EQ(Pack().status, 0);
  const FileTree packaged = ReadTree(package);
  const FileTree served = ReadTree(published);
  // Each would take the earlier output into the new one, which grows at every pack.
  const std::pair<std::string, std::string> cases[] = {
      {"loose/Earlier", package},
      {"server/Served", published},
  };
  for (const auto& [link, target] : cases) {
    SCOPED_TRACE(link);
    fs::create_directories(fs::path(source + "/" + link).parent_path());
    fs::create_directory_symlink(target, source + "/" + link);
    const test::Outcome outcome = Pack();

    EXPECT_EQ(outcome.status, 2);
    ASSERT_EQ(Said(outcome).size(), 1);
    EXPECT_THAT(Said(outcome).front(), AllOf(HasSubstr("palemoor-pack: " + link + "/"), HasSubstr("through a link")));
    EXPECT_EQ(ReadTree(package), packaged);
    EXPECT_EQ(ReadTree(published), served);
    fs::remove(source + "/" + link);
  }
}

TEST_F(SourceCheckTest, WhatCannotBeReadIsBlamedOnTheSourceFileOrFolder) {
  const std::string noise = [] {
    std::string bytes(1 << 16, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 13);
    return bytes;
  }();
  struct Case {
    std::string file;
    std::string bytes;
    std::string line;
  };
  const Case cases[] = {
      {"loose/Audio/Music.bnk", "tune", "loose/Audio/Music.bnk: cannot read it: Permission denied"},
      {"Corvane/Art/Noise.bytes", noise, "Corvane/Art/Noise.bytes: cannot read it: Permission denied"},
      {"builtin/Config/Words.json", "{}", "builtin/Config/Words.json: cannot read it: Permission denied"},
      {"Corvane/Lua/Locked/Util.lua", "", "Corvane/Lua/Locked: cannot read the folder: Permission denied"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.file);
    WriteTree(source, {{row.file, row.bytes}});
    const fs::path locked = row.line.find("folder") != row.line.npos ? fs::path(source + "/" + row.file).parent_path()
                                                                     : fs::path(source + "/" + row.file);
    fs::permissions(locked, fs::perms::none);
    const test::Outcome outcome = Pack(true);
    fs::permissions(locked, fs::perms::owner_all);

    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(Said(outcome), ElementsAre("palemoor-pack: " + row.line));
    EXPECT_FALSE(fs::exists(package));
    fs::remove_all(locked);
  }
}

TEST_F(SourceCheckTest, ADamagedPictureGivesThePackersOneLine) {
  std::string picture = host::Texture(4, 4).ToPng();
  // The first chunk after the header is damaged, so that the picture library has its own say.
  picture[30] ^= 0x55;
  WriteTree(source, {{"Corvane/UI/Dot.png", picture}});
  const test::Outcome outcome = Pack();

  EXPECT_EQ(outcome.status, 2);
  ASSERT_EQ(Said(outcome).size(), 1) << outcome.errors;
  EXPECT_THAT(Said(outcome).front(), HasSubstr("palemoor-pack: Corvane/UI/Dot.png: the picture is no readable PNG"));
}

}  // namespace
}  // namespace packer
