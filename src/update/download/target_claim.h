#pragma once

#include <string>

namespace ZephonEngine {

/// The sole right to write one download target and its ".tmp" file, for as long as this object lives. A retry may start
/// while the downloads of the failed batch still run, and so ask for the same file. Worker threads only: it blocks.
class TargetClaim {
 public:
  /// Waits until nobody else holds the path, or the world ends.
  explicit TargetClaim(const std::string& path);
  TargetClaim(const TargetClaim&) = delete;
  TargetClaim& operator=(const TargetClaim&) = delete;
  ~TargetClaim();

  /// False when the world ended first.
  bool Held() const { return held_; }

 private:
  struct Registry;

  Registry& registry_;
  const std::string path_;
  bool held_ = false;
};

}  // namespace ZephonEngine
