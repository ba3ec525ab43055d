#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/type_info.h"

namespace Corvane::Drawers {

/// The pick list that an authoring tool offers for a text field, such as a bubble's speaker. Main thread only.
class FetchedListAttribute {
 public:
  explicit FetchedListAttribute(std::vector<std::string> values) : _values(std::move(values)) {}
  /// From a described static method. The list is empty unless there is one that gives a list of texts.
  FetchedListAttribute(const host::TypeInfo& type, std::string_view methodName);

  const std::vector<std::string>& Values() const { return _values; }

 private:
  std::vector<std::string> _values;
};

}  // namespace Corvane::Drawers
