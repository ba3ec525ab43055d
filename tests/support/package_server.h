#pragma once

#include <map>
#include <string>

#include "packer/file_tree.h"
#include "services/http_server.h"

namespace test {

/// A zip archive of these files, uncompressed.
std::string Zip(packer::FileTree files);

/// Publishes for the package updater: a source below "/source/", and its mirrors below "/cdn1/" and "/cdn2/".
class PackageServer {
 public:
  explicit PackageServer(services::HttpServer& server) : server_(server) {}

  /// Makes the app in that package folder version 1.0.5, with this server as its source.
  void Enroll(const std::string& package_folder) const;

  /// `archives` are by key. The map names the folder `source` as the place of later versions.
  void Publish(const std::string& version, std::map<std::string, std::string> archives,
               const std::string& source = "source") const;

  /// Answers every path that begins with `path`.
  void Serve(const std::string& path, std::string body) const;

 private:
  std::string VersionMap(const std::string& version, const std::string& source) const;

  services::HttpServer& server_;
};

}  // namespace test
