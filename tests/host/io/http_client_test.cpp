/*
 * Runs the blocking HttpClient and the polled WebRequest against local servers. The fixture's
 * server answers with the path and body it received, so a response shows what was sent, and the
 * requests it recorded show headers and connections. Failures are compared by status, with
 * redirects, faults and stalls set up per test. A WebRequest makes progress while the test runs
 * frames, so its result is read only after waiting for it.
 */
#include "host/io/http_client.h"

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/io/web_request.h"
#include "services/http_server.h"
#include "support/world_test.h"

namespace host {
namespace {

using services::Request;
using services::Response;
using Status = WebExceptionStatus;

class HttpClientTest : public test::WorldTest {
 protected:
  HttpClientTest() {
    server.Route("/", [](const Request& request) { return Response{.body = request.path + request.body}; });
  }

  // Only WebError becomes a status; another exception type passes through and fails the calling
  // test.
  static Status FailureOf(const HttpRequest& request) {
    try {
      HttpClient::Fetch(request);
      return Status::Success;
    } catch (const WebError& error) {
      return error.Status();
    }
  }

  static std::shared_ptr<WebRequest> Done(std::shared_ptr<WebRequest> request) {
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request;
  }

  // The handler keeps its own copy of the URL, because it runs long after this call has returned.
  static services::HttpServer::Handler RedirectTo(std::string url) {
    return [url](const Request&) { return Response{.status = 302, .body = "moved", .headers = {{"Location", url}}}; };
  }

  services::HttpServer server;
};

TEST_F(HttpClientTest, RequestsShareAConnectionButNoOptions) {
  // The space and the "é" go in raw. The client has to escape them for the request line, and the
  // server's path shows them decoded again.
  const std::string url = server.Url() + "a é";
  EXPECT_EQ(HttpClient::Fetch({.url = url, .form = "q=1", .headers = {{"Authorization", "me"}}}).body, "/a éq=1");
  EXPECT_EQ(HttpClient::Fetch({.url = url, .decompress = true}).body, "/a é");
  // The full body is "/a é", whose first three bytes are "/", "a" and the space, so the range
  // holds just the two bytes of "é".
  const HttpResponse part = HttpClient::Fetch({.url = url, .range_from = 3});
  EXPECT_EQ(part.status_code, 206);
  EXPECT_EQ(part.body, "é");

  const std::vector<Request> seen = server.TakeRequests();
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[0].Header("Authorization"), "me");
  EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[1].Header("Accept-Encoding"), "gzip, deflate");
  // The joined text equals "GET" only if both headers are empty, so nothing of the two earlier
  // requests has stuck to the connection.
  EXPECT_EQ(seen[2].method + seen[2].Header("Authorization") + seen[2].Header("Accept-Encoding"), "GET");
  EXPECT_EQ(seen[0].client_port, seen[2].client_port);
}

TEST_F(HttpClientTest, StreamsBoundedBlocksAndLetsTheCallerStop) {
  // The body "/abcd" has five bytes, which blocks of at most two split into 2 + 2 + 1.
  const HttpRequest request{.url = server.Url() + "abcd", .max_block_size = 2};
  std::vector<std::string> blocks;
  const auto keep = [&](std::string_view block) { blocks.emplace_back(block); };
  const auto accept = [](const HttpHead& head) { return head.content_length == 5; };
  const auto decline = [](const HttpHead&) { return false; };
  // Declining the head ends the request before a block is delivered; otherwise the list would
  // start with a second copy of the body.
  HttpClient::Stream(request, decline, keep);
  HttpClient::Stream(request, accept, keep);
  EXPECT_THAT(blocks, testing::ElementsAre("/a", "bc", "d"));
  EXPECT_THROW(HttpClient::Stream(request, accept, [](std::string_view) { throw std::range_error("full"); }),
               std::range_error);
}

TEST_F(HttpClientTest, TheProxyIsBypassedForLocalAddresses) {
  services::HttpServer proxy;
  proxy.Route("", [](const Request& request) { return Response{.body = "via proxy " + request.Header("Host")}; });
  // The .invalid domain is reserved and does not resolve, so this answer can only have come
  // through the proxy.
  EXPECT_EQ(HttpClient::Fetch({.url = "http://far.invalid/x", .proxy = proxy.Host()}).body, "via proxy far.invalid");
  EXPECT_EQ(HttpClient::Fetch({.url = server.Url() + "x", .proxy = proxy.Host()}).body, "/x");
}

TEST_F(HttpClientTest, FollowsRedirectsButNeverToALesserScheme) {
  const auto certificate = services::Certificate::In(folder / "tls");
  services::HttpServer secure(certificate);
  HttpClient::SetExtraCaFile(certificate.certificate_file);
  secure.Route("/old", RedirectTo(server.Url() + "plain"));
  server.Route("/old", RedirectTo("/new"));
  server.Route("/loop", RedirectTo("/loop"));
  // The file has to exist, so that the failure below comes from its scheme and not from a missing
  // file.
  WriteFile(folder / "secret", "secret");

  EXPECT_EQ(HttpClient::Fetch({.url = server.Url() + "old"}).body, "/new");
  // An HTTP error status proves that the TLS connection works, so the next failure is due to the
  // redirect from https to http.
  EXPECT_EQ(FailureOf({.url = secure.Url() + "other"}), Status::ErrorStatus);
  EXPECT_EQ(FailureOf({.url = secure.Url() + "old"}), Status::Other);
  EXPECT_EQ(FailureOf({.url = server.Url() + "loop"}), Status::MalformedAnswer);
  EXPECT_EQ(FailureOf({.url = "file://" + folder / "secret"}), Status::Other);
}

TEST_F(HttpClientTest, AStalledRequestEndsAtOnceWhenCanceledOrWithTheWorld) {
  server.Inject({.kind = services::Fault::Kind::Stall});
  std::stop_source cancel;
  const auto canceled = WebRequest::Send({.url = server.Url(), .cancel = cancel.get_token()});
  const auto abandoned = WebRequest::Send({.url = server.Url(), .response_timeout = std::chrono::hours(1)});
  std::size_t arrived = 0;
  // Both requests must have reached the server first, so that the cancellation meets requests in
  // flight. The count adds up over polls, as the two may arrive in different ones.
  ASSERT_TRUE(RunUntil([&] { return (arrived += server.TakeRequests().size()) == 2; }));

  cancel.request_stop();
  EXPECT_TRUE(Done(canceled)->Failed() && canceled->StatusCode() == 0);
  EXPECT_FALSE(abandoned->IsDone());
  EndWorld();
  EXPECT_EQ(abandoned->Error(), "The request was canceled");
}

TEST_F(HttpClientTest, TheWebRequestReadsFilesAndServersAlike) {
  // The name holds a real space and a literal "%20". Decoding or encoding it on the way would lead
  // to another file.
  const std::string path = Environment::Current().PackagedFolder() + "/a %20b";
  WriteFile(path, "/x");
  for (const std::string& url : {"file://" + path, path, std::string("a %20b"), server.Url() + "x"}) {
    EXPECT_EQ(Done(WebRequest::Get(url))->Body(), "/x") << url;
  }
  server.Inject({.kind = services::Fault::Kind::ErrorStatus, .status = 404});
  // In a file URL the "?" counts as part of the name, so no such file exists, and that is reported
  // as a 404 like the server's.
  for (const std::string& url : {"file://" + path + "?", server.Url()}) {
    const auto missing = Done(WebRequest::Get(url));
    EXPECT_TRUE(missing->Failed());
    EXPECT_THAT(missing->Error(), testing::HasSubstr("404"));
  }
}

}  // namespace
}  // namespace host
