#include "packer/progress.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

namespace packer {
namespace {

constexpr const char* kPrefix = "palemoor-pack: ";
constexpr int kBarWidth = 30;

}  // namespace

ConsoleProgress::ConsoleProgress(std::FILE* stream) : stream_(stream), redrawn_(isatty(fileno(stream)) != 0) {}

void ConsoleProgress::Stage(const std::string& what, int steps) {
  stage_ = what;
  steps_ = steps;
  done_ = 0;
  if (redrawn_) {
    Draw();
  } else {
    fmt::print(stream_, "{}{}\n", kPrefix, what);
    std::fflush(stream_);
  }
}

void ConsoleProgress::Step() {
  ++done_;
  if (redrawn_) Draw();
}

void ConsoleProgress::Warn(const std::string& line) {
  // On a line of its own, so that a bar is not drawn over it.
  End();
  fmt::print(stream_, "{}warning: {}\n", kPrefix, line);
  std::fflush(stream_);
}

void ConsoleProgress::End() {
  if (std::exchange(drawn_, false)) fmt::print(stream_, "\n");
  std::fflush(stream_);
}

void ConsoleProgress::Draw() {
  // "\r" goes back to the line's start and "\x1b[K" clears what a longer line left there.
  std::string bar;
  if (steps_ > 0) {
    const int filled = kBarWidth * std::min(done_, steps_) / steps_;
    bar = fmt::format(" [{}{}] {}/{}", std::string(filled, '#'), std::string(kBarWidth - filled, '.'), done_, steps_);
  }
  fmt::print(stream_, "\r{}{}{}\x1b[K", kPrefix, stage_, bar);
  std::fflush(stream_);
  drawn_ = true;
}

}  // namespace packer
