#pragma once

#include <string>

#include "host/scene/component.h"

namespace host {

/// Stands for the phone's embedded browser. It keeps what it is asked to show, and fetches and draws nothing. Main
/// thread only.
class WebView final : public Component {
 public:
  static void Describe(Type<WebView>& type);

  const std::string& Url() const { return url_; }
  void Load(std::string url) { url_ = std::move(url); }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

 private:
  std::string url_;
  bool visible_ = false;
};

}  // namespace host
