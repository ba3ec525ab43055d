/*
 * Keeps a byte stream in a ring. put writes behind the stored bytes and get takes from m_BeginPtr,
 * both wrapping at the end of the storage. The write position is not stored but derived from
 * m_BeginPtr and m_Stored.
 */
#include "engine/buffers/data_buffer.h"

#include "engine/buffers/capacity.h"
#include "host/base/type.h"

namespace ZephonEngine {

void DataBuffer::Describe(host::Type<DataBuffer>& type) {
  type.Constructor<int>();
  type.Method("put", &DataBuffer::put);
  type.Method("get", &DataBuffer::get);
  type.Method("ReadUInt32", &DataBuffer::ReadUInt32);
  type.Method("currentSize", &DataBuffer::currentSize);
  type.Method("length", &DataBuffer::length);
  type.Method("clear", &DataBuffer::clear);
}

DataBuffer::DataBuffer(int maxSize) : m_Buffer(buffers::RequestedCapacity(maxSize), '\0') {}

bool DataBuffer::put(std::string_view data) {
  // The extra byte keeps the ring from filling: with 5 of 8 stored, putting 3 needs 9 and grows it
  // to 16.
  if (const std::size_t needed = m_Stored + data.size() + 1; needed > m_Buffer.size()) {
    const std::size_t capacity = buffers::Doubled(m_Buffer.size(), needed);
    // Brings the oldest byte to index 0, so that the new space follows the data instead of
    // splitting a wrapped run.
    std::ranges::rotate(m_Buffer, m_Buffer.begin() + std::exchange(m_BeginPtr, 0));
    m_Buffer.resize(capacity);
  }
  const std::size_t end = (m_BeginPtr + m_Stored) % m_Buffer.size();
  // copy stops at the end of the storage, and the next line puts the remainder at the front.
  const std::size_t before_wrap = data.copy(m_Buffer.data() + end, m_Buffer.size() - end);
  data.copy(m_Buffer.data(), data.size(), before_wrap);
  m_Stored += data.size();
  return true;
}

std::optional<std::string> DataBuffer::get(int size) {
  if (size < 0) throw std::invalid_argument("the size cannot be negative");
  if (size > currentSize()) return std::nullopt;
  std::string bytes = m_Buffer.substr(m_BeginPtr, size);
  bytes.append(m_Buffer, 0, size - bytes.size());
  m_BeginPtr = (m_BeginPtr + size) % m_Buffer.size();
  m_Stored -= size;
  return bytes;
}

std::uint32_t DataBuffer::ReadUInt32() {
  return buffers::FromBigEndian<std::uint32_t>(get(sizeof(std::uint32_t)).value_or(""));
}

}  // namespace ZephonEngine
