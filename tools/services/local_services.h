#pragma once

#include <map>
#include <string>

#include "services/echo_server.h"
#include "services/http_server.h"
#include "services/server_list_service.h"
#include "services/translation_service.h"

namespace services {

/// Stand-ins for everything outside the client, on free loopback ports, from construction to destruction. It needs no
/// world. Another service is a route on `api`, and its settings a few more `ClientOptions`.
///
///     services::LocalServices services({.published_folder = tree, .state_folder = folder / "services"});
///     services.content.Inject({.kind = services::Fault::Kind::CutBody, .path_part = "Main", .times = 2});
class LocalServices {
 public:
  struct Options {
    /// What the packer wrote for a content server. It may be filled, and packed again, at any time: the server list
    /// names the indices of its `release.json` as it is at each request.
    std::string published_folder;
    /// Where the certificate is kept.
    std::string state_folder;
    std::string app_id = "271828182845";
    /// Serves the content over HTTPS, as the hot fixes prefer.
    bool secure_content = false;
    /// Whether `api` and `content` keep the requests that arrive, for tests that take them.
    bool keep_requests = true;
  };

  /// Throws `std::exception`.
  explicit LocalServices(Options options);

  /// Offers one server, with the release that the published folder holds at each request. `changes` replace fields of
  /// its record, as in `{{"IsHangUp", "true"}}`, in place of those of the last call. Throws `std::invalid_argument` for
  /// a field that the record does not have, and `std::runtime_error`, naming the file and the field at fault, when the
  /// release cannot be read now; either leaves the last call in force.
  void Publish(const ServerRecord& changes = {});

  /// What points a client at these services, by the names of its command-line options.
  std::map<std::string, std::string> ClientOptions() const;

  const Options options;
  const Certificate certificate;
  ServerListService server_list;
  const TranslationService translation{.project_id = "31415926", .secret_key = NewSecretKey()};
  /// Always HTTPS.
  HttpServer api;
  HttpServer content;
  EchoServer game;

 private:
  void Offer(const ServerRecord& changes);
  ServerRecord BaseRecord() const;
};

}  // namespace services
