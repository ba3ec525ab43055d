#pragma once

#include <cstdio>
#include <string>

namespace packer {

/// Hears what a pack is doing. This one tells nobody. One thread.
class Progress {
 public:
  virtual ~Progress() = default;

  /// A stage of that many steps begins; none for a stage that is not counted.
  virtual void Stage(const std::string& /*what*/, int /*steps*/ = 0) {}
  virtual void Step() {}
  /// Something that the author should know of, which does not stop the pack.
  virtual void Warn(const std::string& /*line*/) {}
  /// Nothing more comes, or only an error message.
  virtual void End() {}
};

/// Tells it on a stream: a line for each stage, or, on a terminal, one line redrawn with a bar.
class ConsoleProgress final : public Progress {
 public:
  explicit ConsoleProgress(std::FILE* stream);
  ~ConsoleProgress() override { End(); }

  void Stage(const std::string& what, int steps) override;
  void Step() override;
  void Warn(const std::string& line) override;
  void End() override;

 private:
  void Draw();

  std::FILE* const stream_;
  const bool redrawn_;
  std::string stage_;
  int steps_ = 0;
  int done_ = 0;
  bool drawn_ = false;
};

}  // namespace packer
