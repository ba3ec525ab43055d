#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/base/object.h"

namespace ZephonEngine {

/// A growable ring into which the scripts put received chunks, and from which they take whole messages. Main thread
/// only.
class DataBuffer final : public host::Object {
 public:
  static void Describe(host::Type<DataBuffer>& type);

  /// The first capacity, which must be positive.
  explicit DataBuffer(int maxSize);

  /// Always true. The ring doubles rather than become full.
  bool put(std::string_view data);
  /// None, and nothing is taken, when fewer bytes are stored. A negative size throws.
  std::optional<std::string> get(int size);
  /// Big-endian. 0, and nothing is taken, when fewer than four bytes are stored.
  std::uint32_t ReadUInt32();

  int currentSize() const { return static_cast<int>(m_Stored); }
  /// The capacity.
  int length() const { return static_cast<int>(m_Buffer.size()); }
  void clear() { m_BeginPtr = m_Stored = 0; }

 private:
  std::string m_Buffer;
  std::size_t m_BeginPtr = 0;
  std::size_t m_Stored = 0;
};

}  // namespace ZephonEngine
