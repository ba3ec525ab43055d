#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

/// Finds the source of a script. This one searches folders; a subclass may look elsewhere first. Main thread only.
class ScriptLoader {
 public:
  virtual ~ScriptLoader() = default;

  /// The bytes of the script `file_name`, which has "/" between its folders and may lack its ".lua"; none when there is
  /// no such script.
  virtual std::optional<std::string> ReadFile(const std::string& file_name);

  void AddSearchFolder(std::string folder) { folders_.push_back(std::move(folder)); }

 private:
  std::vector<std::string> folders_;
};

}  // namespace host
