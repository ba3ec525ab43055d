#include "update/utils/md5_creater.h"

#include <system_error>

#include "host/base/files.h"
#include "host/io/digest.h"

namespace com::quorra::utils {

std::string MD5Creater::Md5Hash(std::string_view bytes) { return host::ToHex(host::Md5::Of(bytes)); }

std::string MD5Creater::Md5Hash(std::istream& stream) {
  host::Md5 md5;
  char block[4096];
  while (stream.read(block, sizeof block).gcount() > 0) md5.Add(std::string_view(block, stream.gcount()));
  return host::ToHex(md5.Finish());
}

std::string MD5Creater::Md5HashOfFile(const std::string& path, std::stop_token stop) {
  host::Md5 md5;
  host::ReadBlocks(path, [&](std::string_view block) {
    if (stop.stop_requested()) throw std::system_error(std::make_error_code(std::errc::operation_canceled), path);
    md5.Add(block);
  });
  return host::ToHex(md5.Finish());
}

}  // namespace com::quorra::utils
