#pragma once

#include <string>
#include <string_view>

// Whole files at once. Any thread may call these.
namespace host {

/// True for a regular file, or a link to one. Never throws.
bool FileExists(const std::string& path);

/// Throws `std::system_error`, naming the file.
std::string ReadFile(const std::string& path);

/// Creates or truncates the file, making its folder when that is missing. Throws `std::system_error`, naming the file.
void WriteFile(const std::string& path, std::string_view bytes);

/// True when `relative`, joined to any folder, stays inside it: it is not empty or absolute, and has no NUL and no
/// ".." step, with "/" or "\" as the separator. Check every name that comes from outside before it joins a path.
bool StaysInside(std::string_view relative);

}  // namespace host
