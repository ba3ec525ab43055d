/*
 * Drives ByteArray and DataBuffer, mostly from Lua, as scripts use them. A ByteArray keeps its
 * written size, its read position and a backing array that may be longer than its content, so the
 * cases cut GetBytes() to GetCurrentSize() before they compare. The ring is checked for its growth
 * and, against a plain std::string, for its byte order. Misuse must raise a Lua error and leave
 * the buffer as it was.
 */
#include <random>

#include "engine/buffers/data_buffer.h"
#include "host/io/digest.h"
#include "support/world_test.h"

namespace ZephonEngine {
namespace {

class ByteBuffersTest : public test::WorldTest {
 protected:
  ByteBuffersTest() { Lua("ByteArray, DataBuffer = ZephonEngine.ByteArray, ZephonEngine.DataBuffer"); }
};

TEST_F(ByteBuffersTest, AppendsAreBigEndian) {
  // Each left side is a chain of calls and each right side the bytes it leaves. AppendString puts
  // a 16-bit count of bytes, not characters, in front: 'aé' is 61 c3 a9, hence 0003. InsertUInt16
  // writes ahead of what is already there.
  const std::pair<const char*, const char*> cases[] = {
      {"AppendBool(true):AppendByte(255):AppendBytes('a')", "01ff61"},
      {"AppendInt16(-2):AppendInt32(1)", "fffe00000001"},
      {"AppendUInt64(0xF102030405060708ULL):AppendInt64(-1)", "f102030405060708ffffffffffffffff"},
      {"AppendFloat(1):AppendDouble(1)", "3f8000003ff0000000000000"},
      {"AppendString('aé')", "000361c3a9"},
      {"AppendBytes('\\1\\2'):InsertUInt16(5)", "00050102"},
  };
  for (const auto& [calls, hex] : cases) {
    // No argument, a capacity of one byte and an empty string must give equal results, so most
    // cases have to outgrow the second start.
    for (const char* start : {"", "1", "''"}) {
      const auto source =
          fmt::format("local b = ByteArray.New({}):{} return b:GetBytes():sub(1, b:GetCurrentSize())", start, calls);
      EXPECT_EQ(host::ToHex(Lua<std::string>(source)), hex) << source;
    }
  }
}

TEST_F(ByteBuffersTest, ReadsAreBigEndianButForFloats) {
  // The float bytes 0 0 128 63 are 3f800000 with the lowest byte first, while the integers have
  // the highest first. Byte 255 is no UTF-8, so ReadString yields the replacement character EF BF
  // BD. The count 9 has one byte behind it: that read fails and must put the position back before
  // the count. Clear() lets reading start again at the first byte.
  Lua(R"(local b = ByteArray.New("\2\255\254\255\255\255\254" .. "\128\0\0\0\0\0\0\1" .. "\0\0\128\63" ..
                                 "\0\0\0\0\0\0\240\63" .. "\0\2a\255" .. "\0\9x")
         assert(b:GetCurrentSize() == 0)
         assert(b:ReadBool() == true and b:ReadInt16() == -2 and b:ReadUInt32() == 0xFFFFFFFE)
         assert(b:ReadUInt64() == 0x8000000000000001ULL)
         assert(b:ReadFloat() == 1 and b:ReadDouble() == 1)
         assert(b:ReadString() == "a\239\191\189")
         assert(not pcall(b.ReadString, b), "a count beyond the end")
         assert(b:ReadUInt16() == 9, "the failed read took nothing")
         b:Clear()
         assert(b:ReadByte() == 2))");
}

TEST_F(ByteBuffersTest, PacksBehindALengthSlot) {
  // The first four bytes are reserved for the packed length, which excludes the slot itself.
  // Random bytes hardly shrink, and 4 + 3000 bytes sit in an array of 4096, whose spare tail the
  // packed array keeps; hence the cut at GetZipedSize().
  Lua(R"(math.randomseed(1)
         local b, body = ByteArray.New():AppendInt32(0), ""
         for i = 1, 3000 do body = body .. string.char(math.random(0, 255)) end
         b:AppendBytes(body)
         assert(#b:GetBytes() == 4096)
         local packed = b:GetZipedBytes()
         assert(#packed == 4096 and ByteArray.New(packed):ReadInt32() == b:GetZipedSize() - 4)
         assert(ZipHelper.Decompress(packed:sub(5, b:GetZipedSize())) == body)
         local small = ByteArray.New(4):AppendInt32(0)
         assert(#small:GetZipedBytes() == small:GetZipedSize()))");
}

TEST_F(ByteBuffersTest, MisuseIsAnErrorAndChangesNothing) {
  // A global, so that the same buffer outlives this chunk and takes part in the later calls.
  Lua("b = ByteArray.New(4):AppendByte(1)");
  for (const char* misuse :
       {"b:AppendString(('x'):rep(65536))", "b:AppendString()", "b:AppendBytes()", "b:GetZipedBytes()", "b:ReadInt64()",
        "ByteArray.New(0)", "ByteArray.New(2^31 - 1)", "DataBuffer.New(-1)", "DataBuffer.New(4):get(-1)"}) {
    EXPECT_NE(LuaError(misuse), "") << misuse;
  }
  // 65535 is the largest count that 16 bits hold. The sum is the one byte from the start, the
  // count and the text, so the failed calls above added nothing.
  EXPECT_EQ(Lua<int>("return b:AppendString(('x'):rep(65535)):GetCurrentSize()"), 1 + 2 + 65535);
}

TEST_F(ByteBuffersTest, TheRingDoublesBeforeItIsFull) {
  // Three bytes fit into four, but a fourth would fill the ring, so it doubles to 8. Reads that
  // ask for more than is stored take nothing: three bytes give 0 and stay, and with the fourth
  // they read 00 00 01 02, which is 258.
  Lua(R"(local ring = DataBuffer.New(4)
         assert(ring:put("\0\0\1") and ring:length() == 4)
         assert(ring:ReadUInt32() == 0 and ring:currentSize() == 3)
         ring:put("\2")
         assert(ring:length() == 8 and ring:get(5) == nil and ring:ReadUInt32() == 258 and ring:get(0) == "")
         ring:put("x"); ring:clear()
         assert(ring:currentSize() == 0))");
}

TEST_F(ByteBuffersTest, TheRingKeepsTheOrderThroughWrapsAndGrowth) {
  // The fixed seed makes a failing step repeatable.
  std::mt19937 random(7);
  DataBuffer ring(3);
  std::string expected;
  for (int step = 0; step < 2000; ++step) {
    std::string chunk(random() % 12, '\0');
    for (char& byte : chunk) byte = static_cast<char>(random());
    ring.put(chunk);
    expected += chunk;
    // Capped at what is stored, so that get() is not asked for more than it can give.
    const std::size_t size = std::min<std::size_t>(random() % 12, expected.size());
    ASSERT_EQ(ring.get(size), expected.substr(0, size));
    expected.erase(0, size);
  }
}

}  // namespace
}  // namespace ZephonEngine
