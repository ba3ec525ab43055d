/*
 * Opens, flushes and closes a binary file, and after each of these steps turns a failed stream
 * state into an exception.
 */
#include "engine/files/zephon_file_stream.h"

#include <cerrno>
#include <system_error>

namespace ZephonEngine {
namespace {

std::ios::openmode OpenMode(FileMode mode) {
  if (mode == FileMode::Open) return std::ios::in;
  return std::ios::out | (mode == FileMode::Append ? std::ios::app : std::ios::trunc);
}

}  // namespace

ZephonFileStream::ZephonFileStream(std::string name, FileMode mode) : m_Name(std::move(name)) {
  open(m_Name, OpenMode(mode) | std::ios::binary);
  ThrowIfFailed();
}

void ZephonFileStream::Flush() {
  flush();
  ThrowIfFailed();
}

void ZephonFileStream::Close() {
  close();
  ThrowIfFailed();
}

void ZephonFileStream::ThrowIfFailed() const {
  // The fail state stays set, so an earlier lost write also surfaces here. `EIO` stands in when
  // `errno` is 0.
  if (fail()) throw std::system_error(errno ? errno : EIO, std::generic_category(), m_Name);
}

}  // namespace ZephonEngine
