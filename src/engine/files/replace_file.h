#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "host/base/function_ref.h"

// The crash-safe replace. New content goes to the name plus ".tmp", the old file is copied to the name plus ".bak", the
// new one is renamed over it, and the copy is deleted: whenever the app dies, the file is either the old or the new.
//
// The folder must exist. Both throw `std::system_error`, leaving the side files as they are. Any thread, but one writer
// per file.
namespace ZephonEngine {

enum class OldContent {
  Discard,
  /// The new content follows the file's or, when that is missing, its ".bak" copy's.
  Keep,
};

/// False when `write` gives false; the file is then untouched.
bool ReplaceFile(const std::string& path, OldContent old_content, host::FunctionRef<bool(std::ostream&)> write);
void ReplaceFile(const std::string& path, std::string_view bytes, OldContent old_content = OldContent::Discard);

}  // namespace ZephonEngine
