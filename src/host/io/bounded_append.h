#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

/// Appends `block` unless `output` would then be longer than `max_size`, and tells whether it did. The capacity doubles
/// as it fills, but never past `max_size`, so that an output that is refused has held no more than that. Any thread.
[[nodiscard]] bool AppendWithin(std::string& output, std::string_view block, std::size_t max_size);

}  // namespace host
