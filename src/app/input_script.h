#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/maths.h"
#include "host/base/routine.h"

namespace app {

/// The player's and the phone's actions, read from a file with one on each line. Main thread only.
class InputScript {
 public:
  /// Blank lines and those that begin with "#" are passed over. Throws `UsageError`, naming the file and the line.
  static InputScript Parse(std::string_view text, std::string_view file_name);

  /// Carries the actions out, one after the other, over as many frames as they take. The script must outlive it.
  host::Routine Play();

  /// The line being carried out; empty before the first and after the last.
  const std::string& CurrentLine() const { return current_line_; }

  /// True once a screenshot could not be saved.
  bool Failed() const { return failed_; }

 private:
  enum class Verb { Wait, Tap, Drag, Type, Frames, LowMemory, Pause, Resume, Screenshot, Quit };

  struct Action {
    std::string line;
    Verb verb;
    /// An object's name, or a file's.
    std::string name;
    std::string text;
    host::Vector2 delta;
    int frames = 0;
  };

  static Action ParseLine(std::string_view line);
  host::Routine Perform(Action action);
  /// Says on standard error why a picture could not be saved, and marks the run as failed.
  void SaveScreenshot(const std::string& file);

  std::vector<Action> actions_;
  std::string current_line_;
  bool failed_ = false;
};

}  // namespace app
