/*
 * Writes small archives, unpacks them with ZipManager and compares the files on disk, then packs a
 * folder and reads the entry names back. Damaged entries and names that lead out of the target
 * folder must raise host::ZipError without touching what was there before. The last test sends
 * gzip data through the Lua helper instead.
 */
#include "update/archives/zip_manager.h"

#include <filesystem>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/zip_archive.h"
#include "support/world_test.h"

namespace {

using host::ReadFile;
using host::WriteFile;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ZipManagerTest : public test::WorldTest {
 protected:
  /// Each entry holds "new " and its name, uncompressed.
  void WriteArchive(std::initializer_list<std::string> names) {
    host::ZipWriter writer;
    // A name that ends in a slash is a folder entry and has no content.
    for (const auto& name : names) writer.Add(name, name.ends_with('/') ? "" : "new " + name, host::ZipWriter::kStore);
    WriteFile(archive, writer.Finish());
  }

  std::vector<std::string> EntryNames() {
    std::vector<std::string> names;
    const auto reader = host::ZipReader::FromFile(archive);
    for (const host::ZipEntry& entry : reader->Entries()) names.push_back(entry.name);
    return names;
  }

  const std::string archive = folder / "archive.zip";
  const std::string out = folder / "out";
};

TEST_F(ZipManagerTest, OverwritesOnlyWhenAsked) {
  WriteArchive({"kept", "deep/er/file", "hollow/"});
  WriteFile(out + "/kept", "old");
  ZipManager::UnZip(archive, out, false);
  EXPECT_EQ(ReadFile(out + "/kept"), "old");
  EXPECT_EQ(ReadFile(out + "/deep/er/file"), "new deep/er/file");
  EXPECT_TRUE(std::filesystem::is_directory(out + "/hollow"));
  EXPECT_THAT(Logged(), testing::ElementsAre("<color=#008000ff>*********Write</color>",
                                             "<color=#008000ff>*********WriteData</color>"));

  // The trailing slash on the target must make no difference.
  ZipManager::UnZip(archive, out + "/", true);
  EXPECT_EQ(ReadFile(out + "/kept"), "new kept");
}

TEST_F(ZipManagerTest, WritesNothingOutsideTheFolder) {
  // All three names lead to the same place, evil beside the out folder: by a parent step, by
  // parent steps behind a harmless start, and by an absolute path. One existence check therefore
  // serves them all. The good entry comes first and stays, because a refused entry does not undo
  // those already unpacked.
  for (const std::string& name : {std::string("../evil"), std::string("a/../../evil/"), folder / "evil"}) {
    WriteArchive({"good", name});
    EXPECT_THAT([&] { ZipManager::UnZip(archive, out, true); }, ThrowsMessage<host::ZipError>(HasSubstr(name)));
    EXPECT_FALSE(std::filesystem::exists(folder / "evil"));
    EXPECT_TRUE(host::FileExists(out + "/good"));
  }
}

TEST_F(ZipManagerTest, ADamagedEntryLeavesTheOldFile) {
  WriteArchive({"file"});
  // This works because entries are stored uncompressed. The replacement has the same length, so
  // the offsets and sizes still hold and the content alone no longer matches its checksum.
  WriteFile(archive, host::ReplaceAll(ReadFile(archive), "new ", "bad "));
  WriteFile(out + "/file", "old");
  EXPECT_THROW(ZipManager::UnZip(archive, out, true), host::ZipError);
  EXPECT_EQ(ReadFile(out + "/file"), "old");
  // A single entry in the folder means that no partly written file is left beside the old one.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(out)), 1);
}

TEST_F(ZipManagerTest, ArchivesUseRelativeNames) {
  for (const char* name : {"a", "sub/b", "sub/deep/c"}) WriteFile(folder / "source/" + name, name);
  // The link points back at the folder that holds it, so a walk that followed it would find the
  // same files again under loop/.
  std::filesystem::create_directory_symlink(folder / "source", folder / "source/loop");
  ZipManager::ZipFileDirectory(folder / "source", archive, 10);
  EXPECT_THAT(EntryNames(), testing::UnorderedElementsAre("a", "sub/b", "sub/deep/c"));
  EXPECT_EQ(ZipManager::getZipFileIndex(), 3);
  EXPECT_EQ(ZipManager::getZipFileCount(), 0);

  ZipManager::ZipFile(folder / "source/sub/b", archive, 9, 2);
  ZipManager::UnZip(archive, out, true);
  // A file zipped alone is stored under its last name part, without sub/. Its content is still
  // "sub/b", since each source file holds its own relative name.
  EXPECT_EQ(ReadFile(out + "/b"), "sub/b");
  EXPECT_THAT([&] { ZipManager::ZipFile("/no/such", archive); },
              ThrowsMessage<host::ZipError>("File /no/such is not exist!"));
}

TEST_F(ZipManagerTest, ScriptsGzipThroughTheHelper) {
  // The zero byte shows that the data passes by length and is not cut at the first zero.
  EXPECT_TRUE(Lua<bool>("local s = ('a\\0b'):rep(5000) return ZipHelper.Decompress(ZipHelper.Compress(s)) == s"));
  EXPECT_THAT(LuaError("ZipHelper.Decompress(nil)"), HasSubstr("input data cannot be null."));
  EXPECT_THAT(LuaError("ZipHelper.Decompress('no gzip')"), HasSubstr("damaged"));
}

}  // namespace
