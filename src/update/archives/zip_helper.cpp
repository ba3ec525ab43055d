/*
 * Gives the scripts gzip packing and unpacking of byte strings. A missing input throws, while an
 * empty one still goes to Gunzip, which is given the size limit.
 */
#include "update/archives/zip_helper.h"

#include "host/base/type.h"
#include "host/io/gzip.h"

void ZipHelper::Describe(host::Type<ZipHelper>& type) {
  type.Static("Compress", &Compress);
  type.Static("Decompress", &Decompress);
}

std::string ZipHelper::Compress(std::string_view rawData) { return host::Gzip(rawData); }

std::string ZipHelper::Decompress(std::optional<std::string_view> zippedData) {
  if (!zippedData) throw std::invalid_argument("input data cannot be null.");
  return host::Gunzip(*zippedData, kMaxDecompressedSize);
}
