/*
 * Runs each request as a job on the worker pool, which fetches a remote URL over HTTP or reads a
 * local file. Failures end up as an error text and a status in the request, and the done flag is
 * set last, which makes the results readable from other threads.
 */
#include "host/io/web_request.h"

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/io/url.h"
#include "host/io/worker_pool.h"

namespace host {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kNotFound = 404;

bool IsRemote(const std::string& url) { return HasScheme(url, "http") || HasScheme(url, "https"); }

std::string LocalPath(const std::string& url) {
  if (url.starts_with(kFileScheme)) return url.substr(kFileScheme.size());
  // A plain "a/b.txt" becomes the packaged folder followed by "/a/b.txt".
  return url.starts_with('/') ? url : Environment::Current().PackagedFolder() + "/" + url;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Send({.url = std::move(url)}); }

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request) {
  std::shared_ptr<WebRequest> sent(new WebRequest(std::move(request)));
  // The job shares ownership, so the request lives until it has run, even if the caller drops it.
  WorkerPool::Queue([sent] {
    try {
      sent->Perform();
    } catch (const WebError& failure) {
      sent->status_ = failure.StatusCode();
      sent->error_ = failure.what();
    } catch (const std::exception& failure) {
      sent->error_ = failure.what();
    }
    // Pairs with the acquiring load in IsDone: whoever sees true also sees the status, error and
    // body written before.
    sent->done_.store(true, std::memory_order_release);
  });
  return sent;
}

void WebRequest::Perform() {
  if (!IsRemote(Url())) return ReadLocalFile();
  HttpResponse response = HttpClient::Fetch(request_);
  status_ = response.status_code;
  body_ = std::move(response.body);
}

void WebRequest::ReadLocalFile() {
  const std::string path = LocalPath(Url());
  // Reported without an exception, so that a missing file looks like a server's 404 to the caller.
  if (!FileExists(path)) {
    status_ = kNotFound;
    error_ = "404 Not Found: " + path;
    return;
  }
  body_ = ReadFile(path);
  status_ = HttpHead::kOk;
}

}  // namespace host
