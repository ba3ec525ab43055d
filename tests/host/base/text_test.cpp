/*
 * Checks text repair, number parsing, indexed formatting and the test for file names that would
 * leave a folder, mostly as tables of input and result.
 */
#include "host/base/text.h"

#include <gtest/gtest.h>

#include "host/base/files.h"

namespace host {
namespace {

TEST(TextTest, InvalidUtf8IsReplacedAndValidTextSurvivesUtf16) {
  // A cut-off sequence becomes one mark and keeps the "z" after it; overlong and surrogate
  // sequences get one mark for each byte.
  const std::pair<const char*, const char*> cases[] = {{"a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", "aä€😀"},
                                                       {"\xE2\x82z", "�z"},
                                                       {"\xC0\xAF", "��"},
                                                       {"\xED\xA0\x80", "���"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToValidUtf8(bytes), text);
    EXPECT_EQ(FromUtf16(ToUtf16(bytes)), text);
  }
  EXPECT_EQ(ToUtf16("😀").size(), 2u);
}

TEST(TextTest, NumbersParseWhollyOrNotAtAll) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  for (const char* text : {"", "1x", "+-1", "1.0", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  EXPECT_EQ(ParseDouble("nan"), std::nullopt);
}

TEST(TextTest, IndexedFormatsFillOrThrow) {
  const std::string arguments[] = {"a", "ö"};
  // Doubled braces stand for one. Width 3 puts two spaces before "ö", counting it as one character
  // though it has two bytes; -2 pads "a" on the right, and ":x" changes nothing.
  EXPECT_EQ(FormatIndexed("{1}{{{0}}}{1,3}|{0,-2:x}|", arguments), "ö{a}  ö|a |");
  for (const char* pattern : {"{2}", "{0", "}", "{x}"}) {
    EXPECT_THROW(FormatIndexed(pattern, arguments), std::invalid_argument) << pattern;
  }
}

TEST(FilesTest, NamesThatLeaveTheFolderAreRecognised) {
  for (const char* name : {"a/b.c", "a..b", "..a/b"}) EXPECT_TRUE(StaysInside(name)) << name;
  for (const char* name : {"", "/a", "..", "a/../../b", "a\\..\\b", "\\a"}) EXPECT_FALSE(StaysInside(name)) << name;
}

}  // namespace
}  // namespace host
