/*
 * Checks how version texts are parsed, shared and compared. Equal texts yield one pointer, so
 * tests compare pointers for identity and dereference them for order.
 */
#include "engine/versions/version_control.h"
#include "support/world_test.h"

namespace ZephonEngine {
namespace {

using VersionTest = test::WorldTest;

TEST_F(VersionTest, RejectsAnythingButThreeNumbers) {
  // The last text is one above the largest 32-bit int.
  for (const char* text : {"", "1.2", "1.2.3.4", "1..3", "a.b.c", "-1.0.0", "1.2.2147483648"}) {
    EXPECT_EQ(Version::FromString(text), nullptr) << text;
  }
  EXPECT_EQ(Version::FromInt(1, -1, 0), nullptr);
  EXPECT_EQ(Version::FromString("+1.2.3 ")->ToString(), "1.2.3");
}

TEST_F(VersionTest, IsOneObjectPerTextButOrdersByValue) {
  EXPECT_EQ(Version::FromInt(0, 0, 0), Version::Empty());
  const Version* const plain = Version::FromString("1.2.3");
  // The leading zero makes another text, hence another object, though the two compare as equal.
  const Version* const padded = Version::FromString("01.2.3");
  EXPECT_EQ(plain, Version::FromInt(1, 2, 3));
  EXPECT_NE(plain, padded);
  EXPECT_TRUE(*plain <= *padded && *plain >= *padded);
  EXPECT_TRUE(*Version::FromString("1.10.0") > *Version::FromString("1.9.9"));
}

TEST_F(VersionTest, ThreadsThatAskForTheSameNewTextsGetTheSameObjects) {
  // One list per thread, so that only the interning itself is contended.
  std::array<std::vector<const Version*>, 2> seen;
  const auto intern = [](std::vector<const Version*>& versions) {
    for (int i = 0; i < 500; ++i) versions.push_back(Version::FromInt(1, 0, i));
  };
  std::jthread other([&] { intern(seen[0]); });
  intern(seen[1]);
  other.join();
  EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace ZephonEngine
