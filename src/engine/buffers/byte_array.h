#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/base/object.h"

namespace ZephonEngine {

/// A growable buffer in which the scripts build and parse the game server's messages: written at its end, and read from
/// a position of its own. Numbers are big-endian. Misuse throws, and changes nothing. Main thread only.
class ByteArray final : public host::Object {
 public:
  static void Describe(host::Type<ByteArray>& type);

  ByteArray();
  /// The capacity, which must be positive.
  explicit ByteArray(int len);
  /// For reading: the bytes do not count as written, so an append overwrites them.
  explicit ByteArray(std::string_view newData);

  ByteArray& AppendBytes(std::string_view bytes);
  ByteArray& AppendBool(bool value) { return AppendByte(value); }
  ByteArray& AppendByte(std::uint8_t value);
  ByteArray& AppendUInt16(std::uint16_t value);
  ByteArray& AppendInt16(std::int16_t value) { return AppendUInt16(value); }
  ByteArray& AppendUInt32(std::uint32_t value);
  ByteArray& AppendInt32(std::int32_t value) { return AppendUInt32(value); }
  ByteArray& AppendUInt64(std::uint64_t value);
  ByteArray& AppendInt64(std::int64_t value) { return AppendUInt64(value); }
  ByteArray& AppendFloat(float value);
  ByteArray& AppendDouble(double value);
  /// A 16-bit byte count and the bytes, so at most 65535 of them.
  ByteArray& AppendString(std::string_view text);
  /// In front of the content.
  ByteArray& InsertUInt16(std::uint16_t value);

  // Reads are bounded by the capacity, not by what has been written.
  bool ReadBool() { return ReadByte() != 0; }
  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
  std::uint32_t ReadUInt32();
  std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
  std::uint64_t ReadUInt64();
  std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
  /// These two read in the processor's byte order, and so do not undo the appends. Peers may rely on it.
  float ReadFloat();
  double ReadDouble();
  std::string ReadString();

  /// At its full capacity; the first `GetCurrentSize()` bytes are the content.
  const std::string& GetBytes() const { return data; }
  int GetCurrentSize() const { return static_cast<int>(currentSize); }

  /// Packs the content, whose first four bytes are a slot: the length of the gzip stream takes their place, and the
  /// stream that of the rest. At its full capacity; the first `GetZipedSize()` bytes are the message.
  const std::string& GetZipedBytes();
  int GetZipedSize() const { return static_cast<int>(zipedSize); }

  /// The storage and its bytes stay.
  void Clear() { currentSize = zipedSize = readIndex = 0; }

 private:
  void ExpandSize(std::size_t added);
  std::string_view Peek(std::size_t count) const;
  std::string_view Take(std::size_t count);

  std::string data;
  std::string zipedData;
  std::size_t currentSize = 0;
  std::size_t zipedSize = 0;
  std::size_t readIndex = 0;
};

}  // namespace ZephonEngine
