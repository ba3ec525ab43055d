/*
 * Builds and parses binary messages in one string whose size is the capacity. Appends turn a value
 * into big-endian bytes and end in AppendBytes, which grows the storage and moves currentSize.
 * Reads go through Take, which checks the bounds in Peek and then moves readIndex; the two
 * positions are independent. GetZipedBytes packs the content into a second buffer and leaves the
 * first as it was.
 */
#include "engine/buffers/byte_array.h"

#include <bit>
#include <cstring>

#include "engine/buffers/capacity.h"
#include "host/base/text.h"
#include "host/base/type.h"
#include "host/io/gzip.h"

namespace ZephonEngine {
namespace {

using buffers::FromBigEndian;

constexpr std::size_t kDefaultCapacity = 1024;
constexpr std::size_t kLengthSlot = sizeof(std::uint32_t);
constexpr std::size_t kCountSize = sizeof(std::uint16_t);

template <std::unsigned_integral T>
std::string BigEndian(T value) {
  std::string bytes(sizeof value, '\0');
  // Fills from the last byte backwards: 0x1234 puts 0x34 at index 1, then 0x12 at index 0.
  for (std::size_t i = 0; i < sizeof value; ++i) bytes[sizeof value - 1 - i] = static_cast<char>(value >> 8 * i);
  return bytes;
}

// Copies the bytes because the view may not be aligned for T. It must hold at least sizeof(T)
// bytes, which the callers ensure by taking exactly that many.
template <class T>
T FromNativeOrder(std::string_view bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

}  // namespace

void ByteArray::Describe(host::Type<ByteArray>& type) {
  type.Constructor<>();
  type.Constructor<int>();
  type.Constructor<std::string_view>();
  type.Method("AppendBytes", &ByteArray::AppendBytes);
  type.Method("AppendBool", &ByteArray::AppendBool);
  type.Method("AppendByte", &ByteArray::AppendByte);
  type.Method("AppendUInt16", &ByteArray::AppendUInt16);
  type.Method("AppendInt16", &ByteArray::AppendInt16);
  type.Method("AppendUInt32", &ByteArray::AppendUInt32);
  type.Method("AppendInt32", &ByteArray::AppendInt32);
  type.Method("AppendUInt64", &ByteArray::AppendUInt64);
  type.Method("AppendInt64", &ByteArray::AppendInt64);
  type.Method("AppendFloat", &ByteArray::AppendFloat);
  type.Method("AppendDouble", &ByteArray::AppendDouble);
  type.Method("AppendString", &ByteArray::AppendString);
  type.Method("InsertUInt16", &ByteArray::InsertUInt16);
  type.Method("ReadBool", &ByteArray::ReadBool);
  type.Method("ReadByte", &ByteArray::ReadByte);
  type.Method("ReadUInt16", &ByteArray::ReadUInt16);
  type.Method("ReadInt16", &ByteArray::ReadInt16);
  type.Method("ReadUInt32", &ByteArray::ReadUInt32);
  type.Method("ReadInt32", &ByteArray::ReadInt32);
  type.Method("ReadUInt64", &ByteArray::ReadUInt64);
  type.Method("ReadInt64", &ByteArray::ReadInt64);
  type.Method("ReadFloat", &ByteArray::ReadFloat);
  type.Method("ReadDouble", &ByteArray::ReadDouble);
  type.Method("ReadString", &ByteArray::ReadString);
  type.Method("GetBytes", &ByteArray::GetBytes);
  type.Method("GetCurrentSize", &ByteArray::GetCurrentSize);
  type.Method("GetZipedBytes", &ByteArray::GetZipedBytes);
  type.Method("GetZipedSize", &ByteArray::GetZipedSize);
  type.Method("Clear", &ByteArray::Clear);
}

ByteArray::ByteArray() : data(kDefaultCapacity, '\0'), zipedData(kDefaultCapacity, '\0') {}
// The packed buffer starts empty here, unlike in the default constructor, and gets its size from
// the first GetZipedBytes.
ByteArray::ByteArray(int len) : data(buffers::RequestedCapacity(len), '\0') {}
ByteArray::ByteArray(std::string_view newData) : data(newData) {}

ByteArray& ByteArray::AppendBytes(std::string_view bytes) {
  // Growth comes first because it can throw, and currentSize must not have moved by then.
  ExpandSize(bytes.size());
  currentSize += bytes.copy(data.data() + currentSize, bytes.size());
  return *this;
}

ByteArray& ByteArray::AppendByte(std::uint8_t value) { return AppendBytes(BigEndian(value)); }
ByteArray& ByteArray::AppendUInt16(std::uint16_t value) { return AppendBytes(BigEndian(value)); }
ByteArray& ByteArray::AppendUInt32(std::uint32_t value) { return AppendBytes(BigEndian(value)); }
ByteArray& ByteArray::AppendUInt64(std::uint64_t value) { return AppendBytes(BigEndian(value)); }
ByteArray& ByteArray::AppendFloat(float value) { return AppendUInt32(std::bit_cast<std::uint32_t>(value)); }
ByteArray& ByteArray::AppendDouble(double value) { return AppendUInt64(std::bit_cast<std::uint64_t>(value)); }

ByteArray& ByteArray::AppendString(std::string_view text) {
  if (!std::in_range<std::uint16_t>(text.size())) throw std::length_error("a string holds at most 65535 bytes");
  // Makes room for the count and the text together, so that a failure to grow cannot leave a count
  // without its text.
  ExpandSize(kCountSize + text.size());
  return AppendUInt16(static_cast<std::uint16_t>(text.size())).AppendBytes(text);
}

ByteArray& ByteArray::InsertUInt16(std::uint16_t value) {
  AppendUInt16(value);
  // Taken after the append, which may have moved the storage.
  const auto end = data.begin() + currentSize;
  // Rotates the content only, not the spare capacity: AB CD with 0x0102 appended becomes 01 02 AB
  // CD. The read position stays where it was, though the content has shifted by two bytes.
  std::rotate(data.begin(), end - sizeof value, end);
  return *this;
}

std::uint8_t ByteArray::ReadByte() { return Take(1).front(); }
std::uint16_t ByteArray::ReadUInt16() { return FromBigEndian<std::uint16_t>(Take(2)); }
std::uint32_t ByteArray::ReadUInt32() { return FromBigEndian<std::uint32_t>(Take(4)); }
std::uint64_t ByteArray::ReadUInt64() { return FromBigEndian<std::uint64_t>(Take(8)); }
float ByteArray::ReadFloat() { return FromNativeOrder<float>(Take(sizeof(float))); }
double ByteArray::ReadDouble() { return FromNativeOrder<double>(Take(sizeof(double))); }

std::string ByteArray::ReadString() {
  // Only peeks at the count, so that a string cut short throws with the read position still in
  // front of it. For 00 03 61 62 63 the count is 3, five bytes are taken, and the first two are
  // dropped.
  const std::size_t count = FromBigEndian<std::uint16_t>(Peek(kCountSize));
  return host::ToValidUtf8(Take(kCountSize + count).substr(kCountSize));
}

const std::string& ByteArray::GetZipedBytes() {
  if (currentSize < kLengthSlot) throw std::logic_error("the content must begin with four bytes for the length");
  const std::string gzip = host::Gzip(std::string_view(data).substr(kLengthSlot, currentSize - kLengthSlot));
  // The slot's own bytes are not used. With 104 bytes of content, 100 are compressed; if the
  // stream is 60 long, the message is 00 00 00 3C and the stream, 64 bytes in all.
  const std::string packed = BigEndian(static_cast<std::uint32_t>(gzip.size())) + gzip;
  // An empty buffer gets the exact size, and a used one doubles only when the message does not
  // fit. Bytes of an earlier, longer message can remain behind the new one.
  zipedData.resize(zipedData.empty() ? packed.size() : buffers::Doubled(zipedData.size(), packed.size()));
  zipedSize = packed.copy(zipedData.data(), packed.size());
  return zipedData;
}

void ByteArray::ExpandSize(std::size_t added) {
  if (currentSize + added <= data.size()) return;
  // Worked out before the content is touched, because it needs the old size and throws above the
  // limit. With 1020 of 1024 bytes used, adding 10 needs 1030 and gives 2048.
  const std::size_t capacity = buffers::Doubled(data.size(), currentSize + added);
  // Only the content moves to the larger buffer.
  data.resize(currentSize);
  // The new space is zeros, so whatever lay beyond currentSize is gone after growth.
  data.resize(capacity);
}

std::string_view ByteArray::Peek(std::size_t count) const {
  // The view points into the storage, so it must be used before an append can move it.
  if (readIndex + count > data.size()) throw std::out_of_range("the read goes past the end of the buffer");
  return std::string_view(data).substr(readIndex, count);
}

std::string_view ByteArray::Take(std::size_t count) {
  const std::string_view bytes = Peek(count);
  readIndex += count;
  return bytes;
}

}  // namespace ZephonEngine
