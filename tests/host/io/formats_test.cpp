/*
 * Holds digests, text encodings, gzip, bounded appending and zip archives to known vectors and to
 * round trips. Generated digits serve as bulk input, which gzip and zip must restore exactly and
 * whose altered or shortened streams they must reject. Size limits are tried at the exact bound
 * and one byte past it. The zip cases share one three-entry archive, built anew by each call.
 */
#include "host/base/files.h"
#include "host/io/bounded_append.h"
#include "host/io/digest.h"
#include "host/io/gzip.h"
#include "host/io/url.h"
#include "host/io/zip_archive.h"
#include "support/world_test.h"

namespace host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A count of 20000 gives 165374 bytes. The largest square is then 399960001, which fits an int; a
// count above 46341 would overflow.
std::string Counting(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i * i);
  return text;
}

TEST(DigestTest, MatchesThePublishedVectors) {
  Md5 pieces;
  pieces.Add("a");
  pieces.Add("bc");
  EXPECT_EQ(ToHex(pieces.Finish()), "900150983cd24fb0d6963f7d28e17f72");
  // This is the MD5 of empty input, so the first Finish must have reset the object.
  EXPECT_EQ(ToHex(pieces.Finish(), HexCase::Upper), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(ToBase64(""), "");
  EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
  EXPECT_EQ(PercentEncode("é ~/:", "/"), "%C3%A9%20~/%3A");
  // An escape needs two hex digits, so "%2x" and the cut-off "%4" stay as they are, while
  // lower-case digits are accepted.
  EXPECT_EQ(PercentDecode("%C3%a9%2x%4"), "é%2x%4");
}

TEST(GzipTest, RoundTripsAndRejectsDamage) {
  constexpr std::size_t kRoomy = 1 << 20;
  const std::string text = Counting(20000);
  const std::string stream = Gzip(text);
  EXPECT_EQ(Gunzip(stream, kRoomy), text);
  EXPECT_EQ(Gunzip(Gzip(""), kRoomy), "");
  // Members that follow one another read as one stream, and zero padding after the last is
  // ignored.
  EXPECT_EQ(Gunzip(Gzip("a") + Gzip("b") + std::string(9, '\0'), kRoomy), "ab");

  std::string garbled = stream;
  ++garbled[stream.size() / 2];
  for (const std::string& bad : {garbled, stream.substr(0, stream.size() - 1), stream.substr(0, 1), text}) {
    EXPECT_THROW(Gunzip(bad, kRoomy), std::runtime_error);
  }
}

TEST(GzipTest, AStreamThatHoldsMoreThanTheBoundIsRefused) {
  const std::string text = Counting(20000);
  const std::string zeros = Gzip(std::string(1 << 20, '\0'));
  std::string bomb;
  // The members unpack to 1 GiB together. The first alone fills the bound of 1 MiB, so the second
  // must already be refused.
  for (int i = 0; i < 1024; ++i) bomb += zeros;
  const struct {
    std::string stream;
    std::size_t max_size;
    bool fits;
  } cases[] = {
      {Gzip(text), text.size(), true},
      {Gzip(text), text.size() - 1, false},
      {Gzip(text) + Gzip(text), 2 * text.size(), true},
      {Gzip(text) + Gzip(text), 2 * text.size() - 1, false},
      {Gzip(""), 0, true},
      {bomb, 1 << 20, false},
  };
  for (const auto& [stream, max_size, fits] : cases) {
    SCOPED_TRACE(max_size);
    if (fits) {
      EXPECT_EQ(Gunzip(stream, max_size).size(), max_size);
    } else {
      EXPECT_THAT([&] { Gunzip(stream, max_size); },
                  ThrowsMessage<std::runtime_error>(fmt::format("the gzip stream holds more than {} bytes", max_size)));
    }
  }
}

TEST(BoundedAppendTest, CapacityNeverOutgrowsTheBound) {
  constexpr std::size_t kBound = 100'000;
  const std::string block(16 * 1024, 'x');
  // Plain doubling from 16384 would reach a capacity of 131072 at the fifth block. Six blocks make
  // 98304 bytes, and a seventh would make 114688.
  std::string output;
  while (AppendWithin(output, block, kBound)) EXPECT_LE(output.capacity(), kBound);
  const std::size_t full = output.size();
  EXPECT_GT(full + block.size(), kBound);
  EXPECT_TRUE(AppendWithin(output, std::string(kBound - full, 'y'), kBound));
  EXPECT_EQ(output.size(), kBound);
  EXPECT_FALSE(AppendWithin(output, "z", kBound));
  EXPECT_EQ(output.size(), kBound);
  EXPECT_LE(output.capacity(), kBound);
}

class ZipArchiveTest : public test::WorldTest {
 protected:
  std::string Archive() {
    ZipWriter writer;
    writer.Add("b/é.txt", text);
    writer.Add("a", "stored", ZipWriter::kStore);
    writer.Add("empty", "");
    return writer.Finish();
  }

  const std::string text = Counting(20000);
};

TEST_F(ZipArchiveTest, ReadsBackFromBehindAHeader) {
  WriteFile(folder / "bundle", "HEAD!" + Archive());
  const auto reader = ZipReader::FromFile(folder / "bundle", 5);
  ASSERT_EQ(reader->Entries().size(), 3);
  EXPECT_EQ(reader->Entries()[0].name, "b/é.txt");
  EXPECT_EQ(reader->Read(*reader->Find("b/é.txt")), text);
  EXPECT_EQ(reader->Read(*reader->Find("a")), "stored");
  EXPECT_EQ(reader->Read(*reader->Find("empty")), "");
  EXPECT_EQ(reader->Find("A"), nullptr);
  EXPECT_TRUE(ZipReader::FromMemory(ZipWriter().Finish())->Entries().empty());
}

TEST_F(ZipArchiveTest, CarriesNoTraceOfTheClock) {
  // Signature, version, flags and method take 4 + 2 + 2 + 2 bytes. The time that follows is zero
  // and the date is 0x0021 in little-endian order, 1 January 1980, the first day the format can
  // hold.
  constexpr std::size_t kFirstDosTime = 10;
  EXPECT_EQ(ToHex(Archive().substr(kFirstDosTime, 4)), "00002100");
  EXPECT_EQ(Archive(), Archive());
}

TEST_F(ZipArchiveTest, DamageIsAnErrorThatNamesTheFile) {
  const std::string whole = Archive();
  std::string garbled = whole;
  // This byte lies in the packed data of the first entry, the one that is read below.
  ++garbled[1000];
  for (const std::string& bad : {garbled, whole.substr(0, whole.size() / 2), text, std::string()}) {
    for (const std::string header : {"HEAD!", "H"}) {
      WriteFile(folder / "bad.zip", header + bad);
      const auto read = [&] {
        const auto reader = ZipReader::FromFile(folder / "bad.zip", 5);
        // An empty entry list would throw std::out_of_range here and fail the test, so files
        // without a readable directory must already be refused on opening.
        reader->Read(reader->Entries().at(0));
      };
      EXPECT_THAT(read, ThrowsMessage<ZipError>(HasSubstr("bad.zip")));
    }
  }
  EXPECT_THAT([&] { ZipReader::FromFile(folder / "gone.zip"); }, ThrowsMessage<ZipError>(HasSubstr("gone.zip")));
}

}  // namespace
}  // namespace host
