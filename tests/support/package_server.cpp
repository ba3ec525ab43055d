/*
 * Answers a package updater from routes on a shared HTTP server. Enroll writes a version map and
 * its digest into an app's package, and Publish routes the archives, a newer map, the map's digest
 * and the list of archives. Both take their map from VersionMap, so the app and the server agree
 * on its fields and addresses.
 */
#include "support/package_server.h"

#include "host/base/files.h"
#include "host/base/json.h"
#include "host/io/digest.h"
#include "host/io/zip_archive.h"

namespace test {
namespace {

std::string Digest(std::string_view bytes) { return host::ToHex(host::Md5::Of(bytes)); }

}  // namespace

std::string Zip(packer::FileTree files) {
  host::ZipWriter writer;
  for (auto& [name, bytes] : files) writer.Add(name, std::move(bytes), host::ZipWriter::kStore);
  return writer.Finish();
}

// The digest is taken over the same string that is written, so the two files must change together.
void PackageServer::Enroll(const std::string& package_folder) const {
  const std::string map = VersionMap("1.0.5", "source");
  host::WriteFile(package_folder + "/builtin/Config/version.json", map);
  host::WriteFile(package_folder + "/builtin/Config/versionMD5.txt", Digest(map));
}

void PackageServer::Publish(const std::string& version, std::map<std::string, std::string> archives,
                            const std::string& source) const {
  host::Value::Map list;
  for (auto& [key, archive] : archives) {
    // The size and digest are read here because the next statement moves the archive away.
    list.emplace_back(key, host::Value::Map{{"size", std::to_string(archive.size())}, {"md5", Digest(archive)}});
    // The three routes share one body in memory, which each answer copies. The key "base" is
    // served at "/source/base/pg", "/cdn1/base/pg" and "/cdn2/base/pg".
    const auto answer = [body = std::make_shared<const std::string>(std::move(archive))](const services::Request&) {
      return services::Response{.body = *body};
    };
    for (const char* root : {"/source/", "/cdn1/", "/cdn2/"}) server_.Route(root + key + "/pg", answer);
  }
  const std::string map = VersionMap(version, source);
  // This path is a prefix of the two after it, so telling them apart rests on how the server ranks
  // its routes.
  Serve("/source/version", map);
  Serve("/source/versionMD5", Digest(map));
  Serve("/source/versionPgcfg", host::ToJson(list));
}

void PackageServer::Serve(const std::string& path, std::string body) const {
  server_.Route(path, [body = std::move(body)](const services::Request&) { return services::Response{.body = body}; });
}

std::string PackageServer::VersionMap(const std::string& version, const std::string& source) const {
  // The parts are appended without a slash between, so the server's address has to end with one.
  const std::string url = server_.Url();
  return host::ToJson(host::Value::Map{{"versionNum", version},
                                       {"versionSource", url + source + "/version"},
                                       {"cdn1", url + "cdn1/"},
                                       {"cdn2", url + "cdn2/"},
                                       {"announcementUrl", url + "notify"}});
}

}  // namespace test
