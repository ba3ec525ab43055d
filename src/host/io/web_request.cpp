#include "host/io/web_request.h"

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/io/worker_pool.h"

namespace host {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kOk = 200;
constexpr int kNotFound = 404;

std::string LocalPath(const std::string& url) {
  if (url.starts_with(kFileScheme)) return url.substr(kFileScheme.size());
  return url.starts_with('/') ? url : Environment::Current().PackagedFolder() + "/" + url;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url)));
  WorkerPool::Queue([request] {
    try {
      request->ReadLocalFile();
    } catch (const std::exception& failure) {
      request->error_ = failure.what();
    }
    request->done_.store(true, std::memory_order_release);
  });
  return request;
}

void WebRequest::ReadLocalFile() {
  const std::string path = LocalPath(url_);
  if (!FileExists(path)) {
    status_ = kNotFound;
    error_ = "404 Not Found: " + path;
    return;
  }
  body_ = ReadFile(path);
  status_ = kOk;
}

}  // namespace host
