/*
 * Checks that preferences set from Lua or C++ reach their file at the end of a frame or of the
 * world, and that values come back unchanged. A damaged file is reported and set aside.
 */
#include "host/io/preferences.h"

#include "host/base/files.h"
#include "support/world_test.h"

namespace host {
namespace {

using PreferencesTest = test::WorldTest;

TEST_F(PreferencesTest, AreOnDiskByTheFramesEnd) {
  // Lua, not C++, reads the escapes in this raw string. The value has seven bytes, among them a
  // NUL, an invalid UTF-8 byte and a "%41" that must not turn into "A".
  Lua(R"(local p = Host.Preferences
         p.SetString("a key\n", "\0\255 %41\n"); p.SetString("", ""); p.SetInt("int", -7); p.SetFloat("float", 0.1)
         p.SetInt("gone", 1); p.DeleteKey("gone"))");
  RunFrames();
  const std::string saved = ReadFile(Preferences::FilePath());

  // As after a crash: nothing that is written from here on counts.
  Preferences::DeleteAll();
  World::Drop<Preferences>();
  RunFrames();
  // The file is put back only after the drop and a frame, so that no late save can overwrite it.
  WriteFile(Preferences::FilePath(), saved);

  EXPECT_EQ(Preferences::GetString("a key\n"), std::string("\0\xFF %41\n", 7));
  EXPECT_EQ(Preferences::GetString("", "fallback"), "");
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_EQ(Lua<int>("return Host.Preferences.GetInt('int')"), -7);
  EXPECT_EQ(Lua<int>("return Host.Preferences.GetInt('float', 3)"), 3);
}

TEST_F(PreferencesTest, AreSavedWhenTheWorldEnds) {
  const std::string path = Preferences::FilePath();
  Preferences::SetString("last", "words");
  EndWorld();
  EXPECT_THAT(ReadFile(path), testing::HasSubstr("words"));
}

TEST_F(PreferencesTest, ADamagedFileIsReportedAndKept) {
  WriteFile(Preferences::FilePath(), "int level twelve\n");
  // This change makes a save due, which would replace the damaged text if it had not been copied
  // first.
  Preferences::SetInt("other", 1);
  RunFrames();
  EXPECT_FALSE(Preferences::HasKey("level"));
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("preferences.txt")));
  EXPECT_EQ(ReadFile(Preferences::FilePath() + ".damaged"), "int level twelve\n");
}

}  // namespace
}  // namespace host
