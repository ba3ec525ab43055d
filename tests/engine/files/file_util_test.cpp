/*
 * Exercises the path, digest, size, line-reading and file-replacing helpers on real files in the
 * fixture's folder. Failures are expected as return values, such as false, 0 or an empty digest,
 * and in some cases as a logged error too. The replacement cases look at the bytes on disk
 * afterwards, since the old file must survive a failed write.
 */
#include "engine/files/file_util.h"

#include <sstream>

#include "engine/files/ascii_text.h"
#include "engine/files/replace_file.h"
#include "host/base/files.h"
#include "support/world_test.h"

namespace ZephonEngine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

using FileUtilTest = test::WorldTest;

std::vector<std::string> LinesOf(const std::string& bytes) {
  std::istringstream stream(bytes);
  std::vector<std::string> lines;
  // Each line arrives as a view, so it is copied before it is kept.
  ReadAsciiLines(stream, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST_F(FileUtilTest, JoinsAndVersionsNames) {
  // Empty parts vanish together with their separator, but a slash that a part brings along is
  // kept.
  EXPECT_EQ(FileUtil::PathCombine("a", "", "c"), "a/c");
  EXPECT_EQ(FileUtil::PathCombine("", "x"), "x");
  EXPECT_EQ(FileUtil::PathCombine("a/", "b"), "a//b");
  // The version goes in front of the extension. An empty one still adds its dot, and a name
  // without an extension gets the version at its end.
  EXPECT_EQ(FileUtil::VersionedName("a.b/Main.lua", "D"), "a.b/Main.D.lua");
  EXPECT_EQ(FileUtil::VersionedName("Index.bytes", ""), "Index..bytes");
  EXPECT_EQ(FileUtil::VersionedName("plain", "D"), "plain.D");
}

TEST_F(FileUtilTest, MakesTheFolderThatANameMeans) {
  // A last part with a dot is taken for a file, so only its parent is made; "Lua" has none and
  // becomes a folder itself. The dot in "a.b" does not matter.
  EXPECT_TRUE(FileUtil::CreateDirectory(folder / "a.b/Version/Version.bytes"));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "a.b/Version"));
  EXPECT_TRUE(FileUtil::CreateDirectory(folder / "a.b/Lua"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a.b/Lua"));

  // A plain file stands where the folder would have to be.
  host::WriteFile(folder / "taken", "");
  EXPECT_FALSE(FileUtil::CreateDirectory(folder / "taken/x.bytes"));
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(FileUtilTest, GivesUpperCaseDigestsAndSizesThatFit) {
  host::WriteFile(folder / "abc", "abc");
  std::istringstream rest("xabc");
  // Moves past the "x": the digest of a stream covers only what is left to read.
  rest.get();
  EXPECT_EQ(FileUtil::GetMD5(folder / "abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(FileUtil::GetMD5(rest), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(FileUtil::GetMD5(folder / "missing"), "");

  EXPECT_EQ(FileUtil::GetFileSize(folder / "abc"), 3);
  // 2^31 bytes is one more than a 32-bit int can hold, so the size is given as 0.
  std::filesystem::resize_file(folder / "abc", 1u << 31);
  EXPECT_EQ(FileUtil::GetFileSize(folder / "abc"), 0);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(FileUtilTest, ReadsLinesWithAnyEndingAndEncoding) {
  // A lone CR ends a line too, so two in a row enclose an empty one. Without a byte order mark
  // each byte outside ASCII becomes "?", two for the é; the marks below select UTF-8 or either
  // UTF-16 order.
  EXPECT_THAT(LinesOf("a\nb\r\nc\r\rd\xC3\xA9"), ElementsAre("a", "b", "c", "", "d??"));
  EXPECT_THAT(LinesOf("\xEF\xBB\xBF\xC3\xA9\n"), ElementsAre("\xC3\xA9"));
  EXPECT_THAT(LinesOf("\xFF\xFEx\0\n\0y\0"s), ElementsAre("x", "y"));
  EXPECT_THAT(LinesOf("\xFE\xFF\0x"s), ElementsAre("x"));

  // Lines, and a CR LF, that straddle the reader's blocks.
  const std::string filler(64 * 1024 - 1, 'x');
  // The filler is 65535 bytes, so the CR is the last byte of the first 64 KiB and the LF the first
  // of the next. The pair must still end just one line.
  EXPECT_TRUE(LinesOf(filler + "\r\n" + filler + filler + "\nz") ==
              (std::vector<std::string>{filler, filler + filler, "z"}));
}

TEST_F(FileUtilTest, AReplaceThatFailsLeavesTheOldFile) {
  const std::string path = folder / "index.bytes";
  host::WriteFile(path, "old");
  // The writer has already put out "half" when it returns false, so the new text must not go
  // straight into the old file.
  EXPECT_FALSE(ReplaceFile(path, OldContent::Discard, [](std::ostream& stream) { return stream << "half", false; }));
  EXPECT_EQ(host::ReadFile(path), "old");

  ReplaceFile(path, "new");
  EXPECT_EQ(host::ReadFile(path), "new");
  EXPECT_FALSE(host::FileExists(path + ".tmp") || host::FileExists(path + ".bak"));
}

}  // namespace
}  // namespace ZephonEngine
