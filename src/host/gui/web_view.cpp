/*
 * Registers the web view's members by name; `Url` has no setter there and changes through `Load`.
 */
#include "host/gui/web_view.h"

#include "host/base/type.h"

namespace host {

void WebView::Describe(Type<WebView>& type) {
  type.Authored("url", &WebView::url_);
  type.Property("Url", &WebView::Url);
  type.Property("IsVisible", &WebView::IsVisible, &WebView::SetVisible);
  type.Method("Load", &WebView::Load);
}

}  // namespace host
