#include "update/download/url_path.h"

#include "host/io/url.h"

namespace ZephonEngine {

std::string UrlPath(std::string_view name) { return host::PercentEncode(name, "/"); }

}  // namespace ZephonEngine
