#include "host/io/bounded_append.h"

#include <algorithm>

namespace host {

bool AppendWithin(std::string& output, std::string_view block, std::size_t max_size) {
  if (output.size() > max_size || block.size() > max_size - output.size()) return false;
  const std::size_t needed = output.size() + block.size();
  if (needed > output.capacity()) {
    // A string's own growth doubles even a reserved capacity; only a fresh one is given exactly what it asks for.
    std::string grown;
    grown.reserve(std::clamp(2 * output.capacity(), needed, max_size));
    grown.append(output);
    output.swap(grown);
  }
  output.append(block);
  return true;
}

}  // namespace host
